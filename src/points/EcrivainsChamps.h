// The field writers shared by the line writers: each writes its text into its columns of the
// target line and, when it cannot, logs a counted write error and answers false (its columns
// then hold no meaningful text: the line is refused).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "nombres/NombreFixe.h"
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
bool EcrireThemePtp(JournalLignes& journal, char* texte, std::int32_t Theme,
                    std::int32_t ThemeSituation, bool EstPointSituation);
bool EcrireThemePtv(JournalLignes& journal, char* texte, std::int32_t Theme);
bool EcrireCommune(JournalLignes& journal, char* texte, std::int16_t Commune);
bool EcrirePlan(JournalLignes& journal, char* texte, std::int16_t Plan);
bool EcrireNumeroPoint(JournalLignes& journal, char* texte, std::string_view NumeroPoint);
bool EcrireNature(JournalLignes& journal, char* texte, std::int32_t Nature);
bool EcrireFichePFP3(JournalLignes& journal, char* texte, std::int32_t FichePFP3);
bool EcrireValeurLue(JournalLignes& journal, char* texte, std::int16_t Valeur);
bool EcrireCoordY(JournalLignes& journal, char* texte, Metres CoordY);
bool EcrireCoordX(JournalLignes& journal, char* texte, Metres CoordX);
// Eight blanks for an altitude of 0, which means no altitude.
bool EcrireAltitude(JournalLignes& journal, char* texte, Metres Altitude);

// From column 73 of .ptp and .ptv lines: the comment, a blank and the type, as they were read.
void EcrireTextes(char* texte, std::string_view Commentaire, std::string_view TypePoint);
// The length of a .ptp or .ptv line that ends with these texts.
std::size_t LongueurLigneAvecTextes(std::string_view Commentaire, std::string_view TypePoint);

}  // namespace morvalis
