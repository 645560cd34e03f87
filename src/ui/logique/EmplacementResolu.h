// A name resolved by the system for a check, its folder closed when the check is over.
#pragma once

#include <string>

#include "io/SystemeFichiers.h"

namespace morvalis {

class EmplacementResolu {
 public:
  EmplacementResolu(SystemeFichiers& systeme, const std::string& nom)
      : systeme_(systeme), resolu_(systeme.Resoudre(nom, emplacement_)) {}
  ~EmplacementResolu() {
    if (resolu_) systeme_.Fermer(emplacement_.dossier);
  }
  EmplacementResolu(const EmplacementResolu&) = delete;
  EmplacementResolu& operator=(const EmplacementResolu&) = delete;

  // False when the name's folder cannot be opened or its links loop.
  explicit operator bool() const { return resolu_; }
  const Emplacement& operator*() const { return emplacement_; }
  const Emplacement* operator->() const { return &emplacement_; }

 private:
  SystemeFichiers& systeme_;
  Emplacement emplacement_;
  bool resolu_;
};

}  // namespace morvalis
