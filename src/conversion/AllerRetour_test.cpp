// Round trips through the two working formats, line by line as the runs do them: a clean .ptv
// line converted to .ptp and back keeps its fields; the points that fall outside are the known
// limits of the formats.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "nombres/Fenetres.h"
#include "points/FormatPtp.h"
#include "points/FormatPtv.h"
#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

using Lignes = std::vector<std::string>;

// The groups of topics and their tables; only the PF table holds altimetric values, and only
// below Valeur 59.
struct Groupe {
  std::vector<std::string> themes;
  TableValeurs TablesValeurs::*table;
  bool altimetrie;
};

const Groupe kGroupes[] = {
    {{"01", "71", "81"}, &TablesValeurs::TableValeursPF, true},
    {{"06", "76", "86"}, &TablesValeurs::TableValeursBF, false},
    // Blank: a situation point, written with the run's situation topic.
    {{"02", "03", "72", "73", "82", "83", "  "}, &TablesValeurs::TableValeursCSOD, false},
};

constexpr std::int16_t kPremiereValeurAEchelle = 59;

// A random clean .ptv line, built column by column apart from the engine's writers, with the
// scale and the situation topic of its run.
class GenerateurPropre {
 public:
  GenerateurPropre(const TablesValeurs& tables, std::uint32_t graine)
      : tables_(tables), alea_(graine) {}

  struct Cas {
    std::string ligne;
    std::int16_t echelle;
    std::int32_t themeSituation;
  };

  Cas Suivant() {
    Cas cas;
    cas.echelle = static_cast<std::int16_t>(Entre(1, 6));
    cas.themeSituation = Entre(2, 3);
    const Groupe& groupe = kGroupes[Entre(0, 2)];
    const std::string& theme = groupe.themes[Entre(0, static_cast<int>(groupe.themes.size()) - 1)];
    const TableValeurs& table = tables_.*groupe.table;
    const std::int16_t valeur = ValeurDefinie(table, cas.echelle);
    const bool altitude = groupe.altimetrie && valeur < kPremiereValeurAEchelle && Entre(0, 1);
    const bool situation = theme == "  ";

    std::string& l = cas.ligne;
    l = theme + Droite(std::to_string(Entre(1, 400)), 4);
    l += Droite(std::to_string(Entre(1, 2999)), 4);
    l += Droite(std::to_string(Entre(1, 999'999'999)), 12);
    l += Droite(std::to_string(situation ? Entre(5, 6) : Entre(1, 6)), 2);
    l += groupe.altimetrie ? " ON"[Entre(0, 2)] : ' ';
    l += "R " + std::to_string(valeur) + ". ";
    l += " " + Droite(Metres(Entre(2'400'000'000LL, 2'899'999'999LL)), 11);
    l += " " + Droite(Metres(Entre(100'000'000LL, 999'999'999LL)), 11);
    l += " " + (altitude ? Droite(Metres(AltitudeNonNulle()), 8) : std::string(8, ' '));
    l += std::string(8, ' ') + Texte(12) + " " + Texte(Entre(0, 2));
    return cas;
  }

 private:
  template <class T>
  T Entre(T premier, T dernier) {
    return std::uniform_int_distribution<T>(premier, dernier)(alea_);
  }

  std::int16_t ValeurDefinie(const TableValeurs& table, std::int16_t echelle) {
    std::vector<std::int16_t> valeurs;
    for (std::int16_t v = 11; v <= 89; ++v)
      if (table[v].PrecPlan[v >= kPremiereValeurAEchelle ? echelle : 0] != kNonDefini)
        valeurs.push_back(v);
    return valeurs[Entre<std::size_t>(0, valeurs.size() - 1)];
  }

