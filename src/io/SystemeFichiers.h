// The file operations of a conversion behind one interface: the system's own on each platform,
// and in tests a double that fails any chosen call.
//
// Names are resolved by the system once: the folder of a target or a log is held open, and every
// later step (the temporary file, its attributes, the sync, the rename) works relative to it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace morvalis {

// A file or a folder the system holds open for us: a descriptor on Linux, a handle on Windows.
using Poignee = std::intptr_t;
inline constexpr Poignee kSansPoignee = -1;

// The file a name reaches, as the system tells it. An existing file is its device and number; a
// name still free is its folder's device and number and its last component, so that two
// spellings of one place compare equal.
struct Identite {
  std::uint64_t peripherique = 0;
  std::uint64_t numero = 0;
  std::string nomLibre;  // empty for an existing file
  bool operator==(const Identite&) const = default;
};

enum class GenreFichier { Absent, Regulier, Dossier, Autre };

// Where a target or a log goes, its symbolic links followed.
struct Emplacement {
  // The folder that holds `nom`, open. A device of Windows (NUL, CON) is in no folder: there it
  // is kSansPoignee, and `nom` the device's whole name.
  Poignee dossier = kSansPoignee;
  std::string nom;  // the last component in that folder
  GenreFichier genre = GenreFichier::Absent;
  Identite identite;
  std::uint64_t liens = 0;  // names of an existing file
  // A name that stands for one of our own open descriptors (/dev/stdout, /dev/fd/N): that
  // descriptor, written as it is, so that an appending redirection keeps appending.
  Poignee designe = kSansPoignee;
};

struct InfosSource {
  GenreFichier genre = GenreFichier::Absent;
  Identite identite;
  std::uint64_t taille = 0;  // in bytes; 0 for what is not a regular file
};

struct ResultatLecture {
  enum class Etat { Lu, Fin, Echec, Interrompu };
  Etat etat = Etat::Fin;
  std::size_t octets = 0;
  int signal = 0;  // for Interrompu: the signal that asked the stop (0 on Windows)
};

// How the attributes of an earlier target went onto its replacement.
enum class CopieAttributs {
  Copies,
  // The owner or the group could not be given to the replacement: the earlier file is to be
  // rewritten in place instead, which keeps them.
  ProprietaireNonGarde,
  // The name no longer reaches the earlier file (removed, or another file or a link put in its
  // place during the run): the replacement has what a new file gets, and takes the name as if
  // it had been free.
  NomLibere,
  Echec,
};

class SystemeFichiers {
 public:
  // The kinds of call, for the double that fails the N-th call of one kind.
  enum class Operation {
    OuvrirLecture,
    Lire,
    Resoudre,
    CreerTemporaire,
    OuvrirEcriture,
    Verrouiller,
    Ecrire,
    Synchroniser,
    CopierAttributs,
    MettreEnPlace,
    SynchroniserDossier,
    RecopierEnPlace,
    Fermer,
  };
  static constexpr int kNombreOperations = 13;

  virtual ~SystemeFichiers() = default;

  // An existing file, never a folder, opened for reading; kSansPoignee when it cannot be.
  virtual Poignee OuvrirLecture(const std::string& nom, InfosSource& infos) = 0;
  // Waits for the file or for a stop asked by a signal, whichever comes first.
  virtual ResultatLecture Lire(Poignee fichier, char* octets, std::size_t taille) = 0;
  // Opens the folder of `nom` and follows links at its last component. False when the folder
  // cannot be opened or the links loop; `emplacement.dossier` is then left closed.
  virtual bool Resoudre(const std::string& nom, Emplacement& emplacement) = 0;
  // A new file in the emplacement's folder, readable and writable by its owner only. Anonymous
  // where the file system allows it (`nomTemporaire` left empty), else under a short hidden name
  // (NomTemporaireCache), held under a lock while it is open so that no sweep takes it.
  virtual Poignee CreerTemporaire(const Emplacement& emplacement, std::string& nomTemporaire) = 0;
  // Removes the hidden temporary files of the emplacement's folder that no open file holds: what
  // runs killed on a file system without anonymous files left.
  virtual void BalayerTemporaires(const Emplacement& emplacement) = 0;
  // The emplacement itself, for writing: created when absent, never emptied here. An open that
  // would wait (a FIFO without reader) waits for a stop asked by a signal too (see Interruption).
  virtual Poignee OuvrirEcriture(const Emplacement& emplacement) = 0;
  // An advisory lock held until the file is closed; with `vider`, the file is emptied once
  // locked (a regular file only). False when another holds it.
  virtual bool Verrouiller(Poignee fichier, bool vider) = 0;
  // Writes every byte, or answers false. A write that would wait (a pipe, a FIFO, a terminal)
  // waits for a stop asked by a signal too, and fails when one comes (see Interruption).
  virtual bool Ecrire(Poignee fichier, const char* octets, std::size_t taille) = 0;
  virtual bool Synchroniser(Poignee fichier) = 0;
  // Gives the replacement the mode, owner, group, access lists and extended attributes of the
  // earlier file, taken from the file the emplacement identified and from no other, or what a
  // new file gets in the folder (the creation mask, the folder's inherited access lists) when
  // there was none.
  virtual CopieAttributs CopierAttributs(const Emplacement& ancien, Poignee remplacant) = 0;
  // Gives the temporary file the emplacement's name, replacing what was there: from then on the
  // new file is the target. Where only a closed file can be renamed (Windows), the temporary
  // file is closed on the way, whatever the outcome, and `temporaire` is then kSansPoignee.
  virtual bool MettreEnPlace(Poignee& temporaire, const std::string& nomTemporaire,
                             const Emplacement& emplacement) = 0;
  // Has the emplacement's folder keep the name MettreEnPlace gave on disk.
  virtual bool SynchroniserDossier(const Emplacement& emplacement) = 0;
  // Copies the temporary file's bytes over the earlier file, which keeps its inode, its other
  // names and its attributes, and syncs it. Before its first byte changes, the earlier bytes are
  // kept on disk in a private copy beside it (NomCopieAncienne): a failure puts them back on
  // every name, removes the copy and answers false. A kill during the copy leaves that copy.
  // True once the new bytes are on disk: from then on the rewritten file is the target.
  virtual bool RecopierEnPlace(Poignee temporaire, const Emplacement& emplacement) = 0;
  // Removes a temporary file that has a name; an anonymous one goes with its last descriptor.
  virtual void SupprimerTemporaire(const Emplacement& emplacement,
                                   const std::string& nomTemporaire) = 0;
  // Closing kSansPoignee (the folder of a device) does nothing and answers true.
  virtual bool Fermer(Poignee fichier) = 0;
  // The stop a signal asked, if one came: its number, 0 on Windows. Once asked it stays asked,
  // and every wait of the run ends at once.
  virtual std::optional<int> Interruption() = 0;
};

}  // namespace morvalis
