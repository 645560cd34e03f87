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

using T = GenreFormat;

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

// The lines of a file as the line reader reads them, and as blocks of `octets` hold them.
std::vector<std::string> LignesLues(const std::string& nom) {
  test::SystemeFichiersDefaillant systeme;
  FluxLecture flux;
  EXPECT_TRUE(flux.OpenTextFile(systeme, nom));
  std::vector<std::string> lignes;
  while (!flux.AtEndOfStream()) lignes.emplace_back(flux.ReadLine());
  return lignes;
}

std::vector<std::string> LignesDesBlocs(const std::string& nom, std::size_t octets) {
  test::SystemeFichiersDefaillant systeme;
  FluxLecture flux;
  EXPECT_TRUE(flux.OpenTextFile(systeme, nom));
  TablesValeurs tables;
  std::vector<std::string> lignes;
  BlocLignes bloc;
  while (flux.LireLignes(bloc.Recommencer(), octets)) {
    bloc.Convertir(LigneALigne(*ConversionDe(T::Ptp, T::Ptv)), {}, tables);
    for (std::size_t i = 0; i < bloc.NombreLignes(); ++i) lignes.emplace_back(bloc.Ligne(i));
  }
  return lignes;
}

// Lines of every length up to 120 bytes, ended by CR LF, LF, CR or two of them, `taille` bytes.
std::string Melange(std::size_t taille) {
  std::mt19937 hasard(7);
  const char* const fins[] = {"\r\n", "\n", "\r", "\r\r", "\n\r"};
  std::string texte;
  while (texte.size() < taille) texte += std::string(hasard() % 120, 'p') + fins[hasard() % 5];
  return texte;
}

TEST(BlocLignes, HoldTheLinesTheLineReaderReads) {
  const std::size_t kBloc = 48 * 1024;
  // Blocks from one byte (a CR LF is often cut between its CR and its LF) to larger than the
  // longest line; a line almost as long as the longest, read on past many blocks.
  const struct {
    std::string texte;
    std::vector<std::size_t> octets;
  } cas[] = {
      {Melange(20000), {1, 100, kBloc}},
      {Melange(3 << 20), {kBloc, 4 << 20}},
      {std::string((1 << 20) - 1, 'a') + "\r\nb\r\n\rc", {100, kBloc, 4 << 20}},
      {"\r\n\n\r", {1, 100}},
      {"", {1, kBloc}},
  };
  test::DossierTemporaire dossier;
  for (const auto& c : cas) {
    const std::string nom = dossier.Chemin("source.ptp");
    test::EcrireFichier(nom, c.texte);
    const std::vector<std::string> attendues = LignesLues(nom);
    for (const std::size_t octets : c.octets)
      EXPECT_EQ(LignesDesBlocs(nom, octets), attendues) << octets << " octets";
  }
}

TEST(BlocLignes, RunsInBlocksWriteWhatTheRunWritesLineByLine) {
  // In bytes: one line a block, a few, and all of them.
  const Parallelisme kDecoupages[] = {{0, 1}, {0, 200}, {0, std::size_t(1) << 40},
                                      {2, 1}, {3, 150}, {4, 2000}};
  for (const CasConversion& cas : kConversions) {
    const std::string exemple =
        test::LireFichier(std::string(MORVALIS_EXAMPLES_DIR) + "/lot-12" + cas.source);
    for (std::uint32_t graine = 1; graine <= 3; ++graine) {
      const std::string source = SourceMelee(exemple, graine);
      const test::FichiersDeConversion attendus =
          ConvertirEnBlocs(cas, LigneALigne(cas.conversion), source, {2, 1000});
      ASSERT_FALSE(attendus.arret);
      ASSERT_GT(attendus.journal.size(), 20u) << "the source must hold refused lines";
      for (const Parallelisme& decoupage : kDecoupages) {
        const test::FichiersDeConversion obtenus =
            ConvertirEnBlocs(cas, cas.conversion, source, decoupage);
        const std::string contexte = std::string(cas.source) + " en " + cas.cible + ", graine " +
                                     std::to_string(graine) + ", " +
                                     std::to_string(decoupage.ouvriers) + " fils, blocs de " +
                                     std::to_string(decoupage.octetsParBloc) + " octets";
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
