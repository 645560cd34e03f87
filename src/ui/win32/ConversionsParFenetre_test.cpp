// The four conversions driven through the windows, from Open to the statistics box, give the
// target and the log of the same conversion run in batch mode, byte for byte (the log's date
// aside); a run stopped by Escape, on its progress window or before it shows, leaves an
// earlier target as it was; and before the progress window shows, the other keys and clicks
// reach no window while a close is still asked.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "conversion/ConvertirPtDCEnPtVal.h"
#include "io/NomsSysteme.h"
#include "ui/win32/FenetresDeTest.h"
#include "ui/win32/MenuMorvalis.h"
#include "ui/win32/SuiviWin32.h"
#include "ui/win32/TexteWin32.h"
#include "ui/win32/frmOptionsConversion.h"

namespace morvalis::win32 {
namespace {

namespace fs = std::filesystem;
using morvalis::test::LireFichier;
using test::FenetreDeTest;

// The log of a run from the windows as the batch run from the current folder writes it: the
// dialogs give whole names, the batch the names it was given.
std::string CommeEnLot(std::string journal) {
  const auto debut = journal.find("\r\n") + 2;
  journal.replace(debut, journal.find("\r\n", debut) - debut, "<date>");
  const std::string dossier = NomSysteme(fs::current_path()) + "\\";
  for (auto nom = journal.find(dossier); nom != std::string::npos; nom = journal.find(dossier, nom))
    journal.erase(nom, dossier.size());
  return journal;
}

// The examples copied into a fresh folder, which is the current one while the object lives, as
// a batch run is started from the folder of its files.
class DossierDesExemples {
 public:
  DossierDesExemples() : ancien_(fs::current_path()) {
    for (const auto& exemple : fs::directory_iterator(MORVALIS_EXAMPLES_DIR))
      fs::copy_file(exemple.path(), CheminSysteme(dossier_.Chemin(exemple.path().filename().string())));
    fs::current_path(CheminSysteme(dossier_.Chemin(".")));
  }
  ~DossierDesExemples() { fs::current_path(ancien_); }

