// The source's points for the plan: their coordinates by format, their kind from the log and
// the run's topic filter, and the lines that have no place.
#include "ui/logique/PointsDuPlan.h"

#include <gtest/gtest.h>

#include <charconv>

#include "testing/EtatDeTest.h"
#include "ui/logique/SujetJournal.h"

namespace morvalis {
namespace {

// A .ptp or .ptv line of the topic with Y and X in their columns (33-43 and 45-55).
std::string LignePtp(const std::string& theme, const std::string& est, const std::string& nord) {
  std::string ligne(87, ' ');
  ligne.replace(0, theme.size(), theme);
  ligne.replace(32 + 11 - est.size(), est.size(), est);
  ligne.replace(44 + 11 - nord.size(), nord.size(), nord);
  return ligne;
}

// A DC line with Y and X in columns 25-34 and 35-44.
std::string LignePts(const std::string& est, const std::string& nord) {
  std::string ligne(73, ' ');
  ligne.replace(24 + 10 - est.size(), est.size(), est);
  ligne.replace(34 + 10 - nord.size(), nord.size(), nord);
  return ligne;
}

const std::string kEnTete =
    "Traduction\r\n18-Dec-2026, 09:30:05\r\nFichier source:\r\ns\r\nFichier cible:\r\nc\r\n";

struct Banc {
  Banc(const std::string& source, const std::string& messages) {
    test::EcrireFichier(dossier.Chemin("source"), source);
    test::EcrireFichier(dossier.Chemin("source.log"), kEnTete + messages);
    EXPECT_TRUE(journal.Charger(systeme, dossier.Chemin("source.log")));
  }
  bool Lire(GenreFormat format, bool filtreTq27) {
    return LirePointsDuPlan(systeme, dossier.Chemin("source"), format, filtreTq27, journal, points);
  }
  test::DossierTemporaire dossier;
  test::SystemeFichiersDefaillant systeme;
  JournalConversion journal;
  PointsDuPlan points;
};

std::string Metres(double valeur) {
  char texte[32];
  const auto fin = std::to_chars(texte, texte + sizeof texte, valeur, std::chars_format::fixed, 3);
  return std::string(texte, fin.ptr);
}

// "line:east,north:kind" for each point, then " / " and the unreadable lines.
std::string Decrire(const PointsDuPlan& points) {
  std::string description;
  for (const PointPlan& point : points.points) {
    if (!description.empty()) description += ' ';
    description += std::to_string(point.ligne) + ':' + Metres(point.est) + ',' +
                   Metres(point.nord) + ':' + std::to_string(static_cast<int>(point.etat));
  }
  return description + " / " + std::to_string(points.illisibles);
}

TEST(PointsDuPlan, KindsOfPoints) {
  const std::string source = LignePtp("01", "2567412.118", "118203.457") + "\r\n" +
                             LignePtp("71", "2567530.904", "118377.215") + "\r\n" +
                             LignePtp("71", "2567288.461", "118146.030") + "\r\n" +
                             LignePtp("01", "2567811.072", "") + "\r\n" +
                             LignePtp("  ", "2567702.350", "118512.668") + "\r\n\r\n";
  // Line 3 has messages, line 4 no readable X, line 6 is empty; kinds: 0 written, 1 with
  // messages, 2 left out by the topic filter.
  struct Cas {
    const char* quoi;
    bool filtreTq27;
    const char* points;
  };
  const Cas cas[] = {
      {"vers .ptv", false,
       "1:2567412.118,118203.457:0 2:2567530.904,118377.215:0 "
       "3:2567288.461,118146.030:1 5:2567702.350,118512.668:0 / 2"},
      {"vers .ptm", true,
       "1:2567412.118,118203.457:0 2:2567530.904,118377.215:2 "
       "3:2567288.461,118146.030:1 5:2567702.350,118512.668:2 / 2"},
  };
  for (const Cas& c : cas) {
    Banc banc(source, "LECTURE: ligne 3: x\r\nligne\r\nLECTURE: ligne 4: y\r\nligne\r\n");
    EXPECT_TRUE(banc.Lire(GenreFormat::Ptp, c.filtreTq27)) << c.quoi;
    EXPECT_EQ(Decrire(banc.points), c.points) << c.quoi;
  }
}

// Lone LF and lone CR end lines as in the run, so the numbers match the log's.
TEST(PointsDuPlan, DcColumnsAndLineEnds) {
  const std::string source = LignePts("567412.118", "118203.457") + "\n" +
                             LignePts("567530.904", "118377.215") + "\r" +
                             LignePts("567288.461", "118146.030");
  Banc banc(source, "LECTURE: ligne 2: x\r\nligne\r\n");
  EXPECT_TRUE(banc.Lire(GenreFormat::Pts, false));
  EXPECT_EQ(Decrire(banc.points),
            "1:567412.118,118203.457:0 2:567530.904,118377.215:1 3:567288.461,118146.030:0 / 0");
  // The same lines read as .ptp: their columns 33 to 55 hold no coordinates.
  EXPECT_TRUE(banc.Lire(GenreFormat::Ptp, false));
  EXPECT_EQ(Decrire(banc.points), " / 3");
}

TEST(PointsDuPlan, AMissingSourceIsNotRead) {
  Banc banc("", "");
  EXPECT_FALSE(LirePointsDuPlan(banc.systeme, banc.dossier.Chemin("absente"), GenreFormat::Ptv,
                                false, banc.journal, banc.points));
  EXPECT_TRUE(banc.points.points.empty());
}

// A viewer's subject: its source's points, or none where it names no source or one that is gone;
// the points of an earlier subject never stay.
TEST(PointsDuPlan, TheSubjectsSourceOrNone) {
  Banc banc(LignePtp("01", "1000.000", "2000.000") + "\r\n", "");
  const std::string source = banc.dossier.Chemin("source");
  const struct {
    std::string nomSource;
    bool lue;
  } cas[] = {{source, true}, {"", false}, {banc.dossier.Chemin("absente"), false}};
  for (const auto& c : cas) {
    banc.points = {};
    ASSERT_TRUE(LirePointsDuSujet(banc.systeme, {"", source, GenreFormat::Ptp, false}, banc.journal,
                                  banc.points));
    const SujetJournal sujet{banc.dossier.Chemin("source.log"), c.nomSource, GenreFormat::Ptp,
                             false};
    EXPECT_EQ(LirePointsDuSujet(banc.systeme, sujet, banc.journal, banc.points), c.lue)
        << c.nomSource;
    EXPECT_EQ(banc.points.points.size(), c.lue ? 1u : 0u) << c.nomSource;
  }
}

}  // namespace
}  // namespace morvalis
