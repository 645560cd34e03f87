// A text file written line by line.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "io/SystemeFichiers.h"

namespace morvalis {

// Writes single-byte text through a large buffer; every line ends with CR LF. A failed write is
// remembered: once one fails, WriteLine, Vider and Close answer false. Only Close delivers the
// file: a stream dropped without it is an abandoned run.
class FluxEcriture {
 public:
  FluxEcriture() = default;
  FluxEcriture(FluxEcriture&& autre) noexcept;
  FluxEcriture& operator=(FluxEcriture&& autre) noexcept;
  ~FluxEcriture();

  // Writes at the emplacement itself, created or emptied once it is locked for this stream
  // alone; false when it cannot be, or another stream holds it. The stream owns the emplacement.
  bool CreateTextFile(SystemeFichiers& systeme, Emplacement emplacement);
  // Writes a private file beside the emplacement that Close puts in its place, with the earlier
  // file's attributes, so that the emplacement is either its old self or the whole new file. An
  // earlier file with other names, or whose owner cannot be kept, is rewritten in place by Close
  // instead. What is not a regular file (a device, a pipe, one of our descriptors) is written
  // directly.
  bool CreateTextFileParRemplacement(SystemeFichiers& systeme, Emplacement emplacement);

  bool WriteLine(std::string_view texte);
  // The pieces joined, as one line.
  bool WriteLine(std::initializer_list<std::string_view> morceaux);
  bool EstOuvert() const { return fichier_ != kSansPoignee; }
  bool EnErreur() const { return erreur_; }
  const Identite& IdentiteCible() const { return emplacement_.identite; }
  // Hands every line written so far to the file.
  bool Vider();
  // Hands them to the file and has the system keep them on disk.
  bool Synchroniser();
  // Flushes and closes; a replacement then takes the emplacement's name. False when anything
  // written failed to reach the file.
  bool Close();
  // Closes without delivering: a replacement leaves the earlier file as it was.
  void Abandonner();

 private:
  bool Ouvrir(SystemeFichiers& systeme, Emplacement emplacement, Poignee fichier);
  bool Echouer();
  bool Livrer();
  void Liberer();

  SystemeFichiers* systeme_ = nullptr;
  Poignee fichier_ = kSansPoignee;
  Emplacement emplacement_;
  std::string tampon_;
  // A replacement: the temporary file's name (empty when anonymous).
  bool remplacement_ = false;
  std::string nomTemporaire_;
  bool erreur_ = false;
};

}  // namespace morvalis
