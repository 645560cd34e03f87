#include "shell/MorvalisMain.h"

#include <gtest/gtest.h>

#include <functional>

#include "io/Windows1252.h"
#include "testing/EtatDeTest.h"
#include "testing/PossibilitesSysteme.h"

namespace morvalis {
namespace {

using test::DossierTemporaire;
using test::EcrireFichier;
using test::LireFichier;

constexpr std::string_view kBanniere = "Morvalis, Version 0.5.5\r\n";
const std::string kLignePtv =
    "01  12  34        1001 1OR 22.  2600123.456 1200456.789  456.780        borne        AB";
const std::string kLignePtp =
    "01  12  34        1001 1OO  4.2 2600123.456 1200456.789  456.780 O  8.2 borne        AB";

// A batch run in a scratch folder; every name of the argument text is taken inside it.
struct Lot : test::EtatDeTest {
  DossierTemporaire dossier;
  std::string Nom(const std::string& nom) const { return dossier.Chemin(nom); }

  int Executer(const std::string& texte) { return Main(etat, texte, nullptr); }
  std::string Utf8(const std::string& ansi) const { return Windows1252VersUtf8(ansi); }
};

TEST(Main, WindowModeWithoutWindowsSaysSoOnStandardError) {
  for (const char* texte : {"", "--ouvrir lot.ptp"}) {
    Lot lot;
    EXPECT_EQ(lot.Executer(texte), kStatutErreurFatale) << texte;
    EXPECT_EQ(lot.console.sortie, "") << texte;
    EXPECT_EQ(lot.erreurs.sortie.rfind("Le mode fen\xEAtre n'est pas disponible", 0), 0u) << texte;
    EXPECT_TRUE(lot.etat.ModeInteractif) << texte;
  }
}

TEST(Main, AModuleThatDoesNotLoadIsToldWithTheSystemsReason) {
  Lot lot;
  EXPECT_EQ(Main(lot.etat, "", nullptr, "/m/libui.so: invalid ELF header"), kStatutErreurFatale);
  EXPECT_EQ(lot.console.sortie, "");
  const auto finPremiereLigne = lot.erreurs.sortie.find("\r\n") + 2;
  EXPECT_EQ(lot.erreurs.sortie.rfind("Le mode fen\xEAtre ne peut pas d\xE9marrer", 0), 0u);
  EXPECT_EQ(lot.erreurs.sortie.substr(finPremiereLigne), "/m/libui.so: invalid ELF header\r\n");
}

// Window mode as Main hands it over: the sources it was started with.
struct FenetreEnregistree : ModeFenetre {
  static constexpr int kStatut = 7;
  int Executer(EtatGlobal&, const std::string& source) override {
    sources.push_back(source);
    return kStatut;
  }
  std::vector<std::string> sources;
};

TEST(Main, WindowModeStartsWithTheFileOfTheOpenFormOrNone) {
  const struct {
    const char* texte;
    int statut;
    std::vector<std::string> sources;  // what the window was started with; none when not started
    bool banniere;
    const char* erreur;  // the start of standard error; "" for nothing
  } cas[] = {
      {"", FenetreEnregistree::kStatut, {""}, false, ""},
      {"--ouvrir lot.ptp", FenetreEnregistree::kStatut, {"lot.ptp"}, false, ""},
      {" --ouvrir  \"mon lot.pts\" ", FenetreEnregistree::kStatut, {"mon lot.pts"}, false, ""},
      // What the window cannot open, it refuses itself, as it refuses a drop.
      {"--ouvrir lot.txt", FenetreEnregistree::kStatut, {"lot.txt"}, false, ""},
      // A desktop menu's start, whose %f stands for no file.
      {"--ouvrir", FenetreEnregistree::kStatut, {""}, false, ""},
      {"--OUVRIR lot.ptp", kStatutLigneCommandeRefusee, {}, true, "Aucune conversion"},
      {"--OUVRIR a.ptp b.ptv c", kStatutLigneCommandeRefusee, {}, true,
       "Utilisation : morvalis SOURCE"},
      {"lot.ptp --ouvrir", kStatutLigneCommandeRefusee, {}, true, "Aucune conversion"},
      {"--help", kStatutTermine, {}, true, ""},
  };
  for (const auto& c : cas) {
    Lot lot;
    FenetreEnregistree fenetre;
    EXPECT_EQ(DemandeModeFenetre(c.texte), !c.sources.empty()) << c.texte;
    EXPECT_EQ(Main(lot.etat, c.texte, &fenetre), c.statut) << c.texte;
    EXPECT_EQ(fenetre.sources, c.sources) << c.texte;
    EXPECT_EQ(lot.etat.ModeInteractif, !c.sources.empty()) << c.texte;
    EXPECT_EQ(lot.console.sortie.rfind(kBanniere, 0) == 0, c.banniere) << c.texte;
    EXPECT_EQ(lot.erreurs.sortie.rfind(c.erreur, 0), 0u) << c.texte << ": " << lot.erreurs.sortie;
    EXPECT_EQ(lot.erreurs.sortie.empty(), *c.erreur == '\0') << c.texte;
  }
}

TEST(Main, RejectedCommandLinesAndUnmatchedNamesPrintOnlyTheBanner) {
  const char* textes[] = {"   ", "a.ptv", "a.ptv b.ptp 500", "a.ptv b.ptp 750 CS",
                          "SOURCE.PTP TARGET.PTV", "source.pts target.ptv", "a.ptp b.ptp"};
  for (const char* texte : textes) {
    Lot lot;
    EXPECT_EQ(lot.Executer(texte), kStatutLigneCommandeRefusee) << texte;
    EXPECT_EQ(lot.console.sortie, kBanniere) << texte;
    EXPECT_EQ(lot.erreurs.sortie.find('\n'), lot.erreurs.sortie.size() - 1) << texte;
    EXPECT_FALSE(lot.etat.ModeInteractif);
  }
}

TEST(Main, DispatchesOnExtensionsAnywhereInTheNames) {
  Lot lot;
  EcrireFichier(lot.Nom("a.ptv.ptp"), kLignePtv + "\r\n");
  // Both rules match: .ptv to .ptp, then .ptp to .ptv into the same target and log.
  EXPECT_EQ(lot.Executer(lot.Nom("a.ptv.ptp") + " " + lot.Nom("b.ptp.ptv")), kStatutTermine);
  const std::string bilan =
      "1 ligne(s) lues dans le fichier source\r\n"
      "0 ligne(s) ignor\xE9" "e(s) lors de la conversion\r\n";
  EXPECT_EQ(lot.console.sortie.substr(0, kBanniere.size() + bilan.size()),
            std::string(kBanniere) + bilan);
  EXPECT_NE(lot.console.sortie.find(bilan, kBanniere.size() + 1), std::string::npos);
  EXPECT_EQ(lot.erreurs.sortie, "");
  EXPECT_EQ(lot.etat.NomFichierLog, lot.Nom("a.ptv.ptp") + ".log");
  // The second run read the .ptv source as .ptp: every line is refused, and the target is empty.
  EXPECT_EQ(LireFichier(lot.Nom("b.ptp.ptv")), "");
  EXPECT_NE(LireFichier(lot.Nom("a.ptv.ptp.log")).find("Prec/Fiab en Valeur"), std::string::npos);
}

TEST(Main, TwoWordValueToPrecisionRunsWithoutScaleOrTopic) {
  Lot lot;
  EcrireFichier(lot.Nom("lot.ptv"), kLignePtv + "\r\n");
  EXPECT_EQ(lot.Executer(lot.Nom("lot.ptv") + " \t " + lot.Nom("lot.ptp")), kStatutTermine);
  EXPECT_EQ(LireFichier(lot.Nom("lot.ptp")), kLignePtp + "\r\n");
  EXPECT_TRUE(std::filesystem::exists(lot.Nom("lot.ptv.log")));
}

// A DC situation point (nature 6): its topic is the one the command line gives.
const std::string kLignePts = "138  14      1001  6 12 567412.118118203.457 452.316";

struct CasLigneCommande {
  const char* texte;  // `@` stands for the scratch folder
  int statut;
  const char* titreJournal;  // the title of the log of lot.pts, lot.ptp or lot.ptv; "" for none
  const char* themeCible;    // the topic columns of the target line; "" for no target
  const char* erreur;        // the start of the line on standard error; "" for none
};

TEST(Main, EachCommandLineRunsItsConversionOrNone) {
  const CasLigneCommande cas[] = {
      {"--dc @lot.pts @cible.ptv CS", 0, "de DC en Valeur", "02", ""},
      {"--dc @lot.pts @cible.ptv od", 0, "de DC en Valeur", "03", ""},
      // The form, not the names, chooses the conversion.
      {"--dc @lot.pts @cible.ptp CS", 0, "de DC en Valeur", "02", ""},
      {"--dc @lot.pts @cible.ptv", 2, "", "", "Utilisation : morvalis --dc "},
      {"--dc @lot.pts @cible.ptv CS en-trop", 2, "", "", "Utilisation : morvalis --dc "},
      {"--dc @lot.pts @cible.ptv 1000 CS", 2, "", "", "Utilisation : morvalis --dc "},
      {"--dc @lot.pts @cible.ptv XX", 2, "", "", "Utilisation : morvalis --dc "},
      // The two- and four-word forms take no .pts source, and know no --dc.
      {"@lot.pts @cible.ptv", 2, "", "", "Aucune conversion"},
      {"@lot.pts @cible.ptv 1000 CS", 2, "", "", "Aucune conversion"},
      {"--DC @lot.pts @cible.ptv CS", 2, "", "", "Utilisation : morvalis SOURCE"},
      {"@lot.ptp @cible.ptv", 0, "de Prec/Fiab en Valeur", "01", ""},
      {"@lot.ptv @cible.ptp 1000 CS", 0, "de Valeur en Prec/Fiab", "01", ""},
  };
  for (const auto& c : cas) {
    Lot lot;
    EcrireFichier(lot.Nom("lot.pts"), kLignePts + "\r\n");
    EcrireFichier(lot.Nom("lot.ptp"), kLignePtp + "\r\n");
    EcrireFichier(lot.Nom("lot.ptv"), kLignePtv + "\r\n");
    std::string texte = c.texte;
    for (auto pos = texte.find('@'); pos != std::string::npos; pos = texte.find('@'))
      texte.replace(pos, 1, lot.Nom(""));
    EXPECT_EQ(lot.Executer(texte), c.statut) << c.texte;
    EXPECT_EQ(lot.console.sortie.substr(0, kBanniere.size()), kBanniere) << c.texte;
    EXPECT_EQ(lot.erreurs.sortie.rfind(c.erreur, 0), 0u) << c.texte << ": " << lot.erreurs.sortie;
    EXPECT_EQ(lot.erreurs.sortie.empty(), *c.erreur == '\0') << c.texte;
    std::string journaux;
    for (const char* source : {"lot.pts", "lot.ptp", "lot.ptv"})
      if (std::filesystem::exists(lot.Nom(std::string(source) + ".log")))
        journaux += LireFichier(lot.Nom(std::string(source) + ".log"));
    EXPECT_EQ(journaux.rfind(std::string("Traduction de fichier de point ") + c.titreJournal, 0),
              *c.titreJournal ? 0u : std::string::npos)
        << c.texte;
    std::string themesCibles;
    for (const char* cible : {"cible.ptv", "cible.ptp"})
      if (std::filesystem::exists(lot.Nom(cible)))
        themesCibles += LireFichier(lot.Nom(cible)).substr(0, 2);
    EXPECT_EQ(themesCibles, c.themeCible) << c.texte;
    const bool bilan =
        lot.console.sortie.find("1 ligne(s) lues dans le fichier source\r\n") != std::string::npos;
    EXPECT_EQ(bilan, c.statut == kStatutTermine) << c.texte;
  }
}

TEST(Main, AMissingSourceStopsBeforeAnyFileIsTouched) {
  Lot lot;
  EcrireFichier(lot.Nom("absent.ptp.log"), "ancien journal");
  EXPECT_EQ(lot.Executer(lot.Nom("absent.ptp") + " " + lot.Nom("lot.ptv")), kStatutErreurFatale);
  EXPECT_EQ(lot.Utf8(lot.console.sortie),
            std::string(kBanniere) + "ERREUR FATALE: Le fichier " + lot.Nom("absent.ptp") +
                " ne peut pas être ouvert, l'application va s'arrêter\r\n");
  EXPECT_FALSE(std::filesystem::exists(lot.Nom("lot.ptv")));
  EXPECT_EQ(LireFichier(lot.Nom("absent.ptp.log")), "ancien journal");
}

struct CasFatal {
  const char* cible;
  const char* fautif;  // the file the message names
  const char* fin;
};

// Runs lot.ptp into each target, prepared by `preparer` in a fresh folder, and checks the fatal
// stop that names the faulty file, the source left whole.
void VerifierArretsFatals(const std::vector<CasFatal>& cas,
                          const std::function<void(const Lot&)>& preparer) {
  for (const auto& c : cas) {
    Lot lot;
    EcrireFichier(lot.Nom("lot.ptp"), kLignePtp + "\r\n");
    preparer(lot);
    EXPECT_EQ(lot.Executer(lot.Nom("lot.ptp") + " " + lot.Nom(c.cible)), kStatutErreurFatale)
        << c.cible;
    EXPECT_EQ(lot.Utf8(lot.console.sortie),
              std::string(kBanniere) + "ERREUR FATALE: Le fichier " + lot.Nom(c.fautif) +
                  " ne peut pas être " + c.fin + ", l'application va s'arrêter\r\n")
        << c.cible;
    EXPECT_EQ(LireFichier(lot.Nom("lot.ptp")), kLignePtp + "\r\n") << c.cible;
  }
}

TEST(Main, FilesThatCannotBeCreatedAreFatalStops) {
  // dur.ptv is the source under another name.
  VerifierArretsFatals({{"absent/lot.ptv", "absent/lot.ptv", "créé"},
                        {"dur.ptv", "dur.ptv", "créé"}},
                       [](const Lot& lot) {
                         std::filesystem::create_hard_link(CheminSysteme(lot.Nom("lot.ptp")),
                                                           CheminSysteme(lot.Nom("dur.ptv")));
                       });
}

TEST(Main, LinksToTheSourceTheLogOrAFullDeviceAreFatalStops) {
  if (!test::LiensSymboliquesPossibles()) GTEST_SKIP() << test::kSansLiensSymboliques;
  if (!test::PeripheriquePleinPresent()) GTEST_SKIP() << test::kSansPeripheriquePlein;
  // lien.ptv is the source under another name; journal.ptv names the log to come; plein.ptv is
  // a full device.
  VerifierArretsFatals({{"lien.ptv", "lien.ptv", "créé"},
                        {"journal.ptv", "journal.ptv", "créé"},
                        {"plein.ptv", "plein.ptv", "écrit"}},
                       [](const Lot& lot) {
                         std::filesystem::create_symlink(lot.Nom("lot.ptp"), lot.Nom("lien.ptv"));
                         std::filesystem::create_symlink(lot.Nom("lot.ptp.log"),
                                                         lot.Nom("journal.ptv"));
                         std::filesystem::create_symlink(test::kPeripheriquePlein,
                                                         lot.Nom("plein.ptv"));
                       });
}

// A run stopped by its log, prepared by `empecherJournal`, leaves the earlier target whole and
// no temporary file beside it.
void VerifierCibleIntacte(const std::function<void(const Lot&)>& empecherJournal) {
  Lot lot;
  EcrireFichier(lot.Nom("lot.ptp"), kLignePtp + "\r\n");
  EcrireFichier(lot.Nom("lot.ptv"), "ancienne cible\r\n");
  empecherJournal(lot);
  EXPECT_EQ(lot.Executer(lot.Nom("lot.ptp") + " " + lot.Nom("lot.ptv")), kStatutErreurFatale);
  EXPECT_EQ(LireFichier(lot.Nom("lot.ptv")), "ancienne cible\r\n");
  std::size_t fichiers = 0;
  for ([[maybe_unused]] const auto& f :
       std::filesystem::directory_iterator(CheminSysteme(lot.dossier.Chemin(""))))
    ++fichiers;
  EXPECT_EQ(fichiers, 3u) << "a temporary file was left";
}

TEST(Main, ALogThatCannotBeCreatedLeavesAnEarlierTargetWhole) {
  VerifierCibleIntacte([](const Lot& lot) {
    std::filesystem::create_directory(CheminSysteme(lot.Nom("lot.ptp.log")));
  });
}

TEST(Main, ALogThatCannotBeWrittenLeavesAnEarlierTargetWhole) {
  if (!test::LiensSymboliquesPossibles()) GTEST_SKIP() << test::kSansLiensSymboliques;
  if (!test::PeripheriquePleinPresent()) GTEST_SKIP() << test::kSansPeripheriquePlein;
  VerifierCibleIntacte([](const Lot& lot) {
    std::filesystem::create_symlink(test::kPeripheriquePlein, lot.Nom("lot.ptp.log"));
  });
}

TEST(Main, TheTargetReplacesTheFileItNamesAndKeepsItsPermissions) {
  if (!test::LiensSymboliquesPossibles()) GTEST_SKIP() << test::kSansLiensSymboliques;
  Lot lot;
  EcrireFichier(lot.Nom("lot.ptp"), kLignePtp + "\r\n");
  std::filesystem::create_directory(lot.Nom("cibles"));
  EcrireFichier(lot.Nom("cibles/vraie.ptv"), "ancienne cible\r\n");
  std::filesystem::permissions(lot.Nom("cibles/vraie.ptv"), std::filesystem::perms(0640));
  std::filesystem::create_symlink(lot.Nom("cibles/vraie.ptv"), lot.Nom("lien.ptv"));
  EXPECT_EQ(lot.Executer(lot.Nom("lot.ptp") + " " + lot.Nom("lien.ptv")), kStatutTermine);
  EXPECT_TRUE(std::filesystem::is_symlink(lot.Nom("lien.ptv")));
  EXPECT_EQ(LireFichier(lot.Nom("cibles/vraie.ptv")).substr(0, 2), "01");
  EXPECT_EQ(std::filesystem::status(lot.Nom("cibles/vraie.ptv")).permissions(),
            std::filesystem::perms(0640));
  // A device is written in place, never renamed over.
  std::filesystem::create_symlink("/dev/null", lot.Nom("nul.ptv"));
  EXPECT_EQ(lot.Executer(lot.Nom("lot.ptp") + " " + lot.Nom("nul.ptv")), kStatutTermine);
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

}  // namespace
}  // namespace morvalis
