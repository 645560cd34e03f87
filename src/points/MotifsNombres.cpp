// Rounding works on the digits of the shortest exact text, so 1.0005 (stored a little below)
// still gives 1.001, as the surveyor wrote it.
#include "points/MotifsNombres.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace morvalis {

namespace {

// Writes the digits of `valeur` ending just before `fin`, at least `chiffresMinimum` of them (zeros
// in front), and answers where they begin. The number 0 with no minimum writes nothing.
char* EcrireChiffres(char* fin, std::uint64_t valeur, int chiffresMinimum) {
  char* debut = fin;
  for (; valeur != 0; valeur /= 10) *--debut = static_cast<char>('0' + valeur % 10);
  while (fin - debut < chiffresMinimum) *--debut = '0';
  return debut;
}

std::uint64_t Absolu(std::int64_t valeur) {
  return valeur < 0 ? 0 - static_cast<std::uint64_t>(valeur) : static_cast<std::uint64_t>(valeur);
}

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

constexpr double kEchelles[] = {1.0, 10.0, 100.0, 1000.0};

// Below this size two decimal texts of `decimales` decimals never read back as the same double.
constexpr double kLimiteExacte = 1e12;

// When a text of at most `decimales` decimals reads back as the value, that text is the shortest
// one rounded: its digits are the answer. Survey values, read from such texts, all take this way.
bool AjouterDecimalExact(std::string& sortie, double valeur, int decimales) {
  if (!(std::fabs(valeur) < kLimiteExacte)) return false;
  const double echelle = kEchelles[decimales];
  // Any rounding will do here: the test below keeps only the units that give the value back.
  const double mises = valeur * echelle;
  const auto unites = static_cast<std::int64_t>(mises < 0 ? mises - 0.5 : mises + 0.5);
  if (static_cast<double>(unites) / echelle != valeur) return false;
  const auto diviseur = static_cast<std::uint64_t>(echelle);
  const std::uint64_t absolu = Absolu(unites);
  char texte[32];
  char* const fin = texte + sizeof texte;
  char* debut = EcrireChiffres(fin, absolu % diviseur, decimales);
  *--debut = '.';
  debut = EcrireChiffres(debut, absolu / diviseur, 0);
  if (unites < 0) *--debut = '-';
  sortie.append(debut, fin);
  return true;
}

// The general way: the shortest text of the value, rounded half away from zero on its digits.
void AjouterDecimalArrondi(std::string& sortie, double valeur, int decimales) {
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

}  // namespace

void AjouterEntier(std::string& sortie, std::int64_t valeur, int chiffresMinimum) {
  char texte[32];
  char* const fin = texte + sizeof texte;
  char* debut = EcrireChiffres(fin, Absolu(valeur), chiffresMinimum);
  if (valeur < 0) *--debut = '-';
  sortie.append(debut, fin);
}

void AjouterDecimal(std::string& sortie, double valeur, int decimales) {
  if (decimales > 3 || !AjouterDecimalExact(sortie, valeur, decimales))
    AjouterDecimalArrondi(sortie, valeur, decimales);
}

bool AlignerADroite(std::string& texte, std::size_t largeur) {
  if (texte.size() > largeur) return false;
  texte.insert(0, largeur - texte.size(), ' ');
  return true;
}

}  // namespace morvalis
