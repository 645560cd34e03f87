/*
 * Builds the viewer's texts from a loaded log, the rows of its model and the points of the plan.
 * The functions keep no state and join lines with a bare "\n", without one at the end. Bytes taken
 * from the log are passed on unconverted, so the encoding of a result follows its source.
 */
#include "ui/logique/TextesVisionneuse.h"

#include <algorithm>

#include "io/NomsSysteme.h"

namespace morvalis {

std::string TitreVisionneuse(const std::string& nomJournal) {
  return "Journal de conversion - " + NomSysteme(CheminSysteme(nomJournal).filename());
}

std::string EnTeteJournal(const JournalConversion& journal) {
  const std::size_t lignes = std::min(journal.NombreLignes(), JournalConversion::kLignesEnTete);
  std::string enTete;
  // Lines go by pairs: title and date, then each label and its file.
  for (std::size_t i = 0; i < lignes; ++i) {
    if (i > 0) enTete += i % 2 == 0 ? '\n' : ' ';
    enTete += journal.Ligne(i);
  }
  return enTete;
}

std::string JournalIllisible(const std::string& nomJournal) {
  return "Le journal " + nomJournal + " ne peut pas être lu.";
}

std::string BilanJournal(const JournalConversion& journal) {
  std::string bilan;
  for (std::uint32_t ligne : journal.LignesFinales()) {
    if (!bilan.empty()) bilan += '\n';
    bilan += journal.Ligne(ligne);
  }
  return bilan;
}

std::string DetailRangee(const ModeleVisionneuse& visionneuse, std::size_t rang) {
  // The source line comes last, so a row whose copy is empty ends with a break.
  return "Ligne " + std::to_string(visionneuse.Entree(rang).numeroLigne) + '\n' +
         visionneuse.Messages(rang) + '\n' + std::string(visionneuse.LigneSource(rang));
}

std::string TexteIllisibles(std::string_view nombre) {
  return std::string(nombre) + " ligne(s) sans coordonnées lisibles, absentes du plan";
}

std::string SourceIllisible(const std::string& nomSource) {
  return "La source " + nomSource + " ne peut pas être lue.";
}

std::string PointSansMessage(const PointsDuPlan& points, std::int64_t ligne) {
  const auto point = std::find_if(points.points.begin(), points.points.end(),
                                  [&](const PointPlan& p) { return p.ligne == ligne; });
  // The end is tested first, as there is no point to read there; only a point found as Ignore
  // changes the sentence.
  const bool ignore = point != points.points.end() && point->etat == EtatPoint::Ignore;
  return "Ligne " + std::to_string(ligne) +
         (ignore ? " : laissée de côté par le filtre des thèmes, sans message"
                 : " : écrite dans la cible, sans message");
}

}  // namespace morvalis
