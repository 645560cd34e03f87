/*
 * Random windows go through the usual-shape readers, and each one they take is read again by the
 * general route, which must accept it and give the same value. Fenetres makes the windows with a
 * writer passed in by the caller, so whole numbers and decimals share one generator. The check
 * runs one way: a window the usual readers refuse is skipped, and a minimum count of accepted
 * windows keeps a test from passing on skips alone.
 */
#include "nombres/FormesUsuelles.h"

#include <gtest/gtest.h>

#include <charconv>
#include <random>
#include <string>
#include <vector>

#include "nombres/Fenetres.h"
#include "nombres/LectureNombres.h"
#include "nombres/MotifsNombres.h"

namespace morvalis {
namespace {

// Windows of the given width: numbers right-aligned as `ecrire(colonnes, largeur, nombre)`
// leaves them, of every number of digits, the same with one character changed, and texts drawn
// from the characters that number windows hold.
template <class Ecrire>
std::vector<std::string> Fenetres(std::size_t largeur, Ecrire&& ecrire) {
  // The fixed seed gives the same windows on every run, and adding the width gives each width its
  // own sequence.
  std::mt19937_64 aleas(20261218 + largeur);
  std::vector<std::string> fenetres;
  constexpr std::string_view kCaracteres = "     0123456789..-+x,";
  const auto caractere = [&] { return kCaracteres[aleas() % kCaracteres.size()]; };
  for (int i = 0; i < 40000; ++i) {
    std::string fenetre(largeur, ' ');
    if (i % 3 == 2) {
      for (char& c : fenetre) c = caractere();
    } else {
      std::uint64_t borne = 1;
      // The number of digits is drawn before the number, so short numbers come up as often as long
      // ones: 3 gives a bound of 1000, hence 0 to 999.
      for (std::uint64_t chiffres = aleas() % (largeur + 1); chiffres > 0; --chiffres) borne *= 10;
      if (!ecrire(fenetre.data(), largeur, static_cast<std::int64_t>(aleas() % borne))) continue;
      if (i % 3 == 1) fenetre[aleas() % largeur] = caractere();
    }
    fenetres.push_back(fenetre);
  }
  return fenetres;
}

// Whatever the word-at-a-time reading takes, the general reading takes too, into the same
// number of units.
template <int Decimales>
void ComparerDecimaux(std::size_t largeur) {
  int prises = 0;
  const auto ecrire = [](char* colonnes, std::size_t n, std::int64_t unites) {
    return EcrireDecimal(colonnes, n, NombreFixe<Decimales>::DesUnites(unites));
  };
  for (const std::string& fenetre : Fenetres(largeur, ecrire)) {
    NombreFixe<Decimales> usuel;
    if (!DecimalUsuel(fenetre.data(), fenetre.size(), usuel)) continue;
    ++prises;
    double valeur = 0.0;
    ASSERT_TRUE(LireDecimal(fenetre, valeur)) << '[' << fenetre << ']';
    const NombreFixe<Decimales> general(valeur);
    // More decimals than the units hold: the same double.
    ASSERT_EQ(usuel.EstExacte(), general.EstExacte()) << '[' << fenetre << ']';
    // With one decimal, "1.234" goes through as 1234 / 1000, a double to be compared as such.
    if (general.EstExacte())
      ASSERT_EQ(usuel.Unites(), general.Unites()) << '[' << fenetre << ']';
    else
      ASSERT_EQ(usuel.Valeur(), general.Valeur()) << '[' << fenetre << ']';
  }
  EXPECT_GT(prises, 10000) << largeur;
}

TEST(FormesUsuelles, DecimalsReadAsTheGeneralReadingReadsThem) {
  // Widths 5 and 8 fit one word; 10 and 11 put the point at index 6 and 7, which takes the
  // two-load path.
  ComparerDecimaux<1>(5);
  ComparerDecimaux<3>(8);
  ComparerDecimaux<3>(10);
  ComparerDecimaux<3>(11);
}

TEST(FormesUsuelles, WholeNumbersReadAsTheGeneralReadingReadsThem) {
  // Two columns are read one by one, four as one word, twelve as four columns and then eight.
  for (const std::size_t largeur : {2u, 4u, 12u}) {
    int prises = 0;
    const auto ecrire = [](char* colonnes, std::size_t n, std::int64_t valeur) {
      return EcrireEntier(colonnes, n, valeur, 0);
    };
    for (const std::string& fenetre : Fenetres(largeur, ecrire)) {
      const std::int64_t usuel = EntierUsuel(fenetre.data(), fenetre.size());
      if (usuel < 0) continue;
      ++prises;
      EXPECT_TRUE(EstNombre(fenetre)) << '[' << fenetre << ']';
      const std::string_view chiffres = SansBlancs(fenetre);
      std::int64_t general = -1;
      const auto [fin, erreur] =
          std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), general);
      // from_chars stops at the first character it cannot use, so reaching the end matters as much
      // as the error code.
      ASSERT_TRUE(erreur == std::errc() && fin == chiffres.data() + chiffres.size()) << fenetre;
      EXPECT_EQ(usuel, general) << '[' << fenetre << ']';
    }
    EXPECT_GT(prises, 1000) << largeur;
  }
}

}  // namespace
}  // namespace morvalis