 private:
  morvalis::test::DossierTemporaire dossier_;
  fs::path ancien_;
};

// A name as the file dialogs give it: whole.
std::string Entier(const char* nom) { return NomSysteme(fs::absolute(CheminSysteme(nom))); }

struct Flux {
  const char* source;
  int filtreOuverture;
  const char* cible;
  int filtreEnregistrement;
  // Down keys pressed in each list of the option dialog, if the source has one, then Enter.
  std::vector<int> descentes;
};

// Runs the flow through the main window; answers how many statistics boxes showed.
std::size_t Convertir(FenetreDeTest& f, const Flux& flux) {
  f.Ouvrir(Entier(flux.source), flux.filtreOuverture);
  f.EnregistrerSous(Entier(flux.cible), flux.filtreEnregistrement);
  frmOptionsConversion* options = f.fenetre.Options(GenreDuTypeFichier(f.etat.etat.TypeFichierSource));
  if (options != nullptr) {
    for (std::size_t liste = 0; liste < flux.descentes.size(); ++liste)
      for (int i = 0; i < flux.descentes[liste]; ++i)
        test::Touche(options->Poignee(), options->Liste(liste), VK_DOWN);
    // Enter from the last list: the dialog's Convertir.
    test::Touche(options->Poignee(), options->Liste(flux.descentes.size() - 1), VK_RETURN);
  }
  return f.bilans.bilans.size();
}

TEST(ConversionsParFenetre, TheThreeBatchConversionsGiveTheBatchFiles) {
  const struct {
    Flux flux;
    const char* attendu;  // folder of testdata/golden
  } cas[] = {
      {{"lot-12.ptp", 2, "lot-12-converti.ptv", 1, {}}, "ptp-en-ptv"},
      {{"lot-12.ptp", 2, "lot-12-converti.ptm", 2, {}}, "ptp-en-ptm"},
      // 1000 is two items below 250; CS is the first topic.
      {{"lot-12.ptv", 1, "lot-12-converti.ptp", 1, {2, 0}}, "ptv-en-ptp"},
  };
  for (const auto& c : cas) {
    DossierDesExemples dossier;
    FenetreDeTest f;
    ASSERT_EQ(Convertir(f, c.flux), 1u) << c.attendu;
    const fs::path attendu = fs::path(MORVALIS_GOLDEN_DIR) / c.attendu;
    EXPECT_EQ(LireFichier(c.flux.cible), LireFichier((attendu / "cible").string())) << c.attendu;
    EXPECT_EQ(CommeEnLot(LireFichier(std::string(c.flux.source) + ".log")),
              LireFichier((attendu / "journal").string()))
        << c.attendu;
    EXPECT_EQ(f.bilans.bilans[0].nomCible, Entier(c.flux.cible));
    EXPECT_EQ(f.bilans.bilans[0].nomJournal, Entier(c.flux.source) + ".log");
  }
}

TEST(ConversionsParFenetre, TheDcConversionGivesWhatTheEngineWrites) {
  // The DC conversion has no batch form: the engine run on the same names is the reference.
  for (const int descentes : {0, 1}) {
    DossierDesExemples dossier;
    std::string cible;
    std::string journal;
    {
      morvalis::test::EtatDeTest moteur;
      moteur.etat.NomFichierSource = Entier("lot-12.pts");
      moteur.etat.NomFichierCible = Entier("lot-12-converti.ptv");
      moteur.etat.NomFichierLog = Entier("lot-12.pts.log");
      moteur.etat.ModeInteractif = true;
      std::int32_t theme = 2 + descentes;
      ASSERT_FALSE(ConvertirPtDCEnPtVal(moteur.etat, theme).arret);
      cible = LireFichier("lot-12-converti.ptv");
      journal = LireFichier("lot-12.pts.log");
      fs::remove("lot-12-converti.ptv");
      fs::remove("lot-12.pts.log");
    }
    FenetreDeTest f;
    ASSERT_EQ(Convertir(f, {"lot-12.pts", 3, "lot-12-converti.ptv", 1, {descentes}}), 1u);
    EXPECT_EQ(LireFichier("lot-12-converti.ptv"), cible) << descentes;
    EXPECT_EQ(LireFichier("lot-12.pts.log"), journal) << descentes;
  }
}

// long.ptp, a source long enough for the run to ask its progress window several times.
void EcrireLongueSource() {
  const std::string ligne = LireFichier("lot-12.ptp").substr(0, LireFichier("lot-12.ptp").find("\r\n") + 2);
  std::string longue;
  for (int i = 0; i < 4 * static_cast<int>(SuiviConversion::kLignesEntreAvancees); ++i) longue += ligne;
  morvalis::test::EcrireFichier("long.ptp", longue);
}

// Escape on the progress window as soon as it shows, handed to it with the messages it handles
// between two steps of the run.
HHOOK EchapAuSuivi() {
  return SetWindowsHookExW(
      WH_CALLWNDPROCRET,
      [](int code, WPARAM w, LPARAM l) -> LRESULT {
        const auto& message = *reinterpret_cast<const CWPRETSTRUCT*>(l);
        if (code == HC_ACTION && message.message == WM_SHOWWINDOW && message.wParam &&
            GetDlgItem(message.hwnd, SuiviWin32::kIdBarre) != nullptr)
          PostMessageW(GetDlgItem(message.hwnd, IDCANCEL), WM_KEYDOWN, VK_ESCAPE, 0);
        return CallNextHookEx(nullptr, code, w, l);
      },
      nullptr, GetCurrentThreadId());
}

// Escape pressed on the progress window, or typed on the main window while the run has not yet
// lasted long enough for the progress window to show: either stops the run.
TEST(ConversionsParFenetre, ARunStoppedByEscapeKeepsTheEarlierTarget) {
  const struct {
    const char* cas;
    std::chrono::milliseconds delaiSuivi;
    bool avantMontre;
  } cas[] = {
      {"on the progress window", std::chrono::milliseconds(0), false},
      {"before the progress window shows", std::chrono::hours(1), true},
  };
  for (const auto& c : cas) {
    DossierDesExemples dossier;
    EcrireLongueSource();
    morvalis::test::EcrireFichier("long.ptv", "cible d'avant\r\n");
    FenetreDeTest f(c.delaiSuivi);
    f.Ouvrir(Entier("long.ptp"), 2);
    HHOOK crochet = nullptr;
    if (c.avantMontre) {
      PostMessageW(f.fenetre.Poignee(), WM_KEYDOWN, VK_ESCAPE, 0);
    } else {
      crochet = EchapAuSuivi();
      ASSERT_NE(crochet, nullptr);
    }
    f.EnregistrerSous(Entier("long.ptv"), 1);
    if (crochet != nullptr) UnhookWindowsHookEx(crochet);
    EXPECT_TRUE(f.bilans.bilans.empty()) << c.cas;
    EXPECT_TRUE(LireFichier("long.ptv") == "cible d'avant\r\n") << "the earlier target was replaced " << c.cas;
    for (const auto& fichier : fs::directory_iterator("."))
      EXPECT_NE(fichier.path().extension(), ".tmp") << fichier.path();
    ASSERT_EQ(f.etat.boites.boites.size(), 1u) << c.cas;
    EXPECT_EQ(f.etat.boites.boites[0].texte,
              "Conversion interrompue : le fichier cible n'a pas \xE9t\xE9 modifi\xE9.");
    const std::string journal = LireFichier("long.ptp.log");
    EXPECT_NE(journal.find("La conversion a \xE9t\xE9 interrompue par l'utilisateur"),
              std::string::npos)
        << c.cas;
  }
}

// The messages that reach the main window's own procedure while the object lives; and the
// questions of the message boxes shown over it, which a timer of the window finds and answers
// "Non". The timer also closes any menu left open, so that a run stalled in one fails rather
// than waits.
class MessagesRecus {
 public:
  explicit MessagesRecus(HWND fenetre) : fenetre_(fenetre) {
    SetWindowSubclass(fenetre_, Observer, 0, reinterpret_cast<DWORD_PTR>(this));
    SetTimer(fenetre_, kMinuterie, 20, nullptr);
  }
  ~MessagesRecus() {
    KillTimer(fenetre_, kMinuterie);
    RemoveWindowSubclass(fenetre_, Observer, 0);
  }

