// The main window: a File menu to choose a source and save it under another format, and the
// About box. The kind of the source and the filter chosen on saving select the conversion.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "conversion/ProcedureConversion.h"
#include "state/DeclarationsGlobales.h"
#include "ui/win32/Fenetre.h"
#include "ui/win32/ServicesWin32.h"

namespace morvalis::win32 {

class frmAPropos;
class frmOptionsConversion;
class SuiviWin32;

class frmMorvalis final : public Fenetre {
 public:
  frmMorvalis(EtatGlobal& etat, const ServicesFenetre& services);
  ~frmMorvalis() override;

  HMENU Menu() const { return GetMenu(Poignee()); }
  // Which source is open, and of which kind.
  static constexpr int kIdSource = 101;

  // The option dialogs and the About box, while they are loaded (shown or hidden).
  frmOptionsConversion* OptionsPtv() const { return optionsPtv_.get(); }
  frmOptionsConversion* OptionsPts() const { return optionsPts_.get(); }
  frmAPropos* APropos() const { return aPropos_.get(); }

  // The two file dialogs, as last shown; their filters are set before each showing.
  const DemandeFichier& objOuvrirFichier() const { return objOuvrirFichier_; }
  const DemandeFichier& objEnregistrerFichierSous() const { return objEnregistrerFichierSous_; }

  // Posted by a window closed by its close box (or the About box by OK), to be destroyed once
  // its own message is handled; the window it names is in wParam.
  static constexpr UINT kMessageDecharger = WM_APP + 1;
  enum FenetreChargee : WPARAM { kChargeeOptionsPtv, kChargeeOptionsPts, kChargeeAPropos };

 protected:
  LRESULT Traiter(UINT message, WPARAM w, LPARAM l) override;
  void Disposer(int largeur, int hauteur) override;

 private:
  void Commander(int commande);
  void Decharger(FenetreChargee fenetre);
  void mnuOuvrir_Click();
  void mnuFermer_Click();
  void mnuEnregistrerSous_Click();
  void mnuAPropos_Click();

  void ActiverMenus(bool actif);
  void OuvrirSource(const std::string& nom, std::int32_t typeSource);
  void DeposerFichiers(HDROP fichiers);
  void CacherOptions();
  void MontrerSource(bool ouverte);
  void MontrerOptions(std::unique_ptr<frmOptionsConversion>& options, bool ptv);
  void Convertir(const std::function<ResultatConversion()>& conversion);
  // Every window disappears and window mode ends with `statut`.
  void Terminer(int statut);

  EtatGlobal& etat_;
  ServicesFenetre services_;
  DemandeFichier objOuvrirFichier_;
  DemandeFichier objEnregistrerFichierSous_;
  // The folder of the last file chosen in either dialog: where Open starts.
  std::string dernierDossier_;
  std::unique_ptr<frmOptionsConversion> optionsPtv_;
  std::unique_ptr<frmOptionsConversion> optionsPts_;
  std::unique_ptr<frmAPropos> aPropos_;
  SuiviWin32* suivi_ = nullptr;
  bool termine_ = false;
};

}  // namespace morvalis::win32
