// The log read back: header, one entry per source line with messages, its copy of the source
// line, the statistics after the last entry.
#include "ui/logique/JournalConversion.h"

#include <gtest/gtest.h>

#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

// A log as the conversion writes it, Windows-1252 and CR LF, with the cases that a reader gets
// wrong: two messages for a line, a source line that looks like a message, an empty source line,
// a remark-only line and an accented message.
const std::string kJournal =
    "Traduction de fichier de point de Prec/Fiab en Valeur\r\n"
    "18-Dec-2026, 09:30:05\r\n"
    "Fichier source:\r\n"
    "lot.ptp\r\n"
    "Fichier cible:\r\n"
    "lot.ptv\r\n"
    "LECTURE: ligne 3: Le num\xE9ro de commune: '0401' n'est pas valide\r\n"
    "LECTURE: ligne 3: La nature: '7' n'est pas valide\r\n"
    "060401  15        2010 7 O\r\n"
    "ECRITURE: ligne 5: La ligne a cependant \xE9t\xE9 transf\xE9r\xE9"
    "e\r\n"
    "LECTURE: ligne 9: une ligne source qui a l'air d'un message\r\n"
    "LECTURE: ligne 12: La coordonn\xE9"
    "e Y: '' n'est pas valide\r\n"
    "\r\n"
    "13 ligne(s) lues dans le fichier source\r\n"
    "0 ligne(s) ignor\xE9"
    "e(s) lors de la conversion\r\n"
    "3 erreur(s) constat\xE9"
    "e(s) lors de la lecture du fichier source\r\n"
    "1 erreur(s) constat\xE9"
    "e(s) lors de l'\xE9"
    "criture dans le fichier cible\r\n";

struct EntreeAttendue {
  std::int64_t numero;
  std::uint32_t premier;
  std::uint32_t messages;
  std::int64_t copie;
  bool lecture;
  bool ecriture;
};

void VerifierEntrees(const JournalConversion& journal,
                     const std::vector<EntreeAttendue>& attendues) {
  ASSERT_EQ(journal.Entrees().size(), attendues.size());
  for (std::size_t i = 0; i < attendues.size(); ++i) {
    const EntreeJournal& vue = journal.Entrees()[i];
    const EntreeAttendue& attendue = attendues[i];
    EXPECT_EQ(vue.numeroLigne, attendue.numero) << i;
    EXPECT_EQ(vue.premierMessage, attendue.premier) << i;
    EXPECT_EQ(vue.nombreMessages, attendue.messages) << i;
    EXPECT_EQ(vue.ligneSource, attendue.copie) << i;
    EXPECT_EQ(vue.lecture, attendue.lecture) << i;
    EXPECT_EQ(vue.ecriture, attendue.ecriture) << i;
  }
}

TEST(JournalConversion, MessageLinesAndOthers) {
  struct Cas {
    const char* quoi;
    std::string ligne;
    bool message;
    bool lecture;
    std::int64_t numero;
    std::string texte;
  };
  const Cas cas[] = {
      {"lecture", "LECTURE: ligne 12: La nature", true, true, 12, "La nature"},
      {"écriture", "ECRITURE: ligne 7: X", true, false, 7, "X"},
      {"message vide", "ECRITURE: ligne 7: ", true, false, 7, ""},
      {"zéros de tête", "LECTURE: ligne 007: a", true, true, 7, "a"},
      {"sans numéro", "LECTURE: ligne : a", false, false, 0, ""},
      {"sans deux-points", "LECTURE: ligne 12 a", false, false, 0, ""},
      {"minuscules", "lecture: ligne 1: a", false, false, 0, ""},
      {"sans ligne", "LECTURE: 12: a", false, false, 0, ""},
      {"signe", "LECTURE: ligne -1: a", false, false, 0, ""},
      {"coupée", "LECTURE: ligne 12", false, false, 0, ""},
      {"statistique", "36 ligne(s) lues dans le fichier source", false, false, 0, ""},
  };
  for (const Cas& c : cas) {
    MessageLu lu{};
    EXPECT_EQ(LireMessageJournal(c.ligne, lu), c.message) << c.quoi;
    if (!c.message) continue;
    EXPECT_EQ(lu.lecture, c.lecture) << c.quoi;
    EXPECT_EQ(lu.numeroLigne, c.numero) << c.quoi;
    EXPECT_EQ(c.ligne.substr(lu.debutMessage), c.texte) << c.quoi;
  }
}

