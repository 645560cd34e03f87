// The progress dialog of a long conversion started from the windows, and what the windows show
// once the run has returned.
#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QWidget>
#include <chrono>
#include <functional>

#include "conversion/ProcedureConversion.h"
#include "state/DeclarationsGlobales.h"
#include "ui/PointsDuPlan.h"
#include "ui/ServicesFenetre.h"

namespace morvalis {

// What the log viewer needs to know of a run beyond its files.
struct GenreConversion {
  FormatSource source = FormatSource::Ptp;
  bool filtreTq27 = false;
};

// Appears once the run has lasted `delai`, counts the lines read, and disappears when the
// reading ends. While it shows, the other windows take no input.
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
// the run only, then shows how it ended. A completed run has its target and log in place when
// its statistics box shows; the log viewer opens on them when the box asks for it. After a fatal
// error window mode ends with the error's exit status.
void ExecuterAvecSuivi(EtatGlobal& etat, QWidget* parent, const ServicesFenetre& services,
                       GenreConversion genre,
                       const std::function<ResultatConversion()>& conversion);

}  // namespace morvalis
