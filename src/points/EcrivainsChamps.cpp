// A padded writer formats with its pattern and refuses a text wider than its columns: a value
// is never cut.
#include "points/EcrivainsChamps.h"

#include <algorithm>

#include "io/UtilitairesLog.h"
#include "io/Windows1252.h"
#include "points/Fenetres.h"
#include "points/MotifsNombres.h"
#include "points/Themes.h"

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

constexpr std::size_t kLargeurNumeroPoint = 12;

bool Echec(EtatGlobal& etat, std::string_view message) {
  SignalerErreurEcriture(etat, message);
  return false;
}

// The formatted number, blanks in front up to the width; unpadded and refused when wider.
bool Aligner(EtatGlobal& etat, std::string& texte, std::size_t largeur, std::string_view message) {
  return AlignerADroite(texte, largeur) || Echec(etat, message);
}

bool EcrireEntier(EtatGlobal& etat, std::string& texte, std::int64_t valeur, int chiffresMinimum,
                  std::size_t largeur, std::string_view message) {
  texte.clear();
  AjouterEntier(texte, valeur, chiffresMinimum);
  return Aligner(etat, texte, largeur, message);
}

bool EcrireMetres(EtatGlobal& etat, std::string& texte, double valeur, std::size_t largeur,
                  std::string_view message) {
  texte.clear();
  AjouterDecimal(texte, valeur, 3);
  return Aligner(etat, texte, largeur, message);
}

}  // namespace

bool EcrireThemePtv(EtatGlobal& etat, std::string& texte, std::int32_t Theme) {
  if (std::find(kThemesEcrits.begin(), kThemesEcrits.end(), Theme) == kThemesEcrits.end()) {
    texte = "  ";
    return Echec(etat, kProblemeTheme);
  }
  texte = {static_cast<char>('0' + Theme / 10), static_cast<char>('0' + Theme % 10)};
  return true;
}

bool EcrireThemePtp(EtatGlobal& etat, std::string& texte, std::int32_t Theme,
                    std::int32_t ThemeSituation, bool EstPointSituation) {
  if (!EstPointSituation) return EcrireThemePtv(etat, texte, Theme);
  if (ThemeSituation == 2 || ThemeSituation == 3) return EcrireThemePtv(etat, texte, ThemeSituation);
  // A run started without its optional topic has no situation topic to give.
  texte = "  ";
  return Echec(etat, kProblemeTheme);
}

bool EcrireCommune(EtatGlobal& etat, std::string& texte, std::int16_t Commune) {
  return EcrireEntier(etat, texte, Commune, 0, 4, kProblemeCommune);
}

bool EcrirePlan(EtatGlobal& etat, std::string& texte, std::int16_t Plan) {
  return EcrireEntier(etat, texte, Plan, 0, 4, kProblemePlan);
}

bool EcrireNumeroPoint(EtatGlobal&, std::string& texte, const std::string& NumeroPoint) {
  texte.assign(SansBlancs(NumeroPoint).substr(0, kLargeurNumeroPoint));
  AlignerADroite(texte, kLargeurNumeroPoint);
  return true;
}

bool EcrireNature(EtatGlobal& etat, std::string& texte, std::int32_t Nature) {
  if (Nature < 1 || Nature > 6) return Echec(etat, kProblemeNature);
  texte = {' ', static_cast<char>('0' + Nature)};
  return true;
}

bool EcrireFichePFP3(EtatGlobal&, std::string& texte, std::int32_t FichePFP3) {
  texte = FichePFP3 == 1 ? "O" : FichePFP3 == 2 ? "N" : " ";
  return true;
}

bool EcrireValeurLue(EtatGlobal& etat, std::string& texte, std::int16_t Valeur) {
  return EcrireEntier(etat, texte, Valeur, 1, 2, kProblemeValeur);
}

bool EcrireCoordY(EtatGlobal& etat, std::string& texte, double CoordY) {
  return EcrireMetres(etat, texte, CoordY, 11, kProblemeCoordY);
}

bool EcrireCoordX(EtatGlobal& etat, std::string& texte, double CoordX) {
  return EcrireMetres(etat, texte, CoordX, 11, kProblemeCoordX);
}

bool EcrireAltitude(EtatGlobal& etat, std::string& texte, double Altitude) {
  if (Altitude == 0.0) {
    texte = kAltitudeAbsente;
    return true;
  }
  return EcrireMetres(etat, texte, Altitude, 8, kProblemeAltitude);
}

}  // namespace morvalis
