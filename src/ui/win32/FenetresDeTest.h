// Test doubles of the windows' services, and the main window created over them in the test's own
// process: file dialogs that answer what the test says, statistics boxes that are recorded.
#pragma once

#include <windows.h>

#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "testing/EtatDeTest.h"
#include "testing/RegistreDeTest.h"
#include "ui/win32/ServicesWin32.h"
#include "ui/win32/frmMorvalis.h"

namespace morvalis::win32::test {

// Answers each showing with the next answer given (nothing: cancelled; a save dialog takes the
// first name), and keeps the requests. A name the save dialog's check refuses is kept with its
// refusal and the dialog takes the next answer, as a dialog that stays open does; a question
// it asks is answered Oui. The kind question takes `genre`.
class DialoguesRepondus final : public DialogueFichier {
 public:
  std::optional<FichiersChoisis> Ouvrir(HWND, const DemandeFichierPoints& demande) override;
  std::optional<FichierChoisi> Enregistrer(HWND, const DemandeFichierPoints& demande,
                                           const ControleNom& controle) override;
  std::optional<GenreFormat> DemanderGenre(HWND, const std::string& titre,
                                           const QuestionGenreSource& question) override;
  std::deque<std::optional<FichiersChoisis>> reponses;
  std::vector<DemandeFichierPoints> demandes;
  std::vector<std::string> refus;
  std::vector<std::string> questions;  // the kind questions asked
  std::optional<GenreFormat> genre;
};

class BilansEnregistres final : public BoiteBilan {
 public:
  bool Afficher(HWND, const BilanAvecFichiers& bilan) override;
  std::vector<BilanAvecFichiers> bilans;
  bool voirJournal = false;
};

class LanceurEnregistre final : public LanceurProgramme {
 public:
  bool Demarrer(const std::string& chemin) override;
  std::vector<std::string> chemins;
  bool reussit = true;
};

// The main window and its surroundings. A progress window appears once a run has lasted
// `delaiSuivi`: at once unless told.
struct FenetreDeTest {
  explicit FenetreDeTest(std::chrono::milliseconds delaiSuivi = std::chrono::milliseconds(0))
      : delaiSuivi(delaiSuivi) {}

  std::chrono::milliseconds delaiSuivi;
  morvalis::test::DossierTemporaire dossier;
  morvalis::test::EtatDeTest etat;
  DialoguesRepondus dialogues;
  BilansEnregistres bilans;
  morvalis::test::RegistreDeTest registre;
  LanceurEnregistre lanceur;
  ExistenceSysteme existence;
  frmMorvalis fenetre{etat.etat, ServicesFenetre{dialogues, bilans, registre, lanceur, existence,
                                                 delaiSuivi}};

  // A menu command, as the menu or its keys send it.
  void Commander(Commande commande);
  // An empty file of that name in the test's folder, as the dialogs name it.
  std::string Source(const std::string& nom);
  // Opens `nom` through the open dialog with that filter.
  void Ouvrir(const std::string& nom, int indexFiltre);
  // Saves as `nom` through the save dialog with that filter.
  void EnregistrerSous(const std::string& nom, int indexFiltre);
  bool EstActif(Commande commande) const;
};

// The messages waiting for the thread's windows, handled as the program's loop would.
void TraiterMessages();

// A key pressed on `controle`, handled as the loop hands it to the dialog `dialogue`.
void Touche(HWND dialogue, HWND controle, WPARAM touche);

// The control of `fenetre` that has the focus, or that takes it back when the window is
// activated again: the tests share the screen, and another may have taken the activation.
HWND Focus(HWND fenetre);

// Ctrl and `touche` pressed on `controle`, handled as the loop hands it to `dialogue`.
void ToucheCtrl(HWND dialogue, HWND controle, WPARAM touche);

// Alt and `lettre` pressed on `controle`, handled as the loop hands it to the dialog `dialogue`.
void LettreAcces(HWND dialogue, HWND controle, wchar_t lettre);

// The texts of a drop-down list and the index of its selection.
std::vector<std::wstring> Elements(HWND liste);
int Selection(HWND liste);

// The text of a list view's cell, row `rang` and column `colonne`.
std::wstring Cellule(HWND liste, int rang, int colonne);

}  // namespace morvalis::win32::test
