// The field readers of .ptp and .ptv lines: each takes its window of columns, checks it, stores
// one field of the point and, when it refuses the window, logs a counted read error.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "nombres/NombreFixe.h"
#include "points/EnregPoint.h"
#include "state/JournalLignes.h"

namespace morvalis {

bool LireTheme(JournalLignes& journal, std::string_view ligne, std::int32_t& Theme);
bool LireCommune(JournalLignes& journal, std::string_view ligne, std::int16_t& Commune);
bool LirePlan(JournalLignes& journal, std::string_view ligne, std::int16_t& Plan);
bool LireNumeroPoint(JournalLignes& journal, std::string_view ligne, TexteNumeroPoint& NumeroPoint);
bool LireNature(JournalLignes& journal, std::string_view ligne, std::int32_t& Nature);
bool LireFichePFP3(JournalLignes& journal, std::string_view ligne, std::int32_t& FichePFP3);
bool LireFiabilite(JournalLignes& journal, std::string_view ligne, std::int32_t& Fiabilite);
bool LireFiabPlan(JournalLignes& journal, std::string_view ligne, std::int32_t& FiabPlan);
bool LirePrecPlan(JournalLignes& journal, std::string_view ligne, Precision& PrecPlan);
bool LireValeur(JournalLignes& journal, std::string_view ligne, std::int16_t& Valeur);
bool LireCoordY(JournalLignes& journal, std::string_view ligne, Metres& CoordY);
bool LireCoordX(JournalLignes& journal, std::string_view ligne, Metres& CoordX);
bool LireAltitude(JournalLignes& journal, std::string_view ligne, Metres& Altitude);
// With an altitude of 0 these two store these, without looking at their window.
inline constexpr std::int32_t kFiabAltSansAltitude = 2;
inline constexpr Precision kPrecAltSansAltitude{};
bool LireFiabAlt(JournalLignes& journal, std::string_view ligne, std::int32_t& FiabAlt,
                 Metres Altitude);
bool LirePrecAlt(JournalLignes& journal, std::string_view ligne, Precision& PrecAlt,
                 Metres Altitude);
bool LireCommentaire(JournalLignes& journal, std::string_view ligne, TexteCommentaire& Commentaire);
bool LireTypePoint(JournalLignes& journal, std::string_view ligne, TexteTypePoint& TypePoint);

// The groups of fields that .ptp and .ptv lines share, read in their order; true when every one
// was accepted. Columns 1 to 25: topic, commune, plan, point number, nature, sheet.
bool LireIdentite(JournalLignes& journal, std::string_view ligne, EnregPoint& point);
// Columns 33 to 64: Y, X, altitude.
bool LirePosition(JournalLignes& journal, std::string_view ligne, EnregPoint& point);
// Columns 73 to 87: comment and type.
bool LireTextes(JournalLignes& journal, std::string_view ligne, EnregPoint& point);

// The same groups when each field has its usual shape, right-aligned as the writers leave it:
// true with the fields stored as the readers above would store them, without a message; false,
// leaving some of the fields set, as soon as one has another shape, which the readers above then
// judge. The line is at least 55 characters long.
bool LireIdentiteUsuelle(std::string_view ligne, EnregPoint& point);
// Columns 26 to 64 of a .ptv line: reliability, Valeur, then Y, X and the altitude, whose window
// is blank or complete.
bool LireMesuresPtvUsuelles(std::string_view ligne, EnregPoint& point);
// Columns 26 to 71 of a .ptp line: the planimetric pair, the position as above, then the
// altimetric pair, set without looking at its columns when there is no altitude.
bool LireMesuresPtpUsuelles(std::string_view ligne, EnregPoint& point);
// The comment and the type, which are never refused.
void CopierTextes(std::string_view ligne, EnregPoint& point);

// Whole lines that hold Y and X, whose every number has the shape the writers leave (digits
// right-aligned, the decimals all written), the point number being any number: true
// with the point as the usual readings above store it, texts included; false, leaving some of the
// fields set, for any other line, which those readings then take or leave.
bool LireLignePtvEcrite(std::string_view ligne, EnregPoint& point);
bool LireLignePtpEcrite(std::string_view ligne, EnregPoint& point);

}  // namespace morvalis
