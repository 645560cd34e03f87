/*
 * Sizes and places windows when they are shown, through event filters that the window owns as
 * child objects. PreparerCadreDialogue sets up both filters: the one for the size acts at each
 * showing, the one for the position works once and then removes itself.
 */
#include "ui/CadreDialogue.h"

#include <QEvent>
#include <QScreen>
#include <optional>

#include "ui/logique/PlacementFenetre.h"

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
      // Takes the larger of the two in each direction: 400 by 300 with a hint of 420 by 250 gives
      // 420 by 300.
      dialogue->setFixedSize(taille_.expandedTo(dialogue->minimumSizeHint()));
    }
    // False lets the event go on to the dialog itself.
    return false;
  }

 private:
  QSize taille_;
};

Rectangle RectangleDe(const QRect& rectangle) {
  return {rectangle.x(), rectangle.y(), rectangle.width(), rectangle.height()};
}

class Placement final : public QObject {
 public:
  Placement(QWidget& fenetre, QSize minimale) : QObject(&fenetre), minimale_(minimale) {
    fenetre.installEventFilter(this);
  }

  bool eventFilter(QObject* objet, QEvent* evenement) override {
    if (evenement->type() != QEvent::Show) return false;
    auto* fenetre = static_cast<QWidget*>(objet);
    // The parent may be a widget inside a window; window() climbs to the top-level one, whose
    // frame and screen count.
    const QWidget* parent = fenetre->parentWidget() != nullptr ? fenetre->parentWidget()->window()
                                                               : nullptr;
    const QScreen* ecran = parent != nullptr ? parent->screen() : fenetre->screen();
    // The filter stays in place here, so the next showing tries again.
    if (ecran == nullptr) return false;
    const Rectangle place = PlacerFenetre(
        {fenetre->width(), fenetre->height()}, {minimale_.width(), minimale_.height()},
        RectangleDe(ecran->availableGeometry()),
        parent != nullptr && parent->isVisible()
            ? std::optional<Rectangle>(RectangleDe(parent->frameGeometry()))
            : std::nullopt);
    fenetre->resize(place.largeur, place.hauteur);
    fenetre->move(place.x, place.y);
    // Placed once: later showings keep where the user put it.
    fenetre->removeEventFilter(this);
    // Not a plain delete: this object's own method is still running.
    deleteLater();
    return false;
  }

 private:
  QSize minimale_;
};

}  // namespace

// Nobody keeps the pointer: a window that is never shown deletes the filter with its other
// children.
void PlacerALaMontre(QWidget& fenetre, QSize minimale) { new Placement(fenetre, minimale); }

void PreparerCadreDialogue(QWidget& dialogue, const QString& titre, QSize taille) {
  // CustomizeWindowHint drops the default title bar, so only the parts listed here appear.
  dialogue.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
  dialogue.setWindowTitle(titre);
  dialogue.setFixedSize(taille);
  new AjustementCadre(dialogue, taille);
  PlacerALaMontre(dialogue, {});
}

// Leaves one font height on each side: a text 60 wide in a font 16 high gives 92. Call it once the
// text and font are set, since the width does not follow them.
void ElargirBouton(QPushButton& bouton) {
  const QFontMetrics mesures = bouton.fontMetrics();
  bouton.setMinimumWidth(mesures.horizontalAdvance(bouton.text()) + 2 * mesures.height());
}

}  // namespace morvalis
