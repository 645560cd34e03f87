// Where the lines of each source format hold the numbers that a line writer copies as they stand
// when its reader found them in the text the writers would give them
// (EnregPoint::NombresCommeEcrits). Each writer knows the formats of its sources.
#pragma once

#include <cstddef>
#include <cstdint>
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
// DC lines: commune, plan, Y, X and altitude from columns 1, 4, 25, 35 and 45. The DC reader,
// which sits above this, takes its windows of them from here.
inline constexpr NombresSource kNombresDC{{1, 3}, {4, 4}, {25, 10}, {35, 10}, {45, 8}};

// The source window, right-aligned in the `Largeur` columns from `texte`, blanks in front.
template <std::size_t Largeur, FenetreNombre Fenetre>
[[gnu::always_inline]] inline void CopierNombre(char* texte, std::string_view ligne) {
  static_assert(Fenetre.largeur <= Largeur);
  std::memset(texte, ' ', Largeur - Fenetre.largeur);
  std::memcpy(texte + Largeur - Fenetre.largeur, ligne.data() + Fenetre.premiereColonne - 1,
              Fenetre.largeur);
}

// The numbers of the source line of a point, for its writer, where Source says. Each copies its
// number into its columns and answers true when the reader found it as written; false leaves the
// number to be written from its value. An altitude of 0 is never copied: it is written as blanks.
template <const NombresSource& Source>
class CopieNombres {
 public:
  CopieNombres(std::string_view ligne, const EnregPoint& point)
      : ligne_(ligne),
        copie_(point.NombresCommeEcrits),
        altitude_(!point.Altitude.EstNul()) {}

  bool Commune(char* texte) const { return Copier<kLargeurCommune, Source.commune>(texte); }
  bool Plan(char* texte) const { return Copier<kLargeurPlan, Source.plan>(texte); }
  bool CoordY(char* texte) const { return Copier<kLargeurCoordonnee, Source.coordY>(texte); }
  bool CoordX(char* texte) const { return Copier<kLargeurCoordonnee, Source.coordX>(texte); }
  bool Altitude(char* texte) const {
    return altitude_ && Copier<kLargeurAltitude, Source.altitude>(texte);
  }
  // The commune and the plan as four digits, zeros in place of the blanks in front.
  bool CommuneEnChiffres(char* texte) const { return EnChiffres<Source.commune>(texte); }
  bool PlanEnChiffres(char* texte) const { return EnChiffres<Source.plan>(texte); }

 private:
  template <std::size_t Largeur, FenetreNombre Fenetre>
  [[gnu::always_inline]] bool Copier(char* texte) const {
    if (!copie_) return false;
    CopierNombre<Largeur, Fenetre>(texte, ligne_);
    return true;
  }

  // A blank, 0x20, becomes the zero 0x30, which a digit already has.
  template <FenetreNombre Fenetre>
  bool EnChiffres(char* texte) const {
    if (!Copier<4, Fenetre>(texte)) return false;
    std::uint32_t chiffres = 0;
    std::memcpy(&chiffres, texte, 4);
    chiffres |= 0x10101010u;
    std::memcpy(texte, &chiffres, 4);
    return true;
  }

  std::string_view ligne_;
  bool copie_;
  bool altitude_;
};

}  // namespace morvalis
