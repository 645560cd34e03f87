/*
 * Shows the outcome of a batch in a resizable window: the counts, a list with one row per file,
 * and OK. The list stores no text: it asks for what it draws through WM_NOTIFY, and Notifier
 * builds the answer from lignes_. A click on a row leads to OuvrirJournalDe, which hands the
 * file's log to the callback. Closing only hides the window.
 */
#include "ui/win32/frmBilanLot.h"

#include <commctrl.h>

#include <algorithm>

#include "ui/logique/ContenuBilan.h"
#include "ui/logique/NomAffiche.h"
#include "ui/win32/TexteWin32.h"
#include "ui/win32/frmBilan.h"

namespace morvalis::win32 {

namespace {

constexpr int kLargeur = 820;
constexpr int kHauteur = 360;
// Indexed like kTitresColonnesLot, and scaled only when the columns are inserted.
constexpr int kLargeursColonnes[kNombreColonnesLot] = {150, 100, 300, 150, 150};

// The statistics of a converted file on one line; empty for the others.
std::string Statistiques(const LigneBilanLot& ligne) {
  // Empty statistics are skipped, so they leave no stray comma. Each other one is parsed again to
  // group its number as the single-run box does.
  std::string texte;
  for (const std::string& statistique : ligne.statistiques)
    if (!statistique.empty())
      texte += (texte.empty() ? "" : ", ") + LigneAffichee(LireLigneBilan(statistique));
  return texte;
}

}  // namespace

frmBilanLot::frmBilanLot(HWND proprietaire, const BilanLot& bilan, const PlanLot& plan,
                         std::function<void(const SujetJournal&)> ouvrirJournal)
    : lignes_(bilan.Lignes()),
      genreSource_(plan.genreSource),
      genreCible_(plan.genreCible),
      ouvrirJournal_(std::move(ouvrirJournal)) {
  // The constructor creates the controls with empty rectangles and leaves their places to
  // Disposer, which needs the real client area.
  FixerTailleMinimale(360, 200);
  Creer(Large(kTitreBilanLot), WS_OVERLAPPEDWINDOW, 0, proprietaire, kLargeur, kHauteur);
  std::string comptes;
  for (const CompteBilanLot& compte : bilan.Comptes())
    comptes += (comptes.empty() ? "" : " ; ") + NombreAffiche(compte.nombre) + " " +
               std::string(compte.libelle);
  AjouterControle(L"STATIC", Large(comptes), SS_LEFT | SS_NOPREFIX, kIdComptes, {});
  const HWND fichiers = AjouterControle(
      WC_LISTVIEWW, L"",
      WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
      kIdFichiers, {});
  SendMessageW(fichiers, LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
               LVS_EX_FULLROWSELECT | LVS_EX_INFOTIP | LVS_EX_DOUBLEBUFFER);
  for (int colonne = 0; colonne < kNombreColonnesLot; ++colonne) {
    const std::wstring titre = Large(kTitresColonnesLot[colonne]);
    LVCOLUMNW description{};
    description.mask = LVCF_TEXT | LVCF_WIDTH;
    description.cx = AEchelle(kLargeursColonnes[colonne]);
    // The structure wants a non-const pointer, but an insertion only reads the text; `titre` has
    // to live until the message returns.
    description.pszText = const_cast<wchar_t*>(titre.c_str());
    SendMessageW(fichiers, LVM_INSERTCOLUMNW, colonne, reinterpret_cast<LPARAM>(&description));
  }
  // With LVS_OWNERDATA the count alone makes the rows exist. Cells can be requested from here on,
  // and lignes_ is already filled.
  SendMessageW(fichiers, LVM_SETITEMCOUNT, lignes_.size(), 0);
  AjouterControle(L"BUTTON", Large(kLibelleOK), BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK, {});
  RECT client;
  GetClientRect(Poignee(), &client);
  Disposer(client.right, client.bottom);
  Focaliser(fichiers);
}

// Takes the client size in pixels. Unscaled, for 800 by 300: the button is at 300 - 8 - 26 = 266,
// the list starts at 16 + 22 = 38 and is 266 - 24 - 22 = 220 high, so it ends at 258, one margin
// above the button.
void frmBilanLot::Disposer(int largeur, int hauteur) {
  const int m = AEchelle(8);
  const int ligne = AEchelle(22);
  const int bouton = AEchelle(96);
  const auto placer = [this](int identifiant, int x, int y, int l, int h) {
    // In a very small window the subtractions can go below zero; the size is then held at zero.
    MoveWindow(Controle(identifiant), x, y, std::max(l, 0), std::max(h, 0), TRUE);
  };
  placer(kIdComptes, m, m, largeur - 2 * m, ligne);
  const int yBouton = hauteur - m - AEchelle(26);
  placer(kIdFichiers, m, 2 * m + ligne, largeur - 2 * m, yBouton - 3 * m - ligne);
  placer(IDOK, largeur - m - bouton, yBouton, bouton, AEchelle(26));
}

void frmBilanLot::OuvrirJournalDe(int rangee) {
  // -1 is what the list gives when no row is selected.
  if (rangee < 0 || rangee >= static_cast<int>(lignes_.size())) return;
  const LigneBilanLot& ligne = lignes_[static_cast<std::size_t>(rangee)];
  if (!JournalOuvrable(ligne.etat)) return;
  // The kinds come from the plan, so they are the same for all the rows.
  ouvrirJournal_({ligne.fichier.journal, ligne.fichier.source, genreSource_,
                  genreCible_ == GenreFormat::Ptm});
}

LRESULT frmBilanLot::Notifier(const NMHDR& notification) {
  if (notification.idFrom != kIdFichiers) return 0;
  switch (notification.code) {
    case LVN_GETDISPINFOW: {
      // The list expects its answer in the structure it sent, hence the cast that removes const.
      auto& item = reinterpret_cast<NMLVDISPINFOW&>(const_cast<NMHDR&>(notification)).item;
      const auto rang = static_cast<std::size_t>(item.iItem);
      // Requests that do not ask for text, and rows beyond the lines, are left unanswered.
      if ((item.mask & LVIF_TEXT) == 0 || rang >= lignes_.size()) return 0;
      const LigneBilanLot& ligne = lignes_[rang];
      switch (item.iSubItem) {
        case kColonneSourceLot:
          cellule_ = Large(NomAffiche(ligne.fichier.source));
          break;
        case kColonneEtatLot:
          cellule_ = Large(LibelleEtat(ligne.etat));
          break;
        case kColonneStatistiquesLot:
          cellule_ = Large(Statistiques(ligne));
          break;
        case kColonneCibleLot:
          cellule_ = Large(NomAffiche(ligne.fichier.cible));
          break;
        // The remaining column is that of the log.
        default:
          cellule_ = Large(NomAffiche(ligne.fichier.journal));
          break;
      }
      // The text is copied into the list's own buffer and cut to its size, the final null
      // included, so cellule_ can be reused for the next cell.
      lstrcpynW(item.pszText, cellule_.c_str(), item.cchTextMax);
      return 0;
    }
    case LVN_GETINFOTIPW: {
      // The whole names of the row's files.
      auto& astuce = reinterpret_cast<NMLVGETINFOTIPW&>(const_cast<NMHDR&>(notification));
      const auto rang = static_cast<std::size_t>(astuce.iItem);
      if (rang >= lignes_.size()) return 0;
      const FichierDuLot& fichier = lignes_[rang].fichier;
      // One name per line, unlike the cells, which show the names as NomAffiche gives them.
      cellule_ = Large(fichier.source + "\n" + fichier.cible + "\n" + fichier.journal);
      lstrcpynW(astuce.pszText, cellule_.c_str(), astuce.cchTextMax);
      return 0;
    }
    case NM_CLICK:
      // The list allows a single selection, so the first selected row is the only one.
      OuvrirJournalDe(ListView_GetNextItem(Controle(kIdFichiers), -1, LVNI_SELECTED));
      return 0;
    default:
      return 0;
  }
}

LRESULT frmBilanLot::Traiter(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_NOTIFY:
      return Notifier(*reinterpret_cast<const NMHDR*>(l));
    case WM_COMMAND:
      // Escape arrives as IDCANCEL and closes like OK. The object itself is not destroyed here.
      if (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL) Cacher();
      return 0;
    case WM_CLOSE:
      Cacher();
      return 0;
    default:
      return Fenetre::Traiter(message, w, l);
  }
}

}  // namespace morvalis::win32
