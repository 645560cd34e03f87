// File operations on Windows, on handles. A name is resolved once, by the system; the folder it
// reaches is held open, without delete sharing, so that neither it nor (on NTFS) a folder above
// it can be renamed or removed while the run works in it, and every later step names files in
// it by the name the system gives that open folder ("\\?\C:\..."), which no later call reads
// as text again or cuts to MAX_PATH characters.
#include "io/SystemeFichiersSysteme.h"

#include <windows.h>
// After windows.h, which it needs.
#include <aclapi.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "io/NomTemporaire.h"
#include "io/TexteLarge_windows.h"

namespace morvalis {

namespace {

constexpr DWORD kPartageTout = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// The most one ReadFile or WriteFile is asked for: their counts are 32-bit.
constexpr std::size_t kMorceauAuPlus = std::size_t{1} << 30;
// The attributes that a replacement takes from the earlier file; the read-only mark is put back
// once the replacement has its name (see Remplacer).
constexpr DWORD kAttributsRepris =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
    FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
// The byte that the lock of a log covers: far beyond the end of any log (see Verrouiller).
constexpr DWORD kOctetVerrouHaut = 0x40000000;

// INVALID_HANDLE_VALUE is -1, as kSansPoignee.
HANDLE H(Poignee poignee) { return reinterpret_cast<HANDLE>(poignee); }
Poignee P(HANDLE poignee) { return reinterpret_cast<Poignee>(poignee); }

// The longest name of the wide API.
constexpr DWORD kNomAuPlus = 32768;

// A name the system writes into room that grows until it fits: `demander` answers the length
// written, or the room needed, its final null included, when there was too little; 0 on failure,
// or 0 and ERROR_MORE_DATA for too little room (as Wine answers).
template <typename Demande>
std::wstring NomDemande(Demande demander) {
  std::wstring nom(MAX_PATH, L'\0');
  for (;;) {
    DWORD taille = demander(nom.data(), static_cast<DWORD>(nom.size()));
    if (taille == 0 && GetLastError() == ERROR_MORE_DATA && nom.size() < kNomAuPlus)
      taille = static_cast<DWORD>(nom.size() * 2);
    if (taille < nom.size()) {
      nom.resize(taille);
      return nom;
    }
    nom.resize(taille);
  }
}

// The whole name that Windows makes of a name before it opens it: the current folder before a
// relative one, "." and ".." taken out. That is the system's own reading of a name's text.
std::wstring NomComplet(const std::wstring& nom) {
  return NomDemande([&](wchar_t* place, DWORD taille) {
    return GetFullPathNameW(nom.c_str(), taille, place, nullptr);
  });
}

// The name the system gives an open file or folder, its links and junctions followed.
std::wstring NomFinal(HANDLE fichier) {
  return NomDemande([&](wchar_t* place, DWORD taille) {
    return GetFinalPathNameByHandleW(fichier, place, taille,
                                     FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  });
}

// Splits a whole name into its folder, separator kept (a volume's root needs it), and its last
// component; false when it has none.
bool Separer(const std::wstring& complet, std::wstring& dossier, std::wstring& dernier) {
  const auto barre = complet.find_last_of(L"\\/");
  if (barre == std::wstring::npos || barre + 1 == complet.size()) return false;
  dossier = complet.substr(0, barre + 1);
  dernier = complet.substr(barre + 1);
  return true;
}

// A file inside an emplacement's folder; a device's own name.
std::wstring NomDans(Poignee dossier, const std::string& nom) {
  if (dossier == kSansPoignee) return EnTexteLarge(nom);
  std::wstring chemin = NomFinal(H(dossier));
  if (chemin.empty()) return {};
  if (chemin.back() != L'\\') chemin += L'\\';
  return chemin + EnTexteLarge(nom);
}

// Windows compares names regardless of case: a name is kept in capitals, so that all its
// spellings are one.
std::string EnCapitales(std::wstring nom) {
  CharUpperBuffW(nom.data(), static_cast<DWORD>(nom.size()));
  return DepuisTexteLarge(nom);
}

Identite IdentiteDe(const BY_HANDLE_FILE_INFORMATION& infos) {
  return {infos.dwVolumeSerialNumber,
          (std::uint64_t{infos.nFileIndexHigh} << 32) | infos.nFileIndexLow,
          {}};
}

struct Description {
  GenreFichier genre = GenreFichier::Absent;
  Identite identite;
  std::uint64_t liens = 0;
};

// What an open handle reaches. A device (NUL, CON, a pipe) has no file index: it is known by its
// whole name.
bool Decrire(HANDLE fichier, const std::wstring& nom, Description& description) {
  if (GetFileType(fichier) != FILE_TYPE_DISK) {
    description = {GenreFichier::Autre, {0, 0, EnCapitales(NomComplet(nom))}, 1};
    return true;
  }
  BY_HANDLE_FILE_INFORMATION infos;
  if (!GetFileInformationByHandle(fichier, &infos)) return false;
  const bool dossier = (infos.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  description = {dossier ? GenreFichier::Dossier : GenreFichier::Regulier, IdentiteDe(infos),
                 infos.nNumberOfLinks};
  return true;
}

// Read attributes only, which no sharing refuses; the backup flag is what opens a folder.
HANDLE OuvrirDossier(const std::wstring& nom) {
  return CreateFileW(nom.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                     OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// The emplacement of `dernier` in an open folder; a device is in none (INVALID_HANDLE_VALUE).
void Placer(HANDLE dossier, const std::wstring& dernier, const Description& description,
            Emplacement& emplacement) {
  emplacement.dossier = P(dossier);
  emplacement.nom = DepuisTexteLarge(dernier);
  emplacement.genre = description.genre;
  emplacement.identite = description.identite;
  emplacement.liens = description.liens;
}

// An existing file goes where the system's name for it says, links followed; a device is
// written as it is named.
bool ResoudreExistant(HANDLE fichier, const std::wstring& nom, Emplacement& emplacement) {
  Description description;
  const bool decrit = Decrire(fichier, nom, description);
  const bool appareil = description.genre == GenreFichier::Autre;
  std::wstring final = decrit && !appareil ? NomFinal(fichier) : std::wstring();
  CloseHandle(fichier);
  if (!decrit) return false;
  if (appareil) {
    // Opened again as named: CON, for one, is the console's output only under that name.
    Placer(INVALID_HANDLE_VALUE, nom, description, emplacement);
    return true;
  }
  // Some file systems give no such name (nor Wine beyond MAX_PATH characters): the name as the
  // system reads it then, its links followed at each opening.
  if (final.empty()) final = NomComplet(nom);
  std::wstring dossier;
  std::wstring dernier;
  if (!Separer(final, dossier, dernier)) return false;
  const HANDLE ouvert = OuvrirDossier(dossier);
  if (ouvert == INVALID_HANDLE_VALUE) return false;
  Placer(ouvert, dernier, description, emplacement);
  return true;
}

// A free name is its folder, as the system opens it, and its last component.
bool ResoudreLibre(const std::wstring& nom, Emplacement& emplacement) {
  std::wstring dossier;
  std::wstring dernier;
  if (!Separer(NomComplet(nom), dossier, dernier)) return false;
  const HANDLE ouvert = OuvrirDossier(dossier);
  BY_HANDLE_FILE_INFORMATION infos;
  if (ouvert == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(ouvert, &infos)) {
    if (ouvert != INVALID_HANDLE_VALUE) CloseHandle(ouvert);
    return false;
  }
  Description description{GenreFichier::Absent, IdentiteDe(infos), 0};
  description.identite.nomLibre = EnCapitales(dernier);
  Placer(ouvert, dernier, description, emplacement);
  return true;
}

bool DonnerAttributs(HANDLE fichier, DWORD attributs) {
  FILE_BASIC_INFO base{};  // dates left at 0: unchanged
  base.FileAttributes = attributs != 0 ? attributs : FILE_ATTRIBUTE_NORMAL;
  return SetFileInformationByHandle(fichier, FileBasicInfo, &base, sizeof base) != 0;
}

bool LireAttributs(HANDLE fichier, DWORD& attributs) {
  FILE_BASIC_INFO base;
  if (!GetFileInformationByHandleEx(fichier, FileBasicInfo, &base, sizeof base)) return false;
  attributs = base.FileAttributes;
  return true;
}

// False when both files have an owner and they differ. A file system without security (FAT)
// has no owner to keep.
bool ProprietaireGarde(HANDLE ancien, HANDLE remplacant) {
  PSID proprietaires[2] = {nullptr, nullptr};
  PSECURITY_DESCRIPTOR descripteurs[2] = {nullptr, nullptr};
  const HANDLE fichiers[2] = {ancien, remplacant};
  for (int i = 0; i < 2; ++i)
    GetSecurityInfo(fichiers[i], SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &proprietaires[i],
                    nullptr, nullptr, nullptr, &descripteurs[i]);
  const bool connus = proprietaires[0] != nullptr && proprietaires[1] != nullptr;
  const bool garde = !connus || EqualSid(proprietaires[0], proprietaires[1]);
  for (PSECURITY_DESCRIPTOR descripteur : descripteurs) LocalFree(descripteur);
  return garde;
}

enum class Remplacement { Fait, Echec, SansAncien };

// ReplaceFileW keeps the earlier file's access lists, dates and streams, but replaces no
// read-only file: its read-only mark is lifted for the call, then put back on whatever file
// then holds the name.
Remplacement Remplacer(const std::wstring& cible, const std::wstring& source) {
  const DWORD attributs = GetFileAttributesW(cible.c_str());
  if (attributs == INVALID_FILE_ATTRIBUTES)
    return GetLastError() == ERROR_FILE_NOT_FOUND ? Remplacement::SansAncien : Remplacement::Echec;
  const bool lectureSeule = (attributs & FILE_ATTRIBUTE_READONLY) != 0;
  if (lectureSeule && !SetFileAttributesW(cible.c_str(), attributs & ~FILE_ATTRIBUTE_READONLY))
    return Remplacement::Echec;
  const bool remplace = ReplaceFileW(cible.c_str(), source.c_str(), nullptr,
                                     REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0;
  const DWORD erreur = GetLastError();
  const DWORD apres = GetFileAttributesW(cible.c_str());
  const bool marque = !lectureSeule || (apres != INVALID_FILE_ATTRIBUTES &&
                                        SetFileAttributesW(cible.c_str(),
                                                           apres | FILE_ATTRIBUTE_READONLY));
  if (remplace) return marque ? Remplacement::Fait : Remplacement::Echec;
  // The earlier file went meanwhile, or went without the new one taking its name (as
  // ReplaceFileW may leave them without a backup): the new one takes the name as a new file.
  const bool sansAncien =
      erreur == ERROR_FILE_NOT_FOUND || erreur == ERROR_UNABLE_TO_MOVE_REPLACEMENT;
  return sansAncien ? Remplacement::SansAncien : Remplacement::Echec;
}

// The earlier file, opened by its name only while that name still reaches the file the
// emplacement identified: a link put there is opened itself, not followed, so that it shows as
// another file.
enum class Ouverture { Ouvert, NomLibere, Echec };

Ouverture OuvrirAncien(const Emplacement& ancien, DWORD acces, DWORD partage, HANDLE& fichier) {
  fichier = CreateFileW(NomDans(ancien.dossier, ancien.nom).c_str(), acces, partage, nullptr,
                        OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (fichier == INVALID_HANDLE_VALUE)
    return GetLastError() == ERROR_FILE_NOT_FOUND ? Ouverture::NomLibere : Ouverture::Echec;
  BY_HANDLE_FILE_INFORMATION infos;
  const bool decrit = GetFileInformationByHandle(fichier, &infos) != 0;
  if (decrit && IdentiteDe(infos) == ancien.identite) return Ouverture::Ouvert;
  CloseHandle(std::exchange(fichier, INVALID_HANDLE_VALUE));
  return decrit ? Ouverture::NomLibere : Ouverture::Echec;
}

// True when the name no longer reaches the earlier file: ReplaceFileW would then hand the
// replacement the access lists of a file it is not to take them from.
bool NomLibere(const Emplacement& ancien) {
  HANDLE fichier = INVALID_HANDLE_VALUE;
  const Ouverture ouverture = OuvrirAncien(ancien, 0, kPartageTout, fichier);
  if (fichier != INVALID_HANDLE_VALUE) CloseHandle(fichier);
  return ouverture == Ouverture::NomLibere;
}

// The hidden marks a new file shows with, once written: none.
bool AttributsDeNouveau(HANDLE remplacant) {
  DWORD attributs = 0;
  return LireAttributs(remplacant, attributs) &&
         DonnerAttributs(remplacant, attributs & kAttributsRepris & ~FILE_ATTRIBUTE_HIDDEN);
}

// A new hidden file in a folder, under a free name that `nommer` draws, shared with no one while
// it is open; `nom` is the name it got.
template <typename Nommer>
HANDLE CreerCache(Poignee dossier, Nommer nommer, std::string& nom) {
  for (int essai = 0; essai < kEssaisNomTemporaire; ++essai) {
    nom = nommer();
    const HANDLE fichier = CreateFileW(NomDans(dossier, nom).c_str(), GENERIC_READ | GENERIC_WRITE,
                                       0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (fichier != INVALID_HANDLE_VALUE) return fichier;
    if (GetLastError() != ERROR_FILE_EXISTS) break;
  }
  nom.clear();
  return INVALID_HANDLE_VALUE;
}

bool EcrireTout(HANDLE fichier, const char* octets, std::size_t taille) {
  while (taille > 0) {
    DWORD ecrits = 0;
    if (!WriteFile(fichier, octets, static_cast<DWORD>(std::min(taille, kMorceauAuPlus)), &ecrits,
                   nullptr) ||
        ecrits == 0)
      return false;
    octets += ecrits;
    taille -= ecrits;
  }
  return true;
}

// Every byte of `de` over the start of `vers`, which is then cut where they end and synced. It is
// cut only once they are all written, so that bytes put back over it need no new room.
bool Recopier(HANDLE de, HANDLE vers) {
  std::vector<char> bloc(1 << 20);
  bool copie = SetFilePointerEx(de, LARGE_INTEGER{}, nullptr, FILE_BEGIN) &&
               SetFilePointerEx(vers, LARGE_INTEGER{}, nullptr, FILE_BEGIN);
  for (DWORD lus = 0; copie;) {
    copie = ReadFile(de, bloc.data(), static_cast<DWORD>(bloc.size()), &lus, nullptr);
    if (!copie || lus == 0) break;
    copie = EcrireTout(vers, bloc.data(), lus);
  }
  return copie && SetEndOfFile(vers) && FlushFileBuffers(vers);
}

enum class Recopie { Faite, Annulee, CopieGardee };

// The bytes of `temporaire` over `cible`, whose earlier bytes `copie` holds: a failure puts them
// back, and when even that fails the copy is kept, since it is then all that remains of them.
Recopie RecopierSurAncien(HANDLE temporaire, HANDLE cible, HANDLE copie) {
  if (Recopier(temporaire, cible)) return Recopie::Faite;
  return Recopier(copie, cible) ? Recopie::Annulee : Recopie::CopieGardee;
}

// Whether a stop was asked: the event stays set once it was.
bool Signale(Poignee signaux) {
  return signaux != kSansPoignee && WaitForSingleObject(H(signaux), 0) == WAIT_OBJECT_0;
}

}  // namespace

SystemeFichiersSysteme::SystemeFichiersSysteme(Poignee signaux) : signaux_(signaux) {}

Poignee SystemeFichiersSysteme::OuvrirLecture(const std::string& nom, InfosSource& infos) {
  const std::wstring large = EnTexteLarge(nom);
  // A folder opens only with the backup flag, not asked here.
  const HANDLE fichier = CreateFileW(large.c_str(), GENERIC_READ, kPartageTout, nullptr,
                                     OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (fichier == INVALID_HANDLE_VALUE) return kSansPoignee;
  Description description;
  LARGE_INTEGER taille{};
  if (!Decrire(fichier, large, description) ||
      (description.genre == GenreFichier::Regulier && !GetFileSizeEx(fichier, &taille))) {
    CloseHandle(fichier);
    return kSansPoignee;
  }
  infos = {description.genre, description.identite, static_cast<std::uint64_t>(taille.QuadPart)};
  return P(fichier);
}

ResultatLecture SystemeFichiersSysteme::Lire(Poignee fichier, char* octets, std::size_t taille) {
  using Etat = ResultatLecture::Etat;
  if (Signale(signaux_)) return {Etat::Interrompu, 0, 0};
  DWORD lus = 0;
  if (ReadFile(H(fichier), octets, static_cast<DWORD>(std::min(taille, kMorceauAuPlus)), &lus,
               nullptr))
    return lus > 0 ? ResultatLecture{Etat::Lu, lus, 0} : ResultatLecture{Etat::Fin, 0, 0};
  // A pipe whose writer has gone has come to its end.
  return {GetLastError() == ERROR_BROKEN_PIPE ? Etat::Fin : Etat::Echec, 0, 0};
}

bool SystemeFichiersSysteme::Resoudre(const std::string& nom, Emplacement& emplacement) {
  if (nom.empty()) return false;
  const std::wstring large = EnTexteLarge(nom);
  emplacement = {};
  // Asking no access right looks at a file that another program holds open without sharing.
  const HANDLE existant = CreateFileW(large.c_str(), 0, kPartageTout, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (existant != INVALID_HANDLE_VALUE) return ResoudreExistant(existant, large, emplacement);
  // Any other failure is a missing folder, a refused one, or a loop of links.
  return GetLastError() == ERROR_FILE_NOT_FOUND && ResoudreLibre(large, emplacement);
}

Poignee SystemeFichiersSysteme::CreerTemporaire(const Emplacement& emplacement,
                                                std::string& nomTemporaire) {
  return P(CreerCache(emplacement.dossier, NomTemporaireCache, nomTemporaire));
}

void SystemeFichiersSysteme::BalayerTemporaires(const Emplacement& emplacement) {
  if (emplacement.dossier == kSansPoignee) return;  // a device is in no folder
  const std::wstring dossier = NomDans(emplacement.dossier, "");
  if (dossier.empty()) return;
  WIN32_FIND_DATAW trouve;
  const HANDLE recherche = FindFirstFileW((dossier + L".morvalis-*.tmp").c_str(), &trouve);
  if (recherche == INVALID_HANDLE_VALUE) return;
  do {
    // A live run holds its file open without sharing: the system refuses to remove that one.
    if (EstNomTemporaireCache(DepuisTexteLarge(trouve.cFileName)))
      DeleteFileW((dossier + trouve.cFileName).c_str());
  } while (FindNextFileW(recherche, &trouve));
  FindClose(recherche);
}

Poignee SystemeFichiersSysteme::OuvrirEcriture(const Emplacement& emplacement) {
  const HANDLE fichier =
      CreateFileW(NomDans(emplacement.dossier, emplacement.nom).c_str(), GENERIC_WRITE,
                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                  nullptr);
  return fichier == INVALID_HANDLE_VALUE ? kSansPoignee : P(fichier);
}

bool SystemeFichiersSysteme::Verrouiller(Poignee fichier, bool vider) {
  // A lock binds every other handle on Windows: over the text, it would keep any other program
  // from reading the log while the run writes it. One byte far beyond the end of any log is
  // locked instead, which refuses a second stream all the same. Only another holder refuses
  // the lock; what takes no lock (a device) lets the run go on.
  OVERLAPPED position{};
  position.OffsetHigh = kOctetVerrouHaut;
  if (!LockFileEx(H(fichier), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                  &position) &&
      GetLastError() == ERROR_LOCK_VIOLATION)
    return false;
  if (!vider || GetFileType(H(fichier)) != FILE_TYPE_DISK) return true;
  return SetFilePointerEx(H(fichier), LARGE_INTEGER{}, nullptr, FILE_BEGIN) &&
         SetEndOfFile(H(fichier));
}

bool SystemeFichiersSysteme::Ecrire(Poignee fichier, const char* octets, std::size_t taille) {
  return EcrireTout(H(fichier), octets, taille);
}

bool SystemeFichiersSysteme::Synchroniser(Poignee fichier) {
  // A pipe or a console keeps nothing to sync; flushing a pipe would wait for its reader.
  return GetFileType(H(fichier)) != FILE_TYPE_DISK || FlushFileBuffers(H(fichier));
}

CopieAttributs SystemeFichiersSysteme::CopierAttributs(const Emplacement& ancien,
                                                       Poignee remplacant) {
  // A new file shows as any other: the hidden mark was for the time it was written.
  if (ancien.genre != GenreFichier::Regulier)
    return AttributsDeNouveau(H(remplacant)) ? CopieAttributs::Copies : CopieAttributs::Echec;
  // The access lists go over with ReplaceFileW; the owner does not.
  HANDLE source = INVALID_HANDLE_VALUE;
  const Ouverture ouverture =
      OuvrirAncien(ancien, READ_CONTROL | FILE_READ_ATTRIBUTES, kPartageTout, source);
  if (ouverture == Ouverture::NomLibere)
    return AttributsDeNouveau(H(remplacant)) ? CopieAttributs::NomLibere : CopieAttributs::Echec;
  if (ouverture == Ouverture::Echec) return CopieAttributs::Echec;
  DWORD attributs = 0;
  const bool lus = LireAttributs(source, attributs);
  const bool garde = lus && ProprietaireGarde(source, H(remplacant));
  CloseHandle(source);
  if (!lus) return CopieAttributs::Echec;
  if (!garde) return CopieAttributs::ProprietaireNonGarde;
  return DonnerAttributs(H(remplacant), attributs & kAttributsRepris) ? CopieAttributs::Copies
                                                                       : CopieAttributs::Echec;
}

bool SystemeFichiersSysteme::MettreEnPlace(Poignee& temporaire, const std::string& nomTemporaire,
                                           const Emplacement& emplacement) {
  // Windows renames no file that is open without sharing: its one handle is closed first.
  if (!CloseHandle(H(std::exchange(temporaire, kSansPoignee)))) return false;
  const std::wstring source = NomDans(emplacement.dossier, nomTemporaire);
  const std::wstring cible = NomDans(emplacement.dossier, emplacement.nom);
  if (emplacement.genre == GenreFichier::Regulier && !NomLibere(emplacement)) {
    const Remplacement remplacement = Remplacer(cible, source);
    if (remplacement != Remplacement::SansAncien) return remplacement == Remplacement::Fait;
  }
  // Write-through: the new name is on disk when the call returns.
  return MoveFileExW(source.c_str(), cible.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool SystemeFichiersSysteme::SynchroniserDossier(const Emplacement& emplacement) {
  // MoveFileExW wrote the name through; ReplaceFileW has no such flag, so the folder is flushed
  // where the system lets it be opened for writing. A refusal (FAT, a network share) is no failure:
  // the name is then as safe as that file system makes it.
  if (emplacement.dossier == kSansPoignee) return true;
  const HANDLE dossier =
      CreateFileW(NomDans(emplacement.dossier, "").c_str(), GENERIC_WRITE, kPartageTout, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (dossier == INVALID_HANDLE_VALUE) return true;
  FlushFileBuffers(dossier);
  CloseHandle(dossier);
  return true;
}

bool SystemeFichiersSysteme::RecopierEnPlace(Poignee temporaire, const Emplacement& emplacement) {
  HANDLE cible = INVALID_HANDLE_VALUE;
  if (OuvrirAncien(emplacement, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                   cible) != Ouverture::Ouvert)
    return false;
  // The earlier bytes, on disk beside it before its first byte changes.
  std::string nomCopie;
  const HANDLE copie = CreerCache(emplacement.dossier, NomCopieAncienne, nomCopie);
  const bool copiee = copie != INVALID_HANDLE_VALUE && Recopier(cible, copie);
  const Recopie recopie =
      copiee ? RecopierSurAncien(H(temporaire), cible, copie) : Recopie::Annulee;
  const bool fermee = CloseHandle(cible);
  if (copie != INVALID_HANDLE_VALUE) CloseHandle(copie);
  if (!nomCopie.empty() && recopie != Recopie::CopieGardee)
    DeleteFileW(NomDans(emplacement.dossier, nomCopie).c_str());
  return recopie == Recopie::Faite && fermee;
}

void SystemeFichiersSysteme::SupprimerTemporaire(const Emplacement& emplacement,
                                                 const std::string& nomTemporaire) {
  if (!nomTemporaire.empty()) DeleteFileW(NomDans(emplacement.dossier, nomTemporaire).c_str());
}

bool SystemeFichiersSysteme::Fermer(Poignee fichier) {
  return fichier == kSansPoignee || CloseHandle(H(fichier));
}

std::optional<int> SystemeFichiersSysteme::Interruption() {
  // Windows has no signal numbers.
  if (Signale(signaux_)) return 0;
  return std::nullopt;
}

}  // namespace morvalis
