#include "ui/win32/frmMorvalis.h"

#include <shellapi.h>

#include <filesystem>
#include <iterator>
#include <string_view>

#include "conversion/ConvertirPtDCEnPtVal.h"
#include "conversion/ConvertirPtPrecFiabEnPtTQ27.h"
#include "conversion/ConvertirPtPrecFiabEnPtVal.h"
#include "conversion/ConvertirPtValEnPtPrecFiab.h"
#include "conversion/TableConversions.h"
#include "io/NomsSysteme.h"
#include "io/Windows1252.h"
#include "shell/Version.h"
#include "ui/win32/MenuMorvalis.h"
#include "ui/win32/SuiviWin32.h"
#include "ui/win32/TexteWin32.h"
#include "ui/win32/frmAPropos.h"
#include "ui/win32/frmOptionsConversion.h"

namespace morvalis::win32 {

namespace {

// TypeFichierSource, the code of the kind of the source opened.
constexpr std::int32_t kSourcePtp = 0;
constexpr std::int32_t kSourcePtv = 1;
constexpr std::int32_t kSourcePts = 4;

// The kinds of source, in the order of the filters of the open dialog.
struct GenreSource {
  std::int32_t type;
  GenreFormat genre;
};
constexpr GenreSource kGenresSource[] = {{kSourcePtv, GenreFormat::Ptv},
                                         {kSourcePtp, GenreFormat::Ptp},
                                         {kSourcePts, GenreFormat::Pts}};

const GenreSource* GenreDuType(std::int32_t type) {
  for (const GenreSource& genre : kGenresSource)
    if (genre.type == type) return &genre;
  return nullptr;
}

const GenreSource* GenreDeLExtension(std::wstring extension) {
  for (const GenreSource& genre : kGenresSource)
    if (CompareStringOrdinal(extension.c_str(), -1,
                             Large(DescripteurDe(genre.genre).extension).c_str(), -1,
                             TRUE) == CSTR_EQUAL)
      return &genre;
  return nullptr;
}

std::string PaireDuFiltre(std::string_view nom, const DescripteurFormat& format) {
  const std::string motif = "*" + std::string(format.extension);
  return std::string(nom) + " (" + motif + ")|" + motif;
}

std::string FiltreOuverture() {
  std::string filtre;
  for (const GenreSource& genre : kGenresSource) {
    const DescripteurFormat& format = DescripteurDe(genre.genre);
    filtre += (filtre.empty() ? "" : "|") + PaireDuFiltre(format.nomOuverture, format);
  }
  return filtre;
}

// The targets of a source of that kind.
std::string FiltreEnregistrement(std::int32_t typeSource) {
  const GenreSource* genre = GenreDuType(typeSource);
  std::string filtre;
  for (const DescripteurFormat* cible : CiblesDe(genre ? genre->genre : GenreFormat::Ptp))
    filtre += (filtre.empty() ? "" : "|") + PaireDuFiltre(cible->nomEnregistrement, *cible);
  return filtre;
}

// The conversion of a .ptp source that each filter of the save dialog stands for.
constexpr ResultatConversion (*kConversionParFiltre[])(EtatGlobal&) = {
    &ConvertirPtPrecFiabEnPtVal, &ConvertirPtPrecFiabEnPtTQ27};

std::string DossierDe(const std::string& nom) {
  return NomSysteme(std::filesystem::absolute(CheminSysteme(nom)).parent_path());
}

}  // namespace

frmMorvalis::frmMorvalis(EtatGlobal& etat, const ServicesFenetre& services)
    : etat_(etat),
      services_(services),
      objOuvrirFichier_{false, "Ouvrir un fichier points", {}, 1, {}, {}},
      objEnregistrerFichierSous_{true, "Enregistrer le fichier de points sous", {}, 1, {}, {}} {
  Creer(L"Convertir fichier de points aux formats KX", WS_OVERLAPPEDWINDOW, WS_EX_ACCEPTFILES,
        nullptr, 511, 207, CreerMenuMorvalis());
  AjouterControle(L"STATIC", L"", SS_CENTER | SS_NOPREFIX, kIdSource, {12, 70, 487, 60});
  MontrerSource(false);
}

frmMorvalis::~frmMorvalis() = default;

void frmMorvalis::Disposer(int largeur, int hauteur) {
  const int marge = AEchelle(12);
  const int hauteurTexte = AEchelle(60);
  MoveWindow(Controle(kIdSource), marge, (hauteur - hauteurTexte) / 2, largeur - 2 * marge,
             hauteurTexte, TRUE);
}

void frmMorvalis::ActiverMenus(bool actif) {
  for (const int commande : {kFermer, kEnregistrerSous})
    EnableMenuItem(Menu(), static_cast<UINT>(commande), MF_BYCOMMAND | (actif ? MF_ENABLED : MF_GRAYED));
}

void frmMorvalis::mnuOuvrir_Click() {
  objOuvrirFichier_.filtre = FiltreOuverture();
  objOuvrirFichier_.indexFiltre = 1;
  objOuvrirFichier_.dossier = dernierDossier_;
  const auto choix = services_.dialogues.Afficher(Poignee(), objOuvrirFichier_);
  if (!choix) return;
  const bool filtreConnu =
      choix->indexFiltre >= 1 && choix->indexFiltre <= std::ssize(kGenresSource);
  OuvrirSource(choix->nom, filtreConnu ? kGenresSource[choix->indexFiltre - 1].type
                                       : etat_.TypeFichierSource);
}

void frmMorvalis::OuvrirSource(const std::string& nom, std::int32_t typeSource) {
  CacherOptions();
  etat_.NomFichierSource = nom;
  etat_.NomFichierLog = etat_.NomFichierSource + ".log";
  etat_.NbErreursLecture = 0;
  etat_.NbErreursEcriture = 0;
  etat_.TypeFichierSource = typeSource;
  dernierDossier_ = DossierDe(nom);
  ActiverMenus(true);
  MontrerSource(true);
}

// An option dialog belongs to the source it was shown for.
void frmMorvalis::CacherOptions() {
  for (frmOptionsConversion* options : {optionsPtv_.get(), optionsPts_.get()})
    if (options != nullptr) options->Cacher();
}

void frmMorvalis::MontrerSource(bool ouverte) {
  const GenreSource* genre = GenreDuType(etat_.TypeFichierSource);
  std::wstring texte =
      L"Aucune source ouverte : Fichier > Ouvrir..., ou d\u00E9posez ici un fichier de points.";
  if (ouverte && genre != nullptr) {
    const std::filesystem::path source = std::filesystem::absolute(CheminSysteme(etat_.NomFichierSource));
    texte = L"Source : " + source.filename().native() + L" (" +
            Large(DescripteurDe(genre->genre).nomOuverture) + L")\r\n" +
            source.parent_path().native();
  }
  SetWindowTextW(Controle(kIdSource), texte.c_str());
}

void frmMorvalis::mnuFermer_Click() {
  CacherOptions();
  ActiverMenus(false);
  MontrerSource(false);
}

void frmMorvalis::DeposerFichiers(HDROP fichiers) {
  const UINT nombre = DragQueryFileW(fichiers, 0xFFFFFFFF, nullptr, 0);
  std::wstring nom;
  if (nombre == 1) {
    nom.resize(DragQueryFileW(fichiers, 0, nullptr, 0) + 1);
    nom.resize(DragQueryFileW(fichiers, 0, nom.data(), static_cast<UINT>(nom.size())));
  }
  DragFinish(fichiers);
  std::string refus = "D\xC3\xA9posez un seul fichier de points \xC3\xA0 la fois.";
  if (nombre == 1) {
    const std::filesystem::path chemin(nom);
    if (const GenreSource* genre = GenreDeLExtension(chemin.extension().native())) {
      OuvrirSource(NomSysteme(chemin), genre->type);
      return;
    }
    refus = "Le fichier " + NomSysteme(chemin.filename()) +
            " n'est pas ouvert : seuls les fichiers de points .ptv, .ptp et .pts peuvent l'\xC3\xAAtre.";
  }
  etat_.services.boite.Afficher(TexteSystemeVersWindows1252(refus), kTitreProgramme, false);
}

void frmMorvalis::mnuEnregistrerSous_Click() {
  objEnregistrerFichierSous_.filtre = FiltreEnregistrement(etat_.TypeFichierSource);
  objEnregistrerFichierSous_.indexFiltre = 1;
  objEnregistrerFichierSous_.dossier = DossierDe(etat_.NomFichierSource);
  objEnregistrerFichierSous_.nomPropose =
      NomSysteme(CheminSysteme(etat_.NomFichierSource).filename().replace_extension());
  const auto choix = services_.dialogues.Afficher(Poignee(), objEnregistrerFichierSous_);
  if (!choix) return;
  etat_.NomFichierCible = choix->nom;
  dernierDossier_ = DossierDe(choix->nom);
  switch (etat_.TypeFichierSource) {
    case kSourcePtv:
      MontrerOptions(optionsPtv_, true);
      break;
    case kSourcePtp:
      if (choix->indexFiltre >= 1 && choix->indexFiltre <= std::ssize(kConversionParFiltre))
        Convertir([this, c = kConversionParFiltre[choix->indexFiltre - 1]] { return c(etat_); });
      break;
    case kSourcePts:
      MontrerOptions(optionsPts_, false);
      break;
  }
}

void frmMorvalis::MontrerOptions(std::unique_ptr<frmOptionsConversion>& options, bool ptv) {
  if (!options) {
    const auto convertir = [this, ptv](const std::vector<std::int32_t>& codes) {
      if (ptv) {
        std::int32_t theme = codes[1];
        Convertir([this, echelle = static_cast<std::int16_t>(codes[0]), theme]() mutable {
          return ConvertirPtValEnPtPrecFiab(etat_, echelle, theme);
        });
      } else {
        Convertir([this, theme = codes[0]]() mutable { return ConvertirPtDCEnPtVal(etat_, theme); });
      }
    };
    // The close box unloads the dialog once its message is handled.
    const auto decharger = [this, ptv] {
      PostMessageW(Poignee(), kMessageDecharger, ptv ? kChargeeOptionsPtv : kChargeeOptionsPts, 0);
    };
    options = std::make_unique<frmOptionsConversion>(
        Poignee(), ptv ? kOptionsPtValEnPtPrecFiab : kOptionsPtDCEnPtVal, convertir, decharger);
  }
  options->Montrer();
}

void frmMorvalis::mnuAPropos_Click() {
  if (!aPropos_)
    aPropos_ = std::make_unique<frmAPropos>(Poignee(), etat_.services.boite, services_, [this] {
      PostMessageW(Poignee(), kMessageDecharger, kChargeeAPropos, 0);
    });
  aPropos_->Montrer();
}

void frmMorvalis::Convertir(const std::function<ResultatConversion()>& conversion) {
  const IssueConversion issue = ExecuterAvecSuivi(etat_, Poignee(), services_, conversion, suivi_);
  switch (issue.fin) {
    case FinConversion::Fatale:
      Terminer(issue.statut);
      break;
    case FinConversion::FermetureDemandee:
      Terminer(0);
      break;
    default:
      break;
  }
}

void frmMorvalis::Terminer(int statut) {
  if (termine_) return;
  termine_ = true;
  for (Fenetre* fenetre : std::initializer_list<Fenetre*>{optionsPtv_.get(), optionsPts_.get(),
                                                          aPropos_.get()})
    if (fenetre != nullptr) fenetre->Cacher();
  Cacher();
  PostQuitMessage(statut);
}

void frmMorvalis::Decharger(FenetreChargee fenetre) {
  switch (fenetre) {
    case kChargeeOptionsPtv:
      return optionsPtv_.reset();
    case kChargeeOptionsPts:
      return optionsPts_.reset();
    case kChargeeAPropos:
      return aPropos_.reset();
  }
}

void frmMorvalis::Commander(int commande) {
  switch (commande) {
    case kOuvrir:
      return mnuOuvrir_Click();
    case kFermer:
      return mnuFermer_Click();
    case kEnregistrerSous:
      return mnuEnregistrerSous_Click();
    case kQuitter:
      return Terminer(0);
    case kAPropos:
      return mnuAPropos_Click();
    default:
      return;
  }
}

LRESULT frmMorvalis::Traiter(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_COMMAND:
      // During a run the windows take no command: the run ends before they react again.
      if (suivi_ == nullptr && !termine_) Commander(LOWORD(w));
      return 0;
    case WM_DROPFILES:
      if (suivi_ == nullptr && !termine_)
        DeposerFichiers(reinterpret_cast<HDROP>(w));
      else
        DragFinish(reinterpret_cast<HDROP>(w));
      return 0;
    case WM_CLOSE:
      if (suivi_ != nullptr)
        suivi_->DemanderFermeture();
      else
        Terminer(0);
      return 0;
    case kMessageDecharger:
      Decharger(static_cast<FenetreChargee>(w));
      return 0;
    default:
      return Fenetre::Traiter(message, w, l);
  }
}

}  // namespace morvalis::win32
