// Whether a file or a folder is there, for the checks the windows make before a command: the
// system's answer in the program, a scripted one in tests.
#pragma once

#include <string>

namespace morvalis {

class ExistenceFichiers {
 public:
  virtual ~ExistenceFichiers() = default;
  // `nom` is a system file name.
  virtual bool EstFichier(const std::string& nom) = 0;
  virtual bool EstDossier(const std::string& nom) = 0;
};

// The file system's own answer.
class ExistenceSysteme final : public ExistenceFichiers {
 public:
  bool EstFichier(const std::string& nom) override;
  bool EstDossier(const std::string& nom) override;
};

}  // namespace morvalis
