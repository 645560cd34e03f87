// The field writers shared by the line writers: each writes its text into its columns of the
// target line and, when it cannot, logs a counted write error and answers false (its columns
// then hold no meaningful text: the line is refused).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "nombres/NombreFixe.h"
#include "state/DeclarationsGlobales.h"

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
bool EcrireThemePtp(EtatGlobal& etat, char* texte, std::int32_t Theme, std::int32_t ThemeSituation,
                    bool EstPointSituation);
bool EcrireThemePtv(EtatGlobal& etat, char* texte, std::int32_t Theme);
bool EcrireCommune(EtatGlobal& etat, char* texte, std::int16_t Commune);
bool EcrirePlan(EtatGlobal& etat, char* texte, std::int16_t Plan);
bool EcrireNumeroPoint(EtatGlobal& etat, char* texte, std::string_view NumeroPoint);
bool EcrireNature(EtatGlobal& etat, char* texte, std::int32_t Nature);
bool EcrireFichePFP3(EtatGlobal& etat, char* texte, std::int32_t FichePFP3);
bool EcrireValeurLue(EtatGlobal& etat, char* texte, std::int16_t Valeur);
bool EcrireCoordY(EtatGlobal& etat, char* texte, Metres CoordY);
bool EcrireCoordX(EtatGlobal& etat, char* texte, Metres CoordX);
// Eight blanks for an altitude of 0, which means no altitude.
bool EcrireAltitude(EtatGlobal& etat, char* texte, Metres Altitude);

// From column 73 of .ptp and .ptv lines: the comment, a blank and the type, as they were read.
void EcrireTextes(char* texte, std::string_view Commentaire, std::string_view TypePoint);
// The length of a .ptp or .ptv line that ends with these texts.
std::size_t LongueurLigneAvecTextes(std::string_view Commentaire, std::string_view TypePoint);

}  // namespace morvalis
