// The progress dialog of a long conversion started from the windows, and the statistics box
// and log viewer that follow the run.
#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QWidget>
#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "conversion/ProcedureConversion.h"
#include "state/DeclarationsGlobales.h"
#include "ui/PointsDuPlan.h"

namespace morvalis {

// What the log viewer needs to know of a run beyond its files.
struct GenreConversion {
  FormatSource source = FormatSource::Ptp;
  bool filtreTq27 = false;
};

// Appears once the run has lasted `delai`, counts the lines read, and disappears when the
// reading ends, before the statistics box. While it shows, the other windows take no input.
class SuiviFenetre final : public SuiviConversion {
 public:
  SuiviFenetre(QWidget* parent, std::chrono::milliseconds delai, const EtatGlobal& etat);
  bool Avancer(const AvanceeConversion& avancee) override;
  void TerminerLecture() override;

  // The run's statistics, as the engine joins them for its box, shown in the statistics box of
  // the windows with the run's target and log. False, and nothing shown, for any other text.
  bool AfficherBilan(std::string_view texte);
  // The statistics box was closed by "Voir le journal".
  bool JournalDemande() const { return journalDemande_; }

 private:
  QWidget fenetre_;
  QLabel* texte_;
  QElapsedTimer duree_;
  std::chrono::milliseconds delai_;
  std::string nomCible_;
  std::string nomJournal_;
  bool journalDemande_ = false;
};

// The four statistics lines of a text that joins them with CR LF; nothing for any other text.
std::optional<BilanConversion> LignesDuBilan(std::string_view texte);

// Runs `conversion` with a progress dialog over `parent`, the state knowing of it for the time of
// the run only, then shows how it ended: the statistics, or the fatal error, after which window
// mode ends with the error's exit status. When the statistics box asked for the log, the viewer
// of the main window then opens on the run's log and source.
void ExecuterAvecSuivi(EtatGlobal& etat, QWidget* parent, std::chrono::milliseconds delai,
                       GenreConversion genre,
                       const std::function<ResultatConversion()>& conversion);

}  // namespace morvalis
