/*
 * Exercises the field readers one window at a time: a line is built with a text at a given column,
 * read, and the answer, the stored field and the logged refusal are compared. Integer fields and
 * codes go through CasEntier rows and VerifierCas, which gives each row a new state; Adapter lets
 * that one routine drive readers of narrower integers. Texts and decimals are read directly into
 * their own types, several calls sharing one state whose whole log is compared at the end. What a
 * refusal leaves in the field is checked along with the answer, since it differs from one kind of
 * field to another.
 */
#include "points/LecteursChamps.h"

#include <gtest/gtest.h>

#include <functional>

#include "points/LectureChamp.h"
#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

using test::EtatAvecLog;
using Lignes = std::vector<std::string>;

// A line whose columns `colonne` onwards hold `texte`, blanks before it.
std::string Ligne(std::size_t colonne, const std::string& texte) {
  // Columns count from 1: column 23 gets 22 blanks, and 0 would wrap the unsigned subtraction.
  // Nothing is added after the text, so a short text also tests a line that ends inside the
  // window.
  return std::string(colonne - 1, ' ') + texte;
}

// On a refused row, -99 in stocke means that the reader left the field alone; another value means
// that it converted and stored the number before refusing it. The message is compared on refused
// rows only.
struct CasEntier {
  std::string ligne;
  bool accepte;
  std::int32_t stocke;  // the field afterwards, which starts at -99
  const char* message;  // the log line of a refusal
};

// Compares the whole log, so an accepted row must write nothing and a refused one exactly one
// line. The state is new for each call, which is why the error count can only be 0 or 1 here.
void VerifierCas(const CasEntier& c,
                 const std::function<bool(EtatGlobal&, std::string_view, std::int32_t&)>& lire) {
  EtatAvecLog t;
  std::int32_t champ = -99;
  EXPECT_EQ(lire(t.etat, c.ligne, champ), c.accepte) << '[' << c.ligne << ']';
  EXPECT_EQ(champ, c.stocke) << '[' << c.ligne << ']';
  EXPECT_EQ(t.LignesLogUtf8(), c.accepte ? Lignes{} : Lignes{c.message}) << '[' << c.ligne << ']';
  EXPECT_EQ(t.etat.NbErreursLecture, c.accepte ? 0 : 1);
}

// Wraps a reader of T as one of 32-bit integers. The value goes in as well as out: -99 fits in 16
// bits, so a field that the reader does not touch comes back as -99.
template <class T>
auto Adapter(bool (*lire)(JournalLignes&, std::string_view, T&)) {
  return [lire](EtatGlobal& etat, std::string_view ligne, std::int32_t& champ) {
    T valeur = static_cast<T>(champ);
    const bool accepte = lire(etat, ligne, valeur);
    champ = static_cast<std::int32_t>(valeur);
    return accepte;
  };
}

// The accepted forms are texts, not a range of numbers: a blank window gives 10, yet a written
// "10" is refused. The window is two columns wide and trimmed before the check, so "0 1" is cut to
// "0 " and quoted as '0', whereas a tab is not trimmed.
TEST(LireTheme, AcceptsTheListedFormsAndBlank) {
  const CasEntier cas[] = {
      {"  ", true, 10, ""},
      {"", true, 10, ""},
      {" 1", true, 1, ""},
      {"1 ", true, 1, ""},
      {"01", true, 1, ""},
      {"09", true, 9, ""},
      {"71", true, 71, ""},
      {"89", true, 89, ""},
      {"10", false, -99, "LECTURE: ligne 0: Le numéro de thème: '10' n'est pas valide"},
      {"99", false, -99, "LECTURE: ligne 0: Le numéro de thème: '99' n'est pas valide"},
      {"5", false, -99, "LECTURE: ligne 0: Le numéro de thème: '5' n'est pas valide"},
      {"78", false, -99, "LECTURE: ligne 0: Le numéro de thème: '78' n'est pas valide"},
      {"0 1", false, -99, "LECTURE: ligne 0: Le numéro de thème: '0' n'est pas valide"},
      {"\t1", false, -99, "LECTURE: ligne 0: Le numéro de thème: '\t1' n'est pas valide"},
  };
  for (const auto& c : cas) VerifierCas(c, Adapter(LireTheme));
}

