/*
 * Drives a FenetrePrincipale by direct calls and checks both what it returns and what it writes in
 * the EtatGlobal it shares with the fixture. A typical path opens a name with a 1-based filter
 * index, asks for the save request, saves under a target name, then looks at the resulting action,
 * option dialog or batch plan. The sources are empty files in a scratch folder, since the outcome
 * depends here on names, filters and existence. Tables reuse one window across their rows, so a
 * row that needs a closed window calls Fermer first.
 */
#include "ui/logique/FenetrePrincipale.h"

#include <gtest/gtest.h>

#include <filesystem>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

using Action = SuiteEnregistrement::Action;

// An absolute folder in the system's own form, which need not exist.
#ifdef _WIN32
const std::string kE = "C:\\e";
const std::string kSeparateur = "\\";
#else
const std::string kE = "/e";
const std::string kSeparateur = "/";
#endif

// The sources lie in a scratch folder: Open and a drop take only files they can read.
struct Fenetre : ::testing::Test {
  // The two folders come first, because files are written inside them. This body runs after the
  // default member initialisers, so the scratch folder already exists here.
  Fenetre() {
    for (const char* sousDossier : {"sous", "dossier.ptp"})
      std::filesystem::create_directory(CheminSysteme(DansD(sousDossier)));
    for (const char* nom : {"lot.ptv", "lot.ptp", "lot.pts", "lot.ptx", "lot.b.ptp", "lot.txt",
                            "autre.ptv", "a.ptp", "b.ptp", "sous/x.ptp", "sous/y.ptp",
                            "sous/notes.txt", "dossier.ptp/notes.txt"})
      test::EcrireFichier(DansD(nom), "");
  }
  std::string DansD(const std::string& nom) const { return dossier.Chemin(nom); }
  SuiteOuverture Ouvrir(const std::string& nom, int indexFiltre) {
    return fenetre.Ouvrir(FichiersChoisis{{nom}, indexFiltre});
  }

  // Declaration order matters: etat refers into t, fenetre is built on etat, and kD is computed
  // from dossier. Destruction runs in the reverse order, so the window goes before the state it
  // was built on.
  test::EtatDeTest t;
  EtatGlobal& etat = t.etat;
  FenetrePrincipale fenetre{etat};
  test::DossierTemporaire dossier;
  // The round trip through a system path gives the folder the form the window is expected to
  // report. parent_path works on the text alone, so lot.ptp need not exist yet.
  const std::string kD = NomSysteme(CheminSysteme(dossier.Chemin("lot.ptp")).parent_path());
};

TEST_F(Fenetre, UsableCommandsInEachState) {
  struct Cas {
    Commande commande;
    bool sansSource;
    bool avecSource;
  };
  const Cas cas[] = {
      {Commande::Ouvrir, true, true},           {Commande::Fermer, false, true},
      {Commande::EnregistrerSous, false, true}, {Commande::MettreEnPage, false, false},
      {Commande::Imprimer, false, false},       {Commande::Quitter, true, true},
      {Commande::APropos, true, true},
  };
  const auto verifier = [&](bool avecSource) {
    for (const Cas& c : cas)
      EXPECT_EQ(fenetre.EstUtilisable(c.commande), avecSource ? c.avecSource : c.sansSource)
          << int(c.commande) << " avec source: " << avecSource;
  };
  EXPECT_EQ(fenetre.Etat(), EtatPrincipal::SansSource);
  verifier(false);
  Ouvrir(DansD("lot.ptv"), 1);
  EXPECT_EQ(fenetre.Etat(), EtatPrincipal::SourceChoisie);
  verifier(true);
  fenetre.Enregistrer({DansD("lot.ptp"), 1});
  verifier(true);
  fenetre.Fermer();
  verifier(false);
}

TEST_F(Fenetre, EveryCommandOfTheMenusIsDecided) {
  int separateurs = 0;
  // An entry with Commande::Aucune must be a separator, so a menu entry whose command was
  // forgotten fails on its label. The count of 3 also catches a separator added or dropped.
  for (const MenuDeBarre& menu : MenusPrincipaux())
    for (const ElementMenu& element : menu.elements)
      if (element.commande == Commande::Aucune) {
        EXPECT_EQ(element.libelle, "-");
        ++separateurs;
        EXPECT_FALSE(fenetre.EstUtilisable(element.commande));
      }
  EXPECT_EQ(separateurs, 3);
}

