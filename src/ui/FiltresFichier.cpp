/*
 * Cuts the text at each bar and turns the pieces, taken two by two, into Qt name filters.
 */
#include "ui/FiltresFichier.h"

namespace morvalis {

QStringList FiltresQt(const QString& filtre) {
  const QStringList morceaux = filtre.split(u'|');
  QStringList filtres;
  for (qsizetype i = 0; i + 1 < morceaux.size(); i += 2) {
    QString description = morceaux[i];
    const QString& motifs = morceaux[i + 1];
    const QString motifsEntreParentheses = u'(' + motifs + u')';
    // "Points (*.ptp)|*.ptp" loses its ending here and comes out as "Points (*.ptp)", not with the
    // pattern twice.
    if (description.endsWith(motifsEntreParentheses)) {
      description.chop(motifsEntreParentheses.size());
      description = description.trimmed();
    }
    filtres << description + QStringLiteral(" (") + QString(motifs).replace(u';', u' ') + u')';
  }
  return filtres;
}

}  // namespace morvalis
