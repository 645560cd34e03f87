// The end of window mode: every window disappears before the process ends with its status.
#include "ui/FinFenetre.h"

#include <QDialog>
#include <QTest>

#include "ui/FenetreDeTest.h"

namespace morvalis {
namespace {

struct SortieDemandee {
  int statut;
};

// Stands in for the process exit: the throw leaves Terminer before its std::abort, so the test can
// go on and look at the windows.
[[noreturn]] void SortirParException(int statut) { throw SortieDemandee{statut}; }

class EssaiFinFenetre : public QObject {
  Q_OBJECT

 private slots:
  void everyWindowHiddenThenTheStatusHandedOn() {
    QWidget principale;
    principale.setObjectName(QStringLiteral("principale"));
    // Declared after its parent, so destroyed first; the other order would have the parent delete
    // an object on the stack.
    QDialog dialogue(&principale);
    dialogue.setObjectName(QStringLiteral("dialogue"));
    principale.show();
    dialogue.show();
    // The names come sorted, whatever the order of showing.
    QCOMPARE(test::FenetresVisibles(), QStringList({"dialogue", "principale"}));
    FinFenetre fin(&SortirParException);
    int statut = -1;
    try {
      fin.Terminer(1);
    } catch (const SortieDemandee& sortie) {
      statut = sortie.statut;
    }
    QCOMPARE(statut, 1);
    QCOMPARE(test::FenetresVisibles(), QStringList());
  }
};

}  // namespace
}  // namespace morvalis

QTEST_MAIN(morvalis::EssaiFinFenetre)
#include "FinFenetre_test.moc"
