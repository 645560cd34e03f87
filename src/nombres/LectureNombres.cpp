// The lexical checks come first; the digits they gathered, or std::from_chars for long texts,
// then give the value.
#include "nombres/LectureNombres.h"

#include <charconv>
#include <cstdint>
#include <system_error>

#include "nombres/Fenetres.h"

namespace morvalis {

namespace {

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

// Splits off an optional sign; true when it was a minus.
bool OterSigne(std::string_view& texte) {
  if (texte.empty() || (texte.front() != '+' && texte.front() != '-')) return false;
  const bool negatif = texte.front() == '-';
  texte.remove_prefix(1);
  return negatif;
}

// The digits of a decimal text without its sign, gathered in one pass.
struct Chiffres {
  std::uint64_t mantisse = 0;  // the first 19 significant digits
  int significatifs = 0;
  int decimales = 0;
};

// False for any character but digits and one point, or for a text without a digit.
bool Analyser(std::string_view texte, Chiffres& chiffres) {
  bool point = false;
  bool chiffre = false;
  for (const char c : texte) {
    if (EstChiffre(c)) {
      chiffre = true;
      if (point) ++chiffres.decimales;
      if (chiffres.significatifs == 0 && c == '0') continue;
      if (++chiffres.significatifs <= 19)
        chiffres.mantisse = chiffres.mantisse * 10 + static_cast<std::uint64_t>(c - '0');
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return chiffre;
}

// Up to 15 significant digits the digits make an exact whole number, and a power of ten up to
// 10^22 is exact too: their quotient, rounded once, is the double nearest the decimal text,
// which is what the general conversion gives. The usual survey values all take this way.
bool ConversionExacteRapide(const Chiffres& chiffres, double& valeur) {
  static constexpr double kPuissancesDeDix[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (chiffres.significatifs > 15 || chiffres.decimales > 22) return false;
  valeur = static_cast<double>(chiffres.mantisse) / kPuissancesDeDix[chiffres.decimales];
  return true;
}

}  // namespace

bool LireEntier16(std::string_view fenetre, std::int16_t& valeur) {
  std::string_view texte = SansBlancs(fenetre);
  const bool negatif = OterSigne(texte);
  if (texte.empty()) return false;
  for (const char c : texte)
    if (!EstChiffre(c)) return false;
  std::int32_t absolu = 0;
  for (const char c : texte) {
    absolu = absolu * 10 + (c - '0');
    if (absolu > 32768) return false;
  }
  const std::int32_t signe = negatif ? -absolu : absolu;
  if (signe > INT16_MAX || signe < INT16_MIN) return false;
  valeur = static_cast<std::int16_t>(signe);
  return true;
}

bool LireDecimal(std::string_view fenetre, double& valeur) {
  std::string_view texte = SansBlancs(fenetre);
  const bool negatif = OterSigne(texte);
  Chiffres chiffres;
  if (!Analyser(texte, chiffres)) return false;
  double absolu = 0.0;
  if (!ConversionExacteRapide(chiffres, absolu)) {
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), absolu,
                                               std::chars_format::fixed);
    if (erreur != std::errc() || fin != texte.data() + texte.size()) return false;
  }
  valeur = negatif ? -absolu : absolu;
  return true;
}

bool EstNombre(std::string_view fenetre) {
  double ignore = 0.0;
  return LireDecimal(fenetre, ignore);
}

}  // namespace morvalis
