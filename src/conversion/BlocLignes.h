// A block of source lines converted apart from the run: the target lines of the lines it could
// take, and the lines it left for the run, which alone may report and carries the point from one
// line to the next. The block hands the run the point it needs wherever the usual reader read the
// line before, so that the run never reads a line twice.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/ProcedureConversion.h"
#include "io/TamponOctets.h"

namespace morvalis {

class BlocLignes {
 public:
  // A line the block left for the run, and where its target line goes among the block's own.
  struct LigneLaissee {
    std::size_t indice;
    std::size_t positionCible;
    // The usual reader took the line, but its writing reports: `point` is the line read.
    bool lue;
    // The usual reader took the line before: `point` is that line read, for the run to read
    // this one onto. Otherwise the run's own point stands.
    bool apresLigneLue;
    EnregPoint point;
  };

  // Room for blocks of about `octets` source bytes, taken by the run's thread once, so that the
  // threads that convert the block seldom need memory of their own.
  void Reserver(std::size_t octets);
  // Empties the block and gives the room for its source bytes: whole lines, line ends included.
  TamponOctets& Recommencer();

  // Cuts the lines at their ends, then converts each line that the usual reader takes and the
  // writer writes, or leaves out on purpose, with nothing to report, and leaves the others. Every
  // field the writer uses comes from the line, so the lines taken convert as they would in the run,
  // whatever the lines before them held.
  void Convertir(const Conversion& conversion, const OptionsConversion& options,
                 const TablesValeurs& tables);

  // Once converted: its lines, without their ends.
  std::size_t NombreLignes() const { return lignes_.size(); }
  std::string_view Ligne(std::size_t indice) const {
    // The bounds come from the cutting: no check of substr is needed.
    const Bornes& bornes = lignes_[indice];
    return {source_.Vue().data() + bornes.debut, bornes.fin - bornes.debut};
  }
  // The source's bytes up to the end of that line, line end included, and in all.
  std::size_t OctetsJusquA(std::size_t indice) const {
    return indice + 1 < lignes_.size() ? lignes_[indice + 1].debut : source_.Taille();
  }
  std::size_t Octets() const { return source_.Taille(); }
  // The target lines of the lines taken, each ended by CR LF.
  std::string_view Cible() const { return cible_.Vue(); }
  const std::vector<LigneLaissee>& Laissees() const { return laissees_; }
  // The lines taken that the conversion leaves out on purpose, with nothing to report.
  std::int64_t Ignorees() const { return ignorees_; }
  // The last line read, when the usual reader took it: the point the next block's lines follow.
  const EnregPoint* PointFinal() const { return pointFinal_; }

 private:
  void Decouper();
  void Laisser(const LigneLaissee& laissee);

  TamponOctets source_;
  // Where each line starts and ends in source_, its line end left out; side by side, so that a
  // line cut costs one growth check.
  struct Bornes {
    std::size_t debut;
    std::size_t fin;
  };
  std::vector<Bornes> lignes_;
  TamponOctets cible_;
  std::vector<LigneLaissee> laissees_;
  std::int64_t ignorees_ = 0;
  EnregPoint lus_[2];
  const EnregPoint* pointFinal_ = nullptr;
};

}  // namespace morvalis