// "0401" converts to 401, is stored, then fails the limit of 400; "  1a" does not convert, so -99
// stays. Zero is refused for a commune but accepted for a plan.
TEST(LireCommuneEtPlan, StoreTheConvertedNumberBeforeTheRangeCheck) {
  const CasEntier communes[] = {
      {"  12", true, 12, ""},
      {"   1", true, 1, ""},
      {" 400", true, 400, ""},
      {"0401", false, 401, "LECTURE: ligne 0: Le numéro de commune: '0401' n'est pas valide"},
      {"   0", false, 0, "LECTURE: ligne 0: Le numéro de commune: '   0' n'est pas valide"},
      {"  1a", false, -99, "LECTURE: ligne 0: Le numéro de commune: '  1a' n'est pas valide"},
      {"", false, -99, "LECTURE: ligne 0: Le numéro de commune: '' n'est pas valide"},
  };
  for (auto c : communes) {
    // The commune window starts at column 3, after the two columns of the topic.
    c.ligne = "01" + c.ligne;
    VerifierCas(c, Adapter(LireCommune));
  }
  const CasEntier plans[] = {
      {"   0", true, 0, ""},
      {"2999", true, 2999, ""},
      {"3000", false, 3000, "LECTURE: ligne 0: Le numéro de plan: '3000' n'est pas valide"},
      {"    ", false, -99, "LECTURE: ligne 0: Le numéro de plan: '    ' n'est pas valide"},
      {" -1", false, -1, "LECTURE: ligne 0: Le numéro de plan: ' -1' n'est pas valide"},
  };
  for (auto c : plans) {
    c.ligne = Ligne(7, c.ligne);
    VerifierCas(c, Adapter(LirePlan));
  }
}

TEST(LireValeur, AcceptsExactlyTheValeurCodes) {
  // Runs past both ends of the 90-entry lookup table, so that negative codes and codes from 90 up
  // exercise its bounds check.
  for (int v = -5; v <= 105; ++v) {
    const int u = v % 10;
    // Restates the rule by arithmetic, independently of the table: 57 passes with last digit 7 and
    // 58 with 8, while 18 fails in the lower range and 61 in the upper. The remainder of a
    // negative v is negative, but v >= 11 has already settled those.
    const bool attendu = v >= 11 && v <= 89 && (v <= 57 ? u >= 1 && u <= 7 : u >= 2 && u <= 9);
    EXPECT_EQ(EstCodeValeurValide(static_cast<std::int16_t>(v)), attendu) << v;
  }
  const CasEntier cas[] = {
      {"58", true, 58, ""},
      {"59", true, 59, ""},
      {"18", false, 18, "LECTURE: ligne 0: La valeur: '18' n'est pas valide"},
      {"61", false, 61, "LECTURE: ligne 0: La valeur: '61' n'est pas valide"},
      {"1.", false, -99, "LECTURE: ligne 0: La valeur: '1.' n'est pas valide"},
  };
  for (auto c : cas) {
    c.ligne = Ligne(28, c.ligne);
    VerifierCas(c, Adapter(LireValeur));
  }
}

