/*
 * Turns engine texts, UTF-8 texts and system file names into QString, and file names back again.
 * CheminAffiche joins these steps: it brings a path to Windows-1252, has it shortened there, then
 * converts the result for display.
 */
#include "ui/TexteFenetre.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include "io/NomsSysteme.h"
#include "io/Windows1252.h"
#include "ui/logique/CheminRaccourci.h"

namespace morvalis {

QString DepuisWindows1252(std::string_view texte) {
  return QString::fromStdString(Windows1252VersUtf8(texte));
}

QString DepuisUtf8(std::string_view texte) {
  // The size goes along with the pointer because a string_view need not end in a null character.
  return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

QString DepuisNomSysteme(const std::string& nom) {
  return QFile::decodeName(QByteArray::fromStdString(nom));
}

std::string NomSysteme(const QString& nom) { return QFile::encodeName(nom).toStdString(); }

QString NombreAffiche(std::int64_t nombre) {
  return QLocale().toString(static_cast<qlonglong>(nombre));
}

QString DossierDe(const QString& nomFichier) { return QFileInfo(nomFichier).absolutePath(); }

}  // namespace morvalis

namespace morvalis {

QString CheminAffiche(const std::string& nom, const QFontMetrics& mesures, int largeur) {
  // Each candidate text is measured as the QString that will be drawn, so `largeur` is compared
  // with real pixels of that font and not with a count of bytes.
  return DepuisWindows1252(CheminRaccourci(
      TexteSystemeVersWindows1252(NomSysteme(CheminSysteme(nom).make_preferred())), largeur,
      [&](std::string_view texte) { return mesures.horizontalAdvance(DepuisWindows1252(texte)); }));
}

}  // namespace morvalis
