/*
 * Reads integers, point numbers and altitudes from their windows, and builds the message for a
 * refused one. Each reader gives LireChamp a check that also stores the field, and LireChamp
 * passes a refusal to SignalerRefus.
 */
#include "points/LectureChamp.h"

#include <algorithm>
#include <array>
#include <string>

#include "state/JournalLignes.h"

namespace morvalis {

// The message is put together on the stack: its window is narrow and its texts are constants.
void SignalerRefus(JournalLignes& journal, std::string_view prefixe, std::string_view texte,
                   std::string_view fin) {
  std::array<char, 256> pieces;
  // std::copy checks no bounds, so the total is tested first. Exactly 256 bytes still fit, as the
  // text is passed with its length and needs no terminator.
  if (prefixe.size() + texte.size() + fin.size() > pieces.size()) {
    std::string message(prefixe);
    message.append(texte).append(fin);
    SignalerErreurLecture(journal, message);
    return;
  }
  char* p = std::copy(prefixe.begin(), prefixe.end(), pieces.data());
  p = std::copy(texte.begin(), texte.end(), p);
  p = std::copy(fin.begin(), fin.end(), p);
  SignalerErreurLecture(journal, {pieces.data(), static_cast<std::size_t>(p - pieces.data())});
}

bool LireEntierGeneral(JournalLignes& journal, std::string_view ligne, const Champ& champ,
                       std::int16_t& valeur, bool (*accepte)(std::int16_t)) {
  // The order matters: accepte judges the number already in valeur, and is not called when the
  // conversion fails.
  return LireChamp(journal, ligne, champ,
                   [&](std::string_view t) { return LireEntier16(t, valeur) && accepte(valeur); });
}

bool LireNumero(JournalLignes& journal, std::string_view ligne, const Champ& champ,
                TexteNumeroPoint& numero) {
  // Blanks then digits, the usual shape, is a number: no scan and no division.
  const std::string_view fenetre = Fenetre(ligne, champ.premiereColonne, champ.largeur);
  if (fenetre.size() == champ.largeur && NumeroUsuel(fenetre, numero)) return true;
  return LireChamp(journal, ligne, champ, [&](std::string_view t) {
    // Stored before the check, so a refused window remains in numero.
    numero.assign(t);
    return EstNombre(t);
  });
}

bool LireAltitudeOuAucune(JournalLignes& journal, std::string_view ligne, const Champ& champ,
                          Metres& altitude) {
  const std::string_view fenetre = Fenetre(ligne, champ.premiereColonne, champ.largeur);
  // Tested before the decimal reading, so a blank window stores 0 over any earlier altitude and
  // logs nothing.
  if (EstSansAltitude(fenetre, champ.largeur)) {
    altitude = Metres();
    return true;
  }
  return LireNombre(journal, ligne, champ, altitude);
}

}  // namespace morvalis
