/*
 * Checks the About box's texts, then the search and start of the system information tool against a
 * registry, a set of existing files, a launcher and a message box that are all test doubles. A
 * table describes the registry, the file and the launcher's answer, and each row runs on fresh
 * doubles. A row ends either in one launch and no box, or in one box.
 */
#include "ui/logique/APropos.h"

#include <gtest/gtest.h>

#include <set>

#include "testing/EtatDeTest.h"
#include "testing/RegistreDeTest.h"

namespace morvalis {
namespace {

class FichiersConnus final : public ExistenceFichiers {
 public:
  std::set<std::string> fichiers;
  bool EstFichier(const std::string& nom) override { return fichiers.contains(nom); }
  bool EstDossier(const std::string&) override { return false; }
};

class LanceurDeTest final : public LanceurProgramme {
 public:
  bool reussit = true;
  std::vector<std::string> demarres;
  bool Demarrer(const std::string& chemin) override {
    // The path is recorded before the answer, so a start that fails leaves its trace too.
    demarres.push_back(chemin);
    return reussit;
  }
};

TEST(APropos, TextsSetAtLoad) {
  const TextesAPropos textes = TextesDeLAPropos();
  EXPECT_EQ(textes.titreFenetre, "A propos de Morvalis");
  EXPECT_EQ(textes.titre, "Morvalis");
  // The expected version is a literal, so a change of the version constants has to be carried
  // here.
  EXPECT_EQ(textes.version, "Version 0.5.5");
  EXPECT_EQ(textes.description, "Utilitaire de conversion de fichiers de points TQ27");
  EXPECT_EQ(textes.avertissement,
            "Cette application est fournie \"en l'état\", sans aucune garantie, ni explicite, "
            "ni implicite");
}

constexpr const char* kPlace1 = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr const char* kPlace2 = "SOFTWARE\\Microsoft\\Shared Tools Location";

TEST(APropos, SysInfoFoundThroughTheRegistryOrUnavailable) {
  struct Cas {
    const char* quoi;
    std::optional<std::string> chemin;  // place 1, its bytes
    std::optional<std::string> dossier;  // place 2
    bool fichierPresent;
    bool demarre;
    std::optional<std::string> lance;  // nothing: the box says the tool is unavailable
  };
  // In the first row the 13 bytes are 12 characters and a final NUL, which must be gone from the
  // path launched. That path is not among the existing files, which shows that the first place is
  // used unchecked, and it wins although the second place is filled. In the row with an empty
  // value the launcher would accept any path, so the box shows that an empty value counts as not
  // found.
  const Cas cas[] = {
      {"place 1", std::string("C:\\outil.exe\0", 13), "C:\\ailleurs", true, true, "C:\\outil.exe"},
      {"place 2 with its file", {}, "C:\\Outils", true, true, "C:\\Outils\\MSINFO32.EXE"},
      {"place 2 without its file", {}, "C:\\Outils", false, true, {}},
      {"neither place", {}, {}, true, true, {}},
      {"an empty value", std::string(), {}, true, true, {}},
      {"the start fails", "C:\\outil.exe", {}, true, false, {}},
  };
  for (const Cas& c : cas) {
    test::RegistreDeTest registre;
    // A place without a value gets no key at all, which is a different case from a key holding an
    // empty value.
    if (c.chemin) registre.cles[kPlace1]["PATH"] = {kValeurTexte, *c.chemin};
    if (c.dossier) registre.cles[kPlace2]["MSINFO"] = {kValeurTexte, *c.dossier};
    FichiersConnus existence;
    if (c.fichierPresent) existence.fichiers.insert("C:\\Outils\\MSINFO32.EXE");
    LanceurDeTest lanceur;
    lanceur.reussit = c.demarre;
    test::BoitesCapturees boites;
    StartSysInfo(registre, existence, lanceur, boites);
    if (c.lance) {
      EXPECT_EQ(lanceur.demarres, std::vector<std::string>{*c.lance}) << c.quoi;
      EXPECT_TRUE(boites.boites.empty()) << c.quoi;
    } else {
      // A fatal check, since the lines below read the first box.
      ASSERT_EQ(boites.boites.size(), 1u) << c.quoi;
      EXPECT_EQ(boites.boites[0].texte, "System Information Is Unavailable At This Time");
      EXPECT_EQ(boites.boites[0].titre, "Morvalis");
      EXPECT_FALSE(boites.boites[0].iconeCritique);
    }
    // Holds for both outcomes: the search must leave no key open, even when it finds nothing.
    EXPECT_EQ(registre.clesOuvertes, 0) << c.quoi;
  }
}

}  // namespace
}  // namespace morvalis
