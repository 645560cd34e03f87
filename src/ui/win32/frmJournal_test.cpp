// The log viewer opened by "Voir le journal" after a run through the windows: its virtual list,
// its filters and search, a click on the plan that rings the point and shows the row of its
// line, and the refused lines of the rows shown saved for correction.
#include "ui/win32/frmJournal.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "io/NomsSysteme.h"
#include "io/TexteLarge_windows.h"
#include "io/Windows1252.h"
#include "ui/logique/JournalRouvert.h"
#include "ui/logique/TextesVisionneuse.h"
#include "ui/win32/FenetresDeTest.h"
#include "ui/win32/MenuMorvalis.h"
#include "ui/win32/PlanWin32.h"
#include "ui/win32/TexteWin32.h"

namespace morvalis::win32 {
namespace {

namespace fs = std::filesystem;
using test::Cellule;
using test::FenetreDeTest;

int Rangees(HWND liste) { return static_cast<int>(SendMessageW(liste, LVM_GETITEMCOUNT, 0, 0)); }

int Selectionnee(HWND liste) { return ListView_GetNextItem(liste, -1, LVNI_SELECTED); }

std::vector<std::string> LignesDuFichier(const std::string& fichier) {
  const std::string texte = morvalis::test::LireFichier(fichier);
  std::vector<std::string> lignes;
  for (std::size_t debut = 0, fin; (fin = texte.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
    lignes.push_back(texte.substr(debut, fin - debut));
  return lignes;
}

// The source lines of those numbers, each ended by CR LF.
std::string LignesDe(const std::string& fichier, std::initializer_list<int> numeros) {
  const std::vector<std::string> lignes = LignesDuFichier(fichier);
  std::string voulues;
  for (const int numero : numeros) voulues += lignes.at(static_cast<std::size_t>(numero - 1)) + "\r\n";
  return voulues;
}

// Pressed and released on the point, as a click without a drag.
void Cliquer(PlanWin32& plan, const PointPlan& point) {
  const PositionEcran ecran = plan.Modele().VersEcran(point.est, point.nord);
  const LPARAM position = MAKELPARAM(static_cast<int>(ecran.x), static_cast<int>(ecran.y));
  SendMessageW(plan.Poignee(), WM_LBUTTONDOWN, MK_LBUTTON, position);
  SendMessageW(plan.Poignee(), WM_LBUTTONUP, 0, position);
}

// A pixel of the black ring drawn around a highlighted point, beyond the point's own disc.
bool Cerne(PlanWin32& plan, const PointPlan& point) {
  const PositionEcran ecran = plan.Modele().VersEcran(point.est, point.nord);
  const int x = static_cast<int>(ecran.x) + 6;
  const int y = static_cast<int>(ecran.y);
  return plan.Image().Contient(x, y) && plan.Image().Pixel(x, y) == kNoir;
}

// The .ptp example converted to .ptv through the windows, its statistics box closed by
// "Voir le journal". Its log has messages on the source lines 19, 20, 21, 31, 33 and 34; those
// of 19, 31 and 33 are read errors.
class VisionneuseApresConversion : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy_file(fs::path(MORVALIS_EXAMPLES_DIR) / "lot-12.ptp",
                  CheminSysteme(dossier_.Chemin("lot-12.ptp")));
    f_.bilans.voirJournal = true;
    f_.Ouvrir(dossier_.Chemin("lot-12.ptp"), 2);
    f_.EnregistrerSous(dossier_.Chemin("lot-12.ptv"), 1);
    ASSERT_NE(f_.fenetre.Journal(), nullptr);
    journal_ = f_.fenetre.Journal();
    liste_ = journal_->Controle(frmJournal::kIdLignes);
  }

  morvalis::test::DossierTemporaire dossier_;
  FenetreDeTest f_;
  frmJournal* journal_ = nullptr;
  HWND liste_ = nullptr;
};

TEST_F(VisionneuseApresConversion, OneRowPerSourceLineWithMessages) {
  EXPECT_TRUE(journal_->Visible());
  EXPECT_EQ(TexteDe(journal_->Poignee()), L"Journal de conversion - lot-12.ptp.log");
  ASSERT_EQ(Rangees(liste_), 6);
  const wchar_t* lignes[] = {L"19", L"20", L"21", L"31", L"33", L"34"};
  for (int rang = 0; rang < 6; ++rang) EXPECT_EQ(Cellule(liste_, rang, 0), lignes[rang]);
  EXPECT_EQ(Cellule(liste_, 3, 1).find(L"LECTURE: La nature: '7' n'est pas valide"), 0u)
      << DepuisTexteLarge(Cellule(liste_, 3, 1));
  EXPECT_EQ(TexteDe(journal_->Controle(frmJournal::kIdNombre)), L"6 ligne(s) sur 6");
}

TEST_F(VisionneuseApresConversion, FiltersAndSearchNarrowTheRows) {
  SendMessageW(journal_->Controle(frmJournal::kIdLecture), BM_CLICK, 0, 0);
  EXPECT_EQ(Rangees(liste_), 3);
  EXPECT_EQ(Cellule(liste_, 0, 0), L"20");
  SendMessageW(journal_->Controle(frmJournal::kIdLecture), BM_CLICK, 0, 0);
  EXPECT_EQ(Rangees(liste_), 6);
  // Any case; Enter applies it at once.
  const HWND recherche = journal_->Controle(frmJournal::kIdRecherche);
  SetWindowTextW(recherche, L"NATURE");
  test::Touche(journal_->Poignee(), recherche, VK_RETURN);
  ASSERT_EQ(Rangees(liste_), 1);
  EXPECT_EQ(Cellule(liste_, 0, 0), L"31");
  EXPECT_EQ(TexteDe(journal_->Controle(frmJournal::kIdNombre)), L"1 ligne(s) sur 6");
}

// A point written without message, then the point of line 20: each pick rings its own point
// alone, and the remark of the first does not stay once the second shows its row.
TEST_F(VisionneuseApresConversion, EachPickRingsItsPointAndReplacesWhatTheLastOneShowed) {
  PlanWin32& plan = journal_->Plan();
  ASSERT_GT(plan.Modele().Largeur(), 0);
  const auto& points = journal_->Points().points;
  const auto ligne20 = std::find_if(points.begin(), points.end(),
                                    [](const PointPlan& p) { return p.ligne == 20; });
  // One that a click picks alone, no other point near it.
  const auto ecrit = std::find_if(points.begin(), points.end(), [&plan](const PointPlan& p) {
    const PointPlan* sous = plan.Modele().PointSous(plan.Modele().VersEcran(p.est, p.nord));
    return p.etat == EtatPoint::Ecrit && sous != nullptr && sous->ligne == p.ligne;
  });
  ASSERT_NE(ligne20, points.end());
  ASSERT_NE(ecrit, points.end());
  const HWND remarque = journal_->Controle(frmJournal::kIdPoint);

  Cliquer(plan, *ecrit);
  EXPECT_EQ(plan.Modele().Surligne(), ecrit->ligne);
  EXPECT_TRUE(Cerne(plan, *ecrit));
  EXPECT_FALSE(Cerne(plan, *ligne20));
  EXPECT_EQ(TexteDe(remarque), Large(PointSansMessage(journal_->Points(), ecrit->ligne)));
  EXPECT_FALSE(TexteDe(remarque).empty());
  EXPECT_EQ(Selectionnee(liste_), -1);

  Cliquer(plan, *ligne20);
  EXPECT_EQ(plan.Modele().Surligne(), 20);
  EXPECT_TRUE(Cerne(plan, *ligne20));
  EXPECT_FALSE(Cerne(plan, *ecrit));
  EXPECT_EQ(TexteDe(remarque), L"");
  EXPECT_EQ(Selectionnee(liste_), 1);
  EXPECT_EQ(TexteDe(journal_->Controle(frmJournal::kIdDetail)).find(L"Ligne 20\r\n"), 0u);
}

// The read errors hidden, the rows of lines 20, 21 and 34 are left; their source lines, as they
// are, go to the file named in the dialog, reached by the command's access letter.
TEST_F(VisionneuseApresConversion, TheRefusedLinesOfTheRowsShownAreSavedByteForByte) {
  EXPECT_EQ(TexteDe(journal_->Controle(frmJournal::kIdLignesRefusees)),
            L"Enregistrer les lignes &refus\u00E9es...");
  SendMessageW(journal_->Controle(frmJournal::kIdLecture), BM_CLICK, 0, 0);
  ASSERT_EQ(Rangees(liste_), 3);
  const std::string cible = dossier_.Chemin("a corriger.ptp");
  f_.dialogues.reponses.push_back(FichiersChoisis{{cible}, 1});
  test::LettreAcces(journal_->Poignee(), liste_, L'r');

  const DemandeFichierPoints& demande = f_.dialogues.demandes.back();
  EXPECT_EQ(demande.titre, "Enregistrer les lignes refus\u00E9es");
  ASSERT_EQ(demande.filtres.size(), 1u);
  EXPECT_EQ(demande.filtres[0].genre, GenreFormat::Ptp);
  EXPECT_EQ(demande.nomPropose, dossier_.Chemin("lot-12-a-corriger"));
  EXPECT_EQ(morvalis::test::LireFichier(cible), LignesDe(dossier_.Chemin("lot-12.ptp"), {20, 21, 34}));
  ASSERT_EQ(f_.etat.boites.boites.size(), 1u);
  EXPECT_EQ(f_.etat.boites.boites[0].titre, "Journal de conversion - lot-12.ptp.log");
  EXPECT_EQ(f_.etat.boites.boites[0].texte.rfind("Les lignes refus\xE9" "es de ", 0), 0u)
      << f_.etat.boites.boites[0].texte;
}

// What makes the command refuse, then the start of the box that says why.
struct RefusLignes {
  const char* cas;
  void (*avant)(frmJournal& journal, const std::string& source);
  const char* debutBoite;
};

// Named by its case in the test's name.
void PrintTo(const RefusLignes& refus, std::ostream* flux) { *flux << refus.cas; }

class LignesRefuseesNonEnregistrees : public VisionneuseApresConversion,
                                      public ::testing::WithParamInterface<RefusLignes> {};

// Nothing is written over an earlier file of the name chosen; the box says why.
TEST_P(LignesRefuseesNonEnregistrees, TheEarlierFileIsLeftAndTheBoxSaysWhy) {
  const std::string cible = dossier_.Chemin("a corriger.ptp");
  morvalis::test::EcrireFichier(cible, "d'avant\r\n");
  GetParam().avant(*journal_, dossier_.Chemin("lot-12.ptp"));
  f_.dialogues.reponses.push_back(FichiersChoisis{{cible}, 1});
  SendMessageW(journal_->Controle(frmJournal::kIdLignesRefusees), BM_CLICK, 0, 0);
  EXPECT_EQ(morvalis::test::LireFichier(cible), "d'avant\r\n");
  ASSERT_EQ(f_.etat.boites.boites.size(), 1u);
  EXPECT_EQ(f_.etat.boites.boites[0].titre, "Journal de conversion - lot-12.ptp.log");
  EXPECT_EQ(f_.etat.boites.boites[0].texte.rfind(GetParam().debutBoite, 0), 0u)
      << f_.etat.boites.boites[0].texte;
}

INSTANTIATE_TEST_SUITE_P(
    Refus, LignesRefuseesNonEnregistrees,
    ::testing::Values(
        RefusLignes{"SourceChangee",
                    [](frmJournal&, const std::string& source) {
                      std::vector<std::string> lignes = LignesDuFichier(source);
                      lignes[19] = "chang\xE9" "e depuis la conversion";
                      std::string texte;
                      for (const std::string& ligne : lignes) texte += ligne + "\r\n";
                      morvalis::test::EcrireFichier(source, texte);
                    },
                    "La ligne 20 de "},
        RefusLignes{"AucuneRangee",
                    [](frmJournal& journal, const std::string&) {
                      const HWND recherche = journal.Controle(frmJournal::kIdRecherche);
                      SetWindowTextW(recherche, L"introuvable");
                      journal.AppliquerFiltres();
                    },
                    "Aucune ligne \xE0 enregistrer"}),
    [](const ::testing::TestParamInfo<RefusLignes>& info) { return info.param.cas; });

TEST_F(VisionneuseApresConversion, CtrlFGoesToTheSearchCtrlWClosesTheViewer) {
  test::ToucheCtrl(journal_->Poignee(), liste_, 'F');
  EXPECT_EQ(test::Focus(journal_->Poignee()), journal_->Controle(frmJournal::kIdRecherche));
  test::ToucheCtrl(journal_->Poignee(), liste_, 'W');
  EXPECT_FALSE(journal_->Visible());
}

TEST_F(VisionneuseApresConversion, CtrlQFromTheViewerQuitsTheProgram) {
  f_.fenetre.Montrer();
  test::ToucheCtrl(journal_->Poignee(), liste_, 'Q');
  EXPECT_FALSE(journal_->Visible());
  EXPECT_FALSE(f_.fenetre.Visible());
}

TEST_F(VisionneuseApresConversion, ThePlanKeysZoomPanAndShowEveryPointAgain) {
  ModelePlan& plan = journal_->Plan().Modele();
  const HWND vue = journal_->Plan().Poignee();
  const double ensemble = plan.MetresParPixel();
  const PositionTerrain centre = plan.VersTerrain({plan.Largeur() / 2.0, plan.Hauteur() / 2.0});
  test::Touche(journal_->Poignee(), vue, VK_ADD);
  EXPECT_LT(plan.MetresParPixel(), ensemble);
  test::Touche(journal_->Poignee(), vue, VK_RIGHT);
  EXPECT_GT(plan.VersTerrain({plan.Largeur() / 2.0, plan.Hauteur() / 2.0}).est, centre.est);
  test::Touche(journal_->Poignee(), vue, VK_SUBTRACT);
  test::Touche(journal_->Poignee(), vue, VK_SUBTRACT);
  EXPECT_GT(plan.MetresParPixel(), ensemble);
  test::Touche(journal_->Poignee(), vue, VK_HOME);
  EXPECT_DOUBLE_EQ(plan.MetresParPixel(), ensemble);
}

// Of the six lines with messages, one has no readable coordinates.
TEST_F(VisionneuseApresConversion, TheLegendCountsThePointsOfEachColour) {
  EXPECT_EQ(TexteDe(journal_->Controle(frmJournal::kIdLegende)),
            L"rouge : 5 avec messages au journal    bleu : 30 \u00E9crits dans la cible    "
            L"1 sans coordonn\u00E9es lisibles, hors du plan");
}

TEST_F(VisionneuseApresConversion, TheViewerLiesOnTheWorkAreaAndSizesDownToASmallFrame) {
  MONITORINFO ecran{};
  ecran.cbSize = sizeof ecran;
  GetMonitorInfoW(MonitorFromWindow(journal_->Poignee(), MONITOR_DEFAULTTONEAREST), &ecran);
  RECT cadre;
  GetWindowRect(journal_->Poignee(), &cadre);
  EXPECT_GE(cadre.left, ecran.rcWork.left);
  EXPECT_GE(cadre.top, ecran.rcWork.top);
  EXPECT_LE(cadre.right, ecran.rcWork.right);
  EXPECT_LE(cadre.bottom, ecran.rcWork.bottom);
  SetWindowPos(journal_->Poignee(), nullptr, 0, 0, 100, 100, SWP_NOMOVE | SWP_NOZORDER);
  GetWindowRect(journal_->Poignee(), &cadre);
  EXPECT_GE(cadre.right - cadre.left, 300);
  EXPECT_LE(cadre.right - cadre.left, 500);
  EXPECT_LE(cadre.bottom - cadre.top, 500);
}

TEST_F(VisionneuseApresConversion, TheHeadersNamesAreShortenedToANarrowViewerAndWholeOnceFocused) {
  const HWND enTete = journal_->Controle(frmJournal::kIdEnTete);
  const std::wstring source = Large(dossier_.Chemin("lot-12.ptp"));
  EXPECT_NE(TexteDe(enTete).find(source), std::wstring::npos);
  SetWindowPos(journal_->Poignee(), nullptr, 0, 0, 100, 400, SWP_NOMOVE | SWP_NOZORDER);
  const std::wstring court = TexteDe(enTete);
  EXPECT_EQ(court.find(source), std::wstring::npos);
  // The source's folders cut in the middle, its name whole.
  const std::size_t ligne = court.find(L"Fichier source: ");
  ASSERT_NE(ligne, std::wstring::npos) << DepuisTexteLarge(court);
  const std::wstring nomSource = court.substr(ligne, court.find(L"\r\n", ligne) - ligne);
  EXPECT_NE(nomSource.find(L'\u2026'), std::wstring::npos) << DepuisTexteLarge(court);
  EXPECT_TRUE(nomSource.ends_with(L"\\lot-12.ptp")) << DepuisTexteLarge(court);
  // What the field tells its window as it takes the focus.
  SendMessageW(journal_->Poignee(), WM_COMMAND, MAKEWPARAM(frmJournal::kIdEnTete, EN_SETFOCUS),
               reinterpret_cast<LPARAM>(enTete));
  EXPECT_NE(TexteDe(enTete).find(source), std::wstring::npos);
}

TEST_F(VisionneuseApresConversion, AnEarlierLogOpensAgainWithItsPlanAndAFileThatIsNoLogIsRefused) {
  journal_->Cacher();
  const auto ouvrirJournal = [this](const std::string& nom) {
    f_.dialogues.reponses.push_back(FichiersChoisis{{nom}, 1});
    SendMessageW(f_.fenetre.Poignee(), WM_COMMAND, MAKEWPARAM(IdentifiantOuvrirJournal(), 0), 0);
    test::TraiterMessages();
  };
  ouvrirJournal(dossier_.Chemin("lot-12.ptp"));
  EXPECT_FALSE(journal_->Visible());
  ASSERT_EQ(f_.etat.boites.boites.size(), 1u);
  EXPECT_EQ(f_.etat.boites.boites[0].texte,
            TexteSystemeVersWindows1252(MessageRefusJournal(
                {MotifRefusJournal::PasUnJournal, dossier_.Chemin("lot-12.ptp")})));
  ouvrirJournal(dossier_.Chemin("lot-12.ptp.log"));
  EXPECT_TRUE(journal_->Visible());
  EXPECT_EQ(f_.dialogues.demandes.back().titre, kTitreOuvertureJournal);
  EXPECT_EQ(Rangees(liste_), 6);
  EXPECT_EQ(journal_->Plan().Modele().Legende().size(), 3u);
}

}  // namespace
}  // namespace morvalis::win32
