// What the viewer's tests show, in the logic and in each front end: a conversion's log and a
// plan's points.
#pragma once

#include <string>

#include "ui/logique/PointsDuPlan.h"

namespace morvalis::test {

// Windows-1252 and CR LF, as the conversion writes it: the header, then a line with two
// messages before the copy of its source line.
inline const std::string kDebutJournal =
    "Traduction de fichier de point de Prec/Fiab en TQ27\r\n"
    "18-Dec-2026, 09:30:05\r\nFichier source:\r\nlot.ptp\r\nFichier cible:\r\nlot.ptm\r\n"
    "LECTURE: ligne 3: Le num\xE9ro de commune: '0401' n'est pas valide\r\n"
    "LECTURE: ligne 3: La nature: '7' n'est pas valide\r\n"
    "060401  15        2010 7 O\r\n";

// Then lines of the other kind, an accented message, and the count of the lines read.
inline const std::string kJournalVisionneuse =
    kDebutJournal +
    "ECRITURE: ligne 5: Probl\xE8me lors de l'\xE9"
    "criture du th\xE8me\r\n"
    "04 138  15        2011 1 O\r\n"
    "ECRITURE: ligne 8: Aucune Valeur ne correspond\r\n"
    "06 138  15        4444 1 O\r\n"
    "8 ligne(s) lues dans le fichier source\r\n";

// Three points in a triangle, one of each kind, 100 m apart.
inline PointsDuPlan Triangle() {
  PointsDuPlan points;
  points.points = {{2567400, 118200, 1, EtatPoint::Ecrit},
                   {2567500, 118200, 2, EtatPoint::AvecMessages},
                   {2567400, 118300, 3, EtatPoint::Ignore}};
  return points;
}

}  // namespace morvalis::test
