// The digits, blanks and points among the first 64 columns of a line, one bit a column: every
// number window of a line in the shape the writers leave is then checked at once on these masks,
// and its digits converted without a check of their own; the zeros tell a number the writers
// would have written otherwise, with a zero in front. Classing the 64 columns costs about as
// much as checking two windows a word at a time.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include "nombres/HuitChiffres.h"
#include "nombres/LectureNombres.h"
#include "nombres/NombreFixe.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace morvalis {

inline constexpr std::size_t kColonnesClassees = 64;

// Bit i stands for the column at index i (column i + 1).
struct ColonnesClassees {
  std::uint64_t chiffres = 0;
  std::uint64_t blancs = 0;
  std::uint64_t points = 0;
  std::uint64_t zeros = 0;  // computed, the classing being inlined, only where a reader asks
};

// Classes the 16 x Seizaines characters from `colonnes`, which must all be there: the first 64
// columns of a line, or 16 further on.
template <int Seizaines = 4>
[[gnu::always_inline]] inline ColonnesClassees ClasserColonnes(const char* colonnes) {
  static_assert(Seizaines >= 1 && Seizaines <= 4);
  ColonnesClassees classes;
#if defined(__SSE2__)
  const auto seize = [&classes, colonnes](int rang) {
    const __m128i octets = _mm_loadu_si128(reinterpret_cast<const __m128i*>(colonnes + 16 * rang));
    // A digit less '0' is 0 to 9, which the unsigned minimum with 9 leaves as it is.
    const __m128i depuisZero = _mm_sub_epi8(octets, _mm_set1_epi8('0'));
    const __m128i chiffre =
        _mm_cmpeq_epi8(_mm_min_epu8(depuisZero, _mm_set1_epi8(9)), depuisZero);
    const auto masque = [rang](__m128i egaux) {
      // The mask is 16 bits wide already: through uint32_t, no extension is added.
      return std::uint64_t{static_cast<std::uint32_t>(_mm_movemask_epi8(egaux))} << (16 * rang);
    };
    classes.chiffres |= masque(chiffre);
    classes.blancs |= masque(_mm_cmpeq_epi8(octets, _mm_set1_epi8(' ')));
    classes.points |= masque(_mm_cmpeq_epi8(octets, _mm_set1_epi8('.')));
    classes.zeros |= masque(_mm_cmpeq_epi8(octets, _mm_set1_epi8('0')));
  };
  // Unrolled: a loop of four steps costs as much as what it does.
  [&seize]<int... rangs>(std::integer_sequence<int, rangs...>) {
    (seize(rangs), ...);
  }(std::make_integer_sequence<int, Seizaines>{});
#else
  for (std::size_t i = 0; i < 16 * Seizaines; ++i) {
    const char c = colonnes[i];
    classes.chiffres |= std::uint64_t{c >= '0' && c <= '9'} << i;
    classes.blancs |= std::uint64_t{c == ' '} << i;
    classes.points |= std::uint64_t{c == '.'} << i;
    classes.zeros |= std::uint64_t{c == '0'} << i;
  }
#endif
  return classes;
}

// A line that ends before the classed columns do, classed with blanks after its end: a window
// that the line ends inside then has blanks in its last columns, a shape that only a window
// allowed to be blank keeps. Out of line: few lines are that short.
[[gnu::noinline]] inline ColonnesClassees ClasserLigneCourte(std::string_view ligne) {
  char colonnes[kColonnesClassees];
  std::memset(colonnes, ' ', sizeof colonnes);
  std::memcpy(colonnes, ligne.data(), std::min(ligne.size(), sizeof colonnes));
  return ClasserColonnes(colonnes);
}

[[gnu::always_inline]] inline ColonnesClassees ClasserLigne(std::string_view ligne) {
  return ligne.size() >= kColonnesClassees ? ClasserColonnes(ligne.data())
                                           : ClasserLigneCourte(ligne);
}

// The columns [debut, debut + largeur) as a mask.
constexpr std::uint64_t MasqueColonnes(std::size_t debut, std::size_t largeur) {
  return (largeur >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << largeur) - 1) << debut;
}

// The shape that a line's number windows must have, as masks of its classed columns, built from
// the list of its windows when the program is built: a line is then checked whole in four
// comparisons, whatever the number of its windows.
class FormeColonnes {
 public:
  // A whole number: blanks, then digits up to the last column, at least one.
  constexpr FormeColonnes Entier(std::size_t debut, std::size_t largeur) const {
    FormeColonnes forme = ChiffresApresBlancs(debut, largeur);
    forme.chiffres_ |= MasqueColonnes(debut + largeur - 1, 1);
    return forme;
  }
  // A decimal as the writers leave it: blanks then digits, the point, then Decimales digits.
  template <int Decimales>
  constexpr FormeColonnes Decimal(std::size_t debut, std::size_t largeur) const {
    const std::size_t point = debut + largeur - Decimales - 1;
    FormeColonnes forme = ChiffresApresBlancs(debut, point - debut);
    forme.points_ |= MasqueColonnes(point, 1);
    forme.chiffres_ |= MasqueColonnes(point + 1, Decimales);
    return forme;
  }

  // The same, filling its window: digits, the point, then Decimales digits.
  template <int Decimales>
  constexpr FormeColonnes DecimalPlein(std::size_t debut, std::size_t largeur) const {
    FormeColonnes forme = Decimal<Decimales>(debut, largeur);
    forme.chiffres_ |= MasqueColonnes(debut, largeur - Decimales - 1);
    return forme;
  }

