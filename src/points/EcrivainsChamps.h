// The field writers shared by the line writers: each sets its fixed-width text and, when it
// cannot, logs a counted write error and answers false.
#pragma once

#include <cstdint>
#include <string>

#include "state/DeclarationsGlobales.h"

namespace morvalis {

// With EstPointSituation the topic is the run's situation topic, "02" for 2 and "03" for 3;
// any other situation topic cannot be written.
bool EcrireThemePtp(EtatGlobal& etat, std::string& texte, std::int32_t Theme,
                    std::int32_t ThemeSituation, bool EstPointSituation);
bool EcrireThemePtv(EtatGlobal& etat, std::string& texte, std::int32_t Theme);
bool EcrireCommune(EtatGlobal& etat, std::string& texte, std::int16_t Commune);
bool EcrirePlan(EtatGlobal& etat, std::string& texte, std::int16_t Plan);
bool EcrireNumeroPoint(EtatGlobal& etat, std::string& texte, const std::string& NumeroPoint);
bool EcrireNature(EtatGlobal& etat, std::string& texte, std::int32_t Nature);
bool EcrireFichePFP3(EtatGlobal& etat, std::string& texte, std::int32_t FichePFP3);
bool EcrireValeurLue(EtatGlobal& etat, std::string& texte, std::int16_t Valeur);
bool EcrireCoordY(EtatGlobal& etat, std::string& texte, double CoordY);
bool EcrireCoordX(EtatGlobal& etat, std::string& texte, double CoordX);
// Eight blanks for an altitude of 0, which means no altitude.
bool EcrireAltitude(EtatGlobal& etat, std::string& texte, double Altitude);

inline constexpr std::string_view kAltitudeAbsente = "        ";

}  // namespace morvalis
