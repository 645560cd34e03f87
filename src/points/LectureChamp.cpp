#include "points/LectureChamp.h"

#include <algorithm>
#include <array>
#include <string>

#include "io/UtilitairesLog.h"

namespace morvalis {

// The message is put together on the stack: its window is narrow and its texts are constants.
void SignalerRefus(EtatGlobal& etat, std::string_view prefixe, std::string_view texte,
                   std::string_view fin) {
  std::array<char, 256> pieces;
  if (prefixe.size() + texte.size() + fin.size() > pieces.size()) {
    std::string message(prefixe);
    message.append(texte).append(fin);
    SignalerErreurLecture(etat, message);
    return;
  }
  char* p = std::copy(prefixe.begin(), prefixe.end(), pieces.data());
  p = std::copy(texte.begin(), texte.end(), p);
  p = std::copy(fin.begin(), fin.end(), p);
  SignalerErreurLecture(etat, {pieces.data(), static_cast<std::size_t>(p - pieces.data())});
}

bool LireEntierGeneral(EtatGlobal& etat, std::string_view ligne, const Champ& champ,
                       std::int16_t& valeur, bool (*accepte)(std::int16_t)) {
  return LireChamp(etat, ligne, champ,
                   [&](std::string_view t) { return LireEntier16(t, valeur) && accepte(valeur); });
}

bool LireNumero(EtatGlobal& etat, std::string_view ligne, const Champ& champ, TexteNumeroPoint& numero) {
  return LireChamp(etat, ligne, champ, [&](std::string_view t) {
    numero.assign(t);
    return EstNombre(t);
  });
}

bool LireAltitudeOuAucune(EtatGlobal& etat, std::string_view ligne, const Champ& champ,
                          Metres& altitude) {
  if (SansBlancs(Fenetre(ligne, champ.premiereColonne, champ.largeur)).empty()) {
    altitude = Metres();
    return true;
  }
  return LireNombre(etat, ligne, champ, altitude);
}

bool EstCodeValeurValide(std::int16_t valeur) {
  const int unites = valeur % 10;
  if (valeur < 11 || valeur > 89) return false;
  return valeur <= 57 ? unites >= 1 && unites <= 7 : unites >= 2 && unites <= 9;
}

}  // namespace morvalis
