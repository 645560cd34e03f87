// How far a conversion has gone, for whoever shows it: window mode's progress dialog.
#pragma once

#include <cstdint>

namespace morvalis {

class SuiviConversion {
 public:
  // The run tells its observer once every kLignesEntreAvancees source lines.
  static constexpr std::int64_t kLignesEntreAvancees = 8192;

  virtual ~SuiviConversion() = default;
  // `lignesLues` source lines have been read so far.
  virtual void Avancer(std::int64_t lignesLues) = 0;
  // The source has been read to its end; the statistics come next.
  virtual void TerminerLecture() = 0;
};

}  // namespace morvalis
