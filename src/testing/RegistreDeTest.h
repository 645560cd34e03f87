// A registry held in memory, filled by the test, that counts the keys left open.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "shell/Registre.h"

namespace morvalis::test {

struct ValeurDeTest {
  std::uint32_t type;
  std::string octets;
};

class RegistreDeTest : public Registre {
 public:
  // Key path -> value name -> value, all under kHkeyLocalMachine.
  std::map<std::string, std::map<std::string, ValeurDeTest>> cles;
  // Back at 0 once each opened key has been closed; a higher number is the count of keys still
  // open.
  int clesOuvertes = 0;
  // Recorded before the key is looked up, so a refused opening leaves its access here too.
  std::uint32_t dernierAcces = 0;

  bool OuvrirCle(std::int32_t racine, const std::string& nom, std::uint32_t acces,
                 CleRegistre& cle) override {
    dernierAcces = acces;
    const auto trouvee = cles.find(nom);
    if (racine != kHkeyLocalMachine || trouvee == cles.end()) return false;
    // Handles count up from 1 and are not reused. The pointer leads into `cles`, so a test must
    // not erase a key while it is open.
    ouvertes_[++derniere_] = &trouvee->second;
    cle = derniere_;
    ++clesOuvertes;
    return true;
  }

  bool LireValeur(CleRegistre cle, const std::string& nomValeur, std::uint32_t& type,
                  std::span<unsigned char> tampon, std::uint32_t& longueur) override {
    // A closed or unknown handle makes at() throw std::out_of_range.
    const auto& valeurs = *ouvertes_.at(cle);
    const auto trouvee = valeurs.find(nomValeur);
    if (trouvee == valeurs.end()) return false;
    const ValeurDeTest& valeur = trouvee->second;
    // Set before the room is checked: a value of 10 bytes read into a buffer of 4 answers false
    // with a length of 10.
    longueur = static_cast<std::uint32_t>(valeur.octets.size());
    if (valeur.octets.size() > tampon.size()) return false;
    type = valeur.type;
    std::copy(valeur.octets.begin(), valeur.octets.end(), tampon.begin());
    return true;
  }

  void FermerCle(CleRegistre cle) override {
    if (ouvertes_.erase(cle) == 1) --clesOuvertes;
  }

 private:
  std::map<CleRegistre, const std::map<std::string, ValeurDeTest>*> ouvertes_;
  CleRegistre derniere_ = 0;
};

}  // namespace morvalis::test
