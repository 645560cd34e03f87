// The two conversion option dialogs, one shape for both: rows of a label and a drop-down list,
// and the Convertir and Abandonner buttons. The buttons hide the dialog, which keeps its
// choices; its close box unloads it. Enter converts, Escape abandons.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "ui/win32/Fenetre.h"

namespace morvalis::win32 {

// An item of a drop-down list and the code its choice gives.
struct ChoixListe {
  const wchar_t* texte;
  std::int32_t code;
};

struct LigneOptions {
  const wchar_t* libelle;
  std::span<const ChoixListe> choix;
};

struct DescriptionOptions {
  const wchar_t* titre;
  int largeur;  // client area at 96 dpi
  int hauteur;
  std::span<const LigneOptions> lignes;
};

// frmConvertirPtValEnPtPrecFiab: the scale (CodeEchelle 1 to 6) and the topic.
extern const DescriptionOptions kOptionsPtValEnPtPrecFiab;
// frmConvertirPtDCEnPtVal: the topic (ThemeSituation 2 or 3).
extern const DescriptionOptions kOptionsPtDCEnPtVal;

class frmOptionsConversion final : public Fenetre {
 public:
  // `convertir` gets the code of each row's choice once the dialog is hidden; `decharger` is
  // asked, after the close box, to destroy the dialog once its message is handled.
  frmOptionsConversion(HWND proprietaire, const DescriptionOptions& description,
                       std::function<void(const std::vector<std::int32_t>&)> convertir,
                       std::function<void()> decharger);

  // The code of each row's current choice.
  const std::vector<std::int32_t>& Codes() const { return codes_; }
  // The list of the `rang`th row.
  HWND Liste(std::size_t rang) const { return Controle(kIdPremiereListe + static_cast<int>(rang)); }

  static constexpr int kIdPremiereListe = 301;

 protected:
  LRESULT Traiter(UINT message, WPARAM w, LPARAM l) override;

 private:
  void Choisir(std::size_t rang);

  const DescriptionOptions& description_;
  std::function<void(const std::vector<std::int32_t>&)> convertir_;
  std::function<void()> decharger_;
  std::vector<std::int32_t> codes_;
};

}  // namespace morvalis::win32
