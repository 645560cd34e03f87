// The console and the clock on Linux, after the C library's locale.
#include "shell/ServicesSysteme.h"

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdlib>
#include <ctime>

#include "io/AttenteSignal_posix.h"
#include "io/Windows1252.h"

namespace morvalis {

namespace {

bool NommeUtf8(const char* nomLocale) {
  if (nomLocale == nullptr) return false;
  std::string nom(nomLocale);
  std::transform(nom.begin(), nom.end(), nom.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return nom.find("utf-8") != std::string::npos || nom.find("utf8") != std::string::npos;
}

// The codeset the user asked for, even when that locale is not installed here: the first of
// LC_ALL, LC_CTYPE and LANG that is set, as the C library itself would choose.
bool LocaleDemandeeUtf8() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* valeur = std::getenv(variable);
    if (valeur != nullptr && *valeur != '\0') return NommeUtf8(valeur);
  }
  return false;
}

bool ConsoleUtf8() {
  const char* effective = std::setlocale(LC_CTYPE, nullptr);
  if (NommeUtf8(effective)) return true;
  const bool localeParDefaut = effective == nullptr || std::string(effective) == "C";
  return localeParDefaut && LocaleDemandeeUtf8();
}

}  // namespace

void AdopterLocaleUtilisateur() {
  if (std::setlocale(LC_ALL, "") == nullptr) {
    std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_TIME, "");
  }
  // Numbers are read and written without the locale; this keeps any other use of it neutral.
  std::setlocale(LC_NUMERIC, "C");
}

ConsoleSysteme::ConsoleSysteme(std::FILE* flux, Poignee signaux)
    : flux_(flux), signaux_(signaux), caracteres_(ConsoleUtf8()) {}

// Straight to the descriptor: the program writes nothing through the C stream itself.
void ConsoleSysteme::Ecrire(std::string_view texte) {
  const std::string octets = caracteres_ ? Windows1252VersUtf8(texte) : std::string(texte);
  EcrireJusquAuSignal(fileno(flux_), octets.data(), octets.size(), static_cast<int>(signaux_));
}

std::string HorlogeLocale::DateHeureLog() {
  const std::time_t maintenant = std::time(nullptr);
  char texte[64];
  const std::size_t taille =
      std::strftime(texte, sizeof texte, "%d-%b-%Y, %H:%M:%S", std::localtime(&maintenant));
  return TexteSystemeVersWindows1252(std::string_view(texte, taille));
}

}  // namespace morvalis