TEST_F(Fenetre, OpenTakesTheKindFromTheFilterIndexForANameOfNoKind) {
  struct Cas {
    int indexFiltre;
    std::int32_t type;
  };
  // lot.txt tells no kind, so the filter alone decides. The stored codes do not follow the filter
  // order: .ptv gives 1, .ptp gives 0 and .pts gives 4.
  const Cas cas[] = {{1, 1}, {2, 0}, {3, 4}};
  for (const Cas& c : cas) {
    // Non-zero counts to start from, so the zeros expected below can only come from the opening.
    etat.NbErreursLecture = etat.NbErreursEcriture = 7;
    EXPECT_EQ(Ouvrir(DansD("lot.txt"), c.indexFiltre).action, SuiteOuverture::Action::Ouverte);
    EXPECT_EQ(etat.TypeFichierSource, c.type) << c.indexFiltre;
    EXPECT_EQ(etat.NomFichierSource, DansD("lot.txt"));
    EXPECT_EQ(etat.NomFichierLog, DansD("lot.txt.log"));
    EXPECT_EQ(etat.NbErreursLecture, 0);
    EXPECT_EQ(etat.NbErreursEcriture, 0);
  }
}

TEST_F(Fenetre, OpenAsksForTheThreeSourcesFirstFilterSelected) {
  const DemandeFichierPoints demande = fenetre.DemandeOuverture();
  EXPECT_EQ(demande.sens, SensDialogue::Ouvrir);
  EXPECT_EQ(demande.titre, "Ouvrir un fichier points");
  EXPECT_EQ(TexteFiltre(demande.filtres), TexteFiltre(FiltresOuverture()));
  EXPECT_EQ(demande.indexFiltre, 1);
}

TEST_F(Fenetre, OpenALogAsksForLogsWhereOpenStarts) {
  Ouvrir(DansD("lot.ptp"), 2);
  const DemandeFichierPoints demande = fenetre.DemandeOuvertureJournal();
  EXPECT_EQ(demande.sens, SensDialogue::Ouvrir);
  EXPECT_EQ(demande.titre, "Ouvrir un journal de conversion");
  EXPECT_EQ(TexteFiltre(demande.filtres),
            "Journaux de conversion (*.log)|*.log|Tous les fichiers (*.*)|*.*");
  EXPECT_EQ(demande.dossier, kD);
}

TEST_F(Fenetre, SaveAsFollowsTheSourceKindAndTheFilter) {
  struct Cas {
    int filtreOuverture;
    int filtreEnregistrement;
    Action action;
    GenreFormat source;
    GenreFormat cible;
    const char* filtres;
  };
  // lot.ptx has no source extension, so the opening filter sets the kind without a question. A
  // .ptp source converts at once, while .ptv and .pts go through options. In the row {2, 3} index
  // 3 lies past the two targets of a .ptp source, so no action follows.
  const Cas cas[] = {
      {1, 1, Action::MontrerOptions, GenreFormat::Ptv, GenreFormat::Ptp,
       "Points avec précision (*.ptp)|*.ptp"},
      {2, 1, Action::Convertir, GenreFormat::Ptp, GenreFormat::Ptv,
       "Points avec valeur (*.ptv)|*.ptv|Points au format TQ27 (*.ptm)|*.ptm"},
      {2, 2, Action::Convertir, GenreFormat::Ptp, GenreFormat::Ptm,
       "Points avec valeur (*.ptv)|*.ptv|Points au format TQ27 (*.ptm)|*.ptm"},
      {2, 3, Action::Aucune, GenreFormat::Ptp, GenreFormat::Ptv,
       "Points avec valeur (*.ptv)|*.ptv|Points au format TQ27 (*.ptm)|*.ptm"},
      {3, 1, Action::MontrerOptions, GenreFormat::Pts, GenreFormat::Ptv,
       "Points avec valeur (*.ptv)|*.ptv"},
  };
  for (const Cas& c : cas) {
    Ouvrir(DansD("lot.ptx"), c.filtreOuverture);
    const DemandeFichierPoints demande = fenetre.DemandeEnregistrement();
    EXPECT_EQ(demande.sens, SensDialogue::Enregistrer);
    EXPECT_EQ(demande.titre, "Enregistrer le fichier de points sous");
    EXPECT_EQ(TexteFiltre(demande.filtres), c.filtres);
    EXPECT_EQ(demande.indexFiltre, 1);
    // A name typed with the .ptm extension: the filter decides the format.
    const SuiteEnregistrement suite = fenetre.Enregistrer({"/e/cible.ptm", c.filtreEnregistrement});
    // The target name is kept as typed even when the filter index is out of range.
    EXPECT_EQ(etat.NomFichierCible, "/e/cible.ptm");
    EXPECT_EQ(suite.action, c.action) << c.filtreOuverture << " " << c.filtreEnregistrement;
    if (suite.action == Action::Aucune) continue;
    EXPECT_EQ(suite.conversion.source, c.source);
    EXPECT_EQ(suite.conversion.cible, c.cible);
    EXPECT_EQ(fenetre.Etat(), EtatPrincipal::SourceChoisie);
  }
}

