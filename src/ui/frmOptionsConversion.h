// What the two conversion option dialogs share, drawn from their logic: rows of a label and a
// drop-down list, the Convertir and Abandonner buttons. The buttons hide the dialog, which keeps
// its choices; the close box unloads it (the form is deleted, and its logic with it).
#pragma once

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "state/DeclarationsGlobales.h"
#include "ui/ServicesFenetre.h"
#include "ui/logique/ClavierOptions.h"
#include "ui/logique/DialogueOptions.h"

namespace morvalis {

class frmOptionsConversion : public QWidget {
  Q_OBJECT

 public:
  QPushButton* btnConvertir;
  QPushButton* btnAbandonner;

  // The codes the lists give now.
  std::int16_t CodeEchelle() const { return logique_.CodeEchelle(); }
  std::int32_t ThemeSituation() const { return logique_.ThemeSituation(); }

  // Shows or hides the form as its logic stands.
  void Actualiser();
  // What Convertir runs; without it, the conversion alone (ExecuterAvecSuivi).
  void ExecuterAvec(std::function<void(const ConversionDemandee&)> executer) {
    executer_ = std::move(executer);
  }

 protected:
  // `logique` lives as long as the form.
  frmOptionsConversion(DialogueOptions& logique, EtatGlobal& etat, const ServicesFenetre& services,
                       QWidget* parent);

  // The label and the list of a row, in the order of the logic's rows.
  QLabel* Libelle(std::size_t ligne) const { return libelles_[ligne]; }
  QComboBox* Liste(std::size_t ligne) const { return listes_[ligne]; }

 private:
  void AjouterLigne(std::size_t ligne);
  void PreparerClavier(const ClavierOptions& clavier);
  void btnConvertir_Click();
  void btnAbandonner_Click();

  DialogueOptions& logique_;
  EtatGlobal& etat_;
  ServicesFenetre services_;
  QGridLayout* grille_;
  std::vector<QLabel*> libelles_;
  std::vector<QComboBox*> listes_;
  std::function<void(const ConversionDemandee&)> executer_;
  QWidget* premierFocus_ = nullptr;
};

}  // namespace morvalis
