/*
 * Drives the main window and its dialogs from a test by messages alone. The test queues the
 * answers first, then sends a command or a key; the waiting messages are pumped, and the test
 * reads what the doubles recorded. The doubles keep each request in a vector and take their
 * answers from fields the test sets. The key helpers go through Transmettre, which offers the
 * message to the dialog before it is dispatched, and the list readers question the controls by
 * message.
 */
#include "ui/win32/FenetresDeTest.h"

#include <commctrl.h>

#include <fstream>

#include "io/NomsSysteme.h"
#include "ui/win32/BoucleMessages.h"
#include "ui/win32/MenuMorvalis.h"

namespace morvalis::win32::test {

std::optional<FichiersChoisis> DialoguesRepondus::Ouvrir(HWND, const DemandeFichierPoints& demande) {
  demandes.push_back(demande);
  if (reponses.empty()) return std::nullopt;
  auto reponse = reponses.front();
  reponses.pop_front();
  return reponse;
}

std::optional<FichierChoisi> DialoguesRepondus::Enregistrer(HWND, const DemandeFichierPoints& demande,
                                                           const ControleNom& controle) {
  demandes.push_back(demande);
  // An exhausted queue and a queued nullopt both end the loop as a cancel. With a refused first
  // answer and an accepted second one, the first one's text goes to `refus` and the second is
  // returned.
  while (!reponses.empty() && reponses.front()) {
    const FichierChoisi choix{reponses.front()->noms.front(), reponses.front()->indexFiltre};
    reponses.pop_front();
    const ControleNomCible verdict = controle(choix);
    if (verdict.verdict != VerdictNomCible::Refuse) return choix;
    refus.push_back(verdict.texte);
  }
  // What is still in front here is the empty answer that ended the loop: it is used up, or the
  // next showing would take it for its own.
  if (!reponses.empty()) reponses.pop_front();
  return std::nullopt;
}

std::optional<GenreFormat> DialoguesRepondus::DemanderGenre(HWND, const std::string&,
                                                           const QuestionGenreSource& question) {
  questions.push_back(question.texte);
  return genre;
}

bool BilansEnregistres::Afficher(HWND, const BilanAvecFichiers& bilan) {
  bilans.push_back(bilan);
  return voirJournal;
}

bool LanceurEnregistre::Demarrer(const std::string& chemin) {
  chemins.push_back(chemin);
  return reussit;
}

void FenetreDeTest::Commander(Commande commande) {
  // The send returns once the window has handled the command, but messages posted meanwhile still
  // wait, so they are pumped before the test looks at the result.
  SendMessageW(fenetre.Poignee(), WM_COMMAND, MAKEWPARAM(IdentifiantDe(commande), 0), 0);
  TraiterMessages();
}

std::string FenetreDeTest::Source(const std::string& nom) {
  const std::string chemin = dossier.Chemin(nom);
  // The unnamed stream creates the file and closes it at the end of the statement; a file already
  // there would be emptied.
  std::ofstream(CheminSysteme(chemin));
  return chemin;
}

void FenetreDeTest::Ouvrir(const std::string& nom, int indexFiltre) {
  // Queued before the command, since the dialog takes its answer while the command is being
  // handled.
  dialogues.reponses.push_back(FichiersChoisis{{nom}, indexFiltre});
  Commander(Commande::Ouvrir);
}

void FenetreDeTest::EnregistrerSous(const std::string& nom, int indexFiltre) {
  dialogues.reponses.push_back(FichiersChoisis{{nom}, indexFiltre});
  Commander(Commande::EnregistrerSous);
}

bool FenetreDeTest::EstActif(Commande commande) const {
  // For an identifier the menu lacks, GetMenuState gives all bits set, so the item counts as
  // inactive.
  return (GetMenuState(fenetre.Menu(), static_cast<UINT>(IdentifiantDe(commande)), MF_BYCOMMAND) &
          MF_GRAYED) == 0;
}

void TraiterMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

namespace {

void Transmettre(HWND dialogue, HWND controle, UINT type, WPARAM w, LPARAM l) {
  SetFocus(controle);
  MSG message{controle, type, w, l, 0, {}};
  // A key the dialog has taken must not be dispatched as well, or it would act twice.
  if (!TouchesDeFenetre(dialogue, message)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  TraiterMessages();
}

}  // namespace

void Touche(HWND dialogue, HWND controle, WPARAM touche) {
  Transmettre(dialogue, controle, WM_KEYDOWN, touche, 0);
}

// The other tests' windows come and go: the activation is asked again until it holds.
HWND Focus(HWND fenetre) {
  // Twenty tries 50 ms apart: after about a second without focus the caller gets null.
  for (int essai = 0; essai < 20; ++essai) {
    SetActiveWindow(fenetre);
    TraiterMessages();
    if (const HWND focus = GetFocus(); focus != nullptr) return focus;
    Sleep(50);
  }
  return nullptr;
}

void ToucheCtrl(HWND dialogue, HWND controle, WPARAM touche) {
  BYTE etat[256];
  GetKeyboardState(etat);
  const BYTE avant = etat[VK_CONTROL];
  // The high bit marks a key as down in the thread's own key table. The former byte is put back
  // afterwards, or later keys would still be read with Ctrl.
  etat[VK_CONTROL] = 0x80;
  SetKeyboardState(etat);
  Touche(dialogue, controle, touche);
  etat[VK_CONTROL] = avant;
  SetKeyboardState(etat);
}

// Bit 29 of a key message: Alt is down.
void LettreAcces(HWND dialogue, HWND controle, wchar_t lettre) {
  Transmettre(dialogue, controle, WM_SYSCHAR, lettre, LPARAM{1} << 29);
}

std::vector<std::wstring> Elements(HWND liste) {
  std::vector<std::wstring> elements;
  const auto nombre = SendMessageW(liste, CB_GETCOUNT, 0, 0);
  for (WPARAM i = 0; i < static_cast<WPARAM>(nombre); ++i) {
    // The length leaves out the closing zero, hence one more character; the resize then drops it.
    // For "ab", 3 characters are made and 2 are kept.
    std::wstring texte(static_cast<std::size_t>(SendMessageW(liste, CB_GETLBTEXTLEN, i, 0)) + 1,
                       L'\0');
    texte.resize(static_cast<std::size_t>(
        SendMessageW(liste, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(texte.data()))));
    elements.push_back(texte);
  }
  return elements;
}

int Selection(HWND liste) { return static_cast<int>(SendMessageW(liste, CB_GETCURSEL, 0, 0)); }

std::wstring Cellule(HWND liste, int rang, int colonne) {
  // Zeroed, so that a cell that gives nothing reads as empty; a text over 511 characters is cut.
  wchar_t texte[512]{};
  LVITEMW item{};
  item.iSubItem = colonne;
  item.pszText = texte;
  item.cchTextMax = 512;
  SendMessageW(liste, LVM_GETITEMTEXTW, static_cast<WPARAM>(rang), reinterpret_cast<LPARAM>(&item));
  return texte;
}

}  // namespace morvalis::win32::test
