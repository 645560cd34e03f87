// The summary of several files converted in turn: how many ended each way, then a row per file
// with its state, its statistics, its target and its log, the whole names in the tooltips. A
// click on a row opens the viewer on that file's log; the summary stays.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/logique/BilanLot.h"
#include "ui/win32/Fenetre.h"
#include "ui/win32/frmJournal.h"

namespace morvalis::win32 {

class frmBilanLot final : public Fenetre {
 public:
  // `ouvrirJournal` shows the viewer on a row's log.
  frmBilanLot(HWND proprietaire, const BilanLot& bilan, const PlanLot& plan,
              std::function<void(const SujetJournal&)> ouvrirJournal);

  // The viewer on the log of the file of that row, when its run wrote one.
  void OuvrirJournalDe(int rangee);

  static constexpr int kIdComptes = 801;
  static constexpr int kIdFichiers = 802;

 protected:
  LRESULT Traiter(UINT message, WPARAM w, LPARAM l) override;
  void Disposer(int largeur, int hauteur) override;

 private:
  LRESULT Notifier(const NMHDR& notification);

  std::vector<LigneBilanLot> lignes_;
  GenreFormat genreSource_;
  GenreFormat genreCible_;
  std::function<void(const SujetJournal&)> ouvrirJournal_;
  // The text of the last cell asked for, which the list reads before it asks for another.
  std::wstring cellule_;
};

}  // namespace morvalis::win32
