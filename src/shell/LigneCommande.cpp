/*
 * Cuts the argument text into words at blanks and matches them against the accepted forms: two
 * names with an optional scale and topic, --dc, and --ouvrir. The forms are recognized through
 * DecouperLigneCommande, whose empty element 0 makes the word count size() - 1 and lets words be
 * indexed from 1. The file of --ouvrir is taken from the raw text instead, so that blanks inside
 * its name survive.
 */
#include "shell/LigneCommande.h"

#include <array>

#include "io/Windows1252.h"

namespace morvalis {

namespace {

struct MotEchelle {
  std::string_view mot;
  std::int16_t code;
};
constexpr std::array<MotEchelle, 6> kEchelles = {
    {{"250", 1}, {"500", 2}, {"1000", 3}, {"2000", 4}, {"4000", 5}, {"5000", 6}}};

struct MotTheme {
  std::string_view mot;
  std::int32_t theme;
};
constexpr std::array<MotTheme, 2> kThemes = {{{"CS", 2}, {"OD", 3}}};

bool LireTheme(const std::string& mot, std::int32_t& theme) {
  // Uppercasing the word makes the topic case-insensitive: "od" matches "OD" and gives 3. The
  // listed words must therefore be in capitals.
  const std::string motTheme = MajusculesWindows1252(mot);
  for (const auto& [motConnu, code] : kThemes) {
    if (motTheme == motConnu) {
      theme = code;
      return true;
    }
  }
  return false;
}

bool EstBlanc(char c) { return c == ' ' || c == '\t'; }

std::string_view SansBlancsAutour(std::string_view texte) {
  while (!texte.empty() && EstBlanc(texte.front())) texte.remove_prefix(1);
  while (!texte.empty() && EstBlanc(texte.back())) texte.remove_suffix(1);
  return texte;
}

}  // namespace

std::vector<std::string> DecouperLigneCommande(std::string_view texteArguments,
                                               std::int16_t maximum) {
  std::vector<std::string> mots(1);
  bool dansMot = false;
  for (const char c : texteArguments) {
    if (EstBlanc(c)) {
      dansMot = false;
      continue;
    }
    if (!dansMot) {
      // Tested where a word begins, so trailing blanks never count: with maximum 4, "a b c d e f"
      // stops at e. A caller cannot tell five words from four unless it asks for 5.
      if (static_cast<std::int16_t>(mots.size() - 1) >= maximum) break;
      mots.emplace_back();
      dansMot = true;
    }
    mots.back() += c;
  }
  return mots;
}

bool LireArguments(std::string_view texteArguments, std::string& source, std::string& cible,
                   std::int16_t& echelle, std::int32_t& theme) {
  const auto mots = DecouperLigneCommande(texteArguments, 4);
  const auto n = mots.size() - 1;
  if (n != 2 && n != 4) return false;
  source = mots[1];
  cible = mots[2];
  if (n == 2) return true;
  bool echelleTrouvee = false;
  // Compared as text, not as a number: "500" gives code 2, while "0500" matches nothing.
  for (const auto& [mot, code] : kEchelles) {
    if (mots[3] == mot) {
      echelle = code;
      echelleTrouvee = true;
      break;
    }
  }
  if (!echelleTrouvee) return false;
  return LireTheme(mots[4], theme);
}

bool CommenceParFormeDC(std::string_view texteArguments) {
  const auto mots = DecouperLigneCommande(texteArguments, 1);
  return mots.size() == 2 && mots[1] == kMotFormeDC;
}

bool LireArgumentsDC(std::string_view texteArguments, std::string& source, std::string& cible,
                     std::int32_t& theme) {
  // One word more than the form has, so that a fifth word shows.
  const auto mots = DecouperLigneCommande(texteArguments, 5);
  if (mots.size() != 5 || mots[1] != kMotFormeDC) return false;
  std::int32_t themeLu = 0;
  if (!LireTheme(mots[4], themeLu)) return false;
  // The outputs are written after the last check, so a refused line leaves all three untouched.
  source = mots[2];
  cible = mots[3];
  theme = themeLu;
  return true;
}

bool CommenceParFormeOuvrir(std::string_view texteArguments) {
  const auto mots = DecouperLigneCommande(texteArguments, 1);
  return mots.size() == 2 && mots[1] == kMotFormeOuvrir;
}

std::string FichierFormeOuvrir(std::string_view texteArguments) {
  // The first occurrence of the word is the first word.
  std::string_view nom = SansBlancsAutour(
      texteArguments.substr(texteArguments.find(kMotFormeOuvrir) + kMotFormeOuvrir.size()));
  // The size test keeps a lone quote, both front and back, from passing for a pair. One pair at
  // most comes off, and blanks inside it stay.
  if (nom.size() >= 2 && nom.front() == '"' && nom.back() == '"')
    nom = nom.substr(1, nom.size() - 2);
  return std::string(nom);
}

}  // namespace morvalis
