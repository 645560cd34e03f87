// The question asked when an opened name announces another kind of points than the filter:
// one button for each kind, the name's by default, and Annuler, which opens nothing.
#pragma once

#include <optional>

#include "ui/logique/QuestionGenreSource.h"
#include "ui/win32/Fenetre.h"

namespace morvalis::win32 {

class frmQuestionGenre final : public Fenetre {
 public:
  frmQuestionGenre(HWND proprietaire, const std::wstring& titre,
                   const QuestionGenreSource& question);

  // Modal over the owner until a button, Enter, Escape or the close box; nothing for Annuler.
  std::optional<GenreFormat> Executer();

  static constexpr int kIdTexte = 701;
  // The button of each answer, in the question's order; Annuler is IDCANCEL.
  static constexpr int kIdPremiereReponse = 702;

 protected:
  LRESULT Traiter(UINT message, WPARAM w, LPARAM l) override;

 private:
  HWND proprietaire_;
  const QuestionGenreSource& question_;
  std::optional<GenreFormat> reponse_;
  bool fini_ = false;
};

}  // namespace morvalis::win32
