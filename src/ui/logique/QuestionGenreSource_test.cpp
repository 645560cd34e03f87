/*
 * Checks when the question about a source's kind is asked, over names that do or do not contradict
 * the filter, then its exact wording and captions.
 */
#include "ui/logique/QuestionGenreSource.h"

#include <gtest/gtest.h>


namespace morvalis {
namespace {

TEST(QuestionGenreSource, AskedOnlyWhenTheNameAnnouncesAnotherSourceKindThanTheFilter) {
  struct Cas {
    const char* nom;
    GenreFormat filtre;
    std::optional<GenreFormat> annonce;
  };
  // An empty third column means that no question is expected. The extension counts whatever its
  // case, and only the last one does: lot.ptp.log is not taken for a .ptp.
  const Cas cas[] = {
      {"lot.ptp", GenreFormat::Ptv, GenreFormat::Ptp},
      {"lot.PTS", GenreFormat::Ptp, GenreFormat::Pts},
      {"a.b/lot.Ptv", GenreFormat::Pts, GenreFormat::Ptv},
      {"lot.ptp", GenreFormat::Ptp, std::nullopt},
      {"lot.PTP", GenreFormat::Ptp, std::nullopt},
      {"lot.ptm", GenreFormat::Ptv, std::nullopt},  // never a source
      {"lot.txt", GenreFormat::Ptv, std::nullopt},
      {"lot.ptp.log", GenreFormat::Ptv, std::nullopt},
      {"lot", GenreFormat::Ptv, std::nullopt},
      {"dossier.ptp/lot", GenreFormat::Ptv, std::nullopt},  // the last component alone
      {".ptp", GenreFormat::Ptv, std::nullopt},             // a hidden name without extension
  };
  for (const Cas& c : cas) {
    const auto question = QuestionGenre(c.nom, c.filtre);
    ASSERT_EQ(question.has_value(), c.annonce.has_value()) << c.nom;
    // Rows without a question end here, as there are no answers to look at.
    if (!question) continue;
    // The order matters to whoever shows the buttons: the name's kind first, the filter's second.
    EXPECT_EQ(question->reponses[0].genre, *c.annonce) << c.nom;
    EXPECT_EQ(question->reponses[1].genre, c.filtre) << c.nom;
  }
}

TEST(QuestionGenreSource, SaysWhatTheNameAndTheFilterEachAnnounce) {
  // The name holds a folder and a UTF-8 é: the sentence must drop the first and keep the second
  // intact.
  const auto question = QuestionGenre("d/relev\xC3\xA9.ptp", GenreFormat::Ptv);
  ASSERT_TRUE(question.has_value());
  EXPECT_EQ((question->texte),
            "Le nom de relevé.ptp se termine par .ptp, l'extension des points avec précisions, "
            "mais le filtre choisi ouvre des points avec valeur (.ptv). Quel format le fichier "
            "contient-il ?");
  EXPECT_EQ((question->reponses[0].libelle), "Points avec précisions (.ptp)");
  EXPECT_EQ((question->reponses[1].libelle), "Points avec valeur (.ptv)");
}

}  // namespace
}  // namespace morvalis
