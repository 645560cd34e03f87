#include "ui/logique/PointsDuPlan.h"

#include "conversion/TableConversions.h"
#include "exchange/FormatPtm.h"
#include "io/FluxLecture.h"
#include "nombres/Fenetres.h"
#include "nombres/LectureNombres.h"

namespace morvalis {

namespace {

// The run to .ptm's own rule, on the topic of the line's first two columns.
bool ThemeTransfereTq27(std::string_view ligne) {
  std::int16_t theme = 0;
  return LireEntier16(Fenetre(ligne, 1, 2), theme) && EstThemeTransfereTq27(theme);
}

}  // namespace

bool LirePointsDuPlan(SystemeFichiers& systeme, const std::string& nomSource, GenreFormat format,
                      bool filtreTq27, const JournalConversion& journal, PointsDuPlan& resultat) {
  resultat = {};
  FluxLecture flux;
  if (!flux.OpenTextFile(systeme, nomSource)) return false;
  const ColonnesCoordonnees colonnes = DescripteurDe(format).coordonnees;
  const auto& entrees = journal.Entrees();
  auto entree = entrees.begin();
  while (!flux.AtEndOfStream()) {
    const std::int64_t numero = flux.Line();
    const std::string_view ligne = flux.ReadLine();
    double est = 0;
    double nord = 0;
    if (!LireDecimal(Fenetre(ligne, colonnes.colonneEst, colonnes.largeur), est) ||
        !LireDecimal(Fenetre(ligne, colonnes.colonneNord, colonnes.largeur), nord)) {
      ++resultat.illisibles;
      continue;
    }
    // Both go in source order: the entry of this line, if any, is the next one.
    while (entree != entrees.end() && entree->numeroLigne < numero) ++entree;
    EtatPoint etat = EtatPoint::Ecrit;
    if (entree != entrees.end() && entree->numeroLigne == numero)
      etat = EtatPoint::AvecMessages;
    else if (filtreTq27 && !ThemeTransfereTq27(ligne))
      etat = EtatPoint::Ignore;
    resultat.points.push_back({est, nord, numero, etat});
  }
  return flux.Arreter() == FluxLecture::Arret::Aucun;
}

}  // namespace morvalis
