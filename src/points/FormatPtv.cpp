// The .ptv line: its columns, its reader (the usual shape checked first, every other line read
// field by field) and its writer, which writes each field at its columns of the target line.
#include "points/FormatPtv.h"

#include <cstring>

#include "nombres/Fenetres.h"
#include "nombres/FormesUsuelles.h"
#include "points/ColonnesCommunes.h"
#include "points/EcrivainsChamps.h"
#include "points/LecteursChamps.h"
#include "points/LectureChamp.h"
#include "points/NombresSource.h"
#include "state/JournalLignes.h"
#include "tables/GroupesThemes.h"
#include "tables/PrecisionEnValeur.h"

namespace morvalis {

namespace {

// First columns, counted from 1; the widths are the field writers'. The others are the ones
// both working formats share.
using namespace colonnes_communes;
constexpr std::size_t kFiabilite = 26;  // "R" and a blank
constexpr std::size_t kValeur = 28;
constexpr std::size_t kApresValeur = 30;       // ". " and the blank before Y
constexpr std::size_t kBlancsAltimetrie = 65;  // up to column 72
constexpr std::size_t kLargeurBlancsAltimetrie = 8;

bool PorteFichePFP3(std::int32_t theme) { return theme == 1 || theme == 71 || theme == 81; }

// Writes every field, whatever the earlier ones gave, and answers whether the line is to be
// written; `valeurExacte` tells whether its Valeur was written without a fall-back.
template <const NombresSource& Source>
bool RemplirLigne(JournalLignes& journal, const CopieNombres<Source>& copie, bool ValeurConnue,
                  const EnregPoint& point, ColonnesLigne c, bool& valeurExacte) {
  bool champsEcrits = EcrireThemePtv(journal, c(kTheme), point.Theme);
  champsEcrits &= copie.Commune(c(kCommune)) || EcrireCommune(journal, c(kCommune), point.Commune);
  champsEcrits &= copie.Plan(c(kPlan)) || EcrirePlan(journal, c(kPlan), point.Plan);
  champsEcrits &= EcrireNumeroPoint(journal, c(kNumeroPoint), point.NumeroPoint);
  champsEcrits &= EcrireNature(journal, c(kNature), point.Nature);
  *c(kFichePFP3) = ' ';
  if (PorteFichePFP3(point.Theme))
    champsEcrits &= EcrireFichePFP3(journal, c(kFichePFP3), point.FichePFP3);
  std::memcpy(c(kFiabilite), "R ", 2);
  if (ValeurConnue) {
    // A Valeur as read always has two digits; one that has not could not hold its columns.
    valeurExacte = EcrireValeurLue(journal, c(kValeur), point.Valeur);
    champsEcrits &= valeurExacte;
  } else {
    valeurExacte =
        EcrireChampValeur(journal, c(kValeur), point.Theme, point.PrecPlan, point.FiabPlan);
    // A topic without a value table gets no Valeur at all, not even a fall-back: columns 28 and
    // 29 would have nothing to hold, so the line is refused like any field that cannot be written.
    champsEcrits &= GroupeVersValeur(point.Theme) != GroupeValeurs::Aucun;
  }
  std::memcpy(c(kApresValeur), ".  ", 3);
  champsEcrits &= copie.CoordY(c(kCoordY)) || EcrireCoordY(journal, c(kCoordY), point.CoordY);
  *c(kCoordY + kLargeurCoordonnee) = ' ';
  champsEcrits &= copie.CoordX(c(kCoordX)) || EcrireCoordX(journal, c(kCoordX), point.CoordX);
  *c(kCoordX + kLargeurCoordonnee) = ' ';
  champsEcrits &=
      copie.Altitude(c(kAltitude)) || EcrireAltitude(journal, c(kAltitude), point.Altitude);
  std::memset(c(kBlancsAltimetrie), ' ', kLargeurBlancsAltimetrie);
  EcrireTextes(c(kCommentaire), point.Commentaire, point.TypePoint);
  return champsEcrits;
}

// The usual lines that the whole-line check leaves, field by field: out of line, for they are few.
[[gnu::noinline]] bool LireChampsUsuels(std::string_view ligne, EnregPoint& point) {
  point.NombresCommeEcrits = false;
  if (ligne.size() < kFinCoordX || !LireIdentiteUsuelle(ligne, point)) return false;
  if (!LireMesuresPtvUsuelles(ligne, point)) return false;
  CopierTextes(ligne, point);
  return true;
}

}  // namespace

bool LireLignePtvUsuelle(std::string_view ligne, EnregPoint& point) {
  return LireLignePtvEcrite(ligne, point) || LireChampsUsuels(ligne, point);
}

bool LireLignePtvChampParChamp(JournalLignes& journal, std::string_view ligne, EnregPoint& point) {
  point.NombresCommeEcrits = false;
  bool lu = LireIdentite(journal, ligne, point);
  lu &= LireFiabilite(journal, ligne, point.Fiabilite);
  lu &= LireValeur(journal, ligne, point.Valeur);
  lu &= LirePosition(journal, ligne, point);
  lu &= LireTextes(journal, ligne, point);
  if (!lu) EcrireLigneLog(journal, ligne);
  return lu;
}

bool LireLignePtv(JournalLignes& journal, std::string_view ligne, EnregPoint& point) {
  return LireLignePtvUsuelle(ligne, point) || LireLignePtvChampParChamp(journal, ligne, point);
}

bool EcrireLignePtv(JournalLignes& journal, std::string_view ligne, bool ValeurConnue,
                    const EnregPoint& point, LigneCible& cible) {
  char* texte = cible.Reserver(LongueurLigneAvecTextes(point.Commentaire, point.TypePoint));
  bool valeurExacte = false;
  const ColonnesLigne c{texte};
  // A point whose Valeur was read comes from a DC line, any other from a .ptp line.
  const bool champsEcrits =
      ValeurConnue ? RemplirLigne(journal, CopieNombres<kNombresDC>(ligne, point), true, point, c,
                                  valeurExacte)
                   : RemplirLigne(journal, CopieNombres<kNombresPtpPtv>(ligne, point), false,
                                  point, c, valeurExacte);
  if (!champsEcrits || !valeurExacte) EcrireLigneLog(journal, ligne);
  return champsEcrits;
}

bool LirePtvUsuelle(std::string_view ligne, const OptionsConversion&, EnregPoint& point) {
  return LireLignePtvUsuelle(ligne, point);
}

bool LirePtvChampParChamp(JournalLignes& journal, std::string_view ligne, const OptionsConversion&,
                          EnregPoint& point) {
  return LireLignePtvChampParChamp(journal, ligne, point);
}

}  // namespace morvalis
