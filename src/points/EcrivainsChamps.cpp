// A padded writer formats with its pattern right-aligned in its columns and refuses a text wider
// than they are: a value is never cut.
#include "points/EcrivainsChamps.h"

#include <array>
#include <cstring>

#include "io/Windows1252.h"
#include "nombres/Fenetres.h"
#include "nombres/MotifsNombres.h"
#include "points/Themes.h"
#include "state/JournalLignes.h"

namespace morvalis {

namespace {

constexpr TexteAnsi kProblemeTheme{"Problème lors de l'écriture du thème"};
constexpr TexteAnsi kProblemeCommune{"Problème lors de l'écriture du numéro de commune"};
constexpr TexteAnsi kProblemePlan{"Problème lors de l'écriture du numéro de plan"};
constexpr TexteAnsi kProblemeNature{"Problème lors de l'écriture de la nature"};
constexpr TexteAnsi kProblemeValeur{"Problème lors de l'écriture du champ Valeur"};
constexpr TexteAnsi kProblemeCoordY{"Problème lors de l'écriture de la coordonnée Y"};
constexpr TexteAnsi kProblemeCoordX{"Problème lors de l'écriture de la coordonnée X"};
constexpr TexteAnsi kProblemeAltitude{"Problème lors de l'écriture de l'altitude"};

constexpr std::size_t kColonneTextes = 73;
constexpr std::size_t kLargeurCommentaire = 12;
constexpr std::size_t kLargeurTypePoint = 2;

// The topics that are written, by their number.
constexpr std::array<bool, 100> kThemeEcrit = [] {
  std::array<bool, 100> ecrit{};
  for (const std::int32_t theme : kThemesEcrits) ecrit[static_cast<std::size_t>(theme)] = true;
  return ecrit;
}();

bool Echec(JournalLignes& journal, std::string_view message) {
  SignalerErreurEcriture(journal, message);
  return false;
}

void EcrireDeuxChiffres(char* texte, std::int32_t nombre) {
  texte[0] = static_cast<char>('0' + nombre / 10);
  texte[1] = static_cast<char>('0' + nombre % 10);
}

}  // namespace

bool EcrireThemePtv(JournalLignes& journal, char* texte, std::int32_t Theme) {
  if (Theme < 0 || Theme >= 100 || !kThemeEcrit[static_cast<std::size_t>(Theme)]) {
    std::memset(texte, ' ', kLargeurTheme);
    return Echec(journal, kProblemeTheme);
  }
  EcrireDeuxChiffres(texte, Theme);
  return true;
}

bool EcrireThemePtp(JournalLignes& journal, char* texte, std::int32_t Theme,
                    std::int32_t ThemeSituation, bool EstPointSituation) {
  if (!EstPointSituation) return EcrireThemePtv(journal, texte, Theme);
  if (ThemeSituation == 2 || ThemeSituation == 3)
    return EcrireThemePtv(journal, texte, ThemeSituation);
  // A run started without its optional topic has no situation topic to give.
  std::memset(texte, ' ', kLargeurTheme);
  return Echec(journal, kProblemeTheme);
}

bool EcrireCommune(JournalLignes& journal, char* texte, std::int16_t Commune) {
  return EcrireEntier(texte, kLargeurCommune, Commune, 0) || Echec(journal, kProblemeCommune);
}

bool EcrirePlan(JournalLignes& journal, char* texte, std::int16_t Plan) {
  return EcrireEntier(texte, kLargeurPlan, Plan, 0) || Echec(journal, kProblemePlan);
}

// A text longer than the columns keeps its first characters; no reader stores one.
bool EcrireNumeroPoint(JournalLignes&, char* texte, std::string_view NumeroPoint) {
  // A window as the usual reading stores it is already right-aligned in its columns.
  if (NumeroPoint.size() == kLargeurNumeroPoint && NumeroPoint.back() != ' ') {
    std::memcpy(texte, NumeroPoint.data(), kLargeurNumeroPoint);
    return true;
  }
  const std::string_view numero = SansBlancs(NumeroPoint).substr(0, kLargeurNumeroPoint);
  const std::size_t blancs = kLargeurNumeroPoint - numero.size();
  std::memset(texte, ' ', blancs);
  std::memcpy(texte + blancs, numero.data(), numero.size());
  return true;
}

bool EcrireNature(JournalLignes& journal, char* texte, std::int32_t Nature) {
  if (Nature < 1 || Nature > 6) return Echec(journal, kProblemeNature);
  texte[0] = ' ';
  texte[1] = static_cast<char>('0' + Nature);
  return true;
}

bool EcrireFichePFP3(JournalLignes&, char* texte, std::int32_t FichePFP3) {
  *texte = FichePFP3 == 1 ? 'O' : FichePFP3 == 2 ? 'N' : ' ';
  return true;
}

bool EcrireValeurLue(JournalLignes& journal, char* texte, std::int16_t Valeur) {
  return EcrireEntier(texte, kLargeurValeur, Valeur, 1) || Echec(journal, kProblemeValeur);
}

bool EcrireCoordY(JournalLignes& journal, char* texte, Metres CoordY) {
  return EcrireDecimal(texte, kLargeurCoordonnee, CoordY) || Echec(journal, kProblemeCoordY);
}

bool EcrireCoordX(JournalLignes& journal, char* texte, Metres CoordX) {
  return EcrireDecimal(texte, kLargeurCoordonnee, CoordX) || Echec(journal, kProblemeCoordX);
}

bool EcrireAltitude(JournalLignes& journal, char* texte, Metres Altitude) {
  if (Altitude.EstNul()) {
    std::memset(texte, ' ', kLargeurAltitude);
    return true;
  }
  return EcrireDecimal(texte, kLargeurAltitude, Altitude) || Echec(journal, kProblemeAltitude);
}

void EcrireTextes(char* texte, std::string_view Commentaire, std::string_view TypePoint) {
  // Whole windows, the usual case, are copied in a fixed number of bytes.
  if (Commentaire.size() == kLargeurCommentaire && TypePoint.size() == kLargeurTypePoint) {
    std::memcpy(texte, Commentaire.data(), kLargeurCommentaire);
    texte[kLargeurCommentaire] = ' ';
    std::memcpy(texte + kLargeurCommentaire + 1, TypePoint.data(), kLargeurTypePoint);
    return;
  }
  std::memcpy(texte, Commentaire.data(), Commentaire.size());
  texte += Commentaire.size();
  *texte++ = ' ';
  std::memcpy(texte, TypePoint.data(), TypePoint.size());
}

std::size_t LongueurLigneAvecTextes(std::string_view Commentaire, std::string_view TypePoint) {
  return kColonneTextes - 1 + Commentaire.size() + 1 + TypePoint.size();
}

}  // namespace morvalis
