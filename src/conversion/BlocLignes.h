// A block of source lines converted apart from the run: the target lines of the lines it could
// take, and the lines it left for the run, which alone may report and carries the point from one
// line to the next.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/ProcedureConversion.h"

namespace morvalis {

class BlocLignes {
 public:
  // A line the block left for the run, and where its target line goes among the block's own.
  struct LigneLaissee {
    std::size_t indice;
    std::size_t positionCible;
  };

  // Empties the block for lines that start at source line `premiereLigne`.
  void Recommencer(std::int64_t premiereLigne);
  void Ajouter(std::string_view ligne);

  std::int64_t PremiereLigne() const { return premiereLigne_; }
  std::size_t NombreLignes() const { return fins_.size(); }
  std::size_t Octets() const { return source_.size(); }
  std::string_view Ligne(std::size_t indice) const;

  // Converts each line the usual reader takes and the writer writes without anything to report,
  // and leaves the others. Every field the writer uses comes from the line, so the lines taken
  // convert as they would in the run, whatever the lines before them held.
  void Convertir(const Conversion& conversion, const OptionsConversion& options,
                 const TablesValeurs& tables);
  // The target lines of the lines taken, each ended by CR LF.
  std::string_view Cible() const { return cible_; }
  const std::vector<LigneLaissee>& Laissees() const { return laissees_; }

 private:
  std::int64_t premiereLigne_ = 1;
  std::string source_;
  std::vector<std::size_t> fins_;  // where each line ends in source_
  std::string cible_;
  std::vector<LigneLaissee> laissees_;
};

}  // namespace morvalis
