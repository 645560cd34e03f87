// The DC point format (.pts), read only: one point per line, its topic derived rather than read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "points/DescripteurFormat.h"
#include "points/EnregPoint.h"
#include "points/NombresSource.h"
#include "state/JournalLignes.h"

namespace morvalis {

// Y and X, where the .ptv writer copies them from too.
static_assert(kNombresDC.coordY.largeur == kNombresDC.coordX.largeur);
inline constexpr ColonnesCoordonnees kCoordonneesPts{
    kNombresDC.coordY.premiereColonne, kNombresDC.coordX.premiereColonne,
    kNombresDC.coordY.largeur};

// Reads every field of the line, whatever the earlier ones gave; after any refusal the source
// line follows their messages in the log, the topic is left as it was and the answer is false.
// Otherwise the topic is derived (DeterminerThemePts), situation points taking ThemeSituation.
// FichePFP3, Fiabilite, TypePoint and the four precision fields are never touched.
bool LireLignePts(JournalLignes& journal, std::string_view ligne, std::int32_t ThemeSituation,
                  EnregPoint& point);

// The two ways of reading, apart, so that they can be held to the same results. The usual one
// takes a line whose every field has its usual shape and answers false, without a message, for
// any other; the field-by-field one takes every line and writes the messages.
bool LireLignePtsUsuelle(std::string_view ligne, std::int32_t ThemeSituation, EnregPoint& point);
// Within the usual reading, first: a line whose every number has the shape the writers leave,
// checked whole at once; false for any other line, which the usual reading then looks at.
bool LireLignePtsEcrite(std::string_view ligne, std::int32_t ThemeSituation, EnregPoint& point);
bool LireLignePtsChampParChamp(JournalLignes& journal, std::string_view ligne,
                               std::int32_t ThemeSituation, EnregPoint& point);

// Each reader takes its window of the line and stores one field; a refusal logs a counted read
// error quoting the window. Commune, plan, point number and Valeur are stored even when refused
// (a number that does not convert leaves the field as it was); nature, coordinates and altitude
// are stored only when accepted.
bool LireCommunePts(JournalLignes& journal, std::string_view ligne, std::int16_t& Commune);
bool LirePlanPts(JournalLignes& journal, std::string_view ligne, std::int16_t& Plan);
bool LireNumeroPointPts(JournalLignes& journal, std::string_view ligne,
                        TexteNumeroPoint& NumeroPoint);
// "6" gives nature 5 too; TexteNature receives the trimmed columns, which alone tell a situation
// point.
bool LireNaturePts(JournalLignes& journal, std::string_view ligne, std::int32_t& Nature,
                   TexteFixe<2>& TexteNature);
bool LireValeurPts(JournalLignes& journal, std::string_view ligne, std::int16_t& Valeur);
// The trimmed coordinate must have exactly ten characters (metres to the millimetre).
bool LireCoordYPts(JournalLignes& journal, std::string_view ligne, Metres& CoordY);
bool LireCoordXPts(JournalLignes& journal, std::string_view ligne, Metres& CoordX);
// Blank columns give 0, which means no altitude.
bool LireAltitudePts(JournalLignes& journal, std::string_view ligne, Metres& Altitude);
bool LireCommentairePts(JournalLignes& journal, std::string_view ligne,
                        TexteCommentaire& Commentaire);

// The topic of an accepted DC point: 1 in commune 400; the situation topic for nature text "6";
// 1 for a Valeur ending in 1 or 2; 6 otherwise.
void DeterminerThemePts(std::int16_t Valeur, std::string_view TexteNature, std::int16_t Commune,
                        std::int32_t ThemeSituation, EnregPoint& point);

// The two readings as a conversion calls them; situation points take the options' topic.
bool LirePtsUsuelle(std::string_view ligne, const OptionsConversion& options, EnregPoint& point);
bool LirePtsChampParChamp(JournalLignes& journal, std::string_view ligne,
                          const OptionsConversion& options, EnregPoint& point);

inline constexpr DescripteurFormat kFormatPts{
    GenreFormat::Pts,       ".pts",         "Points au format DC", {},
    LirePtsUsuelle,         LirePtsChampParChamp, kCoordonneesPts};

}  // namespace morvalis