  // Both shapes, on windows that do not overlap.
  constexpr FormeColonnes Avec(const FormeColonnes& autre) const {
    FormeColonnes forme = *this;
    forme.chiffres_ |= autre.chiffres_;
    forme.chiffresOuBlancs_ |= autre.chiffresOuBlancs_;
    forme.points_ |= autre.points_;
    forme.suites_ |= autre.suites_;
    forme.entiers_ |= autre.entiers_;
    forme.debuts_ |= autre.debuts_;
    return forme;
  }

  constexpr bool Accepte(const ColonnesClassees& classes) const {
    return (classes.chiffres & chiffres_) == chiffres_ &&
           ((classes.chiffres | classes.blancs) & chiffresOuBlancs_) == chiffresOuBlancs_ &&
           (classes.points & points_) == points_ &&
           // No blank right after a digit of its own window: the blanks come first.
           (classes.blancs & (classes.chiffres << 1) & suites_) == 0;
  }

  // On a line that the shape accepts: whether each number is the text the writers write for its
  // value, which has no zero before its first other integer digit (and no integer digit at all
  // below 1).
  constexpr bool SansZeroEnTete(const ColonnesClassees& classes) const {
    const std::uint64_t entiers = classes.chiffres & entiers_;
    const std::uint64_t premiers = entiers & (~(entiers << 1) | debuts_);
    return (premiers & classes.zeros) == 0;
  }

 private:
  constexpr FormeColonnes ChiffresApresBlancs(std::size_t debut, std::size_t largeur) const {
    FormeColonnes forme = *this;
    forme.chiffresOuBlancs_ |= MasqueColonnes(debut, largeur);
    forme.suites_ |= MasqueColonnes(debut + 1, largeur - 1);
    forme.entiers_ |= MasqueColonnes(debut, largeur);
    forme.debuts_ |= MasqueColonnes(debut, 1);
    return forme;
  }

  std::uint64_t chiffres_ = 0;          // digits
  std::uint64_t chiffresOuBlancs_ = 0;  // digits or blanks
  std::uint64_t points_ = 0;            // points
  std::uint64_t suites_ = 0;            // every column of a window but its first
  std::uint64_t entiers_ = 0;           // the integer digits' columns
  std::uint64_t debuts_ = 0;            // the first column of each window
};

// A line's shape twice: with one whole-number window blanks then digits, the usual case, and
// without it, for a line whose window holds any other number, which the general rule then judges.
class FormeAvecNombre {
 public:
  constexpr FormeAvecNombre(const FormeColonnes& forme, std::size_t debut, std::size_t largeur)
      : usuelle_(forme.Entier(debut, largeur)), autre_(forme), debut_(debut), largeur_(largeur) {}

  bool Accepte(const char* ligne, const ColonnesClassees& classes) const {
    return usuelle_.Accepte(classes) ||
           (autre_.Accepte(classes) && EstNombre({ligne + debut_, largeur_}));
  }

 private:
  FormeColonnes usuelle_;
  FormeColonnes autre_;
  std::size_t debut_;
  std::size_t largeur_;
};

// Eight bytes ending before `fin`, at least eight columns into the line, the `largeur` last ones
// kept and every other set to 0.
[[gnu::always_inline]] inline std::uint64_t DerniersOctets(const char* fin, std::size_t largeur) {
  std::uint64_t mot = 0;
  std::memcpy(&mot, fin - 8, 8);
  return largeur == 8 ? mot : mot & ~((std::uint64_t{1} << (8 * (8 - largeur))) - 1);
}

// The number that the digits and blanks of the `largeur` columns (at most 8) ending before `fin`
// make, a blank counting as nothing. Only for windows that a shape accepted: nothing is checked.
[[gnu::always_inline]] inline std::uint64_t ValeurDesColonnes(const char* fin,
                                                              std::size_t largeur) {
  // A digit's low four bits are its value, a blank's are 0.
  return ValeurDeHuitChiffres(DerniersOctets(fin, largeur) & (kChaqueOctet * 0x0F));
}

// The value of a decimal window that a shape accepted, `colonnes` at least eight columns into
// the line.
template <int Decimales>
[[gnu::always_inline]] inline NombreFixe<Decimales> ValeurDecimaleEcrite(const char* colonnes,
                                                                         std::size_t largeur) {
  constexpr std::uint64_t kUnite = Decimales == 1 ? 10 : 1000;
  const char* fin = colonnes + largeur;
  std::uint64_t unites = 0;
  if (largeur <= 8) {
    // One word: the point's byte dropped, the integer digits moved up against the decimals.
    const std::uint64_t mot = DerniersOctets(fin, largeur);
    constexpr std::uint64_t kDecimales = ~std::uint64_t{0} << (8 * (8 - Decimales));
    constexpr std::uint64_t kAvantPoint = (std::uint64_t{1} << (8 * (7 - Decimales))) - 1;
    unites = ValeurDeHuitChiffres((((mot & kAvantPoint) << 8) | (mot & kDecimales)) &
                                  (kChaqueOctet * 0x0F));
  } else {
    unites = ValeurDesColonnes(fin - Decimales - 1, largeur - Decimales - 1) * kUnite +
             ValeurDesColonnes(fin, Decimales);
  }
  return NombreFixe<Decimales>::DesUnites(static_cast<std::int64_t>(unites));
}

}  // namespace morvalis
