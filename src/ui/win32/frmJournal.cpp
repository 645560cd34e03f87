/*
 * Draws the viewer and turns its messages into calls on the models that hold the rows and the
 * plan. Charger and Rouvrir fill journal_, then Afficher reads the points that go with it, hands
 * both to the models and resets the filters. After that, a change of filter passes through
 * AppliquerFiltres, which recounts the virtual list, and the list asks Notifier for the text of
 * its cells. A pick on the plan comes back through PointChoisi, which may select the row of its
 * line. Closing hides the window and keeps what it shows.
 */
#include "ui/win32/frmJournal.h"

#include <commctrl.h>

#include <algorithm>
#include <iterator>
#include <variant>

#include "io/NomsSysteme.h"
#include "io/TexteLarge_windows.h"
#include "io/Windows1252.h"
#include "ui/logique/ChoixPoint.h"
#include "ui/logique/FiltresPoints.h"
#include "ui/logique/JournalRouvert.h"
#include "ui/logique/LignesACorriger.h"
#include "ui/logique/TextesVisionneuse.h"
#include "ui/win32/CheminWin32.h"
#include "ui/win32/MenuMorvalis.h"
#include "ui/win32/PlanWin32.h"
#include "ui/win32/TexteWin32.h"

namespace morvalis::win32 {

namespace {

// The search runs once the typing pauses: on a million rows it takes a moment.
constexpr UINT kAttenteRecherche = 250;
// WM_TIMER carries this number back, which is how Traiter knows the search's timer.
constexpr UINT_PTR kMinuterieRecherche = 1;

// Small enough for a corner of any screen; the list and the plan still show a few rows.
constexpr int kLargeurMinimale = 360;
constexpr int kHauteurMinimale = 320;

// The controls of each tab, shown with it.
constexpr int kOngletJournal[] = {frmJournal::kIdEnTete,  frmJournal::kIdLibelleFiltres,
                                  frmJournal::kIdLecture, frmJournal::kIdEcriture,
                                  frmJournal::kIdRecherche, frmJournal::kIdNombre,
                                  frmJournal::kIdLignes,  frmJournal::kIdDetail,
                                  frmJournal::kIdBilan,   frmJournal::kIdLignesRefusees};
// The tab control is in neither list, so it stays visible. A new control has to be added to one of
// them to follow its tab.
constexpr int kOngletPlan[] = {frmJournal::kIdPlan, frmJournal::kIdLegende,
                               frmJournal::kIdIllisibles, frmJournal::kIdPoint,
                               frmJournal::kIdVoirTout};

std::wstring Nombre(std::int64_t nombre) { return Large(NombreAffiche(nombre)); }

// How the legend names the plan's colour of a kind; nothing for the lines off the plan.
std::wstring Couleur(const std::optional<EtatPoint>& etat) {
  // A legend entry without a state gets no colour name, only its count and label.
  if (!etat) return L"";
  switch (*etat) {
    case EtatPoint::Ecrit:
      return L"bleu : ";
    case EtatPoint::AvecMessages:
      return L"rouge : ";
    case EtatPoint::Ignore:
      return L"gris : ";
  }
  return L"";
}

bool Coche(HWND case_) { return SendMessageW(case_, BM_GETCHECK, 0, 0) == BST_CHECKED; }

// "\n" as an edit or a static control breaks its lines: "\r\n".
std::wstring Lignes(std::wstring texte) {
  // After the insertion "\r" is at i and "\n" at i + 1, so the search resumes at i + 2; from i + 1
  // it would find the same "\n" for ever. "a\nb" is found at 1, becomes "a\r\nb", and the next
  // search starts at 3. The text is expected with bare "\n".
  for (std::size_t i = texte.find(L'\n'); i != std::wstring::npos; i = texte.find(L'\n', i + 2))
    texte.insert(i, 1, L'\r');
  return texte;
}

void Ecrire(HWND controle, const std::wstring& texte) {
  SetWindowTextW(controle, Lignes(texte).c_str());
}

}  // namespace

frmJournal::frmJournal(HWND proprietaire, BoiteMessage& boite, const ServicesFenetre& services)
    : boite_(boite), services_(services) {
  FixerTailleMinimale(kLargeurMinimale, kHauteurMinimale);
  Creer(L"", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, proprietaire, 900, 600);
  // With FVIRTKEY the letters are key codes, so Caps Lock does not matter. Ctrl+W sends the same
  // command as Escape; kIdRechercher belongs to no control and exists only as a command.
  ACCEL raccourcis[] = {{FCONTROL | FVIRTKEY, 'F', kIdRechercher},
                        {FCONTROL | FVIRTKEY, 'W', IDCANCEL},
                        {FCONTROL | FVIRTKEY, 'Q', static_cast<WORD>(IdentifiantDe(Commande::Quitter))}};
  raccourcis_ = CreateAcceleratorTableW(raccourcis, static_cast<int>(std::size(raccourcis)));
  const HWND onglets = AjouterControle(WC_TABCONTROLW, L"", WS_CLIPSIBLINGS | WS_TABSTOP, kIdOnglets, {});
  // The rank is also the tab number that MontrerOnglet takes and that TCM_GETCURSEL gives back: 0
  // for the log, 1 for the plan.
  for (const auto& [rang, titre] : {std::pair{0, L"&Journal"}, std::pair{1, L"&Plan"}}) {
    TCITEMW onglet{};
    onglet.mask = TCIF_TEXT;
    // The structure wants a writable pointer because it also serves to read titles; an insertion
    // only reads the text.
    onglet.pszText = const_cast<wchar_t*>(titre);
    SendMessageW(onglets, TCM_INSERTITEMW, rang, reinterpret_cast<LPARAM>(&onglet));
  }
  enTete_ = std::make_unique<ZoneChemin>(
      Poignee(),
      AjouterControle(L"EDIT", L"", ES_MULTILINE | ES_READONLY | WS_TABSTOP, kIdEnTete, {}), "");
  AjouterControle(L"STATIC", L"Messages :", SS_LEFT, kIdLibelleFiltres, {});
  AjouterControle(L"BUTTON", L"&Lecture", BS_AUTOCHECKBOX | WS_TABSTOP, kIdLecture, {});
  AjouterControle(L"BUTTON", L"\u00C9&criture", BS_AUTOCHECKBOX | WS_TABSTOP, kIdEcriture, {});
  const HWND recherche =
      AjouterControle(L"EDIT", L"", WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP, kIdRecherche, {});
  // TRUE keeps the hint visible in the empty field even while it has the focus.
  SendMessageW(recherche, EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>(L"Rechercher"));
  AjouterControle(L"STATIC", L"", SS_RIGHT, kIdNombre, {});
  // LVS_OWNERDATA makes the list keep a number of rows and no text: Notifier supplies each cell
  // when it is drawn. LVS_SINGLESEL lets MontrerDetail look for one selected row, and
  // LVS_SHOWSELALWAYS keeps that row marked while the focus is elsewhere.
  const HWND lignes = AjouterControle(
      WC_LISTVIEWW, L"",
      WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
      kIdLignes, {});
  SendMessageW(lignes, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
  const int largeurs[kNombreColonnes] = {70, 420, 360};
  // The insertion index comes back as iSubItem when the list asks for a cell, so this order has to
  // match the kColonne constants used in Notifier.
  for (int colonne = 0; colonne < kNombreColonnes; ++colonne) {
    const std::wstring titre = Large(kTitresColonnes[colonne]);
    LVCOLUMNW description{};
    description.mask = LVCF_TEXT | LVCF_WIDTH;
    description.cx = AEchelle(largeurs[colonne]);
    description.pszText = const_cast<wchar_t*>(titre.c_str());
    SendMessageW(lignes, LVM_INSERTCOLUMNW, colonne, reinterpret_cast<LPARAM>(&description));
  }
  const HWND detail = AjouterControle(
      L"EDIT", L"", WS_BORDER | ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL | WS_HSCROLL | WS_TABSTOP,
      kIdDetail, {});
  // A stock font belongs to the system, so nothing here has to delete it.
  SendMessageW(detail, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(ANSI_FIXED_FONT)), FALSE);
  // SS_NOPREFIX shows an "&" in the text as it is, instead of taking it for an access letter.
  AjouterControle(L"STATIC", L"", SS_LEFT | SS_NOPREFIX, kIdBilan, {});
  AjouterControle(L"BUTTON", Large(kLibelleLignesRefusees), BS_PUSHBUTTON | WS_TABSTOP,
                  kIdLignesRefusees, {});
  // The callback holds `this`; the plan is a member of the viewer and so does not outlive it.
  plan_ = std::make_unique<PlanWin32>(Poignee(), kIdPlan,
                                      [this](std::int64_t ligne) { PointChoisi(ligne); });
  AjouterControle(L"STATIC", L"", SS_LEFT | SS_NOPREFIX, kIdLegende, {});
  AjouterControle(L"STATIC", L"", SS_LEFT | SS_NOPREFIX, kIdIllisibles, {});
  AjouterControle(L"STATIC", L"", SS_LEFT | SS_NOPREFIX, kIdPoint, {});
  AjouterControle(L"BUTTON", L"&Vue d'ensemble", BS_PUSHBUTTON | WS_TABSTOP, kIdVoirTout, {});
  MontrerOnglet(0);
  // Disposer does nothing while plan_ is null, so any size message that came before found no
  // layout to make. This call places the controls now that they all exist.
  RECT client;
  GetClientRect(Poignee(), &client);
  Disposer(client.right, client.bottom);
}

// A table made by CreateAcceleratorTableW is not freed with the window.
frmJournal::~frmJournal() { DestroyAcceleratorTable(raccourcis_); }

void frmJournal::Disposer(int largeur, int hauteur) {
  // A size message can arrive while the window is being created, before the controls that this
  // method moves.
  if (plan_ == nullptr) return;
  const int m = AEchelle(8);
  const int ligne = AEchelle(22);
  // Widths and heights below are found by subtraction and can fall under zero in a small window,
  // hence the floor of 0.
  const auto placer = [this](int identifiant, int x, int y, int l, int h) {
    MoveWindow(Controle(identifiant), x, y, std::max(l, 0), std::max(h, 0), TRUE);
  };
  placer(kIdOnglets, 0, 0, largeur, ligne + AEchelle(6));
  const int haut = ligne + AEchelle(12);
  const int bas = hauteur - m;
  // The log tab: the header, the filters, the list, the detail and the statistics.
  const int hauteurEnTete = 3 * AEchelle(16);
  placer(kIdEnTete, m, haut, largeur - 2 * m, hauteurEnTete);
  // Done after the move, because the names are shortened to the width the field has just been
  // given.
  enTete_->Ajuster();
  const int yFiltres = haut + hauteurEnTete + m;
  placer(kIdLibelleFiltres, m, yFiltres + AEchelle(3), AEchelle(70), ligne);
  placer(kIdLecture, m + AEchelle(74), yFiltres, AEchelle(80), ligne);
  placer(kIdEcriture, m + AEchelle(158), yFiltres, AEchelle(80), ligne);
  placer(kIdNombre, largeur - m - AEchelle(180), yFiltres + AEchelle(3), AEchelle(180), ligne);
  // The 430 is the 244 to the left of the field, the 180 of the count to its right and a gap of 6
  // between them.
  placer(kIdRecherche, m + AEchelle(244), yFiltres, largeur - 2 * m - AEchelle(430), ligne);
  const int hauteurBilan = 4 * AEchelle(16);
  const int hauteurDetail = 6 * AEchelle(15);
  // The statistics and the detail are placed from the bottom up, and the list takes the height
  // left over. For a height of 600 at a scale of 1: bas is 592, yBilan 528, yDetail 430 and
  // yLignes 120, so the list gets 430 - 8 - 120 = 302.
  const int yBilan = bas - hauteurBilan;
  const int yDetail = yBilan - m - hauteurDetail;
  const int yLignes = yFiltres + ligne + m;
  placer(kIdLignes, m, yLignes, largeur - 2 * m, yDetail - m - yLignes);
  placer(kIdDetail, m, yDetail, largeur - 2 * m, hauteurDetail);
  const int largeurLignesRefusees = AEchelle(230);
  placer(kIdBilan, m, yBilan, largeur - 3 * m - largeurLignesRefusees, hauteurBilan);
  placer(kIdLignesRefusees, largeur - m - largeurLignesRefusees, bas - ligne - AEchelle(4),
         largeurLignesRefusees, ligne + AEchelle(4));
  // The plan tab: the plan, its legend and the point chosen.
  const int yPoint = bas - ligne;
  // Also from the bottom up, with the plan taking the rest. For the same height of 600: yPoint is
  // 570, yIllisibles 548 and yLegende 522, which leaves the plan 522 - 8 - 34 = 480.
  const int yIllisibles = yPoint - ligne;
  const int yLegende = yIllisibles - ligne - AEchelle(4);
  placer(kIdPlan, m, haut, largeur - 2 * m, yLegende - m - haut);
  placer(kIdLegende, m, yLegende + AEchelle(4), largeur - 3 * m - AEchelle(130), ligne);
  placer(kIdVoirTout, largeur - m - AEchelle(130), yLegende, AEchelle(130), ligne + AEchelle(4));
  placer(kIdIllisibles, m, yIllisibles, largeur - 2 * m, ligne);
  placer(kIdPoint, m, yPoint, largeur - 2 * m, ligne);
}

// TCM_SETCURSEL does not send TCN_SELCHANGE, so the controls have to be shown and hidden here. For
// the same reason Notifier can call this method without being called again.
void frmJournal::MontrerOnglet(int onglet) {
  SendMessageW(Controle(kIdOnglets), TCM_SETCURSEL, static_cast<WPARAM>(onglet), 0);
  for (const int identifiant : kOngletJournal) ShowWindow(Controle(identifiant), onglet == 0 ? SW_SHOW : SW_HIDE);
  for (const int identifiant : kOngletPlan) ShowWindow(Controle(identifiant), onglet == 1 ? SW_SHOW : SW_HIDE);
}

namespace {

// The hourglass while a log and its source are read.
struct Sablier {
  // SetCursor returns the cursor it replaces, and the destructor puts it back on every way out of
  // the scope, the early return of Rouvrir included.
  HCURSOR avant = SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(32514)));
  ~Sablier() { SetCursor(avant); }
};

}  // namespace

