// What the two conversion option dialogs share: rows of a label and a drop-down list, the topic
// for situation points, the Convertir and Abandonner buttons, and their lifecycle: the buttons
// hide the dialog, which keeps its choices; the close box unloads it.
#pragma once

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <span>

#include "conversion/ProcedureConversion.h"
#include "state/DeclarationsGlobales.h"
#include "ui/logique/PointsDuPlan.h"
#include "ui/ServicesFenetre.h"

namespace morvalis {

// An item of a drop-down list and the code its choice gives.
struct ChoixListe {
  const char* texte;
  std::int32_t code;
};

class frmOptionsConversion : public QWidget {
  Q_OBJECT

 public:
  QPushButton* btnConvertir;
  QPushButton* btnAbandonner;
  QLabel* lblTheme;
  QComboBox* lstTheme;

  // The topic given to situation points: 2 for "CS", 3 for "OD".
  std::int32_t ThemeSituation = 0;

 protected:
  frmOptionsConversion(EtatGlobal& etat, const ServicesFenetre& services, const QString& titre,
                       QSize taille, QWidget* parent);

  // Adds the next row. A choice in the list, the user's or the program's, hands the code of the
  // selected text to `choisir`; the row starts with its first item selected.
  void AjouterLigne(QLabel* libelle, QComboBox* liste, std::span<const ChoixListe> choix,
                    std::function<void(std::int32_t)> choisir);
  void AjouterLigneTheme();

  // Runs the dialog's conversion with its options, a progress dialog showing if it lasts.
  void ExecuterConversion(GenreFormat source,
                          const std::function<ResultatConversion(EtatGlobal&)>& conversion);

 private:
  virtual void Convertir() = 0;

  void btnConvertir_Click();
  void btnAbandonner_Click();

  EtatGlobal& etat_;
  ServicesFenetre services_;
  QGridLayout* grille_;
  int lignes_ = 0;
  QWidget* dernierDansOrdre_;
};

}  // namespace morvalis
