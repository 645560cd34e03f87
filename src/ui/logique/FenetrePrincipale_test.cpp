#include "ui/logique/FenetrePrincipale.h"

#include <gtest/gtest.h>

#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

using Action = SuiteEnregistrement::Action;

// Two absolute folders in the system's own form.
#ifdef _WIN32
const std::string kD = "C:\\d";
const std::string kE = "C:\\e";
const std::string kSeparateur = "\\";
#else
const std::string kD = "/d";
const std::string kE = "/e";
const std::string kSeparateur = "/";
#endif
std::string DansD(const std::string& nom) { return kD + kSeparateur + nom; }

struct Fenetre : ::testing::Test {
  test::EtatDeTest t;
  EtatGlobal& etat = t.etat;
  FenetrePrincipale fenetre{etat};

  void Ouvrir(const std::string& nom, int indexFiltre) { fenetre.Ouvrir({nom, indexFiltre}); }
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
  Ouvrir("/d/lot.ptv", 1);
  EXPECT_EQ(fenetre.Etat(), EtatPrincipal::SourceChoisie);
  verifier(true);
  fenetre.Enregistrer({"/d/lot.ptp", 1});
  verifier(true);
  fenetre.Fermer();
  verifier(false);
}

TEST_F(Fenetre, EveryCommandOfTheMenusIsDecided) {
  int separateurs = 0;
  for (const MenuDeBarre& menu : MenusPrincipaux())
    for (const ElementMenu& element : menu.elements)
      if (element.commande == Commande::Aucune) {
        EXPECT_EQ(element.libelle, "-");
        ++separateurs;
        EXPECT_FALSE(fenetre.EstUtilisable(element.commande));
      }
  EXPECT_EQ(separateurs, 3);
}

