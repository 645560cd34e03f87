// The field writers shared by the line writers: each writes its text into its columns of the
// target line and, when it cannot, logs a counted write error and answers false (its columns
// then hold no meaningful text: the line is refused).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "nombres/MotifsNombres.h"
#include "nombres/NombreFixe.h"
#include "points/TexteFixe.h"
#include "points/Themes.h"
#include "state/JournalLignes.h"

namespace morvalis {

inline constexpr std::size_t kLargeurTheme = 2;
inline constexpr std::size_t kLargeurCommune = 4;
inline constexpr std::size_t kLargeurPlan = 4;
inline constexpr std::size_t kLargeurNumeroPoint = 12;
inline constexpr std::size_t kLargeurNature = 2;
inline constexpr std::size_t kLargeurValeur = 2;
inline constexpr std::size_t kLargeurCoordonnee = 11;
inline constexpr std::size_t kLargeurAltitude = 8;

// With EstPointSituation the topic is the run's situation topic, "02" for 2 and "03" for 3;
// any other situation topic cannot be written.
inline bool EcrireThemePtp(JournalLignes& journal, char* texte, std::int32_t Theme,
                           std::int32_t ThemeSituation, bool EstPointSituation);
inline bool EcrireThemePtv(JournalLignes& journal, char* texte, std::int32_t Theme);
inline bool EcrireCommune(JournalLignes& journal, char* texte, std::int16_t Commune);
inline bool EcrirePlan(JournalLignes& journal, char* texte, std::int16_t Plan);
inline bool EcrireNumeroPoint(JournalLignes& journal, char* texte, std::string_view NumeroPoint);
inline bool EcrireNature(JournalLignes& journal, char* texte, std::int32_t Nature);
inline bool EcrireFichePFP3(JournalLignes& journal, char* texte, std::int32_t FichePFP3);
inline bool EcrireValeurLue(JournalLignes& journal, char* texte, std::int16_t Valeur);
inline bool EcrireCoordY(JournalLignes& journal, char* texte, Metres CoordY);
inline bool EcrireCoordX(JournalLignes& journal, char* texte, Metres CoordX);
// Eight blanks for an altitude of 0, which means no altitude.
inline bool EcrireAltitude(JournalLignes& journal, char* texte, Metres Altitude);

// From column 73 of .ptp and .ptv lines: the comment, a blank and the type, as they were read.
inline void EcrireTextes(char* texte, std::string_view Commentaire,
                         std::string_view TypePoint);
// The length of a .ptp or .ptv line that ends with these texts.
inline std::size_t LongueurLigneAvecTextes(std::string_view Commentaire,
                                           std::string_view TypePoint);

// Defined here and inlined into the line writers, which call them for every line; what the usual
// values never need (the log, a point number or texts to realign) stays out of line.

// The fields that log their own message when they cannot be written.
enum class ChampEcrit { Theme, Commune, Plan, Nature, Valeur, CoordY, CoordX, Altitude };
// Logs the counted write error of the field and answers false.
[[gnu::cold]] bool EchecChamp(JournalLignes& journal, ChampEcrit champ);
// A point number that is not a window as the usual reading stores it: trimmed, right-aligned.
void EcrireNumeroPointRealigne(char* texte, std::string_view NumeroPoint);
// Texts that are not both whole windows (a short line's, a DC comment), of at most 16 characters
// each, the comment's blank between them.
void EcrireTextesQuelconques(char* texte, std::string_view Commentaire, std::string_view TypePoint);

// The two digits of the topics that are written, by their number; none for the others.
inline constexpr std::array<std::array<char, kLargeurTheme>, 100> kTextesThemes = [] {
  std::array<std::array<char, kLargeurTheme>, 100> textes{};
  for (const std::int32_t theme : kThemesEcrits)
    textes[static_cast<std::size_t>(theme)] = {static_cast<char>('0' + theme / 10),
                                               static_cast<char>('0' + theme % 10)};
  return textes;
}();

[[gnu::always_inline]] inline bool EcrireThemePtv(JournalLignes& journal, char* texte,
                                                  std::int32_t Theme) {
  if (Theme < 0 || Theme >= 100 || kTextesThemes[static_cast<std::size_t>(Theme)][0] == '\0') {
    std::memset(texte, ' ', kLargeurTheme);
    return EchecChamp(journal, ChampEcrit::Theme);
  }
  std::memcpy(texte, kTextesThemes[static_cast<std::size_t>(Theme)].data(), kLargeurTheme);
  return true;
}

[[gnu::always_inline]] inline bool EcrireThemePtp(JournalLignes& journal, char* texte,
                                                  std::int32_t Theme, std::int32_t ThemeSituation,
                                                  bool EstPointSituation) {
  if (!EstPointSituation) return EcrireThemePtv(journal, texte, Theme);
  if (ThemeSituation == 2 || ThemeSituation == 3)
    return EcrireThemePtv(journal, texte, ThemeSituation);
  // A run started without its optional topic has no situation topic to give.
  std::memset(texte, ' ', kLargeurTheme);
  return EchecChamp(journal, ChampEcrit::Theme);
}

[[gnu::always_inline]] inline bool EcrireCommune(JournalLignes& journal, char* texte,
                                                 std::int16_t Commune) {
  return EcrireEntier(texte, kLargeurCommune, Commune, 0) ||
         EchecChamp(journal, ChampEcrit::Commune);
}

[[gnu::always_inline]] inline bool EcrirePlan(JournalLignes& journal, char* texte,
                                              std::int16_t Plan) {
  return EcrireEntier(texte, kLargeurPlan, Plan, 0) || EchecChamp(journal, ChampEcrit::Plan);
}

// A text longer than the columns keeps its first characters; no reader stores one.
[[gnu::always_inline]] inline bool EcrireNumeroPoint(JournalLignes&, char* texte,
                                                     std::string_view NumeroPoint) {
  // A window as the usual reading stores it, whose last column is not blank, is right-aligned
  // already: only blanks go in front of it.
  if (NumeroPoint.size() == kLargeurNumeroPoint && NumeroPoint.back() != ' ') {
    std::memcpy(texte, NumeroPoint.data(), kLargeurNumeroPoint);
  } else if (!NumeroPoint.empty() && NumeroPoint.size() < kLargeurNumeroPoint &&
             NumeroPoint.back() != ' ') {
    std::memset(texte, ' ', kLargeurNumeroPoint);
    CopierTexteCourt(texte + kLargeurNumeroPoint - NumeroPoint.size(), NumeroPoint.data(),
                     NumeroPoint.size());
  } else {
    EcrireNumeroPointRealigne(texte, NumeroPoint);
  }
  return true;
}

[[gnu::always_inline]] inline bool EcrireNature(JournalLignes& journal, char* texte,
                                                std::int32_t Nature) {
  if (Nature < 1 || Nature > 6) return EchecChamp(journal, ChampEcrit::Nature);
  texte[0] = ' ';
  texte[1] = static_cast<char>('0' + Nature);
  return true;
}

[[gnu::always_inline]] inline bool EcrireFichePFP3(JournalLignes&, char* texte,
                                                   std::int32_t FichePFP3) {
  *texte = FichePFP3 == 1 ? 'O' : FichePFP3 == 2 ? 'N' : ' ';
  return true;
}

[[gnu::always_inline]] inline bool EcrireValeurLue(JournalLignes& journal, char* texte,
                                                   std::int16_t Valeur) {
  return EcrireEntier(texte, kLargeurValeur, Valeur, 1) || EchecChamp(journal, ChampEcrit::Valeur);
}

[[gnu::always_inline]] inline bool EcrireCoordY(JournalLignes& journal, char* texte,
                                                Metres CoordY) {
  return EcrireDecimal(texte, kLargeurCoordonnee, CoordY) ||
         EchecChamp(journal, ChampEcrit::CoordY);
}

[[gnu::always_inline]] inline bool EcrireCoordX(JournalLignes& journal, char* texte,
                                                Metres CoordX) {
  return EcrireDecimal(texte, kLargeurCoordonnee, CoordX) ||
         EchecChamp(journal, ChampEcrit::CoordX);
}

[[gnu::always_inline]] inline bool EcrireAltitude(JournalLignes& journal, char* texte,
                                                  Metres Altitude) {
  if (Altitude.EstNul()) {
    std::memset(texte, ' ', kLargeurAltitude);
    return true;
  }
  return EcrireDecimal(texte, kLargeurAltitude, Altitude) ||
         EchecChamp(journal, ChampEcrit::Altitude);
}

[[gnu::always_inline]] inline void EcrireTextes(char* texte, std::string_view Commentaire,
                                                std::string_view TypePoint) {
  // Whole windows, the usual case, are copied in a fixed number of bytes.
  constexpr std::size_t kLargeurCommentaire = 12;
  constexpr std::size_t kLargeurTypePoint = 2;
  if (Commentaire.size() != kLargeurCommentaire || TypePoint.size() != kLargeurTypePoint)
    return EcrireTextesQuelconques(texte, Commentaire, TypePoint);
  std::memcpy(texte, Commentaire.data(), kLargeurCommentaire);
  texte[kLargeurCommentaire] = ' ';
  std::memcpy(texte + kLargeurCommentaire + 1, TypePoint.data(), kLargeurTypePoint);
}

[[gnu::always_inline]] inline std::size_t LongueurLigneAvecTextes(std::string_view Commentaire,
                                                                  std::string_view TypePoint) {
  constexpr std::size_t kColonneTextes = 73;
  return kColonneTextes - 1 + Commentaire.size() + 1 + TypePoint.size();
}

}  // namespace morvalis
