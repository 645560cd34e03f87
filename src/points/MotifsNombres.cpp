// Rounding works on the digits of the shortest exact text, so 1.0005 (stored a little below)
// still gives 1.001, as the surveyor wrote it.
#include "points/MotifsNombres.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace morvalis {

void AjouterEntier(std::string& sortie, std::int64_t valeur, int chiffresMinimum) {
  char chiffres[24];
  const std::uint64_t absolu = valeur < 0 ? 0 - static_cast<std::uint64_t>(valeur)
                                          : static_cast<std::uint64_t>(valeur);
  const auto fin = std::to_chars(chiffres, chiffres + sizeof chiffres, absolu).ptr;
  std::string_view texte(chiffres, static_cast<std::size_t>(fin - chiffres));
  if (texte == "0") texte = {};
  if (valeur < 0) sortie += '-';
  for (int n = static_cast<int>(texte.size()); n < chiffresMinimum; ++n) sortie += '0';
  sortie += texte;
}

namespace {

// Adds one unit to the last digit of a digit string, carrying leftwards; may grow by one digit.
void Incrementer(std::string& chiffres) {
  for (auto i = chiffres.size(); i-- > 0;) {
    if (chiffres[i] != '9') {
      ++chiffres[i];
      return;
    }
    chiffres[i] = '0';
  }
  chiffres.insert(chiffres.begin(), '1');
}

}  // namespace

void AjouterDecimal(std::string& sortie, double valeur, int decimales) {
  // Room for the integer digits of the largest double in fixed notation.
  char exact[400];
  const auto fin =
      std::to_chars(exact, exact + sizeof exact, std::fabs(valeur), std::chars_format::fixed).ptr;
  const std::string_view texte(exact, static_cast<std::size_t>(fin - exact));
  const auto point = texte.find('.');
  const std::string_view entiers = texte.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view{} : texte.substr(point + 1);

  // Every digit kept, integer and decimal, in one string; the point goes back in at the end.
  // The integer digits never start with 0: "0" itself becomes nothing.
  const auto nbDecimales = static_cast<std::size_t>(decimales);
  std::string chiffres(entiers == "0" ? std::string_view{} : entiers);
  std::size_t separation = chiffres.size();
  chiffres.append(fraction.substr(0, nbDecimales));
  chiffres.append(separation + nbDecimales - chiffres.size(), '0');
  if (fraction.size() > nbDecimales && fraction[nbDecimales] >= '5') {
    const std::size_t avant = chiffres.size();
    Incrementer(chiffres);
    separation += chiffres.size() - avant;
  }

  const bool nul = chiffres.find_first_not_of('0') == std::string::npos;
  if (std::signbit(valeur) && !nul) sortie += '-';
  sortie.append(chiffres, 0, separation);
  sortie += '.';
  sortie.append(chiffres, separation);
}

bool AlignerADroite(std::string& texte, std::size_t largeur) {
  if (texte.size() > largeur) return false;
  texte.insert(0, largeur - texte.size(), ' ');
  return true;
}

}  // namespace morvalis
