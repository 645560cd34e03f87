// The file operations of a conversion behind one interface: the system's own on each platform,
// and in tests a double that fails any chosen call.
//
// Names are resolved by the system once: the folder of a target or a log is held open, and every
// later step (the temporary file, its attributes, the sync, the rename) works relative to it.
#pragma once

#include <cstddef>
#include <cstdint>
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
  Poignee dossier = kSansPoignee;  // the folder that holds `nom`, open
  std::string nom;                 // the last component in that folder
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
    RecopierEnPlace,
    Fermer,
  };
  static constexpr int kNombreOperations = 12;

  virtual ~SystemeFichiers() = default;

  // An existing file, never a folder, opened for reading; kSansPoignee when it cannot be.
  virtual Poignee OuvrirLecture(const std::string& nom, InfosSource& infos) = 0;
  // Waits for the file or for a stop asked by a signal, whichever comes first.
  virtual ResultatLecture Lire(Poignee fichier, char* octets, std::size_t taille) = 0;
  // Opens the folder of `nom` and follows links at its last component. False when the folder
  // cannot be opened or the links loop; `emplacement.dossier` is then left closed.
  virtual bool Resoudre(const std::string& nom, Emplacement& emplacement) = 0;
  // A new file in the emplacement's folder, readable and writable by its owner only. Anonymous
  // where the file system allows it (`nomTemporaire` left empty), else under a short hidden name.
  virtual Poignee CreerTemporaire(const Emplacement& emplacement, std::string& nomTemporaire) = 0;
  // The emplacement itself, for writing: created when absent, never emptied here.
  virtual Poignee OuvrirEcriture(const Emplacement& emplacement) = 0;
  // An advisory lock held until the file is closed; with `vider`, the file is emptied once
  // locked (a regular file only). False when another holds it.
  virtual bool Verrouiller(Poignee fichier, bool vider) = 0;
  // Writes every byte, or answers false.
  virtual bool Ecrire(Poignee fichier, const char* octets, std::size_t taille) = 0;
  virtual bool Synchroniser(Poignee fichier) = 0;
  // Gives the replacement the mode, owner, group, access lists and extended attributes of the
  // earlier file, or the mode of a new file when there was none.
  virtual CopieAttributs CopierAttributs(const Emplacement& ancien, Poignee remplacant) = 0;
  // Gives the temporary file the emplacement's name, replacing what was there, and syncs the
  // folder.
  virtual bool MettreEnPlace(Poignee temporaire, const std::string& nomTemporaire,
                             const Emplacement& emplacement) = 0;
  // Copies the temporary file's bytes over the earlier file, which keeps its inode, its other
  // names and its attributes, and syncs it.
  virtual bool RecopierEnPlace(Poignee temporaire, const Emplacement& emplacement) = 0;
  // Removes a temporary file that has a name; an anonymous one goes with its last descriptor.
  virtual void SupprimerTemporaire(const Emplacement& emplacement,
                                   const std::string& nomTemporaire) = 0;
  virtual bool Fermer(Poignee fichier) = 0;
};

}  // namespace morvalis
