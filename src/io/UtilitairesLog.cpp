// The log is written in place, line by line, under a lock for the run; a failed write stops the
// run rather than leave a log that silently lacks lines.
#include "io/UtilitairesLog.h"

#include <algorithm>
#include <charconv>

#include "io/UtilitairesFichiers.h"
#include "io/Windows1252.h"

namespace morvalis {

namespace {

// These texts become Windows-1252 bytes while compiling, so they can be joined to messages and
// written without conversion.
constexpr TexteAnsi kPrefixeLecture{"LECTURE: "};
constexpr TexteAnsi kPrefixeEcriture{"ECRITURE: "};
constexpr TexteAnsi kLigne{"ligne "};
constexpr TexteAnsi kLignesLues{" ligne(s) lues dans le fichier source"};
constexpr TexteAnsi kLignesIgnorees{" ligne(s) ignorée(s) lors de la conversion"};
constexpr TexteAnsi kErreursLecture{" erreur(s) constatée(s) lors de la lecture du fichier source"};
constexpr TexteAnsi kErreursEcriture{
    " erreur(s) constatée(s) lors de l'écriture dans le fichier cible"};

// A 64-bit value takes at most 20 characters, sign included, so 24 suffice. to_chars writes no
// terminating zero, which is why the string is built from the end pointer.
std::string Nombre(std::int64_t valeur) {
  char chiffres[24];
  const auto fin = std::to_chars(chiffres, chiffres + sizeof chiffres, valeur).ptr;
  return std::string(chiffres, fin);
}

// Infos() is asked of an open stream only; with no source open the answer is a default Identite.
Identite IdentiteSource(const EtatGlobal& etat) {
  return etat.FichierSource.EstOuvert() ? etat.FichierSource.Infos().identite : Identite{};
}

// Until the target is closed, its name may still reach the earlier file, so the stream is asked
// for the identity of its target rather than for Infos().
Identite IdentiteCible(const EtatGlobal& etat) {
  return etat.FichierCible.EstOuvert() ? etat.FichierCible.IdentiteCible() : Identite{};
}

// The log never replaces the source or the target, even under another name.
bool CreerLog(EtatGlobal& etat) {
  if (!CreerFichierTexte(etat.services.fichiers, etat.FichierLog, etat.NomFichierLog,
                         {IdentiteSource(etat), IdentiteCible(etat)}))
    return EchouerSurFichier(etat, etat.NomFichierLog, ProblemeFichier::Creation);
  // Set after success alone, so a failed creation leaves nothing for FermerLog to close.
  etat.FichierLogOuvert = true;
  return true;
}

}  // namespace

void EcrireLog(EtatGlobal& etat, bool EstLecture, bool AvecNumeroLigne, bool AvecPrefixe,
               bool CompterErreur, std::string_view Message) {
  // The stop is tested before the creation, so a log that could not be created is not tried again.
  // Messages arriving after the stop are not counted either.
  if (etat.Arret || (!etat.FichierLogOuvert && !CreerLog(etat))) return;
  const std::string_view prefixe =
      AvecPrefixe ? (EstLecture ? kPrefixeLecture.Vue() : kPrefixeEcriture.Vue()) : "";
  // "ligne N: ", put together on the stack.
  char reference[32];
  char* fin = reference;
  if (AvecNumeroLigne) {
    fin = std::copy(kLigne.Vue().begin(), kLigne.Vue().end(), fin);
    // "ligne " takes 6 characters and a 64-bit number at most 20; the 2 held back are for ": ".
    // With LigneEnCours at 2 the result is "ligne 2: ".
    fin = std::to_chars(fin, reference + sizeof reference - 2, etat.LigneEnCours).ptr;
    *fin++ = ':';
    *fin++ = ' ';
  }
  const std::string_view numero(reference, static_cast<std::size_t>(fin - reference));
  if (!etat.FichierLog.WriteLine({prefixe, numero, Message}))
    EchouerSurFichier(etat, etat.NomFichierLog, ProblemeFichier::Ecriture);
  // The counter follows the message, not the write: it grows even when the line above has just
  // failed.
  if (CompterErreur) ++(EstLecture ? etat.NbErreursLecture : etat.NbErreursEcriture);
}

void EtatGlobal::Signaler(Genre genre, std::string_view texte) {
  switch (genre) {
    case Genre::ErreurLecture: EcrireLog(*this, true, true, true, true, texte); return;
    case Genre::ErreurEcriture: EcrireLog(*this, false, true, true, true, texte); return;
    // A remark looks like a write error in the log but leaves the counter alone.
    case Genre::RemarqueEcriture: EcrireLog(*this, false, true, true, false, texte); return;
    case Genre::Texte: EcrireLog(*this, true, false, false, false, texte); return;
  }
}

void InitialiserLog(EtatGlobal& etat) {
  // The old log is closed before the counters and line numbers are reset; the next line written
  // then creates the log afresh.
  if (etat.FichierLogOuvert) FermerLog(etat);
  etat.NbErreursLecture = 0;
  etat.NbErreursEcriture = 0;
  etat.NbLignesIgnorees = 0;
  etat.LignesLues = 0;
  etat.LigneEnCours = 0;
}

void FermerLog(EtatGlobal& etat) {
  const bool ouvert = etat.FichierLogOuvert;
  // Cleared whatever the close answers, so a second call finds nothing to do.
  etat.FichierLogOuvert = false;
  if (ouvert && !FermerFichierTexte(etat.FichierLog))
    EchouerSurFichier(etat, etat.NomFichierLog, ProblemeFichier::Ecriture);
}

void TerminerLogArrete(EtatGlobal& etat, const ArretConversion& arret) {
  if (!etat.FichierLogOuvert) return;
  // The reason goes straight to the stream below, because EcrireLog writes nothing once etat.Arret
  // is set.
  etat.FichierLogOuvert = false;
  // The stop is already the run's outcome: a log failing now has nothing more to report.
  if (etat.FichierLog.WriteLine(arret.LigneJournal()))
    FermerFichierTexte(etat.FichierLog);
  else
    etat.FichierLog.Abandonner();
}

// The four texts are built before the first is written, so the caller gets them whole even if the
// log fails midway. Callers rely on their order: lines read, lines ignored, read errors, write
// errors.
BilanConversion EcrireBilanLog(EtatGlobal& etat) {
  BilanConversion bilan = {Nombre(etat.LignesLues) + std::string(kLignesLues.Vue()),
                           Nombre(etat.NbLignesIgnorees) + std::string(kLignesIgnorees.Vue()),
                           Nombre(etat.NbErreursLecture) + std::string(kErreursLecture.Vue()),
                           Nombre(etat.NbErreursEcriture) + std::string(kErreursEcriture.Vue())};
  for (const std::string& ligne : bilan) EcrireLigneLog(etat, ligne);
  return bilan;
}

}  // namespace morvalis
