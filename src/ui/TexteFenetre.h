// Texts across the window boundary: the engine's Windows-1252 texts and system file names on one
// side, Qt's QString on the other.
#pragma once

#include <QFontMetrics>
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

namespace morvalis {

QString DepuisWindows1252(std::string_view texte);
// A text of the window logic, which speaks UTF-8.
QString DepuisUtf8(std::string_view texte);
// A file name as the system holds it, and back.
QString DepuisNomSysteme(const std::string& nom);
std::string NomSysteme(const QString& nom);
// The folder that holds the named file, as an absolute path.
QString DossierDe(const QString& nomFichier);

// A count as the windows show it: digits grouped the way of the user's language.
QString NombreAffiche(std::int64_t nombre);
// A system name shortened in the middle to `largeur` pixels of `mesures`' font (CheminRaccourci).
QString CheminAffiche(const std::string& nom, const QFontMetrics& mesures, int largeur);

// Gives the object its name, so that the controls can be found by the names the forms use.
template <class Objet>
Objet* Nommer(Objet* objet, const char* nom) {
  objet->setObjectName(QString::fromLatin1(nom));
  return objet;
}

}  // namespace morvalis
