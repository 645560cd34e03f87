// Names on Windows: UTF-8 inside, UTF-16 for the wide file API.
#include "io/NomsSysteme.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <optional>

#include "io/TexteLarge_windows.h"

namespace morvalis {

namespace fs = std::filesystem;

namespace {

// The C library's "x" mode is not known to every Windows C runtime: ask for the exclusive
// creation from the lower level, then put a C stream over it.
std::FILE* CreerExclusif(const fs::path& chemin) {
  const int descripteur =
      _wopen(chemin.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
  if (descripteur < 0) return nullptr;
  std::FILE* flux = _fdopen(descripteur, "wb");
  if (flux == nullptr) _close(descripteur);
  return flux;
}

struct IdentiteFichier {
  DWORD volume;
  DWORD indexHaut;
  DWORD indexBas;
  bool operator==(const IdentiteFichier&) const = default;
};

// A folder opens too, with the backup-semantics flag; asking no access right lets a file
// that another program holds open be looked at.
std::optional<IdentiteFichier> Identite(const fs::path& chemin) {
  const HANDLE fichier =
      CreateFileW(chemin.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (fichier == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION informations;
  const bool lues = GetFileInformationByHandle(fichier, &informations) != 0;
  CloseHandle(fichier);
  if (!lues) return std::nullopt;
  return IdentiteFichier{informations.dwVolumeSerialNumber, informations.nFileIndexHigh,
                         informations.nFileIndexLow};
}

}  // namespace

fs::path CheminSysteme(const std::string& nom) { return fs::path(EnTexteLarge(nom)); }

std::string NomSysteme(const fs::path& chemin) { return DepuisTexteLarge(chemin.native()); }

std::FILE* OuvrirFichier(const fs::path& chemin, ModeFichier mode) {
  switch (mode) {
    case ModeFichier::Lecture: return _wfopen(chemin.c_str(), L"rb");
    case ModeFichier::Ecriture: return _wfopen(chemin.c_str(), L"wb");
    case ModeFichier::CreationExclusive: return CreerExclusif(chemin);
  }
  return nullptr;
}

// std::filesystem::equivalent rests on the C library's stat here, whose inode is always 0 and
// whose mode depends on how the name is written; the volume and the file index name a file.
bool MemeFichierExistant(const fs::path& a, const fs::path& b) {
  const auto identiteA = Identite(a);
  return identiteA && identiteA == Identite(b);
}

bool MemesChemins(const fs::path& a, const fs::path& b) {
  return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

}  // namespace morvalis
