// File operations on Linux, on descriptors: a name is resolved once, by the kernel, and every
// later step works relative to the folder it found.
#include "io/SystemeFichiersSysteme.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <vector>

#include "io/AttenteSignal_posix.h"
#include "io/ModeNouveauFichier.h"
#include "io/NomTemporaire.h"
#include "io/OperationsDossier_posix.h"
#include "io/RecopieEnPlace_posix.h"

namespace morvalis {

namespace {

// The kernel's own bound on a chain of links; a longer one is a loop.
constexpr int kLiensAuPlus = 40;
constexpr long kMagieProcfs = 0x9fa0;

int Fd(Poignee p) { return static_cast<int>(p); }

Identite IdentiteDe(const struct stat& etat) {
  return {static_cast<std::uint64_t>(etat.st_dev), static_cast<std::uint64_t>(etat.st_ino), {}};
}

GenreFichier GenreDe(const struct stat& etat) {
  if (S_ISREG(etat.st_mode)) return GenreFichier::Regulier;
  if (S_ISDIR(etat.st_mode)) return GenreFichier::Dossier;
  return GenreFichier::Autre;
}

// "/proc/self/fd/N": the name the kernel gives an open descriptor, for the calls that take no
// descriptor.
std::string NomDescripteur(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// Splits a name at its last slash: the folder the system is to open, and the last component.
void Separer(const std::string& nom, std::string& dossier, std::string& dernier) {
  const auto barre = nom.rfind('/');
  if (barre == std::string::npos) {
    dossier = ".";
    dernier = nom;
    return;
  }
  dossier = barre == 0 ? "/" : nom.substr(0, barre);
  dernier = nom.substr(barre + 1);
}

// A folder opened for reading, so that it can be synced; one that may only be searched is
// still opened, as a path.
int OuvrirDossier(int depuis, const std::string& nom) {
  const int fd = openat(depuis, nom.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0 || errno != EACCES) return fd;
  return openat(depuis, nom.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// True when `dossier` is the folder of our own descriptors, as /dev/fd and /dev/stdout reach it.
bool EstDossierDescripteurs(int dossier) {
  struct statfs systeme;
  if (fstatfs(dossier, &systeme) != 0 || systeme.f_type != kMagieProcfs) return false;
  struct stat ici;
  struct stat nos;
  return fstat(dossier, &ici) == 0 && stat("/proc/self/fd", &nos) == 0 &&
         ici.st_dev == nos.st_dev && ici.st_ino == nos.st_ino;
}

bool LireNombre(const std::string& texte, int& nombre) {
  const auto fin = texte.data() + texte.size();
  const auto [ptr, erreur] = std::from_chars(texte.data(), fin, nombre);
  return erreur == std::errc() && ptr == fin && !texte.empty();
}

// The last component is one of our descriptors: the emplacement is that descriptor.
bool DesignerDescripteur(int fd, Emplacement& emplacement) {
  struct stat etat;
  if (fstat(fd, &etat) != 0) return false;
  emplacement.designe = fd;
  emplacement.genre = GenreDe(etat);
  emplacement.identite = IdentiteDe(etat);
  emplacement.liens = static_cast<std::uint64_t>(etat.st_nlink);
  return true;
}

// Gives an anonymous file a name: straight from its descriptor where the process may, else
// through the name the kernel gives the descriptor.
bool LierAnonyme(int fichier, int dossier, const std::string& nom) {
  if (linkat(fichier, "", dossier, nom.c_str(), AT_EMPTY_PATH) == 0) return true;
  if (errno == EEXIST) return false;
  return linkat(AT_FDCWD, NomDescripteur(fichier).c_str(), dossier, nom.c_str(),
                AT_SYMLINK_FOLLOW) == 0;
}

bool CopierAttributsEtendus(int ancien, int remplacant) {
  const std::string nom = NomDescripteur(ancien);
  const ssize_t taille = listxattr(nom.c_str(), nullptr, 0);
  if (taille < 0) return errno == ENOTSUP;
  std::vector<char> noms(static_cast<std::size_t>(taille));
  const ssize_t lus = listxattr(nom.c_str(), noms.data(), noms.size());
  if (lus < 0) return false;
  for (std::size_t debut = 0; debut < static_cast<std::size_t>(lus);) {
    const char* attribut = noms.data() + debut;
    debut += std::char_traits<char>::length(attribut) + 1;
    const ssize_t tailleValeur = getxattr(nom.c_str(), attribut, nullptr, 0);
    if (tailleValeur < 0) return false;
    std::vector<char> valeur(static_cast<std::size_t>(tailleValeur));
    const ssize_t valeurLue = getxattr(nom.c_str(), attribut, valeur.data(), valeur.size());
    if (valeurLue < 0 ||
        fsetxattr(remplacant, attribut, valeur.data(), static_cast<std::size_t>(valeurLue), 0) != 0)
      return false;
  }
  return true;
}

// What a new file of the folder gets: the folder's default access list where it has one (the
// temporary file took its entries when it was created, the mode sets their bound), else read and
// write for all less the creation mask.
bool DonnerModeNouveauFichier(int dossier, int fichier, unsigned modeSansListe) {
  const std::string nom = NomDescripteur(dossier);
  std::array<char, 4096> liste;
  const ssize_t taille = getxattr(nom.c_str(), "system.posix_acl_default", liste.data(),
                                  liste.size());
  std::optional<unsigned> mode;
  if (taille > 0) mode = ModeSousAclParDefaut({liste.data(), static_cast<std::size_t>(taille)});
  return fchmod(fichier, mode.value_or(modeSansListe)) == 0;
}

// The earlier file, as long as the name still reaches the file the emplacement identified.
int OuvrirAncien(const Emplacement& ancien, struct stat& etat) {
  const int fd = openat(Fd(ancien.dossier), ancien.nom.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  if (fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode) || IdentiteDe(etat) != ancien.identite) {
    close(fd);
    errno = ENOENT;
    return -1;
  }
  return fd;
}

// A named temporary file, locked before anything else may take it for stale: a sweep that
// removed it between its creation and the lock leaves a lock on no name, and another is tried.
int CreerTemporaireNomme(int dossier, std::string& nomTemporaire) {
  for (int essai = 0; essai < kEssaisNomTemporaire; ++essai) {
    const int fd = CreerFichierCache(dossier, NomTemporaireCache, nomTemporaire);
    if (fd < 0) break;
    // A file system without locks keeps its temporary files from no sweep, and has none.
    const bool verrou = flock(fd, LOCK_EX) == 0 || errno == ENOLCK || errno == EOPNOTSUPP;
    if (verrou && NomAtteint(dossier, nomTemporaire.c_str(), fd)) return fd;
    close(fd);
  }
  nomTemporaire.clear();
  return -1;
}

// Removes `nom` when no open file holds its lock, and it is still the file that was locked.
void RetirerSiAbandonne(int dossier, const char* nom) {
  const int fd = openat(dossier, nom, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat etat;
  if (fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
      NomAtteint(dossier, nom, fd))
    unlinkat(dossier, nom, 0);
  close(fd);
}

// How often an open that has to wait (a FIFO without reader) tries again.
constexpr int kIntervalleOuverture = 100;

}  // namespace

SystemeFichiersSysteme::SystemeFichiersSysteme(Poignee signaux) : signaux_(signaux) {
  // The mask can only be read by setting it: put back at once.
  const mode_t masque = umask(0);
  umask(masque);
  modeNouveauFichier_ = 0666u & ~static_cast<unsigned>(masque);
}

Poignee SystemeFichiersSysteme::OuvrirLecture(const std::string& nom, InfosSource& infos) {
  // Without O_NONBLOCK a FIFO would hold the open until a writer comes, deaf to any signal.
  const int fd = open(nom.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return kSansPoignee;
  struct stat etat;
  if (fstat(fd, &etat) != 0 || S_ISDIR(etat.st_mode) ||
      fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    close(fd);
    return kSansPoignee;
  }
  infos = {GenreDe(etat), IdentiteDe(etat),
           S_ISREG(etat.st_mode) ? static_cast<std::uint64_t>(etat.st_size) : 0};
  return fd;
}

ResultatLecture SystemeFichiersSysteme::Lire(Poignee fichier, char* octets, std::size_t taille) {
  using Etat = ResultatLecture::Etat;
  // A regular file is always ready; a FIFO is waited for until a writer brings data or leaves,
  // the signal descriptor beside it.
  std::array<pollfd, 2> attente{{{Fd(fichier), POLLIN, 0}, {Fd(signaux_), POLLIN, 0}}};
  const nfds_t nombre = signaux_ == kSansPoignee ? 1 : 2;
  for (;;) {
    if (poll(attente.data(), nombre, -1) < 0) {
      if (errno == EINTR) continue;
      return {Etat::Echec, 0, 0};
    }
    if (nombre == 2 && (attente[1].revents & POLLIN)) {
      const int signal = SignalDemande(Fd(signaux_), 0);
      if (signal != kAucunSignal) return {Etat::Interrompu, 0, signal};
    }
    const ssize_t lus = read(Fd(fichier), octets, taille);
    if (lus > 0) return {Etat::Lu, static_cast<std::size_t>(lus), 0};
    if (lus == 0) return {Etat::Fin, 0, 0};
    if (errno != EINTR) return {Etat::Echec, 0, 0};
  }
}

bool SystemeFichiersSysteme::Resoudre(const std::string& nom, Emplacement& emplacement) {
  if (nom.empty()) return false;
  std::string dossier;
  std::string dernier;
  Separer(nom, dossier, dernier);
  int fd = OuvrirDossier(AT_FDCWD, dossier);
  if (fd < 0) return false;
  emplacement = {};
  for (int lien = 0; lien <= kLiensAuPlus; ++lien) {
    struct stat etat;
    if (dernier.empty() || dernier == "." || dernier == "..") break;  // a folder
    if (fstatat(fd, dernier.c_str(), &etat, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno != ENOENT) break;
      struct stat etatDossier;
      if (fstat(fd, &etatDossier) != 0) break;
      emplacement.identite = IdentiteDe(etatDossier);
      emplacement.identite.nomLibre = dernier;
    } else if (S_ISLNK(etat.st_mode)) {
      int descripteur = -1;
      if (EstDossierDescripteurs(fd) && LireNombre(dernier, descripteur)) {
        if (!DesignerDescripteur(descripteur, emplacement)) break;
      } else {
        std::array<char, 4096> vise;
        const ssize_t taille = readlinkat(fd, dernier.c_str(), vise.data(), vise.size());
        if (taille <= 0 || static_cast<std::size_t>(taille) == vise.size()) break;
        Separer(std::string(vise.data(), static_cast<std::size_t>(taille)), dossier, dernier);
        const int suivant = OuvrirDossier(fd, dossier);
        close(fd);
        fd = suivant;
        if (fd < 0) return false;
        continue;
      }
    } else {
      emplacement.genre = GenreDe(etat);
      emplacement.identite = IdentiteDe(etat);
      emplacement.liens = static_cast<std::uint64_t>(etat.st_nlink);
    }
    emplacement.dossier = fd;
    emplacement.nom = dernier;
    return true;
  }
  close(fd);
  return false;
}

Poignee SystemeFichiersSysteme::CreerTemporaire(const Emplacement& emplacement,
                                                std::string& nomTemporaire) {
  const int dossier = Fd(emplacement.dossier);
  nomTemporaire.clear();
  const int anonyme = openat(dossier, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (anonyme >= 0) {
    // Locked too: it has a hidden name for a moment before it takes the target's.
    flock(anonyme, LOCK_EX | LOCK_NB);
    return anonyme;
  }
  const int nomme = CreerTemporaireNomme(dossier, nomTemporaire);
  return nomme < 0 ? kSansPoignee : nomme;
}

void SystemeFichiersSysteme::BalayerTemporaires(const Emplacement& emplacement) {
  if (emplacement.dossier == kSansPoignee) return;
  // A folder that may only be searched cannot be listed: nothing is swept there.
  const int liste = openat(Fd(emplacement.dossier), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (liste < 0) return;
  DIR* dossier = fdopendir(liste);
  if (dossier == nullptr) {
    close(liste);
    return;
  }
  while (const dirent* entree = readdir(dossier))
    if (EstNomTemporaireCache(entree->d_name))
      RetirerSiAbandonne(Fd(emplacement.dossier), entree->d_name);
  closedir(dossier);
}

Poignee SystemeFichiersSysteme::OuvrirEcriture(const Emplacement& emplacement) {
  if (emplacement.designe != kSansPoignee) {
    const int copie = fcntl(Fd(emplacement.designe), F_DUPFD_CLOEXEC, 3);
    return copie < 0 ? kSansPoignee : copie;
  }
  // Without O_NONBLOCK a FIFO without reader would hold the open, deaf to any signal: it is
  // tried again until a reader comes or a stop is asked.
  for (;;) {
    const int fd = openat(Fd(emplacement.dossier), emplacement.nom.c_str(),
                          O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd >= 0) {
      if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0) return fd;
      close(fd);
      return kSansPoignee;
    }
    // A socket answers as a FIFO without reader does, but never gets one.
    struct stat etat;
    if (errno != ENXIO ||
        fstatat(Fd(emplacement.dossier), emplacement.nom.c_str(), &etat, 0) != 0 ||
        !S_ISFIFO(etat.st_mode) ||
        SignalDemande(Fd(signaux_), kIntervalleOuverture) != kAucunSignal)
      return kSansPoignee;
  }
}

bool SystemeFichiersSysteme::Verrouiller(Poignee fichier, bool vider) {
  // Only a regular file is locked: a device such as /dev/null is shared by every process, and
  // one that locks it for its own reasons must not stop our runs.
  struct stat etat;
  if (fstat(Fd(fichier), &etat) != 0) return false;
  if (!S_ISREG(etat.st_mode)) return true;
  // Only another holder refuses the lock; a file system without locks lets the run go on.
  if (flock(Fd(fichier), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return false;
  return !vider || ftruncate(Fd(fichier), 0) == 0;
}

bool SystemeFichiersSysteme::Ecrire(Poignee fichier, const char* octets, std::size_t taille) {
  return EcrireJusquAuSignal(Fd(fichier), octets, taille, Fd(signaux_)) == IssueEcriture::Faite;
}

bool SystemeFichiersSysteme::Synchroniser(Poignee fichier) {
  // A pipe or a terminal keeps nothing to sync.
  return fsync(Fd(fichier)) == 0 || errno == EINVAL || errno == EROFS;
}

CopieAttributs SystemeFichiersSysteme::CopierAttributs(const Emplacement& ancien,
                                                       Poignee remplacant) {
  const int fd = Fd(remplacant);
  const int dossier = Fd(ancien.dossier);
  if (ancien.genre != GenreFichier::Regulier)
    return DonnerModeNouveauFichier(dossier, fd, modeNouveauFichier_) ? CopieAttributs::Copies
                                                                      : CopieAttributs::Echec;
  struct stat etat;
  const int source = OuvrirAncien(ancien, etat);
  if (source < 0) {
    if (errno != ENOENT) return CopieAttributs::Echec;
    return DonnerModeNouveauFichier(dossier, fd, modeNouveauFichier_) ? CopieAttributs::NomLibere
                                                                      : CopieAttributs::Echec;
  }
  CopieAttributs resultat = CopieAttributs::Copies;
  if ((etat.st_uid != geteuid() || etat.st_gid != getegid()) &&
      fchown(fd, etat.st_uid, etat.st_gid) != 0) {
    resultat = errno == EPERM ? CopieAttributs::ProprietaireNonGarde : CopieAttributs::Echec;
  } else if (fchmod(fd, etat.st_mode & 07777) != 0 || !CopierAttributsEtendus(source, fd)) {
    // Access lists are extended attributes: copied after the mode, they set its group bits.
    resultat = CopieAttributs::Echec;
  }
  close(source);
  return resultat;
}

bool SystemeFichiersSysteme::MettreEnPlace(Poignee& temporaire,
                                           const std::string& nomTemporaire,
                                           const Emplacement& emplacement) {
  const int dossier = Fd(emplacement.dossier);
  std::string nom = nomTemporaire;
  // An anonymous file is given a name first: no name can be put straight over another.
  for (int essai = 0; nom.empty() && essai < kEssaisNomTemporaire; ++essai) {
    const std::string candidat = NomTemporaireCache();
    if (LierAnonyme(Fd(temporaire), dossier, candidat))
      nom = candidat;
    else if (errno != EEXIST)
      return false;
  }
  if (nom.empty()) return false;
  if (renameat(dossier, nom.c_str(), dossier, emplacement.nom.c_str()) == 0) return true;
  if (nomTemporaire.empty()) unlinkat(dossier, nom.c_str(), 0);
  return false;
}

bool SystemeFichiersSysteme::SynchroniserDossier(const Emplacement& emplacement) {
  return SynchroniserNomsDossier(Fd(emplacement.dossier));
}

bool SystemeFichiersSysteme::RecopierEnPlace(Poignee temporaire, const Emplacement& emplacement) {
  const int cible = openat(Fd(emplacement.dossier), emplacement.nom.c_str(),
                           O_RDWR | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
  if (cible < 0) return false;
  struct stat etat;
  const bool recopie = fstat(cible, &etat) == 0 && IdentiteDe(etat) == emplacement.identite &&
                       RecopierAvecCopieAncienne(Fd(temporaire), cible, Fd(emplacement.dossier));
  // Once synced, the bytes are on disk whatever the close answers.
  close(cible);
  return recopie;
}

void SystemeFichiersSysteme::SupprimerTemporaire(const Emplacement& emplacement,
                                                 const std::string& nomTemporaire) {
  if (!nomTemporaire.empty()) unlinkat(Fd(emplacement.dossier), nomTemporaire.c_str(), 0);
}

bool SystemeFichiersSysteme::Fermer(Poignee fichier) {
  if (fichier == kSansPoignee) return true;
  // After EINTR the descriptor is closed all the same on Linux.
  return close(Fd(fichier)) == 0 || errno == EINTR;
}

std::optional<int> SystemeFichiersSysteme::Interruption() {
  const int signal = SignalDemande(Fd(signaux_), 0);
  if (signal == kAucunSignal) return std::nullopt;
  return signal;
}

}  // namespace morvalis
