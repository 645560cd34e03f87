// What the field writers keep out of line: the messages of the fields that cannot be written,
// and the texts that are not whole windows.
#include "points/EcrivainsChamps.h"

#include <cstring>

#include "io/Windows1252.h"
#include "nombres/Fenetres.h"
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

// The switch has no default, so a compiler that checks enum switches can point out a field added
// to ChampEcrit without a message.
std::string_view Message(ChampEcrit champ) {
  switch (champ) {
    case ChampEcrit::Theme: return kProblemeTheme;
    case ChampEcrit::Commune: return kProblemeCommune;
    case ChampEcrit::Plan: return kProblemePlan;
    case ChampEcrit::Nature: return kProblemeNature;
    case ChampEcrit::Valeur: return kProblemeValeur;
    case ChampEcrit::CoordY: return kProblemeCoordY;
    case ChampEcrit::CoordX: return kProblemeCoordX;
    case ChampEcrit::Altitude: return kProblemeAltitude;
  }
  return {};
}

}  // namespace

// The constant false lets a writer chain its attempt and this call with ||: the message is logged
// only once the attempt has failed, and false becomes the field's result.
bool EchecChamp(JournalLignes& journal, ChampEcrit champ) {
  SignalerErreurEcriture(journal, Message(champ));
  return false;
}

void EcrireNumeroPointRealigne(char* texte, std::string_view NumeroPoint) {
  // Trimming comes before the cut, so outer blanks use up none of the twelve places. The cut also
  // keeps the subtraction below from wrapping: "1234567890123" loses its final 3 and leaves 0
  // blanks.
  const std::string_view numero = SansBlancs(NumeroPoint).substr(0, kLargeurNumeroPoint);
  const std::size_t blancs = kLargeurNumeroPoint - numero.size();
  std::memset(texte, ' ', blancs);
  std::memcpy(texte + blancs, numero.data(), numero.size());
}

void EcrireTextesQuelconques(char* texte, std::string_view Commentaire,
                             std::string_view TypePoint) {
  CopierTexteCourt(texte, Commentaire.data(), Commentaire.size());
  // The type follows the comment's real length, not a fixed column: 5 characters from column 73
  // put the blank in 78 and the type in 79. LongueurLigneAvecTextes counts alike, 72 + 5 + 1 + 2 =
  // 80, so change both together.
  texte += Commentaire.size();
  *texte++ = ' ';
  CopierTexteCourt(texte, TypePoint.data(), TypePoint.size());
}

}  // namespace morvalis
