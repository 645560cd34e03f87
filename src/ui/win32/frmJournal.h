// The log and plan viewer of a run: the log's header (its names shortened to the window, whole
// in a tooltip and once focused), one row per source line that had messages in a virtual list
// that holds millions of them, filters and a search, and the plan of the source's points. The
// rows, filters and plan are the logic's; the window draws them. The source lines of the rows
// shown can be saved to a new file, to be corrected. Escape, Ctrl+W and the close box hide it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "io/SystemeFichiers.h"
#include "points/GenreFormat.h"
#include "state/Services.h"
#include "ui/logique/JournalConversion.h"
#include "ui/logique/ModeleVisionneuse.h"
#include "ui/logique/PointsDuPlan.h"
#include "ui/logique/SujetJournal.h"
#include "ui/win32/Fenetre.h"
#include "ui/win32/ServicesWin32.h"

namespace morvalis::win32 {

class PlanWin32;
class ZoneChemin;

class frmJournal final : public Fenetre {
 public:
  // `services` gives the save dialog of the refused lines, `boite` the box that follows it.
  frmJournal(HWND proprietaire, BoiteMessage& boite, const ServicesFenetre& services);
  ~frmJournal() override;

  // Ctrl+F to the search, Ctrl+W closes, Ctrl+Q quits the program.
  HACCEL Raccourcis() const override { return raccourcis_; }

  // Reads the log and the source's points anew, filters cleared.
  void Charger(SystemeFichiers& systeme, const SujetJournal& sujet);
  // Any earlier run's log ("Ouvrir un journal..."), its plan from the source it names when that
  // is still there; the refusal to show (UTF-8) when it is no log that can be read.
  std::optional<std::string> Rouvrir(SystemeFichiers& systeme, const std::string& nomJournal);
  // Shows and selects the row of a source line in the log tab; false when it had no message.
  bool MontrerLigne(std::int64_t numeroLigne);
  // The filters as the controls stand, without waiting for the search to settle.
  void AppliquerFiltres();
  // "Enregistrer les lignes refusées...": the source lines of the rows shown, to a new file of
  // the source's kind, then a box that says where, or why not.
  void EnregistrerLignesRefusees();

  const ModeleVisionneuse& Modele() const { return modele_; }
  const PointsDuPlan& Points() const { return points_; }
  PlanWin32& Plan() { return *plan_; }

  enum Identifiant : int {
    kIdOnglets = 601,
    kIdEnTete,
    kIdLibelleFiltres,
    kIdLecture,
    kIdEcriture,
    kIdRecherche,
    kIdNombre,
    kIdLignes,
    kIdDetail,
    kIdBilan,
    kIdPlan,
    kIdLegende,
    kIdIllisibles,
    kIdPoint,
    kIdVoirTout,
    kIdRechercher,
    kIdLignesRefusees,
  };

 protected:
  LRESULT Traiter(UINT message, WPARAM w, LPARAM l) override;
  void Disposer(int largeur, int hauteur) override;

 private:
  void MontrerOnglet(int onglet);
  void MontrerEnTete(const SujetJournal& sujet, bool lu);
  // `sansPlan` (UTF-8) is what the plan says when the source cannot be read.
  void Afficher(SystemeFichiers& systeme, const SujetJournal& sujet, bool journalLu,
                const std::string& sansPlan);
  void MontrerPoints(const std::string& sansPlan, bool lu);
  void MontrerDetail();
  void EffacerFiltres();
  void PointChoisi(std::int64_t numeroLigne);
  LRESULT Notifier(const NMHDR& notification);

  BoiteMessage& boite_;
  const ServicesFenetre& services_;
  // What the viewer shows, for the refused lines; null before the first showing.
  SystemeFichiers* systeme_ = nullptr;
  SujetJournal sujet_;
  JournalConversion journal_;
  PointsDuPlan points_;
  ModeleVisionneuse modele_;
  std::unique_ptr<PlanWin32> plan_;
  // The log's header, whose names are shortened to the window.
  std::unique_ptr<ZoneChemin> enTete_;
  HACCEL raccourcis_ = nullptr;
  // The text of the last cell asked for, which the list reads before it asks for another.
  std::wstring cellule_;
};

}  // namespace morvalis::win32
