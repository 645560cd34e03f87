// Writes a realistic .ptp, .ptv or .pts source of any size for the benchmarks: seeded, so that a
// run can be repeated byte for byte, with a chosen share of lines that the reader refuses.
//
//   generer_points FORMAT LINES SEED FAULTY_SHARE OUT
//
// FORMAT is ptp, ptv or pts; FAULTY_SHARE goes from 0 (every line clean) to 1 (every line
// refused). Clean lines carry the qualities that the value tables define, at scale 1000 from
// Valeur 59 up, so that a .ptv source converts with "1000 CS" and a .ptp source without a single
// message; a clean DC line carries a Valeur code as read, its coordinates to the millimetre.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "io/Windows1252.h"
#include "nombres/MotifsNombres.h"
#include "tables/TablesValeurs.h"

namespace {

using namespace morvalis;

enum class Format { Ptp, Ptv, Pts };

struct Arguments {
  Format format = Format::Ptp;
  std::uint64_t lignes = 0;
  std::uint64_t graine = 0;
  double partFautive = 0.0;
  std::string sortie;
};

constexpr std::string_view kUsage =
    "usage: generer_points ptp|ptv|pts LINES SEED FAULTY_SHARE OUT\n"
    "  FAULTY_SHARE: 0 to 1, the share of lines that the reader refuses\n";

// The scale of every generated Valeur from 59 up: CodeEchelle 3, "1000".
constexpr std::size_t kColonneEchelle = 3;
constexpr std::int16_t kPremiereValeurAEchelle = 59;
constexpr std::size_t kLargeurPrecision = 5;

template <class Nombre>
bool LireNombre(std::string_view texte, Nombre& valeur) {
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  return erreur == std::errc() && fin == texte.data() + texte.size();
}

std::optional<Arguments> LireArguments(int argc, char** argv) {
  if (argc != 6) return std::nullopt;
  Arguments arguments;
  const std::string_view format = argv[1];
  if (format == "ptp") arguments.format = Format::Ptp;
  else if (format == "ptv") arguments.format = Format::Ptv;
  else if (format == "pts") arguments.format = Format::Pts;
  else return std::nullopt;
  if (!LireNombre(argv[2], arguments.lignes) || !LireNombre(argv[3], arguments.graine) ||
      !LireNombre(argv[4], arguments.partFautive) || !(arguments.partFautive >= 0.0) ||
      arguments.partFautive > 1.0)
    return std::nullopt;
  arguments.sortie = argv[5];
  return arguments;
}

// One quality that a table defines: the Valeur and the four values it stands for.
struct Qualite {
  std::int16_t valeur;
  double precPlan;
  bool fiabPlan;
  std::optional<double> precAlt;  // only the PF table holds altimetry
  bool fiabAlt;
};

std::vector<Qualite> QualitesDefinies(const TableValeurs& table) {
  std::vector<Qualite> qualites;
  for (std::size_t valeur = 1; valeur < table.size(); ++valeur) {
    const EnregValeur& entree = table[valeur];
    const double precision =
        entree.PrecPlan[valeur >= kPremiereValeurAEchelle ? kColonneEchelle : 0];
    if (precision == kNonDefini) continue;
    std::optional<double> precAlt;
    if (entree.PrecAlt != kNonDefini) precAlt = entree.PrecAlt;
    qualites.push_back(
        {static_cast<std::int16_t>(valeur), precision, entree.FiabPlan, precAlt, entree.FiabAlt});
  }
  return qualites;
}

// The topics of real files, with their share of the lines.
struct ThemeTire {
  std::string_view colonnes;
  int pourMille;
  const std::vector<Qualite>* qualites;
  bool porteFiche;
};

constexpr TexteAnsi kRepereMur{"repère mur  "};
constexpr TexteAnsi kCroixGravee{"croix gravée"};
constexpr TexteAnsi kAngleBati{"angle bât.  "};

struct Repere {
  std::string_view commentaire;  // twelve characters
  std::string_view type;
};

const Repere kReperes[] = {
    {"borne       ", "BO"}, {"cheville    ", "CH"}, {kRepereMur.Vue(), "RM"},
    {kCroixGravee.Vue(), "CR"}, {"tube fer    ", "TU"}, {"piquet      ", "PI"},
    {kAngleBati.Vue(), "AB"}, {"borne granit", "BO"}, {"regard      ", "RE"},
    {"clou        ", "CL"},
};

// The ways a line is made faulty; each makes the reader refuse it.
enum class Faute { Commune, Nature, LigneCourte, Coordonnee, Theme, Plan, Fiabilite, Qualite };
constexpr int kNbFautes = 8;

class Generateur {
 public:
  Generateur(const Arguments& arguments, std::FILE* sortie)
      : format_(arguments.format), alea_(arguments.graine), partFautive_(arguments.partFautive),
        sortie_(sortie) {
    InitialiserTableValeursPF(tables_);
    InitialiserTableValeursBF(tables_);
    InitialiserTableValeursCSOD(tables_);
    qualitesPF_ = QualitesDefinies(tables_.TableValeursPF);
    qualitesBF_ = QualitesDefinies(tables_.TableValeursBF);
    qualitesCSOD_ = QualitesDefinies(tables_.TableValeursCSOD);
    themes_ = {{"01", 120, &qualitesPF_, true},   {"02", 200, &qualitesCSOD_, false},
               {"03", 100, &qualitesCSOD_, false}, {"06", 450, &qualitesBF_, false},
               {"71", 50, &qualitesPF_, true},    {"81", 50, &qualitesPF_, true},
               // Situation points: a blank topic that the run's CS or OD replaces.
               {"  ", format_ == Format::Ptv ? 30 : 0, &qualitesCSOD_, false}};
    std::vector<int> parts;
    for (const ThemeTire& theme : themes_) parts.push_back(theme.pourMille);
    tirageTheme_ = std::discrete_distribution<std::size_t>(parts.begin(), parts.end());
    tampon_.reserve(kTailleTampon + 256);
  }