// A log that cannot be read does not stop the showing: the header then says so, and the source's
// points are still tried.
void frmJournal::Charger(SystemeFichiers& systeme, const SujetJournal& sujet) {
  const Sablier sablier;
  const bool journalLu = journal_.Charger(systeme, sujet.nomJournal);
  Afficher(systeme, sujet, journalLu, SourceIllisible(sujet.nomSource));
}

std::optional<std::string> frmJournal::Rouvrir(SystemeFichiers& systeme,
                                               const std::string& nomJournal) {
  const Sablier sablier;
  const auto rouvert = RouvrirJournal(systeme, nomJournal, journal_);
  // A refusal returns before Afficher, so the title, the header and the plan are not redrawn. Past
  // this line the variant holds a JournalRouvert, which the std::get below needs.
  if (const auto* refus = std::get_if<RefusJournal>(&rouvert)) return MessageRefusJournal(*refus);
  const PlanRouvert plan = PlanDuJournal(nomJournal, std::get<JournalRouvert>(rouvert));
  Afficher(systeme, plan.sujet, true, plan.sansPlan);
  return std::nullopt;
}

// journal_ must be filled before this call, since the points are read with its help. The order
// inside matters too: the points come before the plan that draws them, and the model receives the
// log before EffacerFiltres filters it and counts its rows.
void frmJournal::Afficher(SystemeFichiers& systeme, const SujetJournal& sujet, bool journalLu,
                          const std::string& sansPlan) {
  // Only the address is kept, for EnregistrerLignesRefusees, so the file system must live as long
  // as the viewer can be used.
  systeme_ = &systeme;
  sujet_ = sujet;
  SetWindowTextW(Poignee(), Large(TitreVisionneuse(sujet.nomJournal)).c_str());
  MontrerEnTete(sujet, journalLu);
  const bool sourceLue = LirePointsDuSujet(systeme, sujet, journal_, points_);
  MontrerPoints(sansPlan, sourceLue);
  modele_.Montrer(&journal_);
  EffacerFiltres();
  // The refused lines are copied from the source, so the button is off when the source could not
  // be read.
  EnableWindow(Controle(kIdLignesRefusees), sourceLue);
  MontrerOnglet(0);
}

