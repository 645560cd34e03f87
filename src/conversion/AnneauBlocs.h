// The blocks of a threaded run: a fixed ring that they go round in the source's order, each in
// one state at a time, every move made under one lock.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "conversion/BlocLignes.h"

namespace morvalis {

// A block's state, and who moves it on:
//   Libre        -> EnLecture     the reading thread (the run, for the first block, before the
//                                 thread starts)                           PrendreLibre
//   EnLecture    -> Lu            the same                                 MarquerLu
//   EnLecture    -> Libre         the reading thread, once it stops        FinirLecture
//   Lu           -> EnConversion  a worker, or the run when no worker has  PrendreLu,
//                                 taken the block it delivers next, or     ProchainALivrer
//                                 a later one while that block is being
//                                 converted
//   EnConversion -> Converti      whoever took it                          MarquerConverti
//   Converti     -> Libre         the run, once it has delivered it        Liberer
// A block's lines belong to whoever made its last move, and to nobody while it is Lu (to the
// run while it is Converti); the ring itself never touches them. Blocks are read and delivered
// in the ring's order; workers take them in that order too, but may finish in any.
enum class EtatBloc : std::uint8_t { Libre, EnLecture, Lu, EnConversion, Converti };

class AnneauBlocs {
 public:
  // `nombre` blocks, at least one, with room for about `octetsParBloc` source bytes each.
  AnneauBlocs(std::size_t nombre, std::size_t octetsParBloc);
  AnneauBlocs(const AnneauBlocs&) = delete;
  AnneauBlocs& operator=(const AnneauBlocs&) = delete;

  // The reading thread's moves. PrendreLibre waits for the next block in order to be free; null
  // once stopped. Once it has found every block taken it waits until half of them are free, so
  // that the run, delivering them, wakes it once a half ring rather than once a block.
  // FinirLecture gives back the block it took, if any, and tells that no more will be read.
  BlocLignes* PrendreLibre();
  void MarquerLu(BlocLignes& bloc);
  void FinirLecture(BlocLignes* pris);

  // A worker's moves. PrendreLu waits for a block read that nobody converts; null once stopped
  // or once the reading has ended and every block read has been taken.
  BlocLignes* PrendreLu();
  void MarquerConverti(BlocLignes& bloc);

  // The run's moves. ProchainALivrer waits for the next block in order to be converted, or read
  // and still untaken, or, while it is being converted, for a later block read and untaken: the
  // run then takes the block read (aConvertir) and converts it itself. It delivers the block
  // when it is the next in order (aLivrer), and only converts a later one. Null once stopped, or
  // once the reading has ended and every block read has been delivered.
  struct Prochain {
    BlocLignes* bloc;
    bool aConvertir;
    bool aLivrer;
  };
  Prochain ProchainALivrer();
  void Liberer(BlocLignes& bloc);

  // Anyone: the waits end and answer null; a block held is still moved on by its holder.
  void Arreter();

  EtatBloc Etat(const BlocLignes& bloc) const;

 private:
  std::size_t Indice(const BlocLignes& bloc) const;
  std::size_t IndiceDuRang(std::uint64_t rang) const { return rang % blocs_.size(); }

  std::vector<BlocLignes> blocs_;
  mutable std::mutex verrou_;
  // Each waiter has its own: a move wakes only whoever it lets on.
  std::condition_variable libre_;      // the reading thread
  std::condition_variable lu_;         // the workers
  std::condition_variable livrable_;   // the run
  std::vector<EtatBloc> etats_;
  // Ranks in the source's order, rank % size the block: the next to read, to convert and to
  // deliver. aLivrer_ <= aConvertir_ <= aLire_ <= aLivrer_ + size.
  std::uint64_t aLire_ = 0;
  std::uint64_t aConvertir_ = 0;
  std::uint64_t aLivrer_ = 0;
  // The blocks the reading thread, once it waits, waits to find free; whether it waits.
  const std::size_t lotLecture_;
  bool lectureEnAttente_ = false;
  bool finLecture_ = false;
  bool arret_ = false;
};

}  // namespace morvalis
