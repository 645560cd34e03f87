// The digits are written from the last column leftwards, so that a right-aligned field needs no
// second pass. Only a value that is not a whole number of units takes the general rounding.
#include "nombres/MotifsNombres.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

namespace morvalis {

namespace {

std::uint64_t Absolu(std::int64_t valeur) {
  return valeur < 0 ? 0 - static_cast<std::uint64_t>(valeur) : static_cast<std::uint64_t>(valeur);
}

constexpr std::uint64_t kPuissancesJusquA19[] = {1,
                                              10,
                                              100,
                                              1000,
                                              10000,
                                              100000,
                                              1000000,
                                              10000000,
                                              100000000,
                                              1000000000,
                                              10000000000,
                                              100000000000,
                                              1000000000000,
                                              10000000000000,
                                              100000000000000,
                                              1000000000000000,
                                              10000000000000000,
                                              100000000000000000,
                                              1000000000000000000,
                                              10000000000000000000u};

// True when `valeur` needs no more than `chiffres` digits.
bool Tient(std::uint64_t valeur, std::ptrdiff_t chiffres) {
  if (chiffres < 0) return false;
  return chiffres >= 20 || valeur < kPuissancesJusquA19[chiffres];
}

// "00" to "99": two digits at a time.
constexpr auto kPaires = [] {
  std::array<char, 200> paires{};
  for (int i = 0; i < 100; ++i) {
    paires[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
    paires[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
  }
  return paires;
}();

// Writes the digits of `valeur`, at least `chiffresMinimum` of them (zeros in front), ending just
// before `fin`, and answers where they begin; the number 0 with no minimum writes nothing. The
// caller has made sure that they fit.
char* ChiffresAvant(char* fin, std::uint64_t valeur, int chiffresMinimum) {
  char* p = fin;
  for (; valeur >= 100; valeur /= 100) {
    p -= 2;
    std::memcpy(p, &kPaires[2 * (valeur % 100)], 2);
  }
  if (valeur >= 10) {
    p -= 2;
    std::memcpy(p, &kPaires[2 * valeur], 2);
  } else if (valeur > 0) {
    *--p = static_cast<char>('0' + valeur);
  }
  while (fin - p < chiffresMinimum) *--p = '0';
  return p;
}

// Blanks and a sign before the text that begins at `p`.
void Completer(char* debut, char* p, bool negatif) {
  if (negatif) *--p = '-';
  std::memset(debut, ' ', static_cast<std::size_t>(p - debut));
}

constexpr std::uint64_t kDiviseurs[] = {1, 10, 100, 1000};

bool EcrireUnites(char* colonnes, std::size_t largeur, std::int64_t unites, int decimales) {
  const std::uint64_t absolu = Absolu(unites);
  const std::uint64_t diviseur = kDiviseurs[decimales];
  const std::uint64_t entiers = absolu / diviseur;
  // The integer digits have the columns that the point, the decimals and a sign leave.
  const auto place = static_cast<std::ptrdiff_t>(largeur) - decimales - 1 - (unites < 0 ? 1 : 0);
  if (!Tient(entiers, place)) return false;
  char* p = ChiffresAvant(colonnes + largeur, absolu % diviseur, decimales);
  *--p = '.';
  Completer(colonnes, ChiffresAvant(p, entiers, 0), unites < 0);
  return true;
}

// Adds one unit to the last digit of [debut, fin), carrying leftwards; true when the carry
// runs out of digits (999 became 000 and needs a 1 in front).
bool Incrementer(char* debut, char* fin) {
  for (char* p = fin; p-- > debut;) {
    if (*p != '9') {
      ++*p;
      return false;
    }
    *p = '0';
  }
  return true;
}

}  // namespace

bool EcrireEntierGeneral(char* colonnes, std::size_t largeur, std::int64_t valeur,
                         int chiffresMinimum) {
  const std::uint64_t absolu = Absolu(valeur);
  const auto place = static_cast<std::ptrdiff_t>(largeur) - (valeur < 0 ? 1 : 0);
  if (!Tient(absolu, place) || chiffresMinimum > place) return false;
  Completer(colonnes, ChiffresAvant(colonnes + largeur, absolu, chiffresMinimum), valeur < 0);
  return true;
}

// The general way: the shortest text of the value, rounded half away from zero on its digits.
std::size_t FormaterDecimal(char* texte, double valeur, int decimales) {
  // Room for the integer digits of the largest double in fixed notation.
  char exact[kTailleDecimal];
  const auto fin =
      std::to_chars(exact, exact + sizeof exact, std::fabs(valeur), std::chars_format::fixed).ptr;
  const std::string_view ecrit(exact, static_cast<std::size_t>(fin - exact));
  const auto point = ecrit.find('.');
  std::string_view entiers = ecrit.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view{} : ecrit.substr(point + 1);
  if (entiers == "0") entiers = {};  // the integer part of "#" never starts with 0

  // The kept digits, integer then decimal, one place left free for a carry and one for a sign.
  const auto nbDecimales = static_cast<std::size_t>(decimales);
  char chiffres[kTailleDecimal];
  char* const debut = chiffres + 2;
  if (!entiers.empty()) std::memcpy(debut, entiers.data(), entiers.size());
  char* separation = debut + entiers.size();
  char* p = separation;
  for (std::size_t i = 0; i < nbDecimales; ++i) *p++ = i < fraction.size() ? fraction[i] : '0';
  char* premier = debut;
  if (fraction.size() > nbDecimales && fraction[nbDecimales] >= '5' && Incrementer(debut, p))
    *--premier = '1';

  bool nul = true;
  for (const char* c = premier; c < p; ++c) nul &= *c == '0';
  if (std::signbit(valeur) && !nul) *--premier = '-';
  const auto avant = static_cast<std::size_t>(separation - premier);
  std::memcpy(texte, premier, avant);
  texte[avant] = '.';
  std::memcpy(texte + avant + 1, separation, nbDecimales);
  return avant + 1 + nbDecimales;
}

template <int Decimales>
bool EcrireDecimalGeneral(char* colonnes, std::size_t largeur, NombreFixe<Decimales> valeur) {
  if (valeur.EstExacte()) return EcrireUnites(colonnes, largeur, valeur.Unites(), Decimales);
  char texte[kTailleDecimal];
  const std::size_t taille = FormaterDecimal(texte, valeur.Valeur(), Decimales);
  if (taille > largeur) return false;
  std::memset(colonnes, ' ', largeur - taille);
  std::memcpy(colonnes + largeur - taille, texte, taille);
  return true;
}

template bool EcrireDecimalGeneral<1>(char*, std::size_t, NombreFixe<1>);
template bool EcrireDecimalGeneral<3>(char*, std::size_t, NombreFixe<3>);

}  // namespace morvalis
