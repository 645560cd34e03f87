// The log read back: header, one entry per source line with messages, its copy of the source
// line, the statistics after the last entry.
#include "ui/logique/JournalConversion.h"

#include <QTest>

#include "ui/FenetreDeTest.h"

namespace morvalis {
namespace {

using test::Q;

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
  QCOMPARE(journal.Entrees().size(), attendues.size());
  for (std::size_t i = 0; i < attendues.size(); ++i) {
    const EntreeJournal& vue = journal.Entrees()[i];
    const EntreeAttendue& attendue = attendues[i];
    QCOMPARE(vue.numeroLigne, attendue.numero);
    QCOMPARE(vue.premierMessage, attendue.premier);
    QCOMPARE(vue.nombreMessages, attendue.messages);
    QCOMPARE(vue.ligneSource, attendue.copie);
    QCOMPARE(vue.lecture, attendue.lecture);
    QCOMPARE(vue.ecriture, attendue.ecriture);
  }
}

class EssaiJournalConversion : public QObject {
  Q_OBJECT

 private slots:
  void messageLinesAndOthers_data() {
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<bool>("message");
    QTest::addColumn<bool>("lecture");
    QTest::addColumn<qlonglong>("numero");
    QTest::addColumn<QString>("texte");
    QTest::newRow("lecture") << "LECTURE: ligne 12: La nature" << true << true << 12LL
                             << "La nature";
    QTest::newRow("écriture") << "ECRITURE: ligne 7: X" << true << false << 7LL << "X";
    QTest::newRow("message vide") << "ECRITURE: ligne 7: " << true << false << 7LL << "";
    QTest::newRow("zéros de tête") << "LECTURE: ligne 007: a" << true << true << 7LL << "a";
    QTest::newRow("sans numéro") << "LECTURE: ligne : a" << false << false << 0LL << "";
    QTest::newRow("sans deux-points") << "LECTURE: ligne 12 a" << false << false << 0LL << "";
    QTest::newRow("minuscules") << "lecture: ligne 1: a" << false << false << 0LL << "";
    QTest::newRow("sans ligne") << "LECTURE: 12: a" << false << false << 0LL << "";
    QTest::newRow("signe") << "LECTURE: ligne -1: a" << false << false << 0LL << "";
    QTest::newRow("coupée") << "LECTURE: ligne 12" << false << false << 0LL << "";
    QTest::newRow("statistique") << "36 ligne(s) lues dans le fichier source" << false << false
                                 << 0LL << "";
  }

  void messageLinesAndOthers() {
    QFETCH(QString, ligne);
    QFETCH(bool, message);
    QFETCH(bool, lecture);
    QFETCH(qlonglong, numero);
    QFETCH(QString, texte);
    const std::string octets = ligne.toStdString();
    MessageLu lu{};
    QCOMPARE(LireMessageJournal(octets, lu), message);
    if (!message) return;
    QCOMPARE(lu.lecture, lecture);
    QCOMPARE(static_cast<qlonglong>(lu.numeroLigne), numero);
    QCOMPARE(Q(octets.substr(lu.debutMessage)), texte);
  }

  void entriesOfACompleteLog() {
    test::DossierTemporaire dossier;
    test::SystemeFichiersDefaillant systeme;
    test::EcrireFichier(dossier.Chemin("lot.ptp.log"), kJournal);
    JournalConversion journal;
    QVERIFY(journal.Charger(systeme, dossier.Chemin("lot.ptp.log")));
    QCOMPARE(journal.NombreLignes(), std::size_t{17});
    QCOMPARE(Q(std::string(journal.Ligne(3))), QStringLiteral("lot.ptp"));
    // The source line that looks like a message is the copy of line 5, not an entry of line 9.
    VerifierEntrees(
        journal,
        {{3, 6, 2, 8, true, false}, {5, 9, 1, 10, false, true}, {12, 11, 1, 12, true, false}});
    QVERIFY(journal.Message(6) == "Le num\xE9ro de commune: '0401' n'est pas valide");
    QVERIFY(journal.EstLecture(6));
    QVERIFY(!journal.EstLecture(9));
    QCOMPARE(journal.Ligne(12).size(), std::size_t{0});
    QCOMPARE(journal.LignesFinales(), std::vector<std::uint32_t>({13, 14, 15, 16}));
    QCOMPARE(journal.EntreeDeLigne(5), 1);
    QCOMPARE(journal.EntreeDeLigne(9), -1);
    QCOMPARE(journal.EntreeDeLigne(13), -1);
  }

  // A run stopped in the middle leaves messages without their copy and no statistics; a log
  // cut inside its header has no entry at all.
  void entriesOfCutLogs() {
    test::DossierTemporaire dossier;
    test::SystemeFichiersDefaillant systeme;
    const std::string coupe = kJournal.substr(0, kJournal.find("060401"));
    test::EcrireFichier(dossier.Chemin("coupe.log"), coupe);
    JournalConversion journal;
    QVERIFY(journal.Charger(systeme, dossier.Chemin("coupe.log")));
    VerifierEntrees(journal, {{3, 6, 2, -1, true, false}});
    QVERIFY(journal.LignesFinales().empty());

    test::EcrireFichier(dossier.Chemin("entete.log"), "Traduction\r\nLECTURE: ligne 1: a\r\n");
    QVERIFY(journal.Charger(systeme, dossier.Chemin("entete.log")));
    QCOMPARE(journal.NombreLignes(), std::size_t{2});
    QVERIFY(journal.Entrees().empty());
    QVERIFY(journal.LignesFinales().empty());
  }

  // A missing log, or one whose reading fails on the way, is not read, not even in part.
  void aLogThatCannotBeReadIsNotRead() {
    test::DossierTemporaire dossier;
    test::SystemeFichiersDefaillant systeme;
    JournalConversion journal;
    QVERIFY(!journal.Charger(systeme, dossier.Chemin("absent.log")));
    QCOMPARE(journal.NombreLignes(), std::size_t{0});
    QVERIFY(journal.Entrees().empty());

    test::EcrireFichier(dossier.Chemin("lot.ptp.log"), kJournal);
    QVERIFY(journal.Charger(systeme, dossier.Chemin("lot.ptp.log")));
    systeme.FaireEchouer(SystemeFichiers::Operation::Lire,
                         systeme.Appels(SystemeFichiers::Operation::Lire) + 1);
    QVERIFY(!journal.Charger(systeme, dossier.Chemin("lot.ptp.log")));
    QVERIFY(systeme.AEchoue());
    QCOMPARE(journal.NombreLignes(), std::size_t{0});
    QVERIFY(journal.Entrees().empty());
  }
};

}  // namespace
}  // namespace morvalis

QTEST_MAIN(morvalis::EssaiJournalConversion)
#include "JournalConversion_test.moc"