TEST_F(Fenetre, OpenTakesTheKindFromTheFilterIndexNotTheName) {
  struct Cas {
    int indexFiltre;
    std::int32_t type;
  };
  const Cas cas[] = {{1, 1}, {2, 0}, {3, 4}};
  for (const Cas& c : cas) {
    etat.NbErreursLecture = etat.NbErreursEcriture = 7;
    Ouvrir("/d/lot.ptv", c.indexFiltre);
    EXPECT_EQ(etat.TypeFichierSource, c.type) << c.indexFiltre;
    EXPECT_EQ(etat.NomFichierSource, "/d/lot.ptv");
    EXPECT_EQ(etat.NomFichierLog, "/d/lot.ptv.log");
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

TEST_F(Fenetre, SaveAsFollowsTheSourceKindAndTheFilter) {
  struct Cas {
    int filtreOuverture;
    int filtreEnregistrement;
    Action action;
    GenreFormat source;
    GenreFormat cible;
    const char* filtres;
  };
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
    Ouvrir("/d/lot.ptx", c.filtreOuverture);
    const DemandeFichierPoints demande = fenetre.DemandeEnregistrement();
    EXPECT_EQ(demande.sens, SensDialogue::Enregistrer);
    EXPECT_EQ(demande.titre, "Enregistrer le fichier de points sous");
    EXPECT_EQ(TexteFiltre(demande.filtres), c.filtres);
    EXPECT_EQ(demande.indexFiltre, 1);
    // A name typed with the .ptm extension: the filter decides the format.
    const SuiteEnregistrement suite = fenetre.Enregistrer({"/e/cible.ptm", c.filtreEnregistrement});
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
  EXPECT_EQ(demande.nomPropose, "lot.b");
  EXPECT_EQ(demande.dossier, kD);
  EXPECT_EQ(NomPropose(demande.nomPropose, demande.filtres[1]), "lot.b.ptm");
}

TEST_F(Fenetre, OpenStartsWhereTheLastFileWasChosen) {
  EXPECT_EQ(fenetre.DemandeOuverture().dossier, "");
  Ouvrir(DansD("lot.ptp"), 2);
  EXPECT_EQ(fenetre.DemandeOuverture().dossier, kD);
  fenetre.Enregistrer({kE + kSeparateur + "cible.ptv", 1});
  EXPECT_EQ(fenetre.DemandeOuverture().dossier, kE);
}

TEST_F(Fenetre, AnOptionDialogBelongsToItsSource) {
  Ouvrir("/d/lot.ptv", 1);
  EXPECT_EQ(fenetre.Options(GenreFormat::Ptv), nullptr);
  fenetre.Enregistrer({"/d/lot.ptp", 1});
  DialogueOptions* options = fenetre.Options(GenreFormat::Ptv);
  ASSERT_NE(options, nullptr);
  EXPECT_TRUE(options->EstMontre());
  options->Choisir(0, 5);

  struct Cas {
    const char* quoi;
    std::function<void()> faire;
  };
  const Cas cas[] = {{"Fermer", [&] { fenetre.Fermer(); }},
                     {"Ouvrir", [&] { Ouvrir("/d/autre.ptv", 1); }},
                     {"Deposer", [&] {
                        const std::string noms[] = {"/d/autre.ptv"};
                        fenetre.Deposer(noms);
                      }}};
  for (const Cas& c : cas) {
    Ouvrir("/d/lot.ptv", 1);
    fenetre.Enregistrer({"/d/lot.ptp", 1});
    EXPECT_TRUE(options->EstMontre());
    c.faire();
    // Hidden, still loaded, its choices kept for the next showing.
    ASSERT_EQ(fenetre.Options(GenreFormat::Ptv), options) << c.quoi;
    EXPECT_FALSE(options->EstMontre()) << c.quoi;
    EXPECT_EQ(options->CodeEchelle(), 6) << c.quoi;
  }
}

TEST_F(Fenetre, AnUnloadedOptionDialogStartsAgainFromItsDefaults) {
  Ouvrir("/d/lot.pts", 3);
  fenetre.Enregistrer({"/d/lot.ptv", 1});
  fenetre.Options(GenreFormat::Pts)->Choisir(0, 1);
  EXPECT_EQ(fenetre.Options(GenreFormat::Pts)->ThemeSituation(), 3);
  fenetre.DechargerOptions(GenreFormat::Pts);
  EXPECT_EQ(fenetre.Options(GenreFormat::Pts), nullptr);
  fenetre.Enregistrer({"/d/lot.ptv", 1});
  EXPECT_EQ(fenetre.Options(GenreFormat::Pts)->ThemeSituation(), 2);
  EXPECT_EQ(fenetre.Options(GenreFormat::Pts)->Selection(0), 0u);
  EXPECT_EQ(fenetre.Options(GenreFormat::Ptv), nullptr);
}

TEST_F(Fenetre, DroppedFiles) {
  struct Cas {
    std::vector<std::string> noms;
    std::optional<std::int32_t> type;  // nothing: refused, nothing changes
    const char* refus;
  };
  const Cas cas[] = {
      {{"/d/lot.ptv"}, 1, ""},
      {{"/d/LOT.PTP"}, 0, ""},
      {{"/d/lot.pts"}, 4, ""},
      {{"/d/lot.ptm"}, {},
       "Le fichier lot.ptm n'est pas ouvert : seuls les fichiers de points .ptv, .ptp et .pts "
       "peuvent l'être."},
      {{"/d/lot.ptv", "/d/lot.ptp"}, {}, "Déposez un seul fichier de points à la fois."},
      {{""}, {}, "Déposez un seul fichier de points à la fois."},
      {{}, {}, "Déposez un seul fichier de points à la fois."},
  };
  for (const Cas& c : cas) {
    fenetre.Fermer();
    etat.TypeFichierSource = 9;
    etat.NomFichierSource = "avant";
    const auto refus = fenetre.Deposer(c.noms);
    if (c.type) {
      EXPECT_FALSE(refus);
      EXPECT_EQ(etat.TypeFichierSource, *c.type);
      EXPECT_EQ(etat.NomFichierSource, c.noms.front());
      EXPECT_EQ(fenetre.Etat(), EtatPrincipal::SourceChoisie);
    } else {
      EXPECT_EQ(refus, c.refus);
      EXPECT_EQ(etat.TypeFichierSource, 9);
      EXPECT_EQ(etat.NomFichierSource, "avant");
      EXPECT_EQ(fenetre.Etat(), EtatPrincipal::SansSource);
    }
  }
}

TEST_F(Fenetre, TheSourceShownWithItsKindAndFolder) {
  EXPECT_EQ(fenetre.TexteSource(),
            "Aucune source ouverte : Fichier > Ouvrir..., ou déposez ici un fichier de points.");
  Ouvrir(DansD("lot.ptv"), 2);
  EXPECT_EQ(fenetre.TexteSource(), "Source : lot.ptv (Points avec précisions)\n" + kD);
  fenetre.Fermer();
  EXPECT_EQ(fenetre.TexteSource().rfind("Aucune source", 0), 0u);
}

TEST_F(Fenetre, CloseKeepsTheNamesAndTheKind) {
  Ouvrir("/d/lot.pts", 3);
  fenetre.Enregistrer({"/d/lot.ptv", 1});
  fenetre.Fermer();
  EXPECT_EQ(etat.NomFichierSource, "/d/lot.pts");
  EXPECT_EQ(etat.NomFichierCible, "/d/lot.ptv");
  EXPECT_EQ(etat.TypeFichierSource, 4);
}

}  // namespace
}  // namespace morvalis