TEST_F(Fenetre, SaveAsProposesTheSourcesNameInItsFolder) {
  Ouvrir(DansD("lot.b.ptp"), 2);
  const DemandeFichierPoints demande = fenetre.DemandeEnregistrement();
  // Only the last extension goes: lot.b.ptp gives lot.b. The second filter is .ptm, and since .b
  // is not a point extension, .ptm is appended instead of replacing it.
  EXPECT_EQ(demande.nomPropose, "lot.b");
  EXPECT_EQ(demande.dossier, kD);
  EXPECT_EQ(NomPropose(demande.nomPropose, demande.filtres[1]), "lot.b.ptm");
}

// The starting folder is empty before a first choice, then the source's, then the target's. kE
// need not exist, so the folder is remembered from the name alone.
TEST_F(Fenetre, OpenStartsWhereTheLastFileWasChosen) {
  EXPECT_EQ(fenetre.DemandeOuverture().dossier, "");
  Ouvrir(DansD("lot.ptp"), 2);
  EXPECT_EQ(fenetre.DemandeOuverture().dossier, kD);
  fenetre.Enregistrer({kE + kSeparateur + "cible.ptv", 1});
  EXPECT_EQ(fenetre.DemandeOuverture().dossier, kE);
}

TEST_F(Fenetre, AnOptionDialogBelongsToItsSource) {
  Ouvrir(DansD("lot.ptv"), 1);
  EXPECT_EQ(fenetre.Options(GenreFormat::Ptv), nullptr);
  fenetre.Enregistrer({DansD("lot.ptp"), 1});
  // Options gives null until Enregistrer has loaded the dialog. This pointer serves through the
  // whole test, which relies on hiding not destroying the dialog.
  DialogueOptions* options = fenetre.Options(GenreFormat::Ptv);
  ASSERT_NE(options, nullptr);
  EXPECT_TRUE(options->EstMontre());
  // Choice 5 of list 0 is what CodeEchelle must still report as 6 after each hiding.
  options->Choisir(0, 5);

  struct Cas {
    const char* quoi;
    std::function<void()> faire;
  };
  const Cas cas[] = {{"Fermer", [&] { fenetre.Fermer(); }},
                     {"Ouvrir", [&] { Ouvrir(DansD("autre.ptv"), 1); }},
                     {"Deposer", [&] {
                        const std::string noms[] = {DansD("autre.ptv")};
                        fenetre.Deposer(noms);
                      }}};
  for (const Cas& c : cas) {
    // Each row shows the dialog again first; otherwise the check that it is hidden would pass on
    // what the previous row did.
    Ouvrir(DansD("lot.ptv"), 1);
    fenetre.Enregistrer({DansD("lot.ptp"), 1});
    EXPECT_TRUE(options->EstMontre());
    c.faire();
    // Hidden, still loaded, its choices kept for the next showing.
    ASSERT_EQ(fenetre.Options(GenreFormat::Ptv), options) << c.quoi;
    EXPECT_FALSE(options->EstMontre()) << c.quoi;
    EXPECT_EQ(options->CodeEchelle(), 6) << c.quoi;
  }
}

