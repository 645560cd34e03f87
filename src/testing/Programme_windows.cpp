// The program started with CreateProcessW, its command line in UTF-16 as a console would give it.
#include "testing/Programme.h"

#include <windows.h>

#include <filesystem>

#include "io/NomsSysteme.h"
#include "io/TexteLarge_windows.h"

namespace morvalis::test {

namespace {

// A handle the child inherits as one of its standard streams.
class FichierHerite {
 public:
  FichierHerite(const std::filesystem::path& chemin, DWORD acces, DWORD creation) {
    // TRUE makes the handle inheritable; a child process cannot use it otherwise, even when it is
    // named in its start-up data.
    SECURITY_ATTRIBUTES heritage{sizeof heritage, nullptr, TRUE};
    poignee_ = CreateFileW(chemin.c_str(), acces, FILE_SHARE_READ | FILE_SHARE_WRITE, &heritage,
                           creation, FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  ~FichierHerite() {
    if (poignee_ != INVALID_HANDLE_VALUE) CloseHandle(poignee_);
  }
  FichierHerite(const FichierHerite&) = delete;
  FichierHerite& operator=(const FichierHerite&) = delete;
  HANDLE Poignee() const { return poignee_; }

 private:
  HANDLE poignee_;
};

// CreateProcessW gets no separate program name here, so it reads it from the start of this line:
// the quotes keep a path with spaces in one piece.
std::wstring LigneDeCommande(const std::string& arguments) {
  const std::filesystem::path programme =
      std::filesystem::absolute(CheminSysteme(MORVALIS_EXECUTABLE));
  std::wstring ligne = L"\"" + programme.native() + L"\"";
  if (!arguments.empty()) ligne += L" " + EnTexteLarge(arguments);
  return ligne;
}

// Answers the exit status, or -1 when the process cannot start or its status cannot be read. The
// three stream files are closed on return, before LancerProgramme reads two of them back.
int Executer(const DossierTemporaire& dossier, const std::string& arguments) {
  const FichierHerite entree(L"NUL", GENERIC_READ, OPEN_EXISTING);
  const FichierHerite sortie(CheminSysteme(dossier.Chemin("sortie")), GENERIC_WRITE, CREATE_ALWAYS);
  const FichierHerite erreurs(CheminSysteme(dossier.Chemin("erreurs")), GENERIC_WRITE,
                              CREATE_ALWAYS);
  STARTUPINFOW demarrage{};
  demarrage.cb = sizeof demarrage;
  demarrage.dwFlags = STARTF_USESTDHANDLES;
  demarrage.hStdInput = entree.Poignee();
  demarrage.hStdOutput = sortie.Poignee();
  demarrage.hStdError = erreurs.Poignee();
  // Not const: CreateProcessW may write into the command line it is given.
  std::wstring ligne = LigneDeCommande(arguments);
  const std::wstring dossierCourant = CheminSysteme(dossier.Chemin("")).native();
  PROCESS_INFORMATION processus{};
  if (!CreateProcessW(nullptr, ligne.data(), nullptr, nullptr, TRUE, 0, nullptr,
                      dossierCourant.c_str(), &demarrage, &processus))
    return -1;
  // There is no time limit: a program that never ends holds the test here.
  WaitForSingleObject(processus.hProcess, INFINITE);
  DWORD statut = 0;
  const bool lu = GetExitCodeProcess(processus.hProcess, &statut) != 0;
  CloseHandle(processus.hThread);
  CloseHandle(processus.hProcess);
  // A status above the range of int turns negative: 0xC0000005 becomes -1073741819.
  return lu ? static_cast<int>(statut) : -1;
}

}  // namespace

// The run has to finish before the files are read, hence the status taken first.
Processus LancerProgramme(const DossierTemporaire& dossier, const std::string& arguments) {
  const int statut = Executer(dossier, arguments);
  return {statut, LireFichier(dossier.Chemin("sortie")), LireFichier(dossier.Chemin("erreurs"))};
}

}  // namespace morvalis::test