void frmJournal::EnregistrerLignesRefusees() {
  // Nothing has been shown yet, so there is no source to take lines from.
  if (systeme_ == nullptr) return;
  const DemandeFichierPoints demande = DemandeLignesACorriger(sujet_.nomSource, sujet_.format);
  // The dialog checks the name as Save as does: a folder that is not there is refused, an
  // extension that is not the source kind's is asked about.
  const auto choix = services_.dialogues.Enregistrer(
      Poignee(), demande, [this, &demande](const FichierChoisi& nom) {
        // A filter index that matches no pair leaves nothing to check the extension against, and
        // the name is accepted as typed.
        const auto paire = PaireDIndex(demande.filtres, nom.indexFiltre);
        return paire ? ControlerNomCible(nom.nom, *paire, services_.existence)
                     : ControleNomCible{VerdictNomCible::Accepte, {}};
      });
  if (!choix) return;
  const ResultatLignesACorriger resultat = EnregistrerLignesACorriger(
      *systeme_, sujet_.nomSource, sujet_.nomJournal, choix->nom, LignesDesRangees(modele_));
  // The box takes Windows-1252, so the message and the title are both converted. It appears for a
  // success as for a failure; only a cancelled dialog ends without it.
  boite_.Afficher(
      TexteSystemeVersWindows1252(MessageLignesACorriger(resultat, sujet_.nomSource, choix->nom)),
      TexteSystemeVersWindows1252(TitreVisionneuse(sujet_.nomJournal)), false);
}

