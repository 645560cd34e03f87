#include "points/LectureChamp.h"

#include "io/UtilitairesLog.h"

namespace morvalis {

void SignalerRefus(EtatGlobal& etat, std::string_view prefixe, std::string_view texte,
                   std::string_view fin) {
  std::string message(prefixe);
  message.append(texte).append(fin);
  SignalerErreurLecture(etat, message);
}

bool EstCodeValeurValide(std::int16_t valeur) {
  const int unites = valeur % 10;
  if (valeur < 11 || valeur > 89) return false;
  return valeur <= 57 ? unites >= 1 && unites <= 7 : unites >= 2 && unites <= 9;
}

}  // namespace morvalis
