// Where a source line holds the numbers that a line writer copies as they stand when its reader
// found them in the text the writers would give them (EnregPoint::NombresCommeEcrits).
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

#include "points/ColonnesCommunes.h"
#include "points/EcrivainsChamps.h"
#include "points/EnregPoint.h"

namespace morvalis {

struct FenetreNombre {
  std::size_t premiereColonne;  // counted from 1
  std::size_t largeur;
};

struct NombresSource {
  FenetreNombre commune;
  FenetreNombre plan;
  FenetreNombre coordY;
  FenetreNombre coordX;
  FenetreNombre altitude;
};

// .ptp and .ptv lines hold them in the same columns, which are also those they are written to.
inline constexpr NombresSource kNombresPtpPtv{
    {colonnes_communes::kCommune, kLargeurCommune},
    {colonnes_communes::kPlan, kLargeurPlan},
    {colonnes_communes::kCoordY, kLargeurCoordonnee},
    {colonnes_communes::kCoordX, kLargeurCoordonnee},
    {colonnes_communes::kAltitude, kLargeurAltitude}};

// The source window, right-aligned in the `Largeur` columns from `texte`, blanks in front: two
// copies of a word that may overlap, so that a width known only when the program runs costs no
// call. The window is at most Largeur wide and at least a word.
template <std::size_t Largeur>
[[gnu::always_inline]] inline void CopierNombre(char* texte, std::string_view ligne,
                                                FenetreNombre fenetre) {
  constexpr std::size_t kMot = Largeur > 8 ? 8 : Largeur > 4 ? 4 : 2;
  static_assert(Largeur <= 2 * kMot);
  const char* source = ligne.data() + fenetre.premiereColonne - 1;
  std::memset(texte, ' ', Largeur - kMot);  // the blanks in front; the copies cover the rest
  std::memcpy(texte + Largeur - fenetre.largeur, source, kMot);
  std::memcpy(texte + Largeur - kMot, source + fenetre.largeur - kMot, kMot);
}

// The numbers of the source line of a point, for its writer. Each copies its number into its
// columns and answers true when the reader found it as written; false leaves the number to be
// written from its value. An altitude of 0 is never copied: it is written as blanks.
class CopieNombres {
 public:
  CopieNombres(std::string_view ligne, const NombresSource& source, const EnregPoint& point)
      : ligne_(ligne),
        source_(source),
        copie_(point.NombresCommeEcrits),
        altitude_(!point.Altitude.EstNul()) {}

  bool Commune(char* texte) const { return Copier<kLargeurCommune>(texte, source_.commune); }
  bool Plan(char* texte) const { return Copier<kLargeurPlan>(texte, source_.plan); }
  bool CoordY(char* texte) const { return Copier<kLargeurCoordonnee>(texte, source_.coordY); }
  bool CoordX(char* texte) const { return Copier<kLargeurCoordonnee>(texte, source_.coordX); }
  bool Altitude(char* texte) const {
    return altitude_ && Copier<kLargeurAltitude>(texte, source_.altitude);
  }

 private:
  template <std::size_t Largeur>
  [[gnu::always_inline]] bool Copier(char* texte, FenetreNombre fenetre) const {
    if (!copie_) return false;
    CopierNombre<Largeur>(texte, ligne_, fenetre);
    return true;
  }

  std::string_view ligne_;
  const NombresSource& source_;
  bool copie_;
  bool altitude_;
};

}  // namespace morvalis
