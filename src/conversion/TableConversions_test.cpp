/*
 * Checks the conversion table from two sides. The first test walks the kinds of format and
 * compares the targets listed, the conversions found and the readings they carry with a table of
 * expected pairs. The second takes a conversion from the same lookup, reads many valid, altered
 * and limit lines with its usual reading, and writes each record twice, once with its numbers
 * copied from the source and once from their values. Both ways must give the same answer, target
 * line and log.
 */
#include "conversion/TableConversions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "points/LigneCible.h"
#include "testing/DeuxLectures.h"

namespace morvalis {
namespace {

using G = GenreFormat;

struct Cas {
  GenreFormat source;
  std::vector<GenreFormat> cibles;  // in the order the save dialog offers them
};

// The .ptm row is empty on purpose: the format is only written, so it must not present itself as a
// source.
const Cas kCas[] = {
    {G::Ptv, {G::Ptp}},
    {G::Ptp, {G::Ptv, G::Ptm}},
    {G::Pts, {G::Ptv}},
    {G::Ptm, {}},
};

TEST(TableConversions, EachConversionReadsItsSourcesFormatAndGoesToAWritableOne) {
  for (const Cas& cas : kCas) {
    const DescripteurFormat& source = DescripteurDe(cas.source);
    EXPECT_EQ(source.genre, cas.source);
    EXPECT_EQ(source.EstSource(), !cas.cibles.empty());
    std::vector<GenreFormat> cibles;
    for (const DescripteurFormat* cible : CiblesDe(cas.source)) {
      cibles.push_back(cible->genre);
      EXPECT_TRUE(cible->EstCible());
      const Conversion* conversion = ConversionDe(cas.source, cible->genre);
      // An assertion that ends the test, because the pointer is dereferenced just below.
      ASSERT_NE(conversion, nullptr);
      EXPECT_EQ(conversion->lireUsuelle, source.lireUsuelle);
      EXPECT_EQ(conversion->lireChampParChamp, source.lireChampParChamp);
    }
    // Compares order as well as content: swapping the two .ptp rows of the table fails here.
    EXPECT_EQ(cibles, cas.cibles) << source.extension;
    // Looks up the pairs that were not listed, a kind with itself included. Of the 16 pairs, 4
    // convert and the other 12 must give null.
    for (const Cas& autre : kCas) {
      if (std::find(cibles.begin(), cibles.end(), autre.source) == cibles.end()) {
        EXPECT_EQ(ConversionDe(cas.source, autre.source), nullptr) << source.extension;
      }
    }
  }
}

// Valid lines of each source format, and its number windows at their limits.
const std::vector<std::string> kPtp = {
    "01  12  34        1001 1OO  4.2 2600123.456 1200456.789  456.780 O  8.2 borne        AB",
    "06 400  34        1003 6NN 13.7  600300.500  200600.250                 mur          M1",
    "    12   0        1005 5 O   .5 2600500.000 1200800.000",
};
const std::vector<std::string> kPtv = {
    "01  12  34        1001 1OR 22.  2600123.456 1200456.789  456.780        borne        AB",
    "    12  34        1002 5 R 62.  2600200.000 1200500.000                              ",
    "06 400   0        1003 2NR 17.    2600300.5  1200600.25     12.5        mur          M1",
};
//                                  1  4         14   19 22 25        35        45      53 69
const std::vector<std::string> kPts = {
    "138  14      1001  1 12 567412.118118203.457 452.316                borne",
    "138  15      2002  6 64 567655.481118590.715",
    "400   3      8101  6 23 569104.775117984.3301012.345                sign.",
};
// Each entry gives a field's first column, counted from 1 as in the ruler above, and texts exactly
// as wide as the field: 3, 4, 10, 10 and 8 characters. The width matters because fields touch: in
// the third line above, 117984.330 runs straight into 1012.345. The texts lie around the edges of
// what a field may hold, with zeros, leading blanks, a missing integer part and a blank field.
std::vector<test::TextesAuxLimites> NombresPtsAuxLimites() {
  const std::vector<std::string> coordonnees = {"567412.118", "067412.118", "000000.000",
                                                "999999.999", "100000.000", "  67412.11"};
  return {{1, {"  1", "  2", "040", "400", "001", " 10"}, {}},
          {4, {"   0", "   1", "0001", "2999", "  10", "0000"}, {}},
          {25, coordonnees, {}},
          {35, coordonnees, {}},
          {45, {"        ", "   0.000", "    .000", "    .001", "0452.316", "9999.999"}, {}}};
}

// Puts the altered lines first, then the same valid lines with their number fields set to the
// limit texts.
std::vector<std::string> LignesEtLimites(const std::vector<std::string>& valides,
                                         const std::vector<test::TextesAuxLimites>& champs) {
  std::vector<std::string> lignes = test::LignesEprouvees(valides, 20261219, 2000);
  const std::vector<std::string> limites = test::LignesAuxLimites(valides, champs);
  lignes.insert(lignes.end(), limites.begin(), limites.end());
  return lignes;
}

// A writer copies the numbers that the usual reading found as written; the target line and the
// log are then those it writes from their values, on every line, for every conversion.
TEST(TableConversions, NumbersCopiedFromTheSourceAreTheWrittenOnes) {
  struct CasCopie {
    GenreFormat source;
    GenreFormat cible;
    OptionsConversion options;
    std::vector<std::string> lignes;
  };
  // Each pair must be in the conversion table, since the lookup below is dereferenced at once. The
  // options serve the reading as well as the writer: for .pts only the reading can use them, as
  // its writer ignores them.
  const std::vector<CasCopie> cas = {
      {G::Ptp, G::Ptv, {}, LignesEtLimites(kPtp, test::ChampsCommunsAuxLimites())},
      {G::Ptp, G::Ptm, {}, LignesEtLimites(kPtp, test::ChampsCommunsAuxLimites())},
      {G::Ptv, G::Ptp, {3, 2}, LignesEtLimites(kPtv, test::ChampsCommunsAuxLimites())},
      {G::Pts, G::Ptv, {0, 3}, LignesEtLimites(kPts, NombresPtsAuxLimites())},
  };
  const test::DossierTemporaire dossier;
  for (const CasCopie& c : cas) {
    const Conversion& conversion = *ConversionDe(c.source, c.cible);
    int copiees = 0;
    for (const std::string& ligne : c.lignes) {
      EnregPoint lu;
      // A line that the usual reading turns down leaves no record to write in two ways.
      if (!conversion.lireUsuelle(ligne, c.options, lu)) continue;
      copiees += lu.NombresCommeEcrits;
      // The same record with only the flag cleared, so that the writer must format the numbers
      // from their values; any difference then comes from the copying.
      EnregPoint sansCopie = lu;
      sansCopie.NombresCommeEcrits = false;
      // Fresh logs for each line, under two names because they share the folder, so that a
      // difference belongs to the line shown in the failure.
      test::EtatJournalPartage journalCopie(dossier, "copie.log");
      test::EtatJournalPartage journalEcrit(dossier, "ecrit.log");
      std::string copie;
      std::string ecrit;
      LigneCible cibleCopie(copie);
      LigneCible cibleEcrite(ecrit);
      // The answers are compared too: a line refused one way must be refused the other way, with
      // the same log.
      EXPECT_EQ(conversion.ecrire(journalCopie.etat, ligne, c.options, lu, cibleCopie),
                conversion.ecrire(journalEcrit.etat, ligne, c.options, sansCopie, cibleEcrite))
          << '[' << ligne << ']';
      EXPECT_EQ(copie, ecrit) << '[' << ligne << ']';
      EXPECT_EQ(journalCopie.LignesLogUtf8(), journalEcrit.LignesLogUtf8()) << '[' << ligne << ']';
    }
    // Without this the test could pass with nothing proved: if no record had its numbers marked as
    // copied, both writings would take the same path.
    EXPECT_GT(copiees, 300) << conversion.titre;
  }
}

}  // namespace
}  // namespace morvalis