TEST_F(Fenetre, AnUnloadedOptionDialogStartsAgainFromItsDefaults) {
  Ouvrir(DansD("lot.pts"), 3);
  fenetre.Enregistrer({DansD("lot.ptv"), 1});
  fenetre.Options(GenreFormat::Pts)->Choisir(0, 1);
  EXPECT_EQ(fenetre.Options(GenreFormat::Pts)->ThemeSituation(), 3);
  // Unloading, unlike closing the source, forgets the choices: ThemeSituation goes from 3 for
  // choice 1 back to 2 for choice 0. Options must be called again afterwards to get the reloaded
  // dialog.
  fenetre.DechargerOptions(GenreFormat::Pts);
  EXPECT_EQ(fenetre.Options(GenreFormat::Pts), nullptr);
  fenetre.Enregistrer({DansD("lot.ptv"), 1});
  EXPECT_EQ(fenetre.Options(GenreFormat::Pts)->ThemeSituation(), 2);
  EXPECT_EQ(fenetre.Options(GenreFormat::Pts)->Selection(0), 0u);
  EXPECT_EQ(fenetre.Options(GenreFormat::Ptv), nullptr);
}

TEST_F(Fenetre, DroppedFiles) {
  struct Cas {
    std::vector<std::string> noms;
    std::optional<std::int32_t> type;  // nothing: refused, nothing changes
    std::string refus;
    // Number of files in the batch; a single source leaves the batch empty, hence the default 0.
    std::size_t lot = 0;
  };
  // The folder sous holds x.ptp, y.ptp and notes.txt, which is passed over, so it counts 2 files,
  // and 3 with a.ptp beside it. dossier.ptp is a folder in spite of its name and holds no point
  // file, so it is refused. For mixed kinds the refusal names the file that differs from the
  // first, here lot.ptp.
  const Cas cas[] = {
      {{DansD("lot.ptv")}, 1, ""},
      {{DansD("lot.ptp")}, 0, ""},
      {{DansD("lot.pts")}, 4, ""},
      {{DansD("lot.txt")}, {},
       "Le fichier lot.txt n'est pas ouvert : seuls les fichiers de points .ptv, .ptp et .pts "
       "peuvent l'être."},
      {{DansD("absent.ptp")}, {}, MessageRefusSource({MotifRefusSource::Absent, DansD("absent.ptp")})},
      {{DansD("a.ptp"), DansD("b.ptp")}, 0, "", 2},
      // A folder stands for its point files; one alone opens as itself.
      {{DansD("sous")}, 0, "", 2},
      {{DansD("sous"), DansD("a.ptp")}, 0, "", 3},
      {{DansD("dossier.ptp")}, {}, MessageRefusLot({MotifRefusLot::AucuneSource, {}})},
      {{DansD("lot.ptv"), DansD("lot.ptp")}, {},
       MessageRefusLot({MotifRefusLot::GenresMelanges, DansD("lot.ptp")})},
      {{""}, {},
       "Seuls des fichiers de l'ordinateur peuvent être déposés ici : enregistrez-les d'abord "
       "dans un dossier."},
      {{}, {}, MessageRefusLot({MotifRefusLot::AucuneSource, {}})},
  };
  for (const Cas& c : cas) {
    // Closing brings back SansSource but keeps the names and the kind, so the two values set next,
    // 9 and avant, show whether a refused drop touched them.
    fenetre.Fermer();
    etat.TypeFichierSource = 9;
    etat.NomFichierSource = "avant";
    const auto refus = fenetre.Deposer(c.noms);
    // Calling front() on an empty vector is undefined, and the last row drops nothing.
    const std::string quoi = c.noms.empty() ? "" : c.noms.front();
    if (c.type) {
      EXPECT_FALSE(refus) << *refus;
      EXPECT_EQ(etat.TypeFichierSource, *c.type) << quoi;
      EXPECT_EQ(fenetre.Lot().size(), c.lot) << quoi;
      EXPECT_EQ(fenetre.Etat(), EtatPrincipal::SourceChoisie) << quoi;
    } else {
      EXPECT_EQ(refus, c.refus) << quoi;
      EXPECT_EQ(etat.TypeFichierSource, 9);
      EXPECT_EQ(etat.NomFichierSource, "avant");
      EXPECT_EQ(fenetre.Etat(), EtatPrincipal::SansSource);
    }
  }
}

TEST_F(Fenetre, OpenRefusesWhatCannotBeReadAndChangesNothing) {
  for (const std::string& nom : {DansD("absent.ptp"), DansD("sous")}) {
    const SuiteOuverture suite = Ouvrir(nom, 2);
    EXPECT_EQ(suite.action, SuiteOuverture::Action::Refusee) << nom;
    // The expected reason comes from VerifierSource itself, so the check holds for the missing
    // file and for the folder without spelling out either reason.
    const auto motif = VerifierSource(etat.services.fichiers, nom);
    ASSERT_TRUE(motif) << nom;
    EXPECT_EQ(suite.refus, MessageRefusSource(*motif));
    EXPECT_EQ(fenetre.Etat(), EtatPrincipal::SansSource);
  }
}

