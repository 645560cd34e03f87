/*
 * Takes the argument text to an exit status, in window or batch mode. Main sets up the shared
 * EtatGlobal, then either hands over to the window front end or runs a batch. A batch prints the
 * banner, then tries the informative options, the --dc form and the source/target form in turn.
 * The conversions find their file names in EtatGlobal, so RetenirNoms has to run before them.
 * Usage errors and refusals go to standard error, while the banner and the reports go to the
 * console.
 */
#include "shell/MorvalisMain.h"

#include <string>

#include "conversion/ConvertirPtDCEnPtVal.h"
#include "conversion/TableConversions.h"
#include "io/Windows1252.h"
#include "shell/ArretFatal.h"
#include "shell/LigneCommande.h"
#include "shell/ModuleFenetre.h"
#include "shell/OptionsInformatives.h"
#include "shell/StdInOut.h"
#include "shell/Version.h"

namespace morvalis {

namespace {

constexpr TexteAnsi kUsage{
    "Utilisation : morvalis SOURCE CIBLE [ECHELLE THEME], avec ECHELLE parmi 250, 500, 1000, "
    "2000, 4000, 5000 et THEME parmi CS, OD\r\n"};
constexpr TexteAnsi kUsageDC{
    "Utilisation : morvalis --dc SOURCE.pts CIBLE.ptv THEME, avec THEME parmi CS, OD\r\n"};
constexpr TexteAnsi kModuleInutilisable{
    "Le mode fenêtre ne peut pas démarrer, son module ne se charge pas : donnez un fichier "
    "source et un fichier cible\r\n"};
constexpr TexteAnsi kAucuneConversion{
    "Aucune conversion ne correspond à ces extensions : .ptv vers .ptp, .ptp vers .ptv ou .ptp "
    "vers .ptm\r\n"};

// The three independent rules of a batch run, tested in this order: each whose formats' extensions
// the two names contain runs its conversion.
struct RegleLot {
  GenreFormat source;
  GenreFormat cible;
};
// One pair of names can match several rules: a.ptv.ptp with b.ptp.ptv runs the first, then the
// second, which writes the same target and log again.
constexpr RegleLot kReglesLot[] = {
    {GenreFormat::Ptv, GenreFormat::Ptp},
    {GenreFormat::Ptp, GenreFormat::Ptv},
    {GenreFormat::Ptp, GenreFormat::Ptm},
};

bool Contient(const std::string& nom, GenreFormat genre) {
  return nom.find(DescripteurDe(genre).extension) != std::string::npos;
}

void AfficherBilan(EtatGlobal& etat, const BilanConversion& bilan) {
  for (const std::string& ligne : bilan) EcrireConsole(etat, ligne + "\r\n");
}

// The log name keeps the source's extension: lot.ptv gives lot.ptv.log.
void RetenirNoms(EtatGlobal& etat, const std::string& source, const std::string& cible) {
  etat.NomFichierSource = source;
  etat.NomFichierCible = cible;
  etat.NomFichierLog = source + ".log";
}

// The DC conversion of the window, whose dialog gives the topic that the command line gives here.
int ExecuterFormeDC(EtatGlobal& etat, std::string_view texteArguments) {
  std::string source;
  std::string cible;
  std::int32_t theme = 0;
  if (!LireArgumentsDC(texteArguments, source, cible, theme)) {
    etat.services.erreurs.Ecrire(kUsageDC);
    return kStatutLigneCommandeRefusee;
  }
  RetenirNoms(etat, source, cible);
  const ResultatConversion resultat = ConvertirPtDCEnPtVal(etat, theme);
  if (resultat.arret) return ArreterSurErreurFatale(etat, *resultat.arret);
  AfficherBilan(etat, resultat.bilan);
  return kStatutTermine;
}

int ExecuterLot(EtatGlobal& etat, std::string_view texteArguments) {
  etat.ModeInteractif = false;
  // Printed before the arguments are read, so a refused command line shows the banner too.
  AfficherVersion(etat);
  // An answered option ends the run here with its own status; otherwise the text goes on to be
  // read as a conversion.
  if (const auto statut = RepondreOptionInformative(etat, texteArguments)) return *statut;
  if (CommenceParFormeDC(texteArguments)) return ExecuterFormeDC(etat, texteArguments);
  std::string source;
  std::string cible;
  std::int16_t echelle = 0;
  std::int32_t theme = 0;
  if (!LireArguments(texteArguments, source, cible, echelle, theme)) {
    etat.services.erreurs.Ecrire(kUsage);
    return kStatutLigneCommandeRefusee;
  }
  RetenirNoms(etat, source, cible);

  bool converti = false;
  for (const RegleLot& regle : kReglesLot) {
    if (!Contient(source, regle.source) || !Contient(cible, regle.cible))
      continue;
    // The result of ConversionDe is dereferenced untested, so a pair added to kReglesLot must be
    // one it knows.
    const ResultatConversion resultat =
        ExecuterConversion(etat, *ConversionDe(regle.source, regle.cible), {echelle, theme});
    // A stopped run ends the program: no later rule runs.
    if (resultat.arret) return ArreterSurErreurFatale(etat, *resultat.arret);
    AfficherBilan(etat, resultat.bilan);
    converti = true;
  }
  // One matching rule is enough for success; a.ptp with b.ptp matches none and is refused.
  if (converti) return kStatutTermine;
  etat.services.erreurs.Ecrire(kAucuneConversion);
  return kStatutLigneCommandeRefusee;
}

}  // namespace

void AfficherVersion(EtatGlobal& etat) {
  std::string banniere(kTitreProgramme);
  banniere += ", Version " + std::to_string(kVersionMajeure) + "." +
              std::to_string(kVersionMineure) + "." + std::to_string(kVersionRevision) + "\r\n";
  EcrireConsole(etat, banniere);
}

// Only a text of no characters counts as empty: three spaces go to batch mode, which refuses them.
bool DemandeModeFenetre(std::string_view texteArguments) {
  return texteArguments.empty() || CommenceParFormeOuvrir(texteArguments);
}

int Main(EtatGlobal& etat, std::string_view texteArguments, ModeFenetre* fenetre,
         std::string_view raisonSansFenetre) {
  InitialiserGlobales(etat);
  if (!DemandeModeFenetre(texteArguments)) return ExecuterLot(etat, texteArguments);
  etat.ModeInteractif = true;
  // An --ouvrir form without a file also starts the window with an empty source.
  if (fenetre != nullptr)
    return fenetre->Executer(
        etat, texteArguments.empty() ? std::string() : FichierFormeOuvrir(texteArguments));
  // No reason means that no module file was found, so the message tells where to get one.
  if (raisonSansFenetre.empty()) {
    etat.services.erreurs.Ecrire(ModuleFenetreAbsent());
    return kStatutErreurFatale;
  }
  // Our line, then what the system said, which names the cause.
  etat.services.erreurs.Ecrire(kModuleInutilisable);
  // The reason comes without a line end, and is converted to match the Windows-1252 of the other
  // messages.
  etat.services.erreurs.Ecrire(TexteSystemeVersWindows1252(raisonSansFenetre) + "\r\n");
  return kStatutErreurFatale;
}

}  // namespace morvalis
