// The progress dialog of a long conversion started from the windows.
#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QWidget>
#include <chrono>
#include <functional>

#include "conversion/ProcedureConversion.h"
#include "state/DeclarationsGlobales.h"

namespace morvalis {

// Appears once the run has lasted `delai`, counts the lines read, and disappears when the
// reading ends, before the statistics box. While it shows, the other windows take no input.
class SuiviFenetre final : public SuiviConversion {
 public:
  SuiviFenetre(QWidget* parent, std::chrono::milliseconds delai);
  bool Avancer(const AvanceeConversion& avancee) override;
  void TerminerLecture() override;

 private:
  QWidget fenetre_;
  QLabel* texte_;
  QElapsedTimer duree_;
  std::chrono::milliseconds delai_;
};

// Runs `conversion` with a progress dialog over `parent`, the state knowing of it for the time of
// the run only, then shows how it ended: the statistics, or the fatal error, after which window
// mode ends with the error's exit status.
void ExecuterAvecSuivi(EtatGlobal& etat, QWidget* parent, std::chrono::milliseconds delai,
                       const std::function<ResultatConversion()>& conversion);

}  // namespace morvalis
