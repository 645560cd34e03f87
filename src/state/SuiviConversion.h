// How far a conversion has gone, for whoever shows it: window mode's progress dialog, which may
// also ask the run to stop.
#pragma once

#include <cstdint>

namespace morvalis {

struct AvanceeConversion {
  std::int64_t lignesLues = 0;
  std::uint64_t octetsLus = 0;
  std::uint64_t tailleSource = 0;  // 0 when the source is not a regular file
};

class SuiviConversion {
 public:
  // The run tells its observer once every kLignesEntreAvancees source lines.
  static constexpr std::int64_t kLignesEntreAvancees = 8192;

  virtual ~SuiviConversion() = default;
  // Answers false to stop the run: it then ends as stopped by the user.
  virtual bool Avancer(const AvanceeConversion& avancee) = 0;
  // The source has been read to its end; the statistics come next.
  virtual void TerminerLecture() = 0;
};

}  // namespace morvalis
