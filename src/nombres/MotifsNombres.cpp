// The digits are written from the last column leftwards, so that a right-aligned field needs no
// second pass. Only a value that is not a whole number of units takes the general rounding.
#include "nombres/MotifsNombres.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

namespace morvalis {

namespace {

std::uint64_t Absolu(std::int64_t valeur) {
  return valeur < 0 ? 0 - static_cast<std::uint64_t>(valeur) : static_cast<std::uint64_t>(valeur);
}

// Writes the digits of `valeur` ending just before `fin`, at least `chiffresMinimum` of them
// (zeros in front), and answers where they begin; the number 0 with no minimum writes nothing.
// Never writes before `debut`: it answers nullptr instead.
char* ChiffresAvant(char* debut, char* fin, std::uint64_t valeur, int chiffresMinimum) {
  char* p = fin;
  for (; valeur != 0; valeur /= 10) {
    if (p == debut) return nullptr;
    *--p = static_cast<char>('0' + valeur % 10);
  }
  while (fin - p < chiffresMinimum) {
    if (p == debut) return nullptr;
    *--p = '0';
  }
  return p;
}

// A sign before the text that begins at `p`, then blanks up to `debut`.
bool Completer(char* debut, char* p, bool negatif) {
  if (p == nullptr) return false;
  if (negatif) {
    if (p == debut) return false;
    *--p = '-';
  }
  std::memset(debut, ' ', static_cast<std::size_t>(p - debut));
  return true;
}

constexpr std::uint64_t kDiviseurs[] = {1, 10, 100, 1000};

bool EcrireUnites(char* colonnes, std::size_t largeur, std::int64_t unites, int decimales) {
  const std::uint64_t absolu = Absolu(unites);
  const std::uint64_t diviseur = kDiviseurs[decimales];
  char* const fin = colonnes + largeur;
  char* p = ChiffresAvant(colonnes, fin, absolu % diviseur, decimales);
  if (p == nullptr || p == colonnes) return false;
  *--p = '.';
  return Completer(colonnes, ChiffresAvant(colonnes, p, absolu / diviseur, 0), unites < 0);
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

bool EcrireEntier(char* colonnes, std::size_t largeur, std::int64_t valeur, int chiffresMinimum) {
  char* const fin = colonnes + largeur;
  return Completer(colonnes, ChiffresAvant(colonnes, fin, Absolu(valeur), chiffresMinimum),
                   valeur < 0);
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
  std::memcpy(debut, entiers.data(), entiers.size());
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
bool EcrireDecimal(char* colonnes, std::size_t largeur, NombreFixe<Decimales> valeur) {
  if (valeur.EstExacte()) return EcrireUnites(colonnes, largeur, valeur.Unites(), Decimales);
  char texte[kTailleDecimal];
  const std::size_t taille = FormaterDecimal(texte, valeur.Valeur(), Decimales);
  if (taille > largeur) return false;
  std::memset(colonnes, ' ', largeur - taille);
  std::memcpy(colonnes + largeur - taille, texte, taille);
  return true;
}

template bool EcrireDecimal<1>(char*, std::size_t, NombreFixe<1>);
template bool EcrireDecimal<3>(char*, std::size_t, NombreFixe<3>);

}  // namespace morvalis
