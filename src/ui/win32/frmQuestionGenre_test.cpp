// The kind question as the user meets it: the question and its three buttons, each answer
// given by its button, Enter taking the name's kind and Escape opening nothing.
#include "ui/win32/frmQuestionGenre.h"

#include <gtest/gtest.h>

#include <cwctype>
#include <set>

#include "ui/win32/FenetresDeTest.h"
#include "ui/win32/TexteWin32.h"

namespace morvalis::win32 {
namespace {

// A .ptv name opened with the .ptp filter.
QuestionGenreSource Question() { return *QuestionGenre("lot.ptv", GenreFormat::Ptp); }

TEST(frmQuestionGenre, TheQuestionAndItsButtonsAreTheLogics) {
  const QuestionGenreSource question = Question();
  frmQuestionGenre fenetre(nullptr, L"Ouvrir", question);
  EXPECT_EQ(TexteDe(fenetre.Controle(frmQuestionGenre::kIdTexte)), Large(question.texte));
  // Each caption with an access letter of its own.
  const int boutons[] = {frmQuestionGenre::kIdPremiereReponse,
                         frmQuestionGenre::kIdPremiereReponse + 1, IDCANCEL};
  const std::string_view libelles[] = {question.reponses[0].libelle, question.reponses[1].libelle,
                                       "Annuler"};
  std::set<wchar_t> lettres;
  for (std::size_t rang = 0; rang < std::size(boutons); ++rang) {
    std::wstring libelle = TexteDe(fenetre.Controle(boutons[rang]));
    const std::size_t marque = libelle.find(L'&');
    ASSERT_NE(marque, std::wstring::npos) << rang;
    lettres.insert(static_cast<wchar_t>(towlower(libelle[marque + 1])));
    libelle.erase(marque, 1);
    EXPECT_EQ(libelle, Large(libelles[rang]));
  }
  EXPECT_EQ(lettres.size(), 3u);
}

TEST(frmQuestionGenre, EachWayOfAnsweringGivesItsKind) {
  const QuestionGenreSource question = Question();
  const struct {
    const char* cas;
    int bouton;
    UINT message;
    WPARAM touche;
    std::optional<GenreFormat> reponse;
  } cas[] = {
      {"the name's button", frmQuestionGenre::kIdPremiereReponse, BM_CLICK, 0, GenreFormat::Ptv},
      {"the filter's button", frmQuestionGenre::kIdPremiereReponse + 1, BM_CLICK, 0, GenreFormat::Ptp},
      {"Annuler", IDCANCEL, BM_CLICK, 0, std::nullopt},
      {"Enter", frmQuestionGenre::kIdPremiereReponse, WM_KEYDOWN, VK_RETURN, GenreFormat::Ptv},
      {"Escape", frmQuestionGenre::kIdPremiereReponse, WM_KEYDOWN, VK_ESCAPE, std::nullopt},
  };
  for (const auto& c : cas) {
    frmQuestionGenre fenetre(nullptr, L"Ouvrir", question);
    PostMessageW(fenetre.Controle(c.bouton), c.message, c.touche, 0);
    EXPECT_EQ(fenetre.Executer(), c.reponse) << c.cas;
    EXPECT_FALSE(fenetre.Visible()) << c.cas;
  }
}

}  // namespace
}  // namespace morvalis::win32