  bool Ecrire(std::uint64_t lignes) {
    for (std::uint64_t n = 0; n < lignes; ++n) {
      ligne_.clear();
      if (format_ == Format::Pts) {
        EcrireLignePts();
        if (Tirer(partFautive_)) AbimerPts();
      } else {
        EcrireLigne();
        if (Tirer(partFautive_)) Abimer(static_cast<Faute>(Entre(0, kNbFautes - 1)));
      }
      tampon_.append(ligne_).append("\r\n");
      if (tampon_.size() >= kTailleTampon && !Vider()) return false;
    }
    return Vider();
  }

 private:
  static constexpr std::size_t kTailleTampon = 1 << 20;

  int Entre(int premier, int dernier) {
    return std::uniform_int_distribution<int>(premier, dernier)(alea_);
  }
  double Reel(double premier, double dernier) {
    return std::uniform_real_distribution<double>(premier, dernier)(alea_);
  }
  bool Tirer(double part) { return part >= 1.0 || std::bernoulli_distribution(part)(alea_); }
  template <class Choix>
  const auto& Parmi(const Choix& choix) {
    return choix[static_cast<std::size_t>(Entre(0, static_cast<int>(std::size(choix)) - 1))];
  }

  // Points come in blocks of one plan of one commune, around one place.
  void NouveauPlan() {
    commune_ = Entre(1, 400);
    plan_ = Entre(1, 2999);
    // DC coordinates are local: six digits before the point.
    centreY_ =
        format_ == Format::Pts ? Reel(500'500.0, 699'500.0) : Reel(2'400'500.0, 2'899'000.0);
    centreX_ = Reel(100'500.0, 299'500.0);
    restantsDansPlan_ = Entre(50, 500);
  }

  const ThemeTire& TirerTheme() { return themes_[tirageTheme_(alea_)]; }

  // The fields as numbers right-aligned in their columns, with our own number patterns.
  char* Colonnes(std::size_t largeur) {
    const std::size_t debut = ligne_.size();
    ligne_.resize(debut + largeur);
    return ligne_.data() + debut;
  }
  void Entier(std::int64_t valeur, std::size_t largeur) {
    EcrireEntier(Colonnes(largeur), largeur, valeur, 0);
  }
  void Metres(double valeur, std::size_t largeur) {
    EcrireDecimal(Colonnes(largeur), largeur, morvalis::Metres(valeur));
  }
  void Precision(double valeur) {
    EcrireDecimal(Colonnes(kLargeurPrecision), kLargeurPrecision, morvalis::Precision(valeur));
  }
  char Lettre(bool fiable) { return fiable ? 'O' : 'N'; }