#ifndef _WIN32
// A pipe is taken: its run shows only that it goes on.
TEST_F(Fenetre, OpenTakesAPipe) {
  // No process holds the other end, so an Ouvrir that opened the pipe for reading and waited would
  // hang the test.
  ASSERT_EQ(mkfifo(DansD("tube.ptp").c_str(), 0600), 0);
  EXPECT_EQ(Ouvrir(DansD("tube.ptp"), 2).action, SuiteOuverture::Action::Ouverte);
}
#endif

// The name says .ptv, the filter left selected .ptp: which one is asked, the answer decides.
TEST_F(Fenetre, OpenAsksTheKindWhenTheNameAndTheFilterDisagree) {
  struct Cas {
    int filtre;
    std::optional<GenreFormat> reponse;  // nothing: no question
    std::int32_t type;
  };
  // Filter 1 agrees with lot.ptv, so nothing is asked. With filter 2 the answer sets the type, 1
  // for Ptv and 0 for Ptp; with filter 3 the answer Pts gives 4.
  const Cas cas[] = {{1, std::nullopt, 1}, {2, GenreFormat::Ptv, 1}, {2, GenreFormat::Ptp, 0},
                     {3, GenreFormat::Pts, 4}};
  for (const Cas& c : cas) {
    fenetre.Fermer();
    const SuiteOuverture suite = Ouvrir(DansD("lot.ptv"), c.filtre);
    if (c.reponse) {
      ASSERT_EQ(suite.action, SuiteOuverture::Action::Question) << c.filtre;
      EXPECT_EQ(suite.question->reponses[0].genre, GenreFormat::Ptv);
      // Until the answer comes no source is open; OuvrirDuGenre then finishes the opening with the
      // name already given.
      EXPECT_EQ(fenetre.Etat(), EtatPrincipal::SansSource);
      fenetre.OuvrirDuGenre(*c.reponse);
    } else {
      EXPECT_EQ(suite.action, SuiteOuverture::Action::Ouverte);
    }
    EXPECT_EQ(fenetre.Etat(), EtatPrincipal::SourceChoisie);
    EXPECT_EQ(etat.TypeFichierSource, c.type) << c.filtre;
    EXPECT_EQ(etat.NomFichierSource, DansD("lot.ptv"));
  }
  // An answer with no question waiting opens nothing.
  fenetre.Fermer();
  fenetre.OuvrirDuGenre(GenreFormat::Ptp);
  EXPECT_EQ(fenetre.Etat(), EtatPrincipal::SansSource);
}

// The save dialog stays open on what the conversion could not write, saying why.
TEST_F(Fenetre, TheSaveCheckRefusesTheSourceItsLogAndAMissingFolder) {
  ExistenceSysteme existence;
  Ouvrir(DansD("lot.ptp"), 2);
  test::EcrireFichier(DansD("lot.ptp.log"), "");
  struct Cas {
    std::string nom;
    int filtre;
    VerdictNomCible verdict;
    std::optional<MotifRefusCible> motif;
  };
  // cible.ptm under the .ptv filter needs confirming, because the filter would write another
  // format than the name tells. sous/../lot.ptp spells the source differently and must still be
  // recognised, so comparing the texts would not be enough. The row in the missing folder gives no
  // reason, so only its verdict is checked.
  const Cas cas[] = {
      {DansD("cible.ptv"), 1, VerdictNomCible::Accepte, {}},
      {DansD("cible.ptm"), 1, VerdictNomCible::AConfirmer, {}},
      {DansD("sous/../lot.ptp"), 1, VerdictNomCible::Refuse, MotifRefusCible::EstLaSource},
      {DansD("lot.ptp.log"), 2, VerdictNomCible::Refuse, MotifRefusCible::EstLeJournal},
      {DansD("absent/cible.ptv"), 1, VerdictNomCible::Refuse, {}},
      // A folder's name opens the folder.
      {DansD("sous"), 1, VerdictNomCible::Accepte, {}},
  };
  for (const Cas& c : cas) {
    const ControleNomCible controle = fenetre.ControlerCible({c.nom, c.filtre}, existence);
    EXPECT_EQ(controle.verdict, c.verdict) << c.nom;
    if (c.motif) {
      EXPECT_EQ(controle.texte, MessageRefusCible({*c.motif, c.nom})) << c.nom;
    }
  }
}

