#include "points/LectureChamp.h"

#include "io/UtilitairesLog.h"

namespace morvalis {

void SignalerRefus(EtatGlobal& etat, std::string_view prefixe, std::string_view texte,
                   std::string_view fin) {
  std::string message(prefixe);
  message.append(texte).append(fin);
  SignalerErreurLecture(etat, message);
}

bool LireEntierDansPlage(EtatGlobal& etat, std::string_view ligne, const Champ& champ,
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
