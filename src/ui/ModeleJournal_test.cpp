// The viewer's rows as a Qt table: the headings, the cells in the window's text, the line
// number under its role, and a search typed in the window's text.
#include "ui/ModeleJournal.h"

#include <QTest>

#include "testing/EchantillonsVisionneuse.h"
#include "ui/FenetreDeTest.h"

namespace morvalis {
namespace {

using test::kJournalVisionneuse;

struct Banc {
  Banc() {
    test::EcrireFichier(dossier.Chemin("lot.ptp.log"), kJournalVisionneuse);
    // A failed load leaves no entry, so the row comparisons below would show it.
    [[maybe_unused]] const bool lu = journal.Charger(systeme, dossier.Chemin("lot.ptp.log"));
    modele.Montrer(&journal);
  }
  QStringList Lignes() const {
    QStringList lignes;
    // Read through the display role, as a view does, so the list follows the filter and the order
    // of the table.
    for (int rang = 0; rang < modele.rowCount(); ++rang)
      lignes << modele.data(modele.index(rang, kColonneLigne), Qt::DisplayRole).toString();
    return lignes;
  }
  // The order counts: members are destroyed from the last up, so the model goes before the log it
  // points to.
  test::DossierTemporaire dossier;
  test::SystemeFichiersDefaillant systeme;
  JournalConversion journal;
  ModeleJournal modele;
};

class EssaiModeleJournal : public QObject {
  Q_OBJECT

 private slots:
  void oneRowPerLineWithMessages() {
    Banc banc;
    QCOMPARE(banc.modele.columnCount(), 3);
    QCOMPARE(banc.modele.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("Ligne"));
    QCOMPARE(banc.modele.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("Ligne source"));
    // The numbers of the source lines, not of the rows: only lines with messages have a row.
    QCOMPARE(banc.Lignes(), QStringList({"3", "5", "8"}));
    const auto cellule = [&](int rang, int colonne, int role = Qt::DisplayRole) {
      return banc.modele.data(banc.modele.index(rang, colonne), role).toString();
    };
    QCOMPARE(cellule(0, kColonneMessages),
             QStringLiteral("LECTURE: Le numéro de commune: '0401' n'est pas valide  |  "
                            "LECTURE: La nature: '7' n'est pas valide"));
    // The tooltip holds the same messages as the cell, one per line instead of joined by a bar.
    QCOMPARE(cellule(0, kColonneMessages, Qt::ToolTipRole),
             QStringLiteral("LECTURE: Le numéro de commune: '0401' n'est pas valide\n"
                            "LECTURE: La nature: '7' n'est pas valide"));
    QCOMPARE(cellule(0, kColonneSource), QStringLiteral("060401  15        2010 7 O"));
    QCOMPARE(cellule(1, kColonneMessages),
             QStringLiteral("ECRITURE: Problème lors de l'écriture du thème"));
    QCOMPARE(
        banc.modele.data(banc.modele.index(2, 0), ModeleJournal::kRoleNumeroLigne).toLongLong(), 8);
  }

  // What is typed is searched for in the log's own bytes; the table follows each filter.
  void filters_data() {
    QTest::addColumn<bool>("lecture");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("lignes");
    QTest::newRow("lettres accentuées, autre casse") << true << "PROBLÈME" << QStringList{"5"};
    QTest::newRow("écriture seule") << false << "" << QStringList{"5", "8"};
    QTest::newRow("texte et genre") << false << "nature" << QStringList{};
  }

  void filters() {
    QFETCH(bool, lecture);
    QFETCH(QString, texte);
    QFETCH(QStringList, lignes);
    Banc banc;
    // Writing messages stay on in each case; the data varies the reading ones and the text.
    banc.modele.Filtrer(lecture, true, texte);
    QCOMPARE(banc.Lignes(), lignes);
  }
};

}  // namespace
}  // namespace morvalis

QTEST_MAIN(morvalis::EssaiModeleJournal)
#include "ModeleJournal_test.moc"