TEST(JournalConversion, EntriesOfACompleteLog) {
  test::DossierTemporaire dossier;
  test::SystemeFichiersDefaillant systeme;
  test::EcrireFichier(dossier.Chemin("lot.ptp.log"), kJournal);
  JournalConversion journal;
  ASSERT_TRUE(journal.Charger(systeme, dossier.Chemin("lot.ptp.log")));
  EXPECT_EQ(journal.NombreLignes(), 17u);
  EXPECT_EQ(journal.Ligne(3), "lot.ptp");
  // The source line that looks like a message is the copy of line 5, not an entry of line 9.
  VerifierEntrees(
      journal,
      {{3, 6, 2, 8, true, false}, {5, 9, 1, 10, false, true}, {12, 11, 1, 12, true, false}});
  EXPECT_EQ(journal.Message(6), "Le num\xE9ro de commune: '0401' n'est pas valide");
  EXPECT_TRUE(journal.EstLecture(6));
  EXPECT_FALSE(journal.EstLecture(9));
  EXPECT_EQ(journal.Ligne(12).size(), 0u);
  EXPECT_EQ(journal.LignesFinales(), std::vector<std::uint32_t>({13, 14, 15, 16}));
  EXPECT_EQ(journal.EntreeDeLigne(5), 1);
  EXPECT_EQ(journal.EntreeDeLigne(9), -1);
  EXPECT_EQ(journal.EntreeDeLigne(13), -1);
}

// A run stopped in the middle leaves messages without their copy and no statistics; a log cut
// inside its header has no entry at all.
TEST(JournalConversion, EntriesOfCutLogs) {
  test::DossierTemporaire dossier;
  test::SystemeFichiersDefaillant systeme;
  const std::string coupe = kJournal.substr(0, kJournal.find("060401"));
  test::EcrireFichier(dossier.Chemin("coupe.log"), coupe);
  JournalConversion journal;
  ASSERT_TRUE(journal.Charger(systeme, dossier.Chemin("coupe.log")));
  VerifierEntrees(journal, {{3, 6, 2, -1, true, false}});
  EXPECT_TRUE(journal.LignesFinales().empty());

  test::EcrireFichier(dossier.Chemin("entete.log"), "Traduction\r\nLECTURE: ligne 1: a\r\n");
  ASSERT_TRUE(journal.Charger(systeme, dossier.Chemin("entete.log")));
  EXPECT_EQ(journal.NombreLignes(), 2u);
  EXPECT_TRUE(journal.Entrees().empty());
  EXPECT_TRUE(journal.LignesFinales().empty());
}

// A missing log, or one whose reading fails on the way, is not read, not even in part.
TEST(JournalConversion, ALogThatCannotBeReadIsNotRead) {
  test::DossierTemporaire dossier;
  test::SystemeFichiersDefaillant systeme;
  JournalConversion journal;
  EXPECT_FALSE(journal.Charger(systeme, dossier.Chemin("absent.log")));
  EXPECT_EQ(journal.NombreLignes(), 0u);
  EXPECT_TRUE(journal.Entrees().empty());

  test::EcrireFichier(dossier.Chemin("lot.ptp.log"), kJournal);
  ASSERT_TRUE(journal.Charger(systeme, dossier.Chemin("lot.ptp.log")));
  systeme.FaireEchouer(SystemeFichiers::Operation::Lire,
                       systeme.Appels(SystemeFichiers::Operation::Lire) + 1);
  EXPECT_FALSE(journal.Charger(systeme, dossier.Chemin("lot.ptp.log")));
  EXPECT_TRUE(systeme.AEchoue());
  EXPECT_EQ(journal.NombreLignes(), 0u);
  EXPECT_TRUE(journal.Entrees().empty());
}

}  // namespace
}  // namespace morvalis
