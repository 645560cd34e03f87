#include "ui/FinFenetre.h"

#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace morvalis {

void QuitterProcessus(int statut) {
  std::fflush(nullptr);
  std::_Exit(statut);
}

void FinFenetre::Terminer(int statut) {
  for (QWidget* fenetre : QApplication::topLevelWidgets()) fenetre->hide();
  sortie_(statut);
  // The exit function does not come back; the compiler cannot see that through the pointer.
  std::abort();
}

}  // namespace morvalis
