// The lexical checks come first; std::from_chars then converts what they let through.
#include "points/LectureNombres.h"

#include <charconv>
#include <system_error>

#include "points/Fenetres.h"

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

// Needs at least one digit and takes at most one point: "5." and ".5" pass, "." and the empty text
// do not.
bool EstDecimalSansSigne(std::string_view texte) {
  bool point = false;
  bool chiffre = false;
  for (const char c : texte) {
    if (EstChiffre(c)) chiffre = true;
    else if (c == '.' && !point) point = true;
    else return false;
  }
  return chiffre;
}

}  // namespace

// `valeur` is written only on success. A single sign is taken off, so "+-5" and "- 5" fail on the
// digit test.
bool LireEntier16(std::string_view fenetre, std::int16_t& valeur) {
  std::string_view texte = SansBlancs(fenetre);
  const bool negatif = OterSigne(texte);
  if (texte.empty()) return false;
  for (const char c : texte)
    if (!EstChiffre(c)) return false;
  std::int32_t absolu = 0;
  for (const char c : texte) {
    absolu = absolu * 10 + (c - '0');
    // Tested after each digit, so absolu never goes past 327689 and cannot overflow, however long
    // the text. 32768 itself goes on, for "-32768".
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
  if (!EstDecimalSansSigne(texte)) return false;
  double absolu = 0.0;
  // from_chars refuses a plus sign and would read "inf" or "nan": the sign is already off, and the
  // digit check has refused such words.
  const auto [fin, erreur] =
      std::from_chars(texte.data(), texte.data() + texte.size(), absolu, std::chars_format::fixed);
  // A number too large for a double ends here with an error, and valeur stays as it was.
  if (erreur != std::errc() || fin != texte.data() + texte.size()) return false;
  valeur = negatif ? -absolu : absolu;
  return true;
}

bool EstNombre(std::string_view fenetre) {
  double ignore = 0.0;
  return LireDecimal(fenetre, ignore);
}

}  // namespace morvalis