// The log's own text is in Windows-1252 while the header field takes UTF-8, hence the conversion
// on one branch only. For an unread log the statistics are emptied, so those of the log before do
// not stay.
void frmJournal::MontrerEnTete(const SujetJournal& sujet, bool lu) {
  enTete_->Changer(lu ? Windows1252VersUtf8(EnTeteJournal(journal_))
                      : JournalIllisible(sujet.nomJournal));
  Ecrire(Controle(kIdBilan), lu ? LargeDepuisWindows1252(BilanJournal(journal_)) : L"");
}

void frmJournal::MontrerPoints(const std::string& sansPlan, bool lu) {
  plan_->Modele().Montrer(&points_);
  std::wstring legende;
  // Four spaces separate the entries, with none before the first: "rouge : 5 avec messages au
  // journal    bleu : 30 ...".
  for (const EntreeLegende& entree : plan_->Modele().Legende())
    legende += (legende.empty() ? L"" : L"    ") + Couleur(entree.etat) + Nombre(entree.nombre) +
               L" " + Large(entree.libelle);
  SetWindowTextW(Controle(kIdLegende), legende.c_str());
  Ecrire(Controle(kIdIllisibles), Large(lu ? TexteIllisibles(NombreAffiche(points_.illisibles))
                                           : sansPlan));
  // The remark was about a point of the log shown before.
  SetWindowTextW(Controle(kIdPoint), L"");
  plan_->Redessiner();
}