  bool Contient(UINT message) const {
    return std::find(messages.begin(), messages.end(), message) != messages.end();
  }

  std::vector<UINT> messages;
  std::vector<std::wstring> questions;

 private:
  static constexpr UINT_PTR kMinuterie = 0x4D52;
  // The id of a message box's text: that of a static control without one.
  static constexpr int kIdTexteBoite = 0xFFFF;

  static LRESULT CALLBACK Observer(HWND fenetre, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                   DWORD_PTR donnees) {
    auto& recus = *reinterpret_cast<MessagesRecus*>(donnees);
    recus.messages.push_back(message);
    if (message == WM_TIMER && w == kMinuterie) return recus.Debloquer(), 0;
    return DefSubclassProc(fenetre, message, w, l);
  }

  void Debloquer() {
    EndMenu();
    // A box modal over the window is the active window of the thread.
    const HWND boite = GetActiveWindow();
    const HWND texte = GetDlgItem(boite, kIdTexteBoite);
    if (GetWindow(boite, GW_OWNER) != fenetre_ || texte == nullptr || boite == repondue_) return;
    repondue_ = boite;
    questions.push_back(TexteDe(texte));
    PostMessageW(boite, WM_COMMAND, IDNO, 0);
  }

  HWND fenetre_;
  HWND repondue_ = nullptr;
};

struct MessagePoste {
  UINT message;
  WPARAM w;
  LPARAM l;
};

// Bit 29 of a key message: Alt is down.
constexpr LPARAM kAlt = LPARAM{1} << 29;

// The conversion of long.ptp from the main window, `postes` posted to it before the progress
// window shows.
struct LongueConversion {
  DossierDesExemples dossier;
  FenetreDeTest f{std::chrono::hours(1)};
  MessagesRecus recus{f.fenetre.Poignee()};