// Nature is compared as trimmed text, so "1 " passes and "01" does not. The sheet letter must be a
// capital, with blank as a third choice. The planimetric reliability is upper-cased first, hence a
// refused "r" quoted as 'R'.
TEST(LireCodes, NatureSheetAndReliabilityLetters) {
  struct Cas {
    bool (*lire)(JournalLignes&, std::string_view, std::int32_t&);
    std::size_t colonne;
    CasEntier cas;
  };
  const Cas cas[] = {
      {LireNature, 23, {" 6", true, 6, ""}},
      {LireNature, 23, {"1 ", true, 1, ""}},
      {LireNature, 23, {"01", false, -99, "LECTURE: ligne 0: La nature: '01' n'est pas valide"}},
      {LireNature, 23, {"  ", false, -99, "LECTURE: ligne 0: La nature: '' n'est pas valide"}},
      {LireNature, 23, {"7", false, -99, "LECTURE: ligne 0: La nature: '7' n'est pas valide"}},
      {LireFichePFP3, 25, {"O", true, 1, ""}},
      {LireFichePFP3, 25, {"N", true, 2, ""}},
      {LireFichePFP3, 25, {" ", true, 3, ""}},
      {LireFichePFP3, 25, {"", true, 3, ""}},
      {LireFichePFP3,
       25,
       {"o", false, -99, "LECTURE: ligne 0: La fiche PFP3: 'o' n'est pas valide"}},
      {LireFiabilite, 26, {"R", true, 3, ""}},
      {LireFiabilite, 26, {"r", true, 3, ""}},
      {LireFiabilite,
       26,
       {"O", false, -99, "LECTURE: ligne 0: La fiabilite: 'O' n'est pas valide"}},
      {LireFiabPlan, 26, {"o", true, 1, ""}},
      {LireFiabPlan, 26, {"N", true, 2, ""}},
      {LireFiabPlan,
       26,
       {"r", false, -99, "LECTURE: ligne 0: La fiabilite planimétrique: 'R' n'est pas valide"}},
      {LireFiabPlan,
       26,
       {" ", false, -99, "LECTURE: ligne 0: La fiabilite planimétrique: ' ' n'est pas valide"}},
  };
  for (auto c : cas) {
    c.cas.ligne = Ligne(c.colonne, c.cas.ligne);
    VerifierCas(c.cas, c.lire);
  }
}

TEST(LireCodes, OnlyTheListedCharactersAreAccepted) {
  struct Cas {
    bool (*lire)(JournalLignes&, std::string_view, std::int32_t&);
    std::size_t colonne;
    std::string_view acceptes;  // every other byte, alone in the window, is refused
  };
  const Cas cas[] = {
      {LireNature, 23, "123456"},
      {LireFichePFP3, 25, "ON "},
      {LireFiabilite, 26, "Rr"},
      {LireFiabPlan, 26, "OoNn"},
  };
  for (const Cas& c : cas) {
    for (int octet = 0; octet < 256; ++octet) {
      // Values from 128 up become negative where char is signed, so these bytes also test lookups
      // indexed by character. Byte 0 is kept by the one-character string and is absent from
      // acceptes, whose length excludes the terminator.
      const char caractere = static_cast<char>(octet);
      EtatAvecLog t;
      std::int32_t code = -99;
      const bool accepte = c.lire(t.etat, Ligne(c.colonne, std::string(1, caractere)), code);
      EXPECT_EQ(accepte, c.acceptes.find(caractere) != std::string_view::npos)
          << c.colonne << ": " << octet;
    }
  }
}

// The check follows the store, so a refused window still replaces the previous number. Blanks
// after the digits are allowed, and "   12a" is a window that the line cuts at six of its twelve
// columns.
TEST(LireNumeroPoint, StoresTheWindowAsItStandsEvenWhenRefused) {
  EtatAvecLog t;
  TexteNumeroPoint numero;
  EXPECT_TRUE(LireNumeroPoint(t.etat, Ligne(11, "      12.5  "), numero));
  EXPECT_EQ(numero, "      12.5  ");
  EXPECT_FALSE(LireNumeroPoint(t.etat, Ligne(11, std::string(12, ' ')), numero));
  EXPECT_EQ(numero, std::string(12, ' '));
  EXPECT_FALSE(LireNumeroPoint(t.etat, Ligne(11, "   12a"), numero));
  EXPECT_EQ(numero, "   12a");
  EXPECT_EQ(t.LignesLogUtf8(),
            (Lignes{"LECTURE: ligne 0: Le numéro de point: '            ' n'est pas valide",
                    "LECTURE: ligne 0: Le numéro de point: '   12a' n'est pas valide"}));
}