  void EcrireLigne() {
    if (restantsDansPlan_-- == 0) NouveauPlan();
    const ThemeTire& theme = TirerTheme();
    const Qualite& qualite = Parmi(*theme.qualites);
    EcrireIdentite(theme);
    EcrireQualite(qualite);
    EcrireCoordonnees();
    EcrireFin(qualite, Tirer(0.6), Tirer(0.9));
  }

  // Columns 1 to 25: topic, commune, plan, point number, nature and sheet flag.
  void EcrireIdentite(const ThemeTire& theme) {
    ligne_.append(theme.colonnes);
    Entier(commune_, 4);
    Entier(plan_, 4);
    Entier(static_cast<std::int64_t>(++numero_), 12);
    Entier(theme.colonnes == "  " ? 5 : NatureTiree(), 2);
    ligne_ += theme.porteFiche ? "OON "[Entre(0, 3)] : ' ';
  }

  // Columns 26 to 31: the planimetric pair of a .ptp line, the Valeur of a .ptv line.
  void EcrireQualite(const Qualite& qualite) {
    if (format_ == Format::Ptp) {
      ligne_ += Lettre(qualite.fiabPlan);
      Precision(qualite.precPlan);
    } else {
      ligne_.append("R ");
      Entier(qualite.valeur, 2);
      ligne_.append(". ");
    }
  }

  void EcrireCoordonnees() {
    ligne_ += ' ';
    Metres(centreY_ + Reel(-500.0, 500.0), 11);
    ligne_ += ' ';
    Metres(centreX_ + Reel(-500.0, 500.0), 11);
  }

