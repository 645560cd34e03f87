// A text file written line by line.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "io/SynchronisationAnticipee.h"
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
  // directly. The temporary files that killed runs left in the folder are swept first.
  bool CreateTextFileParRemplacement(SystemeFichiers& systeme, Emplacement emplacement);

  bool WriteLine(std::string_view texte);
  // The pieces joined, as one line.
  bool WriteLine(std::initializer_list<std::string_view> morceaux);
  // Lines that already end with CR LF, as they are.
  bool EcrireLignesTerminees(std::string_view lignes);
  // A line built in place: room for at most `taille` bytes (no more than kLigneReservable) at
  // the end of the buffer, null once the stream has failed. Nothing is written until ValiderLigne
  // gives the line's length, at most `taille`; the next reservation or line drops an uncommitted
  // one.
  static constexpr std::size_t kLigneReservable = 4096;
  char* ReserverLigne(std::size_t taille);
  bool ValiderLigne(std::size_t taille);
  bool EstOuvert() const { return fichier_ != kSansPoignee; }
  const Identite& IdentiteCible() const { return emplacement_.identite; }
  // Hands every line written so far to the file.
  bool Vider();
  // Hands them to the file and has the system keep them on disk.
  bool Synchroniser();
  // Flushes and closes; a replacement then takes the emplacement's name. False when anything
  // written failed to reach the file.
  bool Close();
  // True once a replacement has taken the emplacement's name (or rewritten it in place): from
  // then on the new file is the target, even if a later step of Close failed.
  bool Livre() const { return livre_; }
  // Closes without delivering: a replacement leaves the earlier file as it was.
  void Abandonner();

 private:
  bool Ouvrir(SystemeFichiers& systeme, Emplacement emplacement, Poignee fichier);
  bool Echouer();
  bool EcrireDansFichier(const char* octets, std::size_t taille);
  bool TerminerAnticipation();
  bool Ajouter(std::string_view morceau);
  bool Livrer();
  void Liberer();

  SystemeFichiers* systeme_ = nullptr;
  Poignee fichier_ = kSansPoignee;
  Emplacement emplacement_;
  // Never filled beforehand: only the written part [0, rempli_) goes to the file.
  std::unique_ptr<char[]> tampon_;
  std::size_t rempli_ = 0;
  // A replacement: the temporary file's name (empty when anonymous).
  bool remplacement_ = false;
  std::string nomTemporaire_;
  // A replacement is synced as it grows.
  std::unique_ptr<SynchronisationAnticipee> anticipation_;
  bool erreur_ = false;
  bool livre_ = false;
};

}  // namespace morvalis
