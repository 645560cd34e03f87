/*
 * Turns window messages into calls on the logic object and draws what it answers. Traiter takes
 * each message; menu identifiers go through Commander to the click handlers, which get names from
 * the dialog services and pass them to logique_, and Actualiser then brings menus, source text and
 * option dialogs in line with it. Convertir runs one file, or hands over to ConvertirLot when the
 * logic has a batch recorded. suivi_ and termine_ decide whether commands and drops are taken.
 * Secondary windows are made on demand and held by unique_ptr until unloaded or replaced, or until
 * the form itself goes.
 */
#include "ui/win32/frmMorvalis.h"

#include <shellapi.h>

#include <filesystem>

#include "io/NomsSysteme.h"
#include "io/Windows1252.h"
#include "shell/MorvalisMain.h"
#include "shell/Version.h"
#include "ui/logique/MenuPrincipal.h"
#include "ui/win32/MenuMorvalis.h"
#include "ui/win32/SuiviWin32.h"
#include "ui/win32/TexteWin32.h"
#include "ui/win32/frmAPropos.h"
#include "ui/win32/frmBilanLot.h"
#include "ui/win32/frmJournal.h"
#include "ui/win32/frmOptionsConversion.h"

namespace morvalis::win32 {

namespace {

// Unscaled units: Disposer passes both through AEchelle before it places the control.
constexpr int kMarge = 12;
constexpr int kHauteurSource = 60;

// "\n" as a static control breaks its lines: "\r\n".
std::wstring LignesAffichees(std::string_view utf8) {
  std::wstring texte;
  for (const wchar_t caractere : Large(utf8)) {
    // Expects bare "\n": an input "\r\n" would come out as "\r\r\n".
    if (caractere == L'\n') texte += L'\r';
    texte += caractere;
  }
  return texte;
}

// The names of the files dropped; an empty name for something that is not a file.
std::vector<std::string> NomsDeposes(HDROP fichiers) {
  std::vector<std::string> noms;
  // The index 0xFFFFFFFF asks for the number of files instead of a name.
  const UINT nombre = DragQueryFileW(fichiers, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < nombre; ++i) {
    // The first call returns the length without its terminator, hence the + 1; the second returns
    // the characters copied, so the resize drops the terminator. For "C:\a.ptv", the buffer holds
    // 9 characters and the name ends with 8.
    std::wstring nom(DragQueryFileW(fichiers, i, nullptr, 0) + 1, L'\0');
    nom.resize(DragQueryFileW(fichiers, i, nom.data(), static_cast<UINT>(nom.size())));
    noms.push_back(NomSysteme(std::filesystem::path(nom)));
  }
  // Frees the shell's memory, so the names must be copied out before this and the handle must not
  // be used after it.
  DragFinish(fichiers);
  return noms;
}

}  // namespace

frmMorvalis::frmMorvalis(EtatGlobal& etat, const ServicesFenetre& services)
    : etat_(etat), services_(services), logique_(etat) {
  Creer(Large(kTitreFenetrePrincipale), WS_OVERLAPPEDWINDOW, WS_EX_ACCEPTFILES, nullptr,
        kLargeurFenetrePrincipale, kHauteurFenetrePrincipale, CreerMenuMorvalis());
  // Created empty, since Actualiser fills it at the end of the constructor. SS_NOPREFIX keeps an
  // "&" in a file name from being drawn as an underline.
  AjouterControle(L"STATIC", L"", SS_CENTER | SS_NOPREFIX, kIdSource,
                  {kMarge, (kHauteurFenetrePrincipale - kHauteurSource) / 2,
                   kLargeurFenetrePrincipale - 2 * kMarge, kHauteurSource});
  Actualiser();
}

// Defined here because the header only forward-declares the window types, and unique_ptr needs
// them complete to delete them.
frmMorvalis::~frmMorvalis() = default;

// Any kind but Ptv gives the Pts view, the same choice as in MontrerOptions; null while that view
// is not loaded.
frmOptionsConversion* frmMorvalis::Options(GenreFormat source) const {
  return (source == GenreFormat::Ptv ? optionsPtv_ : optionsPts_).get();
}

// Keeps the source text centred in height with a margin on each side. Without scaling, an area of
// 400 by 300 puts it at (12, 120), 376 wide and 60 high.
void frmMorvalis::Disposer(int largeur, int hauteur) {
  MoveWindow(Controle(kIdSource), AEchelle(kMarge), (hauteur - AEchelle(kHauteurSource)) / 2,
             largeur - 2 * AEchelle(kMarge), AEchelle(kHauteurSource), TRUE);
}

void frmMorvalis::Actualiser() {
  for (const MenuDeBarre& menu : MenusPrincipaux())
    for (const ElementMenu& element : menu.elements)
      if (element.commande != Commande::Aucune)
        EnableMenuItem(Menu(), static_cast<UINT>(IdentifiantDe(element.commande)),
                       MF_BYCOMMAND |
                           (logique_.EstUtilisable(element.commande) ? MF_ENABLED : MF_GRAYED));
  SetWindowTextW(Controle(kIdSource), LignesAffichees(logique_.TexteSource()).c_str());
  // Either pointer is null until MontrerOptions creates the view, and again after Decharger.
  for (frmOptionsConversion* options : {optionsPtv_.get(), optionsPts_.get()})
    if (options != nullptr) options->Actualiser();
}

void frmMorvalis::mnuOuvrir_Click() {
  // Kept in a variable because its title is used again if the kind has to be asked.
  const DemandeFichierPoints demande = logique_.DemandeOuverture();
  const auto choix = services_.dialogues.Ouvrir(Poignee(), demande);
  if (!choix) return;
  const SuiteOuverture suite = logique_.Ouvrir(*choix);
  switch (suite.action) {
    case SuiteOuverture::Action::Ouverte:
      break;
    case SuiteOuverture::Action::Refusee:
      Refuser(suite.refus);
      break;
    case SuiteOuverture::Action::Question:
      // Without an answer OuvrirDuGenre is not called. The Question action must come with a
      // question, which is dereferenced here.
      if (const auto genre = services_.dialogues.DemanderGenre(Poignee(), demande.titre, *suite.question))
        logique_.OuvrirDuGenre(*genre);
      break;
  }
  Actualiser();
}

void frmMorvalis::Refuser(const std::string& refus) {
  etat_.services.boite.Afficher(TexteSystemeVersWindows1252(refus), kTitreProgramme, false);
}

void frmMorvalis::DeposerFichiers(HDROP fichiers) { Deposer(NomsDeposes(fichiers)); }

void frmMorvalis::Deposer(const std::vector<std::string>& noms) {
  const auto refus = logique_.Deposer(noms);
  // Refreshed before the box appears, so the window behind it already shows the logic's present
  // state.
  Actualiser();
  if (refus) Refuser(*refus);
}

void frmMorvalis::mnuEnregistrerSous_Click() {
  // The callback lets the dialog put a chosen name to the logic before returning it; a cancelled
  // dialog gives no choice and nothing is converted.
  const auto choix = services_.dialogues.Enregistrer(
      Poignee(), logique_.DemandeEnregistrement(),
      [this](const FichierChoisi& nom) { return logique_.ControlerCible(nom, services_.existence); });
  if (!choix) return;
  const SuiteEnregistrement suite = logique_.Enregistrer(*choix);
  switch (suite.action) {
    case SuiteEnregistrement::Action::MontrerOptions:
      // Only the source kind is passed on: the conversion starts later, when the option dialog
      // calls Convertir through its own callback.
      MontrerOptions(suite.conversion.source);
      break;
    case SuiteEnregistrement::Action::Convertir:
      Convertir(suite.conversion);
      break;
    case SuiteEnregistrement::Action::Aucune:
      break;
  }
}

// The view is made on the logic's dialog when it has none; the close box unloads both.
void frmMorvalis::MontrerOptions(GenreFormat source) {
  // A reference to the member itself, so the assignment below stores the new view in the form.
  std::unique_ptr<frmOptionsConversion>& options =
      source == GenreFormat::Ptv ? optionsPtv_ : optionsPts_;
  if (!options) {
    const FenetreChargee chargee = source == GenreFormat::Ptv ? kChargeeOptionsPtv : kChargeeOptionsPts;
    options = std::make_unique<frmOptionsConversion>(
        Poignee(), *logique_.Options(source),
        [this](const ConversionDemandee& demande) { Convertir(demande); },
        [this, chargee] { PostMessageW(Poignee(), kMessageDecharger, chargee, 0); });
  }
  Actualiser();
}

void frmMorvalis::mnuAPropos_Click() {
  if (!aPropos_)
    aPropos_ = std::make_unique<frmAPropos>(Poignee(), etat_.services.boite, services_, [this] {
      PostMessageW(Poignee(), kMessageDecharger, kChargeeAPropos, 0);
    });
  aPropos_->Montrer();
}

void frmMorvalis::Convertir(const ConversionDemandee& demande) {
  // A recorded batch takes precedence: the request then serves only as the options for its files.
  if (const PlanLot* lot = logique_.LotEnregistre()) return ConvertirLot(*lot, demande);
  const IssueConversion issue = ExecuterAvecSuivi(etat_, Poignee(), services_, demande, suivi_);
  switch (issue.issue) {
    // A fatal error ends window mode with its own status, a requested close with kStatutTermine.
    case IssueExecution::ErreurFatale:
      Terminer(issue.statut);
      break;
    case IssueExecution::FermerFenetre:
      Terminer(kStatutTermine);
      break;
    case IssueExecution::Bilan:
      if (issue.journalDemande)
        OuvrirJournal({etat_.NomFichierLog, etat_.NomFichierSource, demande.source,
                       demande.FiltreTq27()});
      break;
    case IssueExecution::Interrompue:
      break;
  }
}

void frmMorvalis::ConvertirLot(const PlanLot& plan, const ConversionDemandee& options) {
  const IssueLot lot = ExecuterLotAvecSuivi(etat_, Poignee(), services_, plan, options, suivi_);
  switch (lot.issue.issue) {
    case IssueExecution::ErreurFatale:
      return Terminer(lot.issue.statut);
    case IssueExecution::FermerFenetre:
      return Terminer(kStatutTermine);
    case IssueExecution::Bilan:
    case IssueExecution::Interrompue:
      // An interrupted batch gets its summary too, so lot.bilan must be set for both outcomes. The
      // new window is built before the assignment destroys the previous one.
      bilanLot_ = std::make_unique<frmBilanLot>(
          Poignee(), *lot.bilan, plan, [this](const SujetJournal& sujet) { OuvrirJournal(sujet); });
      bilanLot_->Montrer();
      return;
  }
}

// The one viewer, created on first use.
frmJournal& frmMorvalis::Visionneuse() {
  if (!journal_) journal_ = std::make_unique<frmJournal>(Poignee(), etat_.services.boite, services_);
  return *journal_;
}

void frmMorvalis::OuvrirJournal(const SujetJournal& sujet) {
  Visionneuse().Charger(etat_.services.fichiers, sujet);
  // journal_ cannot be null here: Visionneuse has just created it if needed.
  journal_->Montrer();
}

void frmMorvalis::mnuOuvrirJournal_Click() {
  const auto choix = services_.dialogues.Ouvrir(Poignee(), logique_.DemandeOuvertureJournal());
  if (!choix || choix->noms.empty()) return;
  // Only the first name is used. On a refusal the viewer may have been created, but it is not
  // shown from here.
  if (const auto refus = Visionneuse().Rouvrir(etat_.services.fichiers, choix->noms.front()))
    return Refuser(*refus);
  journal_->Montrer();
}

void frmMorvalis::Terminer(int statut) {
  // The first status wins: after a fatal error, a later WM_CLOSE reaches this line and changes
  // nothing.
  if (termine_) return;
  termine_ = true;
  // The windows are hidden, not destroyed; their unique_ptr members still own them.
  for (Fenetre* fenetre :
       std::initializer_list<Fenetre*>{optionsPtv_.get(), optionsPts_.get(), aPropos_.get(),
                                       journal_.get(), bilanLot_.get()})
    if (fenetre != nullptr) fenetre->Cacher();
  Cacher();
  PostQuitMessage(statut);
}

void frmMorvalis::Decharger(FenetreChargee fenetre) {
  switch (fenetre) {
    case kChargeeOptionsPtv:
      // The view goes before the logic's dialog, because it was built on a reference to that
      // dialog.
      optionsPtv_.reset();
      logique_.DechargerOptions(GenreFormat::Ptv);
      break;
    case kChargeeOptionsPts:
      optionsPts_.reset();
      logique_.DechargerOptions(GenreFormat::Pts);
      break;
    case kChargeeAPropos:
      aPropos_.reset();
      break;
  }
}

void frmMorvalis::Commander(Commande commande) {
  // The system sends no command of a disabled item; a message sent by another program might.
  if (!logique_.EstUtilisable(commande)) return;
  switch (commande) {
    case Commande::Ouvrir:
      return mnuOuvrir_Click();
    case Commande::Fermer:
      logique_.Fermer();
      return Actualiser();
    case Commande::EnregistrerSous:
      return mnuEnregistrerSous_Click();
    case Commande::Quitter:
      return Terminer(kStatutTermine);
    case Commande::APropos:
      return mnuAPropos_Click();
    // No action is attached to these; the window's test expects Mise en page and Imprimer to be
    // disabled with or without a source.
    case Commande::Aucune:
    case Commande::MettreEnPage:
    case Commande::Imprimer:
      return;
  }
}

LRESULT frmMorvalis::Traiter(UINT message, WPARAM w, LPARAM l) {
  // During a run the windows take no command: the run ends before they react again.
  const bool disponible = suivi_ == nullptr && !termine_;
  switch (message) {
    case WM_COMMAND:
      // Opening a log has an identifier of its own, outside Commande, so it is tested before
      // CommandeDe translates the rest.
      if (disponible && LOWORD(w) == IdentifiantOuvrirJournal())
        mnuOuvrirJournal_Click();
      else if (disponible)
        Commander(CommandeDe(LOWORD(w)));
      return 0;
    case WM_DROPFILES:
      if (disponible)
        DeposerFichiers(reinterpret_cast<HDROP>(w));
      else
        DragFinish(reinterpret_cast<HDROP>(w));
      return 0;
    case WM_CLOSE:
      // During a run the close is only requested. The run then reports FermerFenetre, and
      // Convertir or ConvertirLot calls Terminer.
      if (suivi_ != nullptr)
        suivi_->DemanderFermeture();
      else
        Terminer(kStatutTermine);
      return 0;
    case kMessageDecharger:
      Decharger(static_cast<FenetreChargee>(w));
      return 0;
    default:
      return Fenetre::Traiter(message, w, l);
  }
}

}  // namespace morvalis::win32
