// The log is written in place, line by line; a failed write stops the program rather than leave
// a log that silently lacks lines.
#include "io/UtilitairesLog.h"

#include <array>
#include <charconv>
#include <string>

#include "io/UtilitairesFichiers.h"
#include "io/Windows1252.h"
#include "shell/ArretFatal.h"
#include "shell/StdInOut.h"
#include "shell/Version.h"

namespace morvalis {

namespace {

constexpr TexteAnsi kPrefixeLecture{"LECTURE: "};
constexpr TexteAnsi kPrefixeEcriture{"ECRITURE: "};
constexpr TexteAnsi kLigne{"ligne "};
constexpr TexteAnsi kLignesLues{" ligne(s) lues dans le fichier source"};
constexpr TexteAnsi kLignesIgnorees{" ligne(s) ignorée(s) lors de la conversion"};
constexpr TexteAnsi kErreursLecture{" erreur(s) constatée(s) lors de la lecture du fichier source"};
constexpr TexteAnsi kErreursEcriture{
    " erreur(s) constatée(s) lors de l'écriture dans le fichier cible"};

std::string Nombre(std::int64_t valeur) {
  char chiffres[24];
  const auto fin = std::to_chars(chiffres, chiffres + sizeof chiffres, valeur).ptr;
  return std::string(chiffres, fin);
}

// The log never replaces the source or the target, even under another name.
void CreerLog(EtatGlobal& etat) {
  const bool autreFichier = !MemeFichier(etat.NomFichierLog, etat.NomFichierSource) &&
                            !MemeFichier(etat.NomFichierLog, etat.NomFichierCible);
  if (!autreFichier || !CreerFichierTexte(etat.FichierLog, etat.NomFichierLog))
    ArreterSurProblemeFichier(etat, etat.NomFichierLog, ProblemeFichier::Creation);
  etat.FichierLogOuvert = true;
}

}  // namespace

void EcrireLog(EtatGlobal& etat, bool EstLecture, bool AvecNumeroLigne, bool AvecPrefixe,
               bool CompterErreur, std::string_view Message) {
  if (!etat.FichierLogOuvert) CreerLog(etat);
  const std::string_view prefixe =
      AvecPrefixe ? (EstLecture ? kPrefixeLecture.Vue() : kPrefixeEcriture.Vue()) : "";
  // Below ten million lines "ligne N: " fits the string's own storage: no allocation.
  const std::string reference =
      AvecNumeroLigne ? std::string(kLigne.Vue()) + Nombre(etat.FichierSource.Line() - 1) + ": "
                      : std::string();
  const bool ecrit = etat.FichierLog.WriteLine({prefixe, reference, Message});
  if (!ecrit) ArreterSurProblemeFichier(etat, etat.NomFichierLog, ProblemeFichier::Ecriture);
  if (CompterErreur) ++(EstLecture ? etat.NbErreursLecture : etat.NbErreursEcriture);
}

void CompterLigneIgnoree(EtatGlobal& etat) { ++etat.NbLignesIgnorees; }

void InitialiserLog(EtatGlobal& etat) {
  if (etat.FichierLogOuvert) FermerLog(etat);
  etat.NbErreursLecture = 0;
  etat.NbErreursEcriture = 0;
  etat.NbLignesIgnorees = 0;
}

void FermerLog(EtatGlobal& etat) {
  const bool ouvert = etat.FichierLogOuvert;
  etat.FichierLogOuvert = false;
  if (ouvert && !FermerFichierTexte(etat.FichierLog))
    ArreterSurProblemeFichier(etat, etat.NomFichierLog, ProblemeFichier::Ecriture);
}

void EcrireBilanLog(EtatGlobal& etat) {
  const std::array<std::string, 4> bilan = {
      Nombre(etat.FichierSource.Line() - 1) + std::string(kLignesLues.Vue()),
      Nombre(etat.NbLignesIgnorees) + std::string(kLignesIgnorees.Vue()),
      Nombre(etat.NbErreursLecture) + std::string(kErreursLecture.Vue()),
      Nombre(etat.NbErreursEcriture) + std::string(kErreursEcriture.Vue())};
  if (etat.ModeInteractif) {
    etat.services.boite.Afficher(bilan[0] + "\r\n" + bilan[1] + "\r\n" + bilan[2] + "\r\n" + bilan[3],
                                 kTitreProgramme, false);
  } else {
    for (const std::string& ligne : bilan) EcrireConsole(etat, ligne + "\r\n");
  }
  for (const std::string& ligne : bilan) EcrireLigneLog(etat, ligne);
}

}  // namespace morvalis
