/*
 * Tries names against a small set of known folders instead of the disk. The first test goes
 * through the verdicts and their order, the second the wording of the refusal.
 */
#include "ui/logique/ControleNomCible.h"

#include <gtest/gtest.h>

#include <set>

namespace morvalis {
namespace {

// The folders that exist; no file does.
class DossiersConnus final : public ExistenceFichiers {
 public:
  explicit DossiersConnus(std::set<std::string> dossiers) : dossiers_(std::move(dossiers)) {}
  bool EstFichier(const std::string&) override { return false; }
  // The match is on the exact text, so folders must be listed as the code under test spells them,
  // "/d" without a final separator.
  bool EstDossier(const std::string& nom) override { return dossiers_.contains(nom); }

 private:
  std::set<std::string> dossiers_;
};

TEST(ControleNomCible, MissingFolderRefusedThenExtensionAsked) {
  DossiersConnus existence({"/d", "/d/sous.ptv"});
  const PaireFiltre ptv = *PaireDIndex(FiltresEnregistrement(GenreFormat::Ptp), 1);
  struct Cas {
    const char* nom;
    VerdictNomCible verdict;
  };
  // An extension of no point format, such as .txt, raises no question. "/absent/lot.ptm" has both
  // a missing folder and another format's extension, and the refusal wins.
  const Cas cas[] = {
      {"/d/lot.ptv", VerdictNomCible::Accepte},
      {"/d/lot.txt", VerdictNomCible::Accepte},
      {"/d/lot.ptm", VerdictNomCible::AConfirmer},
      {"/absent/lot.ptv", VerdictNomCible::Refuse},
      {"/absent/lot.ptm", VerdictNomCible::Refuse},
      // A folder's name opens the folder, whatever its extension.
      {"/d/sous.ptv", VerdictNomCible::Accepte},
  };
  for (const Cas& c : cas) {
    const ControleNomCible controle = ControlerNomCible(c.nom, ptv, existence);
    EXPECT_EQ(controle.verdict, c.verdict) << c.nom;
    // The text is empty exactly when the name is accepted; the other two verdicts need words to
    // show.
    EXPECT_EQ(controle.texte.empty(), c.verdict == VerdictNomCible::Accepte) << c.nom;
  }
}

TEST(ControleNomCible, TheRefusalNamesTheFolder) {
  // With no folder known, neither the name nor its parent is found, which leads straight to the
  // refusal.
  DossiersConnus existence({});
  const PaireFiltre ptv = *PaireDIndex(FiltresEnregistrement(GenreFormat::Pts), 1);
#ifdef _WIN32
  const std::string dossier = "\\absent";  // in the system's own separators
#else
  const std::string dossier = "/absent";
#endif
  EXPECT_EQ(ControlerNomCible("/absent/lot.ptv", ptv, existence).texte,
            "Le dossier " + dossier + " n'existe pas : choisissez un dossier existant.");
}

}  // namespace
}  // namespace morvalis