  // The altitude and, in a .ptp line, its pair; then the comment and type. The line ends after
  // the last of them that it has.
  void EcrireFin(const Qualite& qualite, bool avecAltitude, bool avecRepere) {
    if (!avecAltitude && !avecRepere) return;
    ligne_ += ' ';
    if (avecAltitude) Metres(Reel(300.0, 2'500.0), 8);
    else ligne_.append(8, ' ');
    if (format_ == Format::Ptp && avecAltitude) EcrireAltimetrie(qualite);
    else if (avecRepere) ligne_.append(7, ' ');
    if (!avecRepere) return;
    const Repere& repere = Parmi(kReperes);
    ligne_.append(" ").append(repere.commentaire).append(" ").append(repere.type);
  }

  // A table without altimetry still leaves the surveyor's own altimetric pair in a .ptp file.
  void EcrireAltimetrie(const Qualite& qualite) {
    ligne_ += ' ';
    if (qualite.precAlt) {
      ligne_ += Lettre(qualite.fiabAlt);
      Precision(*qualite.precAlt);
    } else {
      ligne_ += Lettre(Tirer(0.7));
      Precision(Entre(20, 200) / 10.0);
    }
  }

  // Columns 1 to 73 of a DC line: commune, plan, point number, nature, Valeur, coordinates to the
  // millimetre, the altitude when there is one, and a comment of five characters.
  void EcrireLignePts() {
    static constexpr std::int64_t kValeurs[] = {12, 15, 22, 24, 33, 41, 57, 63, 72, 89};
    static constexpr std::string_view kCommentaires[] = {"borne", "chev.", "mur  ", "croix"};
    if (restantsDansPlan_-- == 0) NouveauPlan();
    Entier(commune_, 3);
    Entier(plan_ - 1, 4);
    ligne_.append(6, ' ');
    Entier(static_cast<std::int64_t>(numero_++ % 9'999 + 1), 4);  // four digits, never 0
    ligne_ += ' ';
    Entier(Entre(1, 6), 2);
    ligne_ += ' ';
    Entier(Parmi(kValeurs), 2);
    ligne_ += ' ';
    Metres(centreY_ + Reel(-500.0, 500.0), 10);
    Metres(centreX_ + Reel(-500.0, 500.0), 10);
    if (Tirer(0.6)) Metres(Reel(300.0, 2'500.0), 8);
    else ligne_.append(8, ' ');
    ligne_.append(16, ' ').append(Parmi(kCommentaires));
  }

  // A DC line made faulty at the columns of one field (a coordinate with a comma, or not to the
  // millimetre), or cut before its X.
  void AbimerPts() {
    struct Defaut {
      std::size_t colonne;
      std::string_view textes[3];
    };
    static constexpr Defaut kDefauts[] = {
        {1, {"  0", "401", "4x1"}}, {4, {"3000", "9999", " 1.5"}}, {19, {" 7", " X", "12"}},
        {22, {"10", "9A", "00"}},   {31, {",", ",", ","}},         {44, {" ", " ", " "}},
    };
    const auto faute = static_cast<std::size_t>(Entre(0, static_cast<int>(std::size(kDefauts))));
    if (faute == std::size(kDefauts)) return ligne_.resize(static_cast<std::size_t>(Entre(0, 43)));
    Remplacer(kDefauts[faute].colonne, Parmi(kDefauts[faute].textes));
  }

  int NatureTiree() {
    static constexpr int kNatures[] = {1, 1, 1, 1, 2, 2, 3, 4, 5, 6};
    return Parmi(kNatures);
  }

  // Replaces the columns from `colonne` (counted from 1) with `texte`, the line being long enough.
  void Remplacer(std::size_t colonne, std::string_view texte) {
    ligne_.replace(colonne - 1, texte.size(), texte);
  }

  // Every clean line reaches column 55, so each of these columns exists.
  void Abimer(Faute faute) {
    static constexpr std::string_view kCommunes[] = {"   0", " 401", " 999", "12 4", "  -3"};
    static constexpr std::string_view kNatures[] = {" 0", " 7", " 9", " X", "12"};
    static constexpr std::string_view kThemes[] = {"05", "08", "99", "A1", "10"};
    static constexpr std::string_view kPlans[] = {"3000", "9999", " 1.5", "  -1"};
    static constexpr std::string_view kFiabPlan[] = {"X", "R", "1"};
    static constexpr std::string_view kFiabilite[] = {"O", "N", "F"};
    static constexpr std::string_view kPrecPlan[] = {"  2,1", " 1e1 ", "   . ", "4.2.1"};
    static constexpr std::string_view kValeurs[] = {"10", "18", "60", "00", "9A"};
    switch (faute) {
      case Faute::Commune: return Remplacer(3, Parmi(kCommunes));
      case Faute::Nature: return Remplacer(23, Parmi(kNatures));
      case Faute::LigneCourte: return ligne_.resize(static_cast<std::size_t>(Entre(0, 44)));
      // A decimal comma, the fault of a spreadsheet in a French locale.
      case Faute::Coordonnee: return Remplacer(Tirer(0.5) ? 40 : 52, ",");
      case Faute::Theme: return Remplacer(1, Parmi(kThemes));
      case Faute::Plan: return Remplacer(7, Parmi(kPlans));
      case Faute::Fiabilite:
        return Remplacer(26, format_ == Format::Ptp ? Parmi(kFiabPlan) : Parmi(kFiabilite));
      case Faute::Qualite:
        return format_ == Format::Ptp ? Remplacer(27, Parmi(kPrecPlan))
                                      : Remplacer(28, Parmi(kValeurs));
    }
  }

  bool Vider() {
    const bool ecrit = std::fwrite(tampon_.data(), 1, tampon_.size(), sortie_) == tampon_.size();
    tampon_.clear();
    return ecrit;
  }

  Format format_;
  std::mt19937_64 alea_;
  double partFautive_;
  std::FILE* sortie_;
  TablesValeurs tables_;
  std::vector<Qualite> qualitesPF_, qualitesBF_, qualitesCSOD_;
  std::vector<ThemeTire> themes_;
  std::discrete_distribution<std::size_t> tirageTheme_;
  int commune_ = 1;
  int plan_ = 1;
  double centreY_ = 0.0;
  double centreX_ = 0.0;
  int restantsDansPlan_ = 0;
  std::uint64_t numero_ = 0;
  std::string ligne_;
  std::string tampon_;
};

struct Fermeture {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Arguments> arguments = LireArguments(argc, argv);
  if (!arguments) {
    std::fputs(kUsage.data(), stderr);
    return 2;
  }
  std::unique_ptr<std::FILE, Fermeture> sortie(std::fopen(arguments->sortie.c_str(), "wb"));
  if (!sortie) {
    std::fprintf(stderr, "generer_points: cannot create %s\n", arguments->sortie.c_str());
    return 1;
  }
  Generateur generateur(*arguments, sortie.get());
  const bool ecrit = generateur.Ecrire(arguments->lignes);
  if (!ecrit || std::fclose(sortie.release()) != 0) {
    std::fprintf(stderr, "generer_points: cannot write %s\n", arguments->sortie.c_str());
    return 1;
  }
  return 0;
}
