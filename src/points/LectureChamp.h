// What every field reader shares: its window of columns, how the window is prepared, the message
// of a refusal, and the checks that several formats make alike.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "io/Windows1252.h"
#include "nombres/Fenetres.h"
#include "nombres/FormesUsuelles.h"
#include "nombres/HuitChiffres.h"
#include "nombres/LectureNombres.h"
#include "nombres/NombreFixe.h"
#include "points/EnregPoint.h"
#include "state/JournalLignes.h"

namespace morvalis {

enum class Preparation { Inchangee, Rognee, Majuscules };

struct Champ {
  std::size_t premiereColonne;
  std::size_t largeur;
  Preparation preparation;
  std::string_view prefixe;
};

// The index of a field's first column among those ClasserLigne classes.
constexpr std::size_t Indice(const Champ& champ) { return champ.premiereColonne - 1; }

inline constexpr TexteAnsi kPrefixeCommune{"Le numéro de commune: '"};
inline constexpr TexteAnsi kPrefixePlan{"Le numéro de plan: '"};
inline constexpr TexteAnsi kPrefixeNumeroPoint{"Le numéro de point: '"};
inline constexpr TexteAnsi kPrefixeNature{"La nature: '"};
inline constexpr TexteAnsi kPrefixeValeur{"La valeur: '"};
inline constexpr TexteAnsi kPrefixeCoordY{"La coordonnée Y: '"};
inline constexpr TexteAnsi kPrefixeCoordX{"La coordonnée X: '"};
inline constexpr TexteAnsi kPrefixeAltitude{"L'altitude: '"};
// The usual end of a refusal message, after the text that was found.
inline constexpr TexteAnsi kNonValide{"' n'est pas valide"};

// Logs "prefix + text + end" as a counted read error.
void SignalerRefus(JournalLignes& journal, std::string_view prefixe, std::string_view texte,
                   std::string_view fin);

// The text that a field's checks look at: the window as it stands, trimmed, or upper-cased into
// `majuscules`.
inline std::string_view Preparer(Preparation preparation, std::string_view fenetre,
                                 std::string& majuscules) {
  if (preparation == Preparation::Rognee) return SansBlancs(fenetre);
  if (preparation == Preparation::Majuscules) {
    majuscules = MajusculesWindows1252(fenetre);
    return majuscules;
  }
  return fenetre;
}

// Takes and prepares the window, lets `verifier` check and store it, logs a refusal. `verifier`
// answers true to accept, or the end of its refusal message (empty to accept) when it can refuse
// in more than one way.
template <class Verifier>
bool LireChamp(JournalLignes& journal, std::string_view ligne, const Champ& champ,
               Verifier&& verifier) {
  std::string majuscules;
  const std::string_view texte =
      Preparer(champ.preparation, Fenetre(ligne, champ.premiereColonne, champ.largeur), majuscules);
  std::string_view fin;
  if constexpr (std::is_same_v<std::invoke_result_t<Verifier, std::string_view>, bool>) {
    if (verifier(texte)) return true;
    fin = kNonValide;
  } else {
    fin = verifier(texte);
    if (fin.empty()) return true;
  }
  SignalerRefus(journal, champ.prefixe, texte, fin);
  return false;
}

// A choice among fixed texts, each giving its code.
struct Choix {
  std::string_view texte;
  std::int32_t code;
};

// The texts are of one or two characters: compared here, not through a library call.
constexpr bool Egaux(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

template <std::size_t N>
constexpr bool Choisir(std::string_view texte, const Choix (&choix)[N], std::int32_t& code) {
  for (const Choix& c : choix) {
    if (Egaux(c.texte, texte)) {
      code = c.code;
      return true;
    }
  }
  return false;
}

// What a choice gives each window of one character, prepared as its field is (as Preparer
// does): the field reader's answer, worked out for every byte when the program is built, so that
// the usual readings look it up.
class ChoixParOctet {
 public:
  template <std::size_t N>
  constexpr ChoixParOctet(Preparation preparation, const Choix (&choix)[N]) {
    for (std::size_t octet = 0; octet < reponses_.size(); ++octet) {
      char c = static_cast<char>(octet);
      if (preparation == Preparation::Majuscules) c = MajusculeWindows1252(c);
      const std::string_view fenetre(&c, 1);
      Reponse& reponse = reponses_[octet];
      reponse.accepte = Choisir(preparation == Preparation::Rognee ? SansBlancs(fenetre) : fenetre,
                                choix, reponse.code);
    }
  }

  bool Lire(char octet, std::int32_t& code) const {
    const Reponse& reponse = reponses_[static_cast<unsigned char>(octet)];
    if (reponse.accepte) code = reponse.code;
    return reponse.accepte;
  }

 private:
  struct Reponse {
    bool accepte = false;
    std::int32_t code = 0;
  };
  std::array<Reponse, 256> reponses_{};
};

// The kinds of field that more than one format reads alike.

// The general ways of the two readers below, which try the usual shape of their window first.
bool LireEntierGeneral(JournalLignes& journal, std::string_view ligne, const Champ& champ,
                       std::int16_t& valeur, bool (*accepte)(std::int16_t));
template <int Decimales>
bool LireNombreGeneral(JournalLignes& journal, std::string_view ligne, const Champ& champ,
                       NombreFixe<Decimales>& nombre) {
  return LireChamp(journal, ligne, champ, [&](std::string_view t) {
    double valeur = 0.0;
    if (!LireDecimal(t, valeur)) return false;
    nombre = valeur;
    return true;
  });
}

// The usual shape reads as the general reading would: a refused line's other fields seldom need
// its scan and its division. Inlined, so that each field's width is a constant.

// The usual shape of a whole window of a whole number, blanks then digits, that its range
// accepts: true with the number; false, leaving `valeur`, for any other window.
[[gnu::always_inline]] inline bool EntierUsuelAccepte(const char* colonnes, std::size_t largeur,
                                                      bool (*accepte)(std::int16_t),
                                                      std::int16_t& valeur) {
  const std::int64_t lu = EntierUsuel(colonnes, largeur);
  if (lu < 0 || lu > INT16_MAX || !accepte(static_cast<std::int16_t>(lu))) return false;
  valeur = static_cast<std::int16_t>(lu);
  return true;
}

// A whole number in its range; a converted number is kept even when its range refuses it.
[[gnu::always_inline]] inline bool LireEntierDansPlage(JournalLignes& journal,
                                                       std::string_view ligne, const Champ& champ,
                                                       std::int16_t& valeur,
                                                       bool (*accepte)(std::int16_t)) {
  const std::string_view fenetre = Fenetre(ligne, champ.premiereColonne, champ.largeur);
  return (fenetre.size() == champ.largeur &&
          EntierUsuelAccepte(fenetre.data(), fenetre.size(), accepte, valeur)) ||
         LireEntierGeneral(journal, ligne, champ, valeur, accepte);
}

// A whole window of a point number that reads as a number, kept as it stands. Blanks then
// digits, the usual shape, need no scan; a sign or a fraction costs the point-number rule alone,
// not a reading of the whole line field by field.
[[gnu::always_inline]] inline bool NumeroUsuel(std::string_view fenetre, TexteNumeroPoint& numero) {
  if (EntierUsuel(fenetre.data(), fenetre.size()) < 0 && !EstNombre(fenetre)) return false;
  numero.assign(fenetre);
  return true;
}
// A point number: the window is kept as it stands, and must read as a number.
bool LireNumero(JournalLignes& journal, std::string_view ligne, const Champ& champ,
                TexteNumeroPoint& numero);
// A decimal number, stored only when accepted.
template <int Decimales>
[[gnu::always_inline]] inline bool LireNombre(JournalLignes& journal, std::string_view ligne,
                                              const Champ& champ, NombreFixe<Decimales>& nombre) {
  const std::string_view fenetre = Fenetre(ligne, champ.premiereColonne, champ.largeur);
  return (fenetre.size() == champ.largeur &&
          DecimalUsuel(fenetre.data(), fenetre.size(), nombre)) ||
         LireNombreGeneral(journal, ligne, champ, nombre);
}
// No altitude: a window of blanks, or one that the line ends before. A whole window, the usual
// case, is one word loaded at its constant width: an altitude's is of at most eight columns.
[[gnu::always_inline]] inline bool EstSansAltitude(std::string_view fenetre, std::size_t largeur) {
  return fenetre.size() == largeur ? MotAligneADroite(fenetre.data(), largeur) == kHuitBlancs
                                   : SansBlancs(fenetre).empty();
}
// An altitude: an empty window means none (0); anything else must be a decimal number.
bool LireAltitudeOuAucune(JournalLignes& journal, std::string_view ligne, const Champ& champ,
                          Metres& altitude);
// The same in its usual shape: none, or a whole window of the usual decimal shape.
[[gnu::always_inline]] inline bool AltitudeUsuelle(std::string_view ligne, const Champ& champ,
                                                   Metres& altitude) {
  const std::string_view fenetre = Fenetre(ligne, champ.premiereColonne, champ.largeur);
  if (EstSansAltitude(fenetre, champ.largeur)) {
    altitude = Metres();
    return true;
  }
  return fenetre.size() == champ.largeur && DecimalUsuel(fenetre.data(), champ.largeur, altitude);
}

template <std::size_t N>
bool LireChoix(JournalLignes& journal, std::string_view ligne, const Champ& champ,
               const Choix (&choix)[N], std::int32_t& code) {
  return LireChamp(journal, ligne, champ,
                   [&](std::string_view t) { return Choisir(t, choix, code); });
}

inline bool EstCommuneValide(std::int16_t commune) { return commune >= 1 && commune <= 400; }
inline bool EstPlanValide(std::int16_t plan) { return plan >= 0 && plan <= 2999; }
// The Valeur codes a line may carry: 11 to 89, last digit 1 to 7 up to 57 and 2 to 9 from 58.
// Looked up, as every usual reading of a Valeur asks it: a division costs more.
inline constexpr std::array<bool, 90> kCodesValeurValides = [] {
  std::array<bool, 90> valides{};
  for (int valeur = 11; valeur <= 89; ++valeur) {
    const int unites = valeur % 10;
    valides[static_cast<std::size_t>(valeur)] =
        valeur <= 57 ? unites >= 1 && unites <= 7 : unites >= 2 && unites <= 9;
  }
  return valides;
}();
inline bool EstCodeValeurValide(std::int16_t valeur) {
  return valeur >= 0 && static_cast<std::size_t>(valeur) < kCodesValeurValides.size() &&
         kCodesValeurValides[static_cast<std::size_t>(valeur)];
}

}  // namespace morvalis