TEST_F(Fenetre, SeveralSourcesOpenTogetherAndSaveAsPlansTheirBatch) {
  // Filter 1 is the .ptv one, yet two .ptp names open as .ptp without a question: for several
  // files the names decide the kind.
  EXPECT_EQ(fenetre.Ouvrir(FichiersChoisis{{DansD("a.ptp"), DansD("b.ptp")}, 1}).action,
            SuiteOuverture::Action::Ouverte);
  EXPECT_EQ(fenetre.Lot().size(), 2u);
  EXPECT_EQ(etat.TypeFichierSource, 0);
  EXPECT_EQ(fenetre.TexteSource(), "Sources : 2 fichiers (Points avec précisions)\n" + kD);
  const DemandeFichierPoints demande = fenetre.DemandeEnregistrement();
  EXPECT_EQ(demande.titre, kTitreEnregistrementLot);
  EXPECT_EQ(TexteFiltre(demande.filtres), TexteFiltre(FiltresEnregistrement(GenreFormat::Ptp)));

  ExistenceSysteme existence;
  // The name confirmed gives the folder; its extension is not asked about.
  EXPECT_EQ(fenetre.ControlerCible({DansD("sous/a.ptm"), 1}, existence).verdict,
            VerdictNomCible::Accepte);
  EXPECT_EQ(fenetre.ControlerCible({DansD("absent/a.ptv"), 1}, existence).verdict,
            VerdictNomCible::Refuse);

  // Of the typed name only the folder sous counts: filter 2 makes the batch .ptm in spite of .ptv,
  // and each target takes its source's own name, so b.ptp becomes sous/b.ptm.
  const SuiteEnregistrement suite = fenetre.Enregistrer({DansD("sous/a.ptv"), 2});
  EXPECT_EQ(suite.action, Action::Convertir);
  ASSERT_NE(fenetre.LotEnregistre(), nullptr);
  // Read the plan before the next Ouvrir, after which LotEnregistre gives null.
  const PlanLot& plan = *fenetre.LotEnregistre();
  EXPECT_EQ(plan.genreCible, GenreFormat::Ptm);
  ASSERT_EQ(plan.fichiers.size(), 2u);
  EXPECT_EQ(plan.fichiers[1].cible, NomSysteme(CheminSysteme(DansD("sous")) / "b.ptm"));

  // One file opened afterwards is one source again.
  Ouvrir(DansD("lot.txt"), 2);
  EXPECT_TRUE(fenetre.Lot().empty());
  EXPECT_EQ(fenetre.LotEnregistre(), nullptr);
  EXPECT_EQ(fenetre.Ouvrir(FichiersChoisis{{DansD("a.ptp"), DansD("lot.ptv")}, 1}).action,
            SuiteOuverture::Action::Refusee);
}

TEST_F(Fenetre, TheSourceShownWithItsKindAndFolder) {
  EXPECT_EQ(fenetre.TexteSource(),
            "Aucune source ouverte : Fichier > Ouvrir..., ou déposez ici un fichier de points.");
  Ouvrir(DansD("lot.txt"), 2);
  EXPECT_EQ(fenetre.TexteSource(), "Source : lot.txt (Points avec précisions)\n" + kD);
  fenetre.Fermer();
  EXPECT_EQ(fenetre.TexteSource().rfind("Aucune source", 0), 0u);
}

TEST_F(Fenetre, CloseKeepsTheNamesAndTheKind) {
  Ouvrir(DansD("lot.pts"), 3);
  fenetre.Enregistrer({DansD("lot.ptv"), 1});
  // Code that reads etat after Fermer still finds both names and the kind, so a name in etat does
  // not mean that a source is open; Etat() tells that.
  fenetre.Fermer();
  EXPECT_EQ(etat.NomFichierSource, DansD("lot.pts"));
  EXPECT_EQ(etat.NomFichierCible, DansD("lot.ptv"));
  EXPECT_EQ(etat.TypeFichierSource, 4);
}

}  // namespace
}  // namespace morvalis