// BM_SETCHECK sends no click, so the filters have to be applied by hand. Emptying the search does
// send EN_CHANGE, which starts the timer; AppliquerFiltres stops it again, and the rows are not
// filtered twice.
void frmJournal::EffacerFiltres() {
  SendMessageW(Controle(kIdLecture), BM_SETCHECK, BST_CHECKED, 0);
  SendMessageW(Controle(kIdEcriture), BM_SETCHECK, BST_CHECKED, 0);
  SetWindowTextW(Controle(kIdRecherche), L"");
  AppliquerFiltres();
}

void frmJournal::AppliquerFiltres() {
  // A Windows timer repeats until it is killed. This also drops a search still waiting when Enter
  // or a check box has already applied it.
  KillTimer(Poignee(), kMinuterieRecherche);
  // The search is brought to the encoding of the log's text, so that accented letters can match.
  const std::string cherche =
      TexteSystemeVersWindows1252(DepuisTexteLarge(TexteDe(Controle(kIdRecherche))));
  modele_.Filtrer(Coche(Controle(kIdLecture)), Coche(Controle(kIdEcriture)), cherche);
  const HWND lignes = Controle(kIdLignes);
  SendMessageW(lignes, LVM_SETITEMCOUNT, modele_.NombreRangees(), 0);
  ListView_SetItemState(lignes, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  InvalidateRect(lignes, nullptr, TRUE);
  SetWindowTextW(Controle(kIdNombre),
                 Large(TexteNombreRangees(NombreAffiche(static_cast<std::int64_t>(modele_.NombreRangees())),
                                          NombreAffiche(static_cast<std::int64_t>(modele_.NombreEntrees()))))
                     .c_str());
  MontrerDetail();
}

void frmJournal::MontrerDetail() {
  const int rang = ListView_GetNextItem(Controle(kIdLignes), -1, LVNI_SELECTED);
  // No selection gives -1, which must be ruled out before the cast to an unsigned type. The upper
  // bound covers a notification that arrives after the model was filtered but before the list has
  // its new count.
  const bool choisie = rang >= 0 && static_cast<std::size_t>(rang) < modele_.NombreRangees();
  Ecrire(Controle(kIdDetail),
         choisie ? LargeDepuisWindows1252(DetailRangee(modele_, static_cast<std::size_t>(rang)))
                 : L"");
}

bool frmJournal::MontrerLigne(std::int64_t numeroLigne) {
  // A line without an entry has no row under any filter, so the filters are left alone.
  if (journal_.EntreeDeLigne(numeroLigne) < 0) return false;
  // A row that the filters hide comes back with them cleared.
  if (!modele_.RangDeLigne(numeroLigne)) EffacerFiltres();
  // The line has an entry, and the filters were cleared if they hid it, so the rank exists here.
  // It can only be taken after that clearing, which changes the ranks.
  const auto rang = static_cast<int>(*modele_.RangDeLigne(numeroLigne));
  MontrerOnglet(0);
  const HWND lignes = Controle(kIdLignes);
  ListView_SetItemState(lignes, rang, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  ListView_EnsureVisible(lignes, rang, FALSE);
  // The list announces a change of selection, but not when the row was already selected, so the
  // detail is refreshed here in any case.
  MontrerDetail();
  return true;
}

// Every pick replaces what the last one showed: the ring, and the remark, emptied for a line
// that has its row.
void frmJournal::PointChoisi(std::int64_t numeroLigne) {
  const SuiteChoixPoint suite = ChoisirPoint(journal_, modele_, points_, numeroLigne);
  plan_->Modele().Surligner(suite.ligne);
  plan_->Redessiner();
  SetWindowTextW(Controle(kIdPoint), Large(suite.remarque).c_str());
  // A point whose line has no row gets its ring and its remark, and the viewer stays on the plan
  // tab.
  if (suite.montrerRangee) MontrerLigne(suite.ligne);
}

LRESULT frmJournal::Notifier(const NMHDR& notification) {
  if (notification.idFrom == kIdOnglets && notification.code == TCN_SELCHANGE) {
    MontrerOnglet(static_cast<int>(SendMessageW(Controle(kIdOnglets), TCM_GETCURSEL, 0, 0)));
  } else if (notification.idFrom == kIdLignes && notification.code == LVN_GETDISPINFOW) {
    // NMHDR is the first member of NMLVDISPINFOW, so the header's address is that of the whole
    // structure. The const is cast away because the answer is written into it.
    auto& item = reinterpret_cast<NMLVDISPINFOW&>(const_cast<NMHDR&>(notification)).item;
    const auto rang = static_cast<std::size_t>(item.iItem);
    // The list may ask for something other than text, or for a row that the model no longer has
    // after a filter.
    if ((item.mask & LVIF_TEXT) == 0 || rang >= modele_.NombreRangees()) return 0;
    switch (item.iSubItem) {
      case kColonneLigne:
        cellule_ = std::to_wstring(modele_.Entree(rang).numeroLigne);
        break;
      case kColonneMessages:
        cellule_ = LargeDepuisWindows1252(modele_.MessagesEnLigne(rang));
        break;
      default:
        cellule_ = LargeDepuisWindows1252(modele_.LigneSource(rang));
        break;
    }
    // The text is copied into the list's own buffer and cut to cchTextMax characters, the final
    // null included.
    lstrcpynW(item.pszText, cellule_.c_str(), item.cchTextMax);
  } else if (notification.idFrom == kIdLignes && notification.code == LVN_ITEMCHANGED) {
    MontrerDetail();
  }
  return 0;
}

LRESULT frmJournal::Traiter(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_NOTIFY:
      return Notifier(*reinterpret_cast<const NMHDR*>(l));
    case WM_COMMAND:
      switch (LOWORD(w)) {
        case kIdEnTete:
          // The high word is the notification code, by which the field learns that it gained or
          // lost the focus.
          enTete_->Notifier(HIWORD(w));
          break;
        case kIdLecture:
        case kIdEcriture:
          AppliquerFiltres();
          break;
        case kIdRecherche:
          // Setting a timer that already runs under the same number restarts it, so the search
          // starts 250 ms after the last keystroke and not after the first.
          if (HIWORD(w) == EN_CHANGE) SetTimer(Poignee(), kMinuterieRecherche, kAttenteRecherche, nullptr);
          break;
        case kIdLignesRefusees:
          EnregistrerLignesRefusees();
          break;
        case kIdVoirTout:
          plan_->Modele().VoirTout();
          plan_->Redessiner();
          break;
        case IDOK:  // Enter in the search: at once
          AppliquerFiltres();
          break;
        case IDCANCEL:  // Escape, Ctrl+W
          // Hidden, not destroyed: the log, the filters and the selection are still there if the
          // window is shown again.
          Cacher();
          break;
        case kIdRechercher:
          // The log tab comes first, since the search field is hidden while the plan is shown.
          // Selecting all its text below lets typing replace the last search.
          MontrerOnglet(0);
          SetFocus(Controle(kIdRecherche));
          SendMessageW(Controle(kIdRecherche), EM_SETSEL, 0, -1);
          break;
        // The command is posted and not sent, so this handler has returned before the owner window
        // acts on it.
        default:
          // Ctrl+Q: the main window's Quitter.
          if (LOWORD(w) == IdentifiantDe(Commande::Quitter))
            PostMessageW(GetWindow(Poignee(), GW_OWNER), WM_COMMAND, w, 0);
          break;
      }
      return 0;
    case WM_TIMER:
      if (w == kMinuterieRecherche) AppliquerFiltres();
      return 0;
    // Left to the default handling, this message would destroy the window.
    case WM_CLOSE:
      Cacher();
      return 0;
    default:
      return Fenetre::Traiter(message, w, l);
  }
}

}  // namespace morvalis::win32
