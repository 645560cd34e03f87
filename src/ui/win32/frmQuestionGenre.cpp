/*
 * Asks the user to choose between two kinds of points and returns the choice, or nothing if the
 * question is dismissed. The constructor lays out the text and three buttons; Executer then runs a
 * modal loop while Traiter records the answer in reponse_ and ends the wait through fini_. The
 * question is held by reference, so it must outlive the window.
 */
#include "ui/win32/frmQuestionGenre.h"

#include <string_view>
#include <vector>

#include "ui/logique/LettresAcces.h"
#include "ui/win32/BoucleMessages.h"
#include "ui/win32/TexteWin32.h"

namespace morvalis::win32 {

namespace {

constexpr int kLargeur = 560;
constexpr int kHauteurTexte = 64;
constexpr int kLargeurBouton = 200;
constexpr int kLargeurAnnuler = 100;

}  // namespace

frmQuestionGenre::frmQuestionGenre(HWND proprietaire, const std::wstring& titre,
                                   const QuestionGenreSource& question)
    : proprietaire_(proprietaire), question_(question) {
  // The buttons start at 14 + 64 + 12 = 90, which makes the requested height 90 + 26 + 14 = 130.
  const int yBoutons = 14 + kHauteurTexte + 12;
  Creer(titre, WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME, proprietaire, kLargeur,
        yBoutons + 26 + 14);
  // SS_NOPREFIX shows an ampersand in the text as it is instead of underlining the next character.
  AjouterControle(L"STATIC", Large(question.texte), SS_LEFT | SS_NOPREFIX, kIdTexte,
                  {14, 14, kLargeur - 28, kHauteurTexte});
  const std::string_view libelles[] = {question.reponses[0].libelle, question.reponses[1].libelle,
                                       kLibelleAnnulerQuestion};
  // The three captions go in together so that their access letters can be chosen to differ from
  // one another.
  const std::vector<std::string> avecLettres = AvecLettresAcces(libelles);
  for (int rang = 0; rang < 2; ++rang)
    AjouterControle(L"BUTTON", Large(avecLettres[static_cast<std::size_t>(rang)]),
                    (rang == 0 ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | WS_TABSTOP,
                    kIdPremiereReponse + rang,
                    {14 + rang * (kLargeurBouton + 8), yBoutons, kLargeurBouton, 26});
  // Annuler starts at 446, while the second answer, starting at 222, ends at 422.
  AjouterControle(L"BUTTON", Large(avecLettres[2]), BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL,
                  {kLargeur - 14 - kLargeurAnnuler, yBoutons, kLargeurAnnuler, 26});
}

std::optional<GenreFormat> frmQuestionGenre::Executer() {
  Focaliser(Controle(kIdPremiereReponse));
  ExecuterModal(Poignee(), proprietaire_, fini_);
  return reponse_;
}

LRESULT frmQuestionGenre::Traiter(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_COMMAND: {
      // IDOK counts as the first answer, so a plain OK command takes the default button's kind.
      const int identifiant = LOWORD(w) == IDOK ? kIdPremiereReponse : LOWORD(w);
      // Identifier 703 gives index 1, the second answer. Other commands leave reponse_ empty, and
      // of those only IDCANCEL ends the wait.
      if (identifiant == kIdPremiereReponse || identifiant == kIdPremiereReponse + 1)
        reponse_ = question_.reponses[static_cast<std::size_t>(identifiant - kIdPremiereReponse)].genre;
      fini_ = reponse_.has_value() || identifiant == IDCANCEL;
      return 0;
    }
    case WM_CLOSE:
      // reponse_ stays empty, so Executer returns the same result as for Annuler.
      fini_ = true;
      return 0;
    default:
      return Fenetre::Traiter(message, w, l);
  }
}

}  // namespace morvalis::win32