TEST(LireDecimaux, CoordinatesPrecisionsAndAltitude) {
  EtatAvecLog t;
  // The precision fills columns 27 to 31, Y 33 to 43, the digits of X end at 55 and those of the
  // altitude at 64.
  const std::string ligne = Ligne(27, "  4.2") + " 2600123.456  1200456.78    456.7";
  Precision precision;
  Metres y, x, altitude(-1.0);
  EXPECT_TRUE(LirePrecPlan(t.etat, ligne, precision));
  EXPECT_TRUE(LireCoordY(t.etat, ligne, y));
  EXPECT_TRUE(LireCoordX(t.etat, ligne, x));
  EXPECT_TRUE(LireAltitude(t.etat, ligne, altitude));
  EXPECT_EQ(precision, 4.2);
  EXPECT_EQ(y, 2600123.456);
  EXPECT_EQ(x, 1200456.78);
  EXPECT_EQ(altitude, 456.7);
  EXPECT_TRUE(LireAltitude(t.etat, Ligne(57, "        "), altitude));
  EXPECT_EQ(altitude, 0.0);
  // A decimal is stored only once converted, so the comma leaves y at its earlier value, unlike
  // the integers and point numbers above.
  EXPECT_FALSE(LireCoordY(t.etat, Ligne(33, "2600123,456"), y));
  EXPECT_EQ(y, 2600123.456);
  EXPECT_FALSE(LireAltitude(t.etat, Ligne(57, "  45.6.7"), altitude));
  EXPECT_EQ(t.LignesLogUtf8(),
            (Lignes{"LECTURE: ligne 0: La coordonnée Y: '2600123,456' n'est pas valide",
                    "LECTURE: ligne 0: L'altitude: '45.6.7' n'est pas valide"}));
}

TEST(LireAltimetrie, WithoutAltitudeTheColumnsAreNotLookedAt) {
  EtatAvecLog t;
  // Both windows hold text that would be refused if read: 'x' at column 66 and '#####' after it.
  // The fields start at 0 and 9.0, so the stored 2 and 0.0 show up as changes.
  const std::string ligne = Ligne(66, "x#####");
  std::int32_t fiabilite = 0;
  Precision precision(9.0);
  EXPECT_TRUE(LireFiabAlt(t.etat, ligne, fiabilite, 0.0));
  EXPECT_TRUE(LirePrecAlt(t.etat, ligne, precision, 0.0));
  EXPECT_EQ(fiabilite, 2);
  EXPECT_EQ(precision, 0.0);
  EXPECT_FALSE(LireFiabAlt(t.etat, ligne, fiabilite, 456.7));
  EXPECT_FALSE(LirePrecAlt(t.etat, ligne, precision, 456.7));
  EXPECT_TRUE(LireFiabAlt(t.etat, Ligne(66, "n  8.2"), fiabilite, 456.7));
  EXPECT_TRUE(LirePrecAlt(t.etat, Ligne(66, "n  8.2"), precision, 456.7));
  EXPECT_EQ(fiabilite, 2);
  EXPECT_EQ(precision, 8.2);
  EXPECT_EQ(t.LignesLogUtf8(),
            (Lignes{"LECTURE: ligne 0: La fiabilite altimétrique: 'X' n'est pas valide",
                    "LECTURE: ligne 0: La précision altimétrique: '#####' n'est pas valide"}));
}

TEST(LireTextes, CommentAndTypeAreKeptAsTheyStandAndNeverRefused) {
  EtatAvecLog t;
  TexteCommentaire commentaire{"ancien"};
  TexteTypePoint type{"an"};
  // The comment takes twelve columns from 73, its outer blanks included, and the type two from 86;
  // \xE9 is one byte and so one column.
  EXPECT_TRUE(LireCommentaire(t.etat, Ligne(73, " borne \xE9 x  ") + " Ab", commentaire));
  EXPECT_TRUE(LireTypePoint(t.etat, Ligne(73, " borne \xE9 x  ") + " Ab", type));
  EXPECT_EQ(commentaire, " borne \xE9 x  ");
  EXPECT_EQ(type, "Ab");
  // A line of 64 columns ends before both windows, which must empty the fields rather than leave
  // the earlier texts.
  EXPECT_TRUE(LireCommentaire(t.etat, Ligne(64, "x"), commentaire));
  EXPECT_TRUE(LireTypePoint(t.etat, Ligne(64, "x"), type));
  EXPECT_EQ(commentaire, "");
  EXPECT_EQ(type, "");
  EXPECT_TRUE(LireTypePoint(t.etat, Ligne(86, "A"), type));
  EXPECT_EQ(type, "A");
  EXPECT_TRUE(t.LignesLog().empty());
}

}  // namespace
}  // namespace morvalis
