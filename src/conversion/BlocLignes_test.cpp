// Runs cut into blocks, converted by threads or by the run itself, write the same target, log and
// statistics as a run whose blocks take no line, so that the run converts each line in turn with
// the one point it carries: over sources whose lines are clean, refused, left out, cut short or
// ended by CR LF, LF or CR, for each conversion.
#include "conversion/BlocLignes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "conversion/TableConversions.h"
#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

using T = TypePoints;

struct CasConversion {
  const char* source;  // extension of the example source and of the run's source
  const char* cible;
  const Conversion& conversion;
  OptionsConversion options;
};

const CasConversion kConversions[] = {
    {".ptp", ".ptv", *ConversionDe(T::Ptp, T::Ptv), {}},
    {".ptp", ".ptm", *ConversionDe(T::Ptp, T::Ptm), {}},
    {".ptv", ".ptp", *ConversionDe(T::Ptv, T::Ptp), {3, 2}},
    {".pts", ".ptv", *ConversionDe(T::Pts, T::Ptv), {0, 3}},
};

// The example's lines, each kept, damaged at one column, cut short, with an altitude that cannot
// be read or without its altimetric pair, in a random order, with random line ends: a source
// where lines of the usual shape follow refused ones and the reverse, and where a refused line
// reads its altimetric pair against the altitude that an earlier line left in the point.
std::string SourceMelee(const std::string& exemple, std::uint32_t graine) {
  std::mt19937 hasard(graine);
  const std::vector<std::string> lignes = test::Lignes(exemple);
  const std::string remplacants = " 0123456789.-xON";
  const char* const fins[] = {"\r\n", "\n", "\r"};
  std::string source;
  for (int i = 0; i < 600; ++i) {
    std::string ligne = lignes[hasard() % lignes.size()];
    constexpr std::size_t kAltitude = 56;    // from column 57
    constexpr std::size_t kAltimetrie = 64;  // columns 65 to 72
    switch (hasard() % 6) {
      case 0: ligne[hasard() % ligne.size()] = remplacants[hasard() % remplacants.size()]; break;
      case 1: ligne.resize(hasard() % (ligne.size() + 1)); break;
      case 2:
        if (ligne.size() > kAltitude + 8) ligne[kAltitude + hasard() % 8] = 'x';
        break;
      case 3:
        if (ligne.size() > kAltimetrie + 8) ligne.replace(kAltimetrie, 8, 8, ' ');
        break;
      default: break;
    }
    source += ligne + fins[hasard() % 3];
  }
  return source;
}

test::FichiersDeConversion ConvertirEnBlocs(const CasConversion& cas, const Conversion& conversion,
                                            const std::string& source, Parallelisme parallelisme) {
  return test::ExecuterSurSource(source, cas.source, cas.cible, [&](EtatGlobal& etat) {
    etat.Blocs = parallelisme;
    return ExecuterConversion(etat, conversion, cas.options);
  });
}

// The same conversion, but its blocks take no line.
Conversion LigneALigne(const Conversion& conversion) {
  Conversion ligneALigne = conversion;
  ligneALigne.lireUsuelle = [](std::string_view, const OptionsConversion&, EnregPoint&) {
    return false;
  };
  return ligneALigne;
}

TEST(BlocLignes, RunsInBlocksWriteWhatTheRunWritesLineByLine) {
  const Parallelisme kDecoupages[] = {
      {0, std::size_t(1) << 40, std::size_t(1) << 40},
      {0, 1, 1 << 20},
      {0, 3, 1 << 20},
      {2, 1, 1 << 20},
      {3, 2, 1 << 20},
      {4, 7, 1 << 20},
      {2, 64, 100},
      {3, 512, 48 * 1024},
  };
  for (const CasConversion& cas : kConversions) {
    const std::string exemple =
        test::LireFichier(std::string(MORVALIS_EXAMPLES_DIR) + "/lot-12" + cas.source);
    for (std::uint32_t graine = 1; graine <= 3; ++graine) {
      const std::string source = SourceMelee(exemple, graine);
      const test::FichiersDeConversion attendus =
          ConvertirEnBlocs(cas, LigneALigne(cas.conversion), source, {2, 16, 1 << 20});
      ASSERT_FALSE(attendus.arret);
      ASSERT_GT(attendus.journal.size(), 20u) << "the source must hold refused lines";
      for (const Parallelisme& decoupage : kDecoupages) {
        const test::FichiersDeConversion obtenus =
            ConvertirEnBlocs(cas, cas.conversion, source, decoupage);
        const std::string contexte = std::string(cas.source) + " en " + cas.cible + ", graine " +
                                     std::to_string(graine) + ", " +
                                     std::to_string(decoupage.ouvriers) + " fils, blocs de " +
                                     std::to_string(decoupage.lignesParBloc) + " lignes";
        EXPECT_EQ(obtenus.cible, attendus.cible) << contexte;
        EXPECT_EQ(test::Messages(obtenus.journal), test::Messages(attendus.journal)) << contexte;
        EXPECT_EQ(obtenus.bilan, attendus.bilan) << contexte;
        EXPECT_FALSE(obtenus.arret) << contexte;
      }
    }
  }
}

}  // namespace
}  // namespace morvalis
