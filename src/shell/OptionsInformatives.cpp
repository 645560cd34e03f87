/*
 * Compares the split argument text with two fixed words and turns a match into an exit status; an
 * empty optional hands the text back to the caller as an ordinary command line. The help is a
 * constant already in the program's single-byte encoding, so it goes to the console as it stands.
 */
#include "shell/OptionsInformatives.h"

#include "io/Windows1252.h"
#include "shell/LigneCommande.h"
#include "shell/MorvalisMain.h"
#include "shell/StdInOut.h"

namespace morvalis {

namespace {

constexpr TexteAnsi kAide{
    "Utilisation : morvalis SOURCE CIBLE [ECHELLE THEME]\r\n"
    "              morvalis --dc SOURCE.pts CIBLE.ptv THEME\r\n"
    "              morvalis --ouvrir [FICHIER]\r\n"
    "              morvalis --help | --version\r\n"
    "\r\n"
    "Convertit le fichier de points SOURCE en CIBLE ; les extensions des deux noms\r\n"
    "choisissent la conversion :\r\n"
    "  .ptv vers .ptp   valeurs en précisions et fiabilités\r\n"
    "  .ptp vers .ptv   précisions et fiabilités en valeurs\r\n"
    "  .ptp vers .ptm   précisions et fiabilités au format TQ27\r\n"
    "ECHELLE, l'échelle du plan : 250, 500, 1000, 2000, 4000 ou 5000.\r\n"
    "THEME, le thème des points de situation : CS ou OD.\r\n"
    "Seule la conversion de .ptv en .ptp les utilise ; ils vont toujours ensemble.\r\n"
    "\r\n"
    "Avec --dc, convertit les points au format DC de SOURCE.pts en points avec valeur\r\n"
    "dans CIBLE.ptv, comme la fenêtre ; THEME est alors obligatoire.\r\n"
    "Le journal de la conversion est écrit à côté de la source, sous le nom SOURCE.log.\r\n"
    "\r\n"
    "  --help      affiche cette aide\r\n"
    "  --version   affiche la version\r\n"
    "Sans argument ou avec --ouvrir, le programme ouvre sa fenêtre, quand elle est\r\n"
    "installée ; avec --ouvrir FICHIER, elle s'ouvre sur ce fichier de points (.ptv,\r\n"
    ".ptp ou .pts).\r\n"
    "\r\n"
    "Codes de retour : 0 conversion menée à son terme, 1 erreur fatale,\r\n"
    "2 ligne de commande refusée.\r\n"};

}  // namespace

std::optional<int> RepondreOptionInformative(EtatGlobal& etat, std::string_view texteArguments) {
  // One word more than an option needs, so that a second word shows.
  const auto mots = DecouperLigneCommande(texteArguments, 2);
  // The word asked for sits at index 1, so a single word makes a size of 2. Testing the size first
  // also keeps the reads of mots[1] below within bounds when the text is empty.
  if (mots.size() != 2) return std::nullopt;
  // The comparison is exact: "--HELP" matches neither word and falls through to the empty answer.
  if (mots[1] == "--help") {
    EcrireConsole(etat, kAide);
    return kStatutTermine;
  }
  // Nothing is written here, or the version would show twice.
  if (mots[1] == "--version") return kStatutTermine;
  return std::nullopt;
}

}  // namespace morvalis
