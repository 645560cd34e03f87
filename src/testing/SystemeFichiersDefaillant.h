// A file system that fails one chosen call: the N-th of one kind of operation. Every other call
// goes to the system itself. Calls may come from several threads (a target is synced by a thread
// of its own as it grows).
#pragma once

#include <array>
#include <mutex>

#include "io/SystemeFichiersSysteme.h"

namespace morvalis::test {

class SystemeFichiersDefaillant final : public SystemeFichiers {
 public:
  // With rang 0 nothing fails. With `interrompre`, the chosen read answers as if a signal had
  // asked the run to stop, instead of failing.
  void FaireEchouer(Operation operation, int rang) {
    operation_ = operation;
    rang_ = rang;
  }
  void InterrompreLecture(int rang, int signal) {
    FaireEchouer(Operation::Lire, rang);
    signal_ = signal;
  }
  // Names then reach the file whose name differs only by case, as on exFAT: a name is looked up
  // and created in lower case, while a free name keeps the text it was given.
  void IgnorerLaCasse() { casseIgnoree_ = true; }
  // Calls of that kind made so far.
  int Appels(Operation operation) const {
    const std::lock_guard garde(verrou_);
    return appels_[static_cast<std::size_t>(operation)];
  }
  bool AEchoue() const {
    const std::lock_guard garde(verrou_);
    return echoue_;
  }

  Poignee OuvrirLecture(const std::string& nom, InfosSource& infos) override;
  ResultatLecture Lire(Poignee fichier, char* octets, std::size_t taille) override;
  bool Resoudre(const std::string& nom, Emplacement& emplacement) override;
  Poignee CreerTemporaire(const Emplacement& emplacement, std::string& nomTemporaire) override;
  void BalayerTemporaires(const Emplacement& emplacement) override;
  Poignee OuvrirEcriture(const Emplacement& emplacement) override;
  bool Verrouiller(Poignee fichier, bool vider) override;
  bool Ecrire(Poignee fichier, const char* octets, std::size_t taille) override;
  bool Synchroniser(Poignee fichier) override;
  CopieAttributs CopierAttributs(const Emplacement& ancien, Poignee remplacant) override;
  bool MettreEnPlace(Poignee& temporaire, const std::string& nomTemporaire,
                     const Emplacement& emplacement) override;
  bool SynchroniserDossier(const Emplacement& emplacement) override;
  bool RecopierEnPlace(Poignee temporaire, const Emplacement& emplacement) override;
  void SupprimerTemporaire(const Emplacement& emplacement,
                           const std::string& nomTemporaire) override;
  bool Fermer(Poignee fichier) override;
  // The stop a signal asked, as InterrompreLecture or InterrompreAvantLivraison set it.
  std::optional<int> Interruption() override;
  // With `signal`, a stop is asked once the source has been read: no read sees it, only the
  // run's own question before the target takes its name.
  void InterrompreAvantLivraison(int signal) { interruption_ = signal; }

 private:
  // Counts the call; true when it is the one to fail.
  bool Echoue(Operation operation);

  SystemeFichiersSysteme systeme_;
  mutable std::mutex verrou_;
  Operation operation_ = Operation::Lire;
  int rang_ = 0;
  int signal_ = 0;
  std::optional<int> interruption_;
  bool casseIgnoree_ = false;
  bool echoue_ = false;
  std::array<int, kNombreOperations> appels_{};
};

}  // namespace morvalis::test
