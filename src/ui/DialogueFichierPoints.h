// Qt's file dialog over the filters of a point file dialog, with the checks that a save of point
// files needs before it closes.
#pragma once

#include <QFileDialog>
#include <functional>
#include <string>
#include <vector>

#include "ui/logique/ControleNomCible.h"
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

  // In save mode, the check of the name in place of ControlerNomCible's.
  void Controler(std::function<ControleNomCible(const std::string& nom, int indexFiltre)> controle) {
    controle_ = std::move(controle);
  }

  void accept() override;

 private:
  bool NomAcceptable();

  std::vector<PaireFiltre> paires_;
  std::function<ControleNomCible(const std::string&, int)> controle_;
};

}  // namespace morvalis
