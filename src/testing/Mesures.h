// What the micro-benchmarks share: realistic lines of each format, and the loop that measures an
// operation line after line.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "testing/EtatSansJournal.h"

namespace morvalis::test {

// Points of the three table groups and a situation point, with and without altitude, comment
// and type, as a survey office's files hold them.
// Columns:  1 3   7   11          23 26   32          44          56       66    72          86
inline const std::vector<std::string>& LignesPtpMesurees() {
  static const std::vector<std::string> lignes = {
      "01 138  14        1001 1OO  2.1 2567412.118  118203.457  452.316 O  3.1 cheville     CH",
      "06 138  14        2001 1 O  3.3 2567401.225  118220.118                 borne        BO",
      "02 138  27        3005 1 O 16.3 2568110.384  118790.552  461.230 N 20.0 seuil        SE",
      "81 400   3       81018 2NN 20.8 2569233.018  118021.447                 borne        BO",
      "03 138  27        4002 2 O 35.4 2568168.733  118719.082",
      "71 138  15        7101 1 O  3.1 2567645.287  118602.544  454.009 O  4.1 cheville     CH",
  };
  return lignes;
}

inline const std::vector<std::string>& LignesPtvMesurees() {
  static const std::vector<std::string> lignes = {
      "01 138  14        1001 1OR 11.  2567412.118  118203.457  452.316        cheville     CH",
      "06 138  14        2001 1 R 13.  2567401.225  118220.118                 borne        BO",
      "02 138  27        3005 1 R 43.  2568110.384  118790.552                 seuil        SE",
      "81 400   3       81018 2NR 68.  2569233.018  118021.447                 borne        BO",
      "   138  27        4002 5 R 54.  2568168.733  118719.082",
      "71 138  15        7101 1 R 21.  2567645.287  118602.544  454.009        cheville     CH",
  };
  return lignes;
}

// The same lines with a commune out of range in columns 3 to 6: the reader refuses each.
inline std::vector<std::string> AvecCommuneRefusee(std::vector<std::string> lignes) {
  for (std::string& ligne : lignes) ligne.replace(2, 4, " 401");
  return lignes;
}

// Runs `operation(i)` for the lines i in turn, one per iteration, and reports the source lines
// and bytes handled per second, each line counted with its CR LF.
template <class Operation>
void MesurerLignes(benchmark::State& state, const std::vector<std::string>& lignes,
                   Operation&& operation) {
  std::size_t i = 0;
  std::int64_t octets = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(operation(i));
    octets += static_cast<std::int64_t>(lignes[i].size() + 2);
    if (++i == lignes.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(octets);
}

}  // namespace morvalis::test