  explicit LongueConversion(const std::vector<MessagePoste>& postes) {
    EcrireLongueSource();
    f.Ouvrir(Entier("long.ptp"), 2);
    for (const MessagePoste& poste : postes)
      PostMessageW(f.fenetre.Poignee(), poste.message, poste.w, poste.l);
    f.EnregistrerSous(Entier("long.ptv"), 1);
  }
};

// Ctrl+O, a menu opened from the keyboard or the mouse, a click on the title bar, a double
// click, the wheel: none reaches the main window, which opens no menu, starts no system command
// and shows no dialog, and the run goes to its statistics.
TEST(ConversionsParFenetre, BeforeTheProgressWindowShowsKeysAndClicksAreDropped) {
  const struct {
    const char* cas;
    std::vector<MessagePoste> postes;
  } cas[] = {
      {"Ctrl+O", {{WM_KEYDOWN, VK_CONTROL, 0}, {WM_KEYDOWN, 'O', 0}, {WM_KEYUP, 'O', 0}}},
      {"Alt+F",
       {{WM_SYSKEYDOWN, VK_MENU, kAlt}, {WM_SYSKEYDOWN, 'F', kAlt}, {WM_SYSCHAR, 'f', kAlt}}},
      {"Alt alone", {{WM_SYSKEYDOWN, VK_MENU, kAlt}, {WM_SYSKEYUP, VK_MENU, 0}}},
      {"a click on the menu bar", {{WM_NCLBUTTONDOWN, HTMENU, 0}, {WM_NCLBUTTONUP, HTMENU, 0}}},
      {"a click on the title bar", {{WM_NCLBUTTONDOWN, HTCAPTION, 0}, {WM_NCLBUTTONUP, HTCAPTION, 0}}},
      {"a double click", {{WM_LBUTTONDBLCLK, MK_LBUTTON, 0}, {WM_LBUTTONUP, 0, 0}}},
      {"the wheel", {{WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0}}},
  };
  for (const auto& c : cas) {
    LongueConversion run(c.postes);
    for (const MessagePoste& poste : c.postes)
      EXPECT_FALSE(run.recus.Contient(poste.message)) << c.cas << ": " << poste.message;
    EXPECT_FALSE(run.recus.Contient(WM_ENTERMENULOOP)) << c.cas;
    EXPECT_FALSE(run.recus.Contient(WM_SYSCOMMAND)) << c.cas;
    EXPECT_EQ(run.f.dialogues.demandes.size(), 2u) << c.cas;
    EXPECT_TRUE(run.f.etat.boites.boites.empty()) << c.cas;
    EXPECT_EQ(run.f.bilans.bilans.size(), 1u) << c.cas;
  }
}

// Alt+F4, or a close sent by another program: the run asks whether to stop; "Non" lets it go
// to its statistics.
TEST(ConversionsParFenetre, BeforeTheProgressWindowShowsACloseIsStillAsked) {
  const struct {
    const char* cas;
    MessagePoste poste;
  } cas[] = {
      {"Alt+F4", {WM_SYSKEYDOWN, VK_F4, kAlt}},
      {"a close sent", {WM_CLOSE, 0, 0}},
  };
  for (const auto& c : cas) {
    LongueConversion run({c.poste});
    EXPECT_EQ(run.recus.questions, std::vector<std::wstring>{Large(kQuestionFermetureEnCours)})
        << c.cas;
    EXPECT_EQ(run.f.bilans.bilans.size(), 1u) << c.cas;
  }
}

}  // namespace
}  // namespace morvalis::win32
