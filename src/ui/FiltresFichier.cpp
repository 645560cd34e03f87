#include "ui/FiltresFichier.h"

#include <QRegularExpression>

namespace morvalis {

QStringList FiltresQt(const QString& filtre) {
  const QStringList morceaux = filtre.split(u'|');
  QStringList filtres;
  for (qsizetype i = 0; i + 1 < morceaux.size(); i += 2) {
    QString description = morceaux[i];
    const QString& motifs = morceaux[i + 1];
    const QString motifsEntreParentheses = u'(' + motifs + u')';
    if (description.endsWith(motifsEntreParentheses)) {
      description.chop(motifsEntreParentheses.size());
      description = description.trimmed();
    }
    filtres << description + QStringLiteral(" (") + QString(motifs).replace(u';', u' ') + u')';
  }
  return filtres;
}

QString ExtensionDuFiltre(const QString& filtreQt) {
  static const QRegularExpression kMotifSimple(QStringLiteral(R"(\(\*\.(\w+)\)$)"));
  const auto trouve = kMotifSimple.match(filtreQt);
  return trouve.hasMatch() ? trouve.captured(1) : QString();
}

bool EstExtensionDePoints(const QString& extension) {
  for (const char* point : {"ptv", "ptp", "pts", "ptm"})
    if (extension.compare(QLatin1String(point), Qt::CaseInsensitive) == 0) return true;
  return false;
}

}  // namespace morvalis
