// A conversion option dialog drawn from its logic: a row of a label and a drop-down list for
// each option, and the Convertir and Abandonner buttons, Enter converting and Escape abandoning.
// What the buttons and the lists do, when the dialog shows, its tab order, access letters and
// first focus are the logic's.
#pragma once

#include <functional>

#include "ui/logique/DialogueOptions.h"
#include "ui/win32/Fenetre.h"

namespace morvalis::win32 {

class frmOptionsConversion final : public Fenetre {
 public:
  // `convertir` runs the conversion Convertir hands over; `decharger` is asked, after the close
  // box, to unload the dialog once its message is handled.
  frmOptionsConversion(HWND proprietaire, DialogueOptions& logique,
                       std::function<void(const ConversionDemandee&)> convertir,
                       std::function<void()> decharger);

  // Shown or hidden, as the logic has it.
  void Actualiser();
  // The list of the `ligne`th row.
  HWND Liste(std::size_t ligne) const {
    return Controle(kIdPremiereListe + static_cast<int>(ligne));
  }

  static constexpr int kIdPremiereListe = 301;
  static constexpr int kIdPremierLibelle = 321;

 protected:
  LRESULT Traiter(UINT message, WPARAM w, LPARAM l) override;

 private:
  DialogueOptions& logique_;
  std::function<void(const ConversionDemandee&)> convertir_;
  std::function<void()> decharger_;
  HWND premierFocus_ = nullptr;
};

}  // namespace morvalis::win32