  // Millimetres, from below sea level up, never 0 (which means no altitude).
  std::int64_t AltitudeNonNulle() {
    const std::int64_t millimetres = Entre(-999'999LL, 9'999'999LL);
    return millimetres == 0 ? 1 : millimetres;
  }

  // Metres with three decimals as the "#.000" pattern writes them: no integer digit below 1 m.
  static std::string Metres(std::int64_t millimetres) {
    const std::int64_t absolu = millimetres < 0 ? -millimetres : millimetres;
    const std::string decimales = std::to_string(1000 + absolu % 1000).substr(1);
    const std::string entiers = absolu >= 1000 ? std::to_string(absolu / 1000) : "";
    return (millimetres < 0 ? "-" : "") + entiers + "." + decimales;
  }

  static std::string Droite(const std::string& texte, std::size_t largeur) {
    return std::string(largeur - texte.size(), ' ') + texte;
  }

  // Any printable Windows-1252 characters, blanks included.
  std::string Texte(int longueur) {
    std::string texte;
    for (int i = 0; i < longueur; ++i) {
      const int octet = Entre(0x20, 0x7E + 0x60);
      texte += static_cast<char>(octet <= 0x7E ? octet : octet - 0x7F + 0xA0);
    }
    return texte;
  }

  const TablesValeurs& tables_;
  std::mt19937 alea_;
};

// The columns of a .ptv line that the round trip must give back as they were. The topic and the
// sheet flag are not among them: a situation point takes the run's topic, and the sheet flag is
// written for the PF topics only.
struct Colonnes {
  const char* champ;
  std::size_t premiere;
  std::size_t largeur;
};

constexpr Colonnes kColonnesGardees[] = {
    {"commune", 3, 4},  {"plan", 7, 4},     {"point number", 11, 12}, {"nature", 23, 2},
    {"Valeur", 28, 2},  {"Y", 33, 11},      {"X", 45, 11},            {"altitude", 57, 8},
    {"comment", 73, 12}, {"type", 86, 2},
};

// .ptv to .ptp and back, through the line readers and writers as the two runs call them; the
// line that comes back is a .ptv line again.
void AllerRetour(EtatGlobal& etat, const std::string& source, std::int16_t echelle,
                 std::int32_t themeSituation, std::string& lignePtp, std::string& lignePtv) {
  EnregPoint lu;
  EnregPoint relu;
  ASSERT_TRUE(LireLignePtv(etat, source, lu)) << source;
  LigneCible ptp(lignePtp);
  ASSERT_TRUE(EcrireLignePtp(etat, source, lu, echelle, themeSituation, ptp)) << source;
  ASSERT_TRUE(LireLignePtp(etat, lignePtp, relu)) << source << "\n" << lignePtp;
  LigneCible ptv(lignePtv);
  ASSERT_TRUE(EcrireLignePtv(etat, lignePtp, false, relu, ptv)) << lignePtp;
  ASSERT_TRUE(LireLignePtv(etat, lignePtv, lu)) << lignePtv;
  ASSERT_EQ(etat.NbErreursLecture + etat.NbErreursEcriture, 0) << source;
}

TEST(AllerRetour, CleanPtvLinesComeBackFromPtpUnchanged) {
  test::EtatAvecLog t;
  GenerateurPropre generateur(t.etat.Tables, 20261218);
  std::string lignePtp;
  std::string lignePtv;
  for (int n = 0; n < 5000; ++n) {
    const auto [source, echelle, themeSituation] = generateur.Suivant();
    ASSERT_NO_FATAL_FAILURE(
        AllerRetour(t.etat, source, echelle, themeSituation, lignePtp, lignePtv));
    for (const auto& [champ, premiere, largeur] : kColonnesGardees)
      EXPECT_EQ(Fenetre(lignePtv, premiere, largeur), Fenetre(source, premiere, largeur))
          << champ << " of [" << source << "] scale " << echelle << " via [" << lignePtp << "]";
    const std::string theme =
        source.starts_with("  ") ? "0" + std::to_string(themeSituation) : source.substr(0, 2);
    EXPECT_EQ(lignePtv.substr(0, 2), theme) << source;
  }
}

// What the .ptp reader says of a written .ptp line that it cannot take back.
struct Limite {
  const char* cas;
  std::string source;
  std::int16_t echelle;
  Lignes messages;
};

// Columns:            1 3   7   11          23 26   32          44          56       66    72          86
const std::string kAvecAltitude =
    " 138  14        1001 1OR 62.  2567412.118  118203.457  452.316        cheville     CH";
const Lignes kAltimetrieAbsente = {
    "LECTURE: ligne 0: La fiabilite altimétrique: ' ' n'est pas valide",
    "LECTURE: ligne 0: La précision altimétrique: '     ' n'est pas valide"};

TEST(AllerRetour, KnownLimitsOfTheFormatsAreRefusedByThePtpReader) {
  const Limite limites[] = {
      {"PF topic, Valeur from 62 up", "01" + kAvecAltitude, 1, kAltimetrieAbsente},
      {"BF topic", "06" + kAvecAltitude.substr(0, 22) + " R 13. " + kAvecAltitude.substr(29), 0,
       kAltimetrieAbsente},
      {"CS/OD topic", "02" + kAvecAltitude.substr(0, 22) + " R 43. " + kAvecAltitude.substr(29), 0,
       kAltimetrieAbsente},
      {"plan 0",
       "01 138   0        1001 1OR 11.  2567412.118  118203.457                 cheville     CH", 0,
       {"LECTURE: ligne 0: Le numéro de plan: '    ' n'est pas valide"}},
  };
  for (const auto& [cas, source, echelle, messages] : limites) {
    test::EtatAvecLog t;
    EnregPoint point;
    std::string lignePtp;
    ASSERT_TRUE(LireLignePtv(t.etat, source, point)) << cas;
    LigneCible cible(lignePtp);
    ASSERT_TRUE(EcrireLignePtp(t.etat, source, point, echelle, 2, cible)) << cas;
    EXPECT_FALSE(LireLignePtp(t.etat, lignePtp, point)) << cas;
    Lignes attendu = messages;
    attendu.push_back(test::Lignes(lignePtp).front());
    EXPECT_EQ(t.LignesLogUtf8(), attendu) << cas;
  }
}

// Points that both readers accept but that do not come back as they were.
TEST(AllerRetour, KnownLimitsOfTheFormatsComeBackChanged) {
  struct Change {
    const char* cas;
    std::string source;
    Colonnes colonnes;
    std::string retour;
  };
  const Change changes[] = {
      // The blank before the type is written even when there is no type.
      {"comment ending its line",
       "06 138  14        2001 1 R 13.  2567401.225  118220.118                 borne",
       {"comment", 73, 12}, "borne  "},
      {"altitude rounding to 0.000",
       "01 138  14        1001 1OR 11.  2567412.118  118203.457   0.0004        cheville     CH",
       {"altitude", 57, 8}, "        "},
  };
  for (const auto& [cas, source, colonnes, retour] : changes) {
    test::EtatAvecLog t;
    std::string lignePtp;
    std::string lignePtv;
    ASSERT_NO_FATAL_FAILURE(AllerRetour(t.etat, source, 0, 2, lignePtp, lignePtv)) << cas;
    EXPECT_EQ(Fenetre(lignePtv, colonnes.premiere, colonnes.largeur), retour) << cas;
  }
}

// A precision that no entry holds is written with the fall-back Valeur, which is not one that a
// .ptv line may carry.
TEST(AllerRetour, TheFallBackValeurIsRefusedByThePtvReader) {
  test::EtatAvecLog t;
  const std::string source =
      "06 138  14        2001 1 O  2.0 2567401.225  118220.118                 borne        BO";
  EnregPoint point;
  std::string lignePtv;
  ASSERT_TRUE(LireLignePtp(t.etat, source, point));
  LigneCible cible(lignePtv);
  ASSERT_TRUE(EcrireLignePtv(t.etat, source, false, point, cible));
  EXPECT_EQ(Fenetre(lignePtv, 28, 2), "99");
  EXPECT_FALSE(LireLignePtv(t.etat, lignePtv, point));
  EXPECT_EQ(t.LignesLogUtf8(),
            (Lignes{"ECRITURE: ligne 0: Aucune Valeur ne correspond à ces PrecPlan FiabPlan",
                    "ECRITURE: ligne 0: La ligne a cependant été transférée avec une valeur = 99",
                    source, "LECTURE: ligne 0: La valeur: '99' n'est pas valide", lignePtv}));
}

}  // namespace
}  // namespace morvalis
