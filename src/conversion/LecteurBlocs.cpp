// The thread holds at most one block, the one it reads into, and gives it back when it stops.
#include "conversion/LecteurBlocs.h"

namespace morvalis {

LecteurBlocs::LecteurBlocs(FluxLecture& source, std::size_t octetsParBloc, AnneauBlocs& anneau)
    : source_(source), octetsParBloc_(octetsParBloc), anneau_(anneau), fil_([this] { Lire(); }) {}

LecteurBlocs::~LecteurBlocs() {
  anneau_.Arreter();
  fil_.join();
}

void LecteurBlocs::Lire() {
  BlocLignes* bloc = nullptr;
  while ((bloc = anneau_.PrendreLibre()) != nullptr &&
         source_.LireLignes(bloc->Recommencer(), octetsParBloc_))
    anneau_.MarquerLu(*bloc);
  anneau_.FinirLecture(bloc);
}

}  // namespace morvalis
