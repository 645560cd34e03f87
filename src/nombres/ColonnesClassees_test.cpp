// The masks of a line's classes see each byte as it is, and the shape they check takes a window
// only where the word-at-a-time reading of the usual shape takes it, into the same value; it
// takes every window the writers write.
#include "nombres/ColonnesClassees.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "nombres/FormesUsuelles.h"
#include "nombres/MotifsNombres.h"

namespace morvalis {
namespace {

TEST(ColonnesClassees, ClassesEveryByteAtEveryColumn) {
  for (int octet = 0; octet < 256; ++octet) {
    const char c = static_cast<char>(octet);
    for (std::size_t colonne = 0; colonne < kColonnesClassees; ++colonne) {
      // Around it, a byte of each class, so that a mask reaching a neighbour is caught.
      std::string ligne(kColonnesClassees, '7');
      for (std::size_t i = 0; i < ligne.size(); i += 3) ligne[i] = i % 2 ? ' ' : '.';
      ligne[colonne] = c;
      const ColonnesClassees classes = ClasserColonnes(ligne.data());
      const std::uint64_t bit = std::uint64_t{1} << colonne;
      ASSERT_EQ((classes.chiffres & bit) != 0, c >= '0' && c <= '9') << octet << ' ' << colonne;
      ASSERT_EQ((classes.blancs & bit) != 0, c == ' ') << octet << ' ' << colonne;
      ASSERT_EQ((classes.points & bit) != 0, c == '.') << octet << ' ' << colonne;
      // Sixteen columns alone are classed as the first sixteen of 64, and nothing beyond.
      const ColonnesClassees seize = ClasserColonnes<1>(ligne.data() + colonne / 16 * 16);
      const int decalage = static_cast<int>(colonne / 16 * 16);
      ASSERT_EQ(seize.chiffres, (classes.chiffres >> decalage) & 0xFFFF);
      ASSERT_EQ(seize.blancs, (classes.blancs >> decalage) & 0xFFFF);
      ASSERT_EQ(seize.points, (classes.points >> decalage) & 0xFFFF);
    }
  }
}

TEST(ColonnesClassees, ShortLinesAreClassedWithBlanksAfterTheirEnd) {
  const std::string ligne = "12.4";
  const ColonnesClassees classes = ClasserLigne(ligne);
  EXPECT_EQ(classes.chiffres, 0b1011u);
  EXPECT_EQ(classes.points, 0b0100u);
  EXPECT_EQ(classes.blancs, ~std::uint64_t{0} << 4);
}

// Where a window is put on a line of 64 columns: far enough in for the values' word loads.
constexpr std::size_t kDebut = 16;

// Windows of the given width: numbers as `ecrire` leaves them, the same with one character
// changed, and texts drawn from the characters that number windows hold.
template <class Ecrire>
std::vector<std::string> Fenetres(std::size_t largeur, Ecrire&& ecrire) {
  std::mt19937_64 aleas(20261219 + largeur);
  constexpr std::string_view kCaracteres = "     0123456789..-+x";
  const auto caractere = [&] { return kCaracteres[aleas() % kCaracteres.size()]; };
  std::vector<std::string> fenetres;
  for (int i = 0; i < 30000; ++i) {
    std::string fenetre(largeur, ' ');
    if (i % 3 == 2) {
      for (char& c : fenetre) c = caractere();
    } else {
      std::uint64_t borne = 1;
      for (std::uint64_t chiffres = aleas() % (largeur + 1); chiffres > 0; --chiffres) borne *= 10;
      if (!ecrire(fenetre.data(), largeur, static_cast<std::int64_t>(aleas() % borne))) continue;
      if (i % 3 == 1) fenetre[aleas() % largeur] = caractere();
    }
    fenetres.push_back(fenetre);
  }
  return fenetres;
}

// The window on a line whose other columns are digits and blanks, which no check may look at.
std::string LigneAvec(const std::string& fenetre) {
  std::string ligne(kColonnesClassees, '9');
  for (std::size_t i = 0; i < ligne.size(); i += 2) ligne[i] = ' ';
  return ligne.replace(kDebut, fenetre.size(), fenetre);
}

TEST(ColonnesClassees, WholeNumbersAsTheUsualReadingTakesThem) {
  for (const std::size_t largeur : {1u, 3u, 4u, 8u, 12u}) {
    const FormeColonnes forme = FormeColonnes().Entier(kDebut, largeur);
    int prises = 0;
    const auto ecrire = [](char* colonnes, std::size_t n, std::int64_t nombre) {
      return EcrireEntier(colonnes, n, nombre, 1);
    };
    for (const std::string& fenetre : Fenetres(largeur, ecrire)) {
      const std::string ligne = LigneAvec(fenetre);
      const std::int64_t usuel = EntierUsuel(fenetre.data(), largeur);
      const bool accepte = forme.Accepte(ClasserColonnes(ligne.data()));
      ASSERT_EQ(accepte, usuel >= 0) << '[' << fenetre << ']';
      if (!accepte) continue;
      ++prises;
      if (largeur <= 8) {
        ASSERT_EQ(ValeurDesColonnes(ligne.data() + kDebut + largeur, largeur),
                  static_cast<std::uint64_t>(usuel))
            << '[' << fenetre << ']';
      }
    }
    EXPECT_GT(prises, 5000) << largeur;
  }
}

// `remplie`: the window's integer part has no blank.
template <int Decimales>
void ComparerDecimaux(std::size_t largeur, bool remplie) {
  const FormeColonnes forme = remplie
                                  ? FormeColonnes().DecimalPlein<Decimales>(kDebut, largeur)
                                  : FormeColonnes().Decimal<Decimales>(kDebut, largeur);
  int prises = 0;
  const auto ecrire = [](char* colonnes, std::size_t n, std::int64_t unites) {
    return EcrireDecimal(colonnes, n, NombreFixe<Decimales>::DesUnites(unites));
  };
  for (const std::string& fenetre : Fenetres(largeur, ecrire)) {
    const std::string ligne = LigneAvec(fenetre);
    NombreFixe<Decimales> usuel;
    const bool decimalesEcrites = fenetre[largeur - Decimales - 1] == '.';
    const bool luUsuel = decimalesEcrites &&
                         DecimalUsuel(fenetre.data(), largeur, usuel) &&
                         (!remplie || fenetre[0] != ' ');
    const bool accepte = forme.Accepte(ClasserColonnes(ligne.data()));
    ASSERT_EQ(accepte, luUsuel) << '[' << fenetre << ']';
    if (!accepte) continue;
    ++prises;
    const NombreFixe<Decimales> lu =
        ValeurDecimaleEcrite<Decimales>(ligne.data() + kDebut, largeur);
    ASSERT_TRUE(lu.EstExacte());
    ASSERT_EQ(lu.Unites(), usuel.Unites()) << '[' << fenetre << ']';
  }
  EXPECT_GT(prises, remplie ? 1000 : 5000) << largeur;
}

TEST(ColonnesClassees, DecimalsAsTheUsualReadingTakesThem) {
  ComparerDecimaux<1>(5, false);
  ComparerDecimaux<3>(8, false);
  ComparerDecimaux<3>(11, false);
  ComparerDecimaux<3>(10, true);
}

TEST(ColonnesClassees, AShapeOfSeveralWindowsTakesALineOnlyWhenEachTakesIt) {
  const FormeColonnes deux = FormeColonnes().Entier(8, 4).Decimal<1>(12, 5);
  const auto accepte = [&](const std::string& fenetres) {
    std::string ligne(kColonnesClassees, 'x');
    ligne.replace(8, fenetres.size(), fenetres);
    return deux.Accepte(ClasserColonnes(ligne.data()));
  };
  EXPECT_TRUE(accepte("  12 12.5"));
  // A digit ending one window may be followed by the blanks that start the next.
  EXPECT_TRUE(accepte("1234  2.5"));
  EXPECT_TRUE(accepte("   1   .5"));
  EXPECT_FALSE(accepte(" 1 2 12.5"));
  EXPECT_FALSE(accepte("  12 12.x"));
  EXPECT_FALSE(accepte("  1212.5 "));
  EXPECT_FALSE(accepte("     12.5"));
}

TEST(ColonnesClassees, AWindowApartTakesAnyNumberButOnlyANumber) {
  const FormeAvecNombre forme(FormeColonnes().Entier(8, 4), 12, 5);
  const auto accepte = [&](const std::string& fenetres) {
    std::string ligne(kColonnesClassees, 'x');
    ligne.replace(8, fenetres.size(), fenetres);
    return forme.Accepte(ligne.data(), ClasserColonnes(ligne.data()));
  };
  EXPECT_TRUE(accepte("  12   12"));
  EXPECT_TRUE(accepte("  12  +12"));
  EXPECT_TRUE(accepte("  12 1.5 "));
  EXPECT_FALSE(accepte("  12 1 2 "));
  EXPECT_FALSE(accepte("  12     "));
  // The other windows keep their shape whatever the number.
  EXPECT_FALSE(accepte(" 1 2  +12"));
}

}  // namespace
}  // namespace morvalis
