// Several files opened at once and saved to one folder and format: one run after another, then
// their summary, whose rows open the viewer on each file's log.
#include "ui/win32/frmBilanLot.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "io/NomsSysteme.h"
#include "ui/win32/FenetresDeTest.h"
#include "ui/win32/TexteWin32.h"

namespace morvalis::win32 {
namespace {

namespace fs = std::filesystem;
using morvalis::test::LireFichier;
using test::Cellule;
using test::FenetreDeTest;

// Two copies of the .ptp example opened together and saved as .ptv into a folder of their own.
class DeuxFichiersEnregistres : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* nom : {"a.ptp", "b.ptp"}) {
      // The paths are kept in the order a, b. The dialog's answer lists them in that order, and
      // the summary's rows are checked in it.
      sources_.push_back(f_.dossier.Chemin(nom));
      fs::copy_file(fs::path(MORVALIS_EXAMPLES_DIR) / "lot-12.ptp", CheminSysteme(sources_.back()));
    }
    // The targets go to a folder below the sources' own, so the names compared later cannot be
    // mistaken for files beside the sources.
    fs::create_directory(CheminSysteme(f_.dossier.Chemin("cibles")));
    // The answer has to be queued before the command that opens the dialog and asks for it.
    f_.dialogues.reponses.push_back(FichiersChoisis{sources_, 2});
    f_.Commander(Commande::Ouvrir);
    // One name is given for both files: a.ptv. The second target, b.ptv, has to come from its
    // source's name.
    f_.EnregistrerSous(f_.dossier.Chemin("cibles\\a.ptv"), 1);
  }

  FenetreDeTest f_;
  std::vector<std::string> sources_;
};

TEST_F(DeuxFichiersEnregistres, EachSourceHasItsTargetInTheFolderAndOneSummaryTellsOfBoth) {
  // One request to open and one to save: a save dialog for each file would make three.
  ASSERT_EQ(f_.dialogues.demandes.size(), 2u);
  EXPECT_EQ(f_.dialogues.demandes[1].titre, kTitreEnregistrementLot);
  // Both sources are copies of one example, so a single expected text serves for the two targets.
  const std::string attendue =
      LireFichier((fs::path(MORVALIS_GOLDEN_DIR) / "ptp-en-ptv" / "cible").string());
  for (const char* cible : {"cibles\\a.ptv", "cibles\\b.ptv"})
    EXPECT_EQ(LireFichier(f_.dossier.Chemin(cible)), attendue) << cible;
  // The statistics box of one file does not show; the summary does.
  EXPECT_TRUE(f_.bilans.bilans.empty());
  // The test stops here on a null summary, since the next line dereferences it.
  ASSERT_NE(f_.fenetre.BilanDuLot(), nullptr);
  frmBilanLot& bilan = *f_.fenetre.BilanDuLot();
  EXPECT_TRUE(bilan.Visible());
  EXPECT_EQ(TexteDe(bilan.Poignee()), Large(kTitreBilanLot));
  EXPECT_EQ(TexteDe(bilan.Controle(frmBilanLot::kIdComptes)), L"2 fichier(s) converti(s)");
  const HWND fichiers = bilan.Controle(frmBilanLot::kIdFichiers);
  ASSERT_EQ(SendMessageW(fichiers, LVM_GETITEMCOUNT, 0, 0), 2);
  // A null cell is skipped by the loop. It stands at the statistics, whose text is checked by its
  // beginning alone after the loop.
  const wchar_t* attendues[][kNombreColonnesLot] = {
      {L"a.ptp", L"converti", nullptr, L"a.ptv", L"a.ptp.log"},
      {L"b.ptp", L"converti", nullptr, L"b.ptv", L"b.ptp.log"}};
  for (int rang = 0; rang < 2; ++rang)
    for (int colonne = 0; colonne < kNombreColonnesLot; ++colonne)
      if (attendues[rang][colonne] != nullptr) {
        EXPECT_EQ(Cellule(fichiers, rang, colonne), attendues[rang][colonne]) << rang << colonne;
      }
  // A position of 0 means that the cell begins with the text, whatever follows it.
  EXPECT_EQ(Cellule(fichiers, 0, kColonneStatistiquesLot).find(L"36 ligne(s) lues"), 0u);
}

TEST_F(DeuxFichiersEnregistres, AClickOnARowOpensTheViewerOnItsLog) {
  ASSERT_NE(f_.fenetre.BilanDuLot(), nullptr);
  frmBilanLot& bilan = *f_.fenetre.BilanDuLot();
  const HWND fichiers = bilan.Controle(frmBilanLot::kIdFichiers);
  // A bare NMHDR has no field for a row, so the row is selected and focused before the click is
  // announced.
  ListView_SetItemState(fichiers, 1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  NMHDR clic{fichiers, frmBilanLot::kIdFichiers, static_cast<UINT>(NM_CLICK)};
  SendMessageW(bilan.Poignee(), WM_NOTIFY, clic.idFrom, reinterpret_cast<LPARAM>(&clic));
  ASSERT_NE(f_.fenetre.Journal(), nullptr);
  EXPECT_TRUE(f_.fenetre.Journal()->Visible());
  // Row 1 is the second file. Its log's name in the title shows that the row clicked was followed,
  // and not simply the first one.
  EXPECT_EQ(TexteDe(f_.fenetre.Journal()->Poignee()), L"Journal de conversion - b.ptp.log");
  EXPECT_EQ(f_.fenetre.Journal()->Modele().NombreRangees(), 6u);
  EXPECT_TRUE(bilan.Visible());
}

}  // namespace
}  // namespace morvalis::win32
