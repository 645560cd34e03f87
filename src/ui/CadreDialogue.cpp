#include "ui/CadreDialogue.h"

#include <QEvent>

namespace morvalis {

namespace {

class AjustementCadre final : public QObject {
 public:
  AjustementCadre(QWidget& dialogue, QSize taille) : QObject(&dialogue), taille_(taille) {
    dialogue.installEventFilter(this);
  }

  bool eventFilter(QObject* objet, QEvent* evenement) override {
    if (evenement->type() == QEvent::Show) {
      auto* dialogue = static_cast<QWidget*>(objet);
      dialogue->setFixedSize(taille_.expandedTo(dialogue->minimumSizeHint()));
    }
    return false;
  }

 private:
  QSize taille_;
};

}  // namespace

void PreparerCadreDialogue(QWidget& dialogue, const QString& titre, QSize taille) {
  dialogue.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
  dialogue.setWindowTitle(titre);
  dialogue.setFixedSize(taille);
  new AjustementCadre(dialogue, taille);
}

void ElargirBouton(QPushButton& bouton) {
  const QFontMetrics mesures = bouton.fontMetrics();
  bouton.setMinimumWidth(mesures.horizontalAdvance(bouton.text()) + 2 * mesures.height());
}

}  // namespace morvalis
