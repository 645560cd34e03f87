// A decimal value held in whole units of its last written decimal: metres in thousandths,
// precisions in tenths.
#pragma once

#include <cstdint>

namespace morvalis {

// The value is `unites` × 10^-Decimales whenever the double it stands for is exactly the double
// nearest such a number of units, which is what any text with at most Decimales decimals reads
// as; the number patterns then write it from the units alone. Any other double (more decimals,
// or too large) is kept as it is and written by the general rounding. Set from and read as a
// double, so that the record's fields keep the meaning of 64-bit floating point numbers.
template <int Decimales>
class NombreFixe {
 public:
  static constexpr double kEchelle = Decimales == 1 ? 10.0 : 1000.0;

  constexpr NombreFixe() = default;

  // The double's units when it is one, otherwise the double itself. Below 10^12 two numbers of
  // units never read back as the same double, so the test below finds the only candidate.
  constexpr NombreFixe(double valeur) {
    if (valeur > -kLimiteExacte && valeur < kLimiteExacte) {
      const double mises = valeur * kEchelle;
      const auto unites = static_cast<std::int64_t>(mises < 0 ? mises - 0.5 : mises + 0.5);
      if (static_cast<double>(unites) / kEchelle == valeur) {
        unites_ = unites;
        return;
      }
    }
    exacte_ = false;
    reel_ = valeur;
  }

  // What a text of at most Decimales decimals reads as, from the units its digits make.
  static constexpr NombreFixe DesUnites(std::int64_t unites) {
    NombreFixe nombre;
    nombre.unites_ = unites;
    return nombre;
  }

  constexpr bool EstExacte() const { return exacte_; }
  // Meaningful only when EstExacte.
  constexpr std::int64_t Unites() const { return unites_; }
  constexpr bool EstNul() const { return exacte_ && unites_ == 0; }

  constexpr double Valeur() const {
    return exacte_ ? static_cast<double>(unites_) / kEchelle : reel_;
  }
  constexpr operator double() const { return Valeur(); }

 private:
  static constexpr double kLimiteExacte = 1e12;

  // One or the other, as EstExacte tells: sixteen bytes, which a call passes in two registers.
  union {
    std::int64_t unites_ = 0;
    double reel_;
  };
  bool exacte_ = true;
};

// Coordinates and altitudes, written "#.000".
using Metres = NombreFixe<3>;
// Precisions, written "#.0".
using Precision = NombreFixe<1>;

}  // namespace morvalis
