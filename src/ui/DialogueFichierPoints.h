// Qt's file dialog over the filters of a point file dialog, with the checks that a save of point
// files needs before it closes.
#pragma once

#include <QFileDialog>
#include <vector>

#include "ui/logique/FiltresPoints.h"

namespace morvalis {

// In save mode the dialog stays open on what the name check refuses, saying why, and asks what
// it asks about. Open mode is Qt's own.
class DialogueFichierPoints final : public QFileDialog {
  Q_OBJECT

 public:
  // One name filter per pair, in their order.
  DialogueFichierPoints(QWidget* parent, const QString& titre, const QString& dossier,
                        std::vector<PaireFiltre> paires);

  // The pair of one of the dialog's name filters; null for any other text.
  const PaireFiltre* Paire(const QString& filtreQt) const;

  void accept() override;

 private:
  bool NomAcceptable();

  std::vector<PaireFiltre> paires_;
};

}  // namespace morvalis
