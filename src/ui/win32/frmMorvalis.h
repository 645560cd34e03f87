// The main window drawn from its logic: the menus, which source is open, files dropped on it,
// the file dialogs, the option dialogs and the About box; what each command does is the logic's.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "state/DeclarationsGlobales.h"
#include "ui/logique/FenetrePrincipale.h"
#include "ui/win32/Fenetre.h"
#include "ui/win32/ServicesWin32.h"

namespace morvalis {
class SuiviExecution;
struct SujetJournal;
}

namespace morvalis::win32 {

class frmAPropos;
class frmBilanLot;
class frmJournal;
class frmOptionsConversion;

class frmMorvalis final : public Fenetre {
 public:
  frmMorvalis(EtatGlobal& etat, const ServicesFenetre& services);
  ~frmMorvalis() override;

  HMENU Menu() const { return GetMenu(Poignee()); }
  // Which source is open, and of which kind.
  static constexpr int kIdSource = 101;

  // Files given to the window as a drop gives them (the command line's too): one point file is
  // opened, its kind told by its extension; anything else is refused with a box that says why.
  void Deposer(const std::vector<std::string>& noms);

  // The view of a source kind's option dialog, and the About box, while they are loaded.
  frmOptionsConversion* Options(GenreFormat source) const;
  frmAPropos* APropos() const { return aPropos_.get(); }
  // The log viewer, once "Voir le journal" has asked for it.
  frmJournal* Journal() const { return journal_.get(); }
  // The summary of the last batch of several files.
  frmBilanLot* BilanDuLot() const { return bilanLot_.get(); }

  // Posted by a window closed by its close box (the About box by OK too), to be destroyed once
  // its own message is handled; the window it names is in wParam.
  static constexpr UINT kMessageDecharger = WM_APP + 1;
  enum FenetreChargee : WPARAM { kChargeeOptionsPtv, kChargeeOptionsPts, kChargeeAPropos };

 protected:
  LRESULT Traiter(UINT message, WPARAM w, LPARAM l) override;
  void Disposer(int largeur, int hauteur) override;

 private:
  // The menus, the source and the option dialogs as the logic has them now.
  void Actualiser();
  void Commander(Commande commande);
  void mnuOuvrir_Click();
  void mnuEnregistrerSous_Click();
  void mnuAPropos_Click();
  void mnuOuvrirJournal_Click();
  frmJournal& Visionneuse();
  void DeposerFichiers(HDROP fichiers);
  void Refuser(const std::string& refus);
  void MontrerOptions(GenreFormat source);
  void Decharger(FenetreChargee fenetre);
  void Convertir(const ConversionDemandee& demande);
  void ConvertirLot(const PlanLot& plan, const ConversionDemandee& options);
  void OuvrirJournal(const SujetJournal& sujet);
  // Every window disappears and window mode ends with `statut`.
  void Terminer(int statut);

  EtatGlobal& etat_;
  ServicesFenetre services_;
  FenetrePrincipale logique_;
  std::unique_ptr<frmOptionsConversion> optionsPtv_;
  std::unique_ptr<frmOptionsConversion> optionsPts_;
  std::unique_ptr<frmAPropos> aPropos_;
  std::unique_ptr<frmJournal> journal_;
  std::unique_ptr<frmBilanLot> bilanLot_;
  SuiviExecution* suivi_ = nullptr;
  bool termine_ = false;
};

}  // namespace morvalis::win32
