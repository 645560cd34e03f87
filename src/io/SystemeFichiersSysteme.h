// The system's own file operations.
#pragma once

#include "io/SystemeFichiers.h"

namespace morvalis {

class SystemeFichiersSysteme final : public SystemeFichiers {
 public:
  // `signaux`: where a stop asked by a signal shows (a signal descriptor on Linux, an event on
  // Windows), or kSansPoignee when nothing is to stop a read.
  explicit SystemeFichiersSysteme(Poignee signaux = kSansPoignee);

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
  std::optional<int> Interruption() override;

 private:
  Poignee signaux_;
  // Linux: the mode a new file gets, read and write for all less the process's file creation
  // mask. Windows has no mode: a new file takes the access list its folder hands down.
  unsigned modeNouveauFichier_ = 0;
};

}  // namespace morvalis
