// The line writers fed with what the readers accepted: a written line keeps the fixed columns of
// its format, and the reader of that format takes it back, but for the known limits of the
// formats (plan 0 written as blanks, the Valeur 99 fall-back, an altitude written without an
// altimetric pair).
#include <span>

#include "CiblesFuzz.h"
#include "OutilsFuzz.h"
#include "exchange/FormatPts.h"
#include "points/EnregPoint.h"
#include "nombres/Fenetres.h"
#include "points/FormatPtp.h"
#include "points/FormatPtv.h"
#include "testing/EtatSansJournal.h"

namespace morvalis::fuzz {

namespace {

// A text that a written line always holds at a column, counted from 1.
struct TexteFixe {
  std::size_t colonne;
  std::string_view texte;
};

constexpr TexteFixe kFixesPtv[] = {{26, "R "}, {30, ". "}, {32, " "}, {44, " "}, {56, " "},
                                   {65, "        "}};
constexpr TexteFixe kFixesPtp[] = {{32, " "}, {44, " "}, {56, " "}, {65, " "}, {72, " "}};

// Every field up to column 72 is always written, then the comment, a blank and the type.
void VerifierColonnes(std::string_view ecrite, std::span<const TexteFixe> fixes,
                      std::string_view source) {
  Exiger(ecrite.size() >= 73 && ecrite.size() <= 87, "written line of a wrong length", source);
  for (const TexteFixe& fixe : fixes)
    Exiger(Fenetre(ecrite, fixe.colonne, fixe.texte.size()) == fixe.texte,
           "written line without its fixed columns", source);
}

// What a point read back from its written line must still hold.
void VerifierRelu(const EnregPoint& relu, const EnregPoint& point, std::string_view source) {
  Exiger(relu.Commune == point.Commune && relu.Nature == point.Nature,
         "commune or nature changed by writing and reading back", source);
  Exiger(SansBlancs(relu.NumeroPoint) == SansBlancs(point.NumeroPoint),
         "point number changed by writing and reading back", source);
}

class Ecrivains {
 public:
  explicit Ecrivains(const OptionsFuzz& options) : options_(options) {}

  void Ligne(std::string_view ligne) {
    if (LireLignePtp(etat(), ligne, ptp_) &&
        Ecrit(ligne, [&] { return EcrireLignePtv(etat(), ligne, false, ptp_, cible_); }))
      RelirePtv(ligne, ptp_);
    if (LireLignePts(etat(), ligne, options_.ThemeSituation, pts_) &&
        Ecrit(ligne, [&] { return EcrireLignePtv(etat(), ligne, true, pts_, cible_); }))
      RelirePtv(ligne, pts_);
    if (LireLignePtv(etat(), ligne, ptv_) && Ecrit(ligne, [&] {
          return EcrireLignePtp(etat(), ligne, ptv_, options_.CodeEchelle,
                                options_.ThemeSituation, cible_);
        }))
      RelirePtp(ligne, ptv_);
  }

 private:
  static EtatGlobal& etat() {
    static test::EtatSansJournal etatFuzz;
    return etatFuzz.etat;
  }

  // A line that is not written always says why in a counted message.
  template <class Ecrire>
  static bool Ecrit(std::string_view source, Ecrire&& ecrire) {
    const std::int64_t erreursAvant = etat().NbErreursEcriture;
    const bool ecrit = ecrire();
    Exiger(ecrit || etat().NbErreursEcriture > erreursAvant, "line refused without a message",
           source);
    return ecrit;
  }

  void RelirePtv(std::string_view source, const EnregPoint& point) {
    VerifierColonnes(ecrite_, kFixesPtv, source);
    const bool limite = EstBlanc(Fenetre(ecrite_, 7, 4)) || Fenetre(ecrite_, 28, 2) == "99";
    if (limite) return;
    Exiger(LireLignePtv(etat(), ecrite_, relu_), "written .ptv line refused by its reader", source);
    VerifierRelu(relu_, point, source);
  }

  void RelirePtp(std::string_view source, const EnregPoint& point) {
    VerifierColonnes(ecrite_, kFixesPtp, source);
    const bool sansAltitude = EstBlanc(Fenetre(ecrite_, 57, 8));
    Exiger(!sansAltitude || EstBlanc(Fenetre(ecrite_, 57, 16)),
           "point without altitude written with an altimetric pair", source);
    const bool limite =
        EstBlanc(Fenetre(ecrite_, 7, 4)) || (!sansAltitude && Fenetre(ecrite_, 66, 1) == " ");
    if (limite) return;
    Exiger(LireLignePtp(etat(), ecrite_, relu_), "written .ptp line refused by its reader", source);
    VerifierRelu(relu_, point, source);
  }

  OptionsFuzz options_;
  EnregPoint ptp_, ptv_, pts_, relu_;
  std::string ecrite_;
  LigneCible cible_{ecrite_};
};

}  // namespace

void FuzzerEcrivainsLignes(std::string_view octets) {
  if (octets.empty()) return;
  Ecrivains ecrivains(OptionsDe(static_cast<unsigned char>(octets.front())));
  for (const std::string_view ligne : LignesDe(octets.substr(1))) ecrivains.Ligne(ligne);
}

}  // namespace morvalis::fuzz
