/*
 * Checks how a DC point line becomes an EnregPoint, going from single fields to whole lines. The
 * field tests build a line column by column, run one reader on it and compare the stored value,
 * the answer, the log and the error count. The line tests do the same with LireLignePts on a
 * record filled with marks, so that a field written or left alone by mistake shows. The tests at
 * the end take the field-by-field reading as the reference and hold the two quicker readings to
 * it, on valid lines, on lines derived from them and on fields at their limits.
 */
#include "exchange/FormatPts.h"

#include <gtest/gtest.h>

#include <charconv>
#include <functional>

#include "testing/DeuxLectures.h"
#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

using test::EtatAvecLog;
using Lignes = std::vector<std::string>;

// The columns of a DC line, each at its exact width; the defaults make an accepted line.
struct ColonnesDC {
  std::string commune = "138";        // 1-3
  std::string plan = "  14";          // 4-7
  std::string numero = "1001";        // 14-17
  std::string nature = " 1";          // 19-20
  std::string valeur = "12";          // 22-23
  std::string y = "567412.118";       // 25-34
  std::string x = "118203.457";       // 35-44
  std::string altitude = " 452.316";  // 45-52
  std::string commentaire = "borne";  // 69-73
};

// Nothing is padded or cut here, so a replacement text must have the exact width of its columns or
// every later field moves. The literal blanks fill the columns no reader takes: 8-13, 18, 21, 24
// and 53-68. With the defaults, commune and plan fill 7 columns and the 6 blanks bring the point
// number to column 14.
std::string Ligne(const ColonnesDC& c) {
  return c.commune + c.plan + "      " + c.numero + " " + c.nature + " " + c.valeur + " " + c.y +
         c.x + c.altitude + std::string(16, ' ') + c.commentaire;
}

// It is 73 characters long and ends with the comment, so cutting it at a given length ends the
// line inside a known field: 28 characters stop after four of the ten columns of Y.
const std::string kLigneCorrecte = Ligne({});

// A reader of one field, its value carried as text so that one table holds every kind.
using Lecteur = std::function<bool(EtatGlobal&, std::string_view, std::string&)>;

// T is deduced from the last parameter of the reader passed in, so the same adapter serves the
// std::int16_t fields and the Metres ones.
template <class T>
Lecteur Nombre(bool (*lire)(JournalLignes&, std::string_view, T&)) {
  return [lire](EtatGlobal& etat, std::string_view ligne, std::string& champ) {
    // The mark must be a value that no row expects from a real conversion: a row expecting "-99"
    // thus says that the reader did not touch its field.
    T valeur = static_cast<T>(-99);
    const bool accepte = lire(etat, ligne, valeur);
    // The shortest text that reads back as the same value: exact for whole numbers and doubles.
    char chiffres[32];
    // std::to_chars writes no terminating zero, so the text is bounded by the end pointer it
    // returns. The shortest form also drops needless zeros: a blank altitude, stored as 0,
    // compares as "0" and not "0.000".
    champ.assign(chiffres, std::to_chars(chiffres, chiffres + sizeof chiffres, valeur).ptr);
    return accepte;
  };
}

// The counterpart of Nombre for the fixed-width texts. The value is copied into the caller's
// string before the local text goes away, with its blanks kept, so that "  12" and "12" count as
// different results.
template <class T>
Lecteur Texte(bool (*lire)(JournalLignes&, std::string_view, T&)) {
  return [lire](EtatGlobal& etat, std::string_view ligne, std::string& champ) {
    T texte{"avant"};
    const bool accepte = lire(etat, ligne, texte);
    champ = std::string_view(texte);
    return accepte;
  };
}

// The expected answer has no member of its own, since it follows from the message: an accepted
// field logs nothing, and a refused one logs exactly one message. A row therefore cannot ask for a
// refusal without also giving its text.
struct Cas {
  Lecteur lire;
  std::string ligne;
  std::string stocke;   // the field afterwards: -99 or "avant" when left as it was
  const char* message;  // empty when the field is accepted
};

// Each reader runs alone here, so a fault in one column cannot hide behind another. The quoted
// text shows which readers trim: a refused commune is quoted with its blanks, as in '  0', while a
// coordinate is quoted trimmed, as in '67412.118', because its length is judged after trimming.
TEST(LireChampsPts, AcceptedRefusedAndWhatIsStored) {
  const auto commune = Nombre(LireCommunePts);
  const auto plan = Nombre(LirePlanPts);
  const auto valeur = Nombre(LireValeurPts);
  const auto y = Nombre(LireCoordYPts);
  const auto x = Nombre(LireCoordXPts);
  const auto altitude = Nombre(LireAltitudePts);
  const auto numero = Texte(LireNumeroPointPts);
  const auto commentaire = Texte(LireCommentairePts);
  // The rows made with substr end the line early. At 28 characters Y keeps only "5674" and is
  // refused for its length; at 70 the comment keeps columns 69-70, "bo"; at 60 the line stops
  // before the comment, which becomes empty instead of keeping "avant". The row with "tail" added
  // shows that what follows column 73 is ignored.
  const Cas cas[] = {
      // Commune, plan and Valeur: a converted number is stored before its range is checked.
      {commune, Ligne({.commune = "  1"}), "1", ""},
      {commune, Ligne({.commune = "400"}), "400", ""},
      {commune, Ligne({.commune = "+12"}), "12", ""},
      {commune, Ligne({.commune = "401"}), "401", "Le numéro de commune: '401' n'est pas valide"},
      {commune, Ligne({.commune = "  0"}), "0", "Le numéro de commune: '  0' n'est pas valide"},
      {commune, Ligne({.commune = " -1"}), "-1", "Le numéro de commune: ' -1' n'est pas valide"},
      {commune, Ligne({.commune = "1a2"}), "-99", "Le numéro de commune: '1a2' n'est pas valide"},
      {commune, Ligne({.commune = "1.0"}), "-99", "Le numéro de commune: '1.0' n'est pas valide"},
      {commune, Ligne({.commune = "   "}), "-99", "Le numéro de commune: '   ' n'est pas valide"},
      {plan, Ligne({.plan = "   0"}), "0", ""},
      {plan, Ligne({.plan = "2999"}), "2999", ""},
      {plan, Ligne({.plan = "3000"}), "3000", "Le numéro de plan: '3000' n'est pas valide"},
      {plan, Ligne({.plan = "  -1"}), "-1", "Le numéro de plan: '  -1' n'est pas valide"},
      {plan, Ligne({.plan = "14.5"}), "-99", "Le numéro de plan: '14.5' n'est pas valide"},
      {valeur, Ligne({.valeur = "11"}), "11", ""},
      {valeur, Ligne({.valeur = "57"}), "57", ""},
      {valeur, Ligne({.valeur = "58"}), "58", ""},
      {valeur, Ligne({.valeur = "89"}), "89", ""},
      {valeur, Ligne({.valeur = "18"}), "18", "La valeur: '18' n'est pas valide"},
      {valeur, Ligne({.valeur = "61"}), "61", "La valeur: '61' n'est pas valide"},
      {valeur, Ligne({.valeur = "90"}), "90", "La valeur: '90' n'est pas valide"},
      {valeur, Ligne({.valeur = " 1"}), "1", "La valeur: ' 1' n'est pas valide"},
      {valeur, Ligne({.valeur = "1."}), "-99", "La valeur: '1.' n'est pas valide"},
      {valeur, Ligne({.valeur = "  "}), "-99", "La valeur: '  ' n'est pas valide"},
      // The point number is kept as its four characters stand, even when refused.
      {numero, Ligne({.numero = "  12"}), "  12", ""},
      {numero, Ligne({.numero = "0012"}), "0012", ""},
      {numero, Ligne({.numero = "12A4"}), "12A4", "Le numéro de point: '12A4' n'est pas valide"},
      {numero, Ligne({.numero = "    "}), "    ", "Le numéro de point: '    ' n'est pas valide"},
      // Coordinates: exactly ten characters once trimmed, then a number; stored only when accepted.
      {y, Ligne({}), "567412.118", ""},
      {y, Ligne({.y = "-67412.118"}), "-67412.118", ""},
      {y, Ligne({.y = "2567412.11"}), "2567412.11", ""},
      {y, Ligne({.y = " 67412.118"}), "-99",
       "La coordonnée Y: '67412.118' doit être au millimètre"},
      {y, Ligne({.y = "567412.11 "}), "-99",
       "La coordonnée Y: '567412.11' doit être au millimètre"},
      {y, Ligne({.y = "          "}), "-99", "La coordonnée Y: '' doit être au millimètre"},
      {y, Ligne({.y = "567412,118"}), "-99", "La coordonnée Y: '567412,118' n'est pas valide"},
      {y, Ligne({.y = "5.67412e05"}), "-99", "La coordonnée Y: '5.67412e05' n'est pas valide"},
      {y, kLigneCorrecte.substr(0, 28), "-99", "La coordonnée Y: '5674' doit être au millimètre"},
      {x, Ligne({}), "118203.457", ""},
      {x, Ligne({.x = "118203.45 "}), "-99",
       "La coordonnée X: '118203.45' doit être au millimètre"},
      {x, Ligne({.x = "118 03.457"}), "-99", "La coordonnée X: '118 03.457' n'est pas valide"},
      // Altitude: blank is 0, no altitude; otherwise a number, stored only when accepted.
      {altitude, Ligne({}), "452.316", ""},
      {altitude, Ligne({.altitude = "        "}), "0", ""},
      {altitude, Ligne({.altitude = "  45.6.7"}), "-99", "L'altitude: '45.6.7' n'est pas valide"},
      {altitude, Ligne({.altitude = "452,3   "}), "-99", "L'altitude: '452,3' n'est pas valide"},
      // The comment: five characters as they stand, never refused, fewer when the line ends.
      {commentaire, Ligne({.commentaire = " b\xE9 x"}), " b\xE9 x", ""},
      {commentaire, kLigneCorrecte + "tail", "borne", ""},
      {commentaire, kLigneCorrecte.substr(0, 70), "bo", ""},
      {commentaire, kLigneCorrecte.substr(0, 60), "", ""},
  };
  for (const auto& c : cas) {
    // A new state for each row keeps the log and the error count to that row alone; with a shared
    // one, the comparison with a single message would fail from the second refusal on.
    EtatAvecLog t;
    std::string stocke;
    const bool attendu = *c.message == '\0';
    EXPECT_EQ(c.lire(t.etat, c.ligne, stocke), attendu) << '[' << c.ligne << ']';
    EXPECT_EQ(stocke, c.stocke) << '[' << c.ligne << ']';
    // The whole log is compared, not just searched, so an extra message fails too. A field reader
    // called alone does not add the source line; that comes from LireLignePts.
    EXPECT_EQ(t.LignesLogUtf8(),
              attendu ? Lignes{} : Lignes{std::string("LECTURE: ligne 0: ") + c.message})
        << '[' << c.ligne << ']';
    EXPECT_EQ(t.etat.NbErreursLecture, attendu ? 0 : 1);
  }
}

// The number and the text follow different rules, which is why this reader has its own table. For
// " 7" the nature stays at -99 but the text becomes "7"; for " 6" the nature is 5 and the text
// "6", the only trace that separates it from " 5". "03" is refused although its value is in range,
// since the trimmed text must be a single digit.
TEST(LireNaturePts, TrimmedDigitsOneToSixAndTheTextThatTellsASituationPoint) {
  struct CasNature {
    std::string colonnes;
    bool accepte;
    std::int32_t nature;  // -99 when left as it was
    std::string texte;
  };
  const CasNature cas[] = {
      {" 1", true, 1, "1"},   {"2 ", true, 2, "2"},    {" 3", true, 3, "3"},
      {" 4", true, 4, "4"},   {" 5", true, 5, "5"},    {" 6", true, 5, "6"},
      {"6 ", true, 5, "6"},   {" 7", false, -99, "7"}, {"03", false, -99, "03"},
      {"  ", false, -99, ""}, {" 0", false, -99, "0"},
  };
  for (const auto& c : cas) {
    EtatAvecLog t;
    std::int32_t nature = -99;
    // No row expects "av", so the check on the text fails if the reader leaves it alone, even for
    // blank columns, where it must become empty.
    TexteFixe<2> texte{"av"};
    EXPECT_EQ(LireNaturePts(t.etat, Ligne({.nature = c.colonnes}), nature, texte), c.accepte)
        << '[' << c.colonnes << ']';
    EXPECT_EQ(nature, c.nature) << '[' << c.colonnes << ']';
    EXPECT_EQ(texte, c.texte);
    EXPECT_EQ(t.LignesLogUtf8(), c.accepte ? Lignes{}
                                           : Lignes{"LECTURE: ligne 0: La nature: '" + c.texte +
                                                    "' n'est pas valide"});
  }
}

// Rows are chosen so that the rules disagree and the order shows. For Valeur 13, nature "6",
// commune 400 and situation topic 3, the last digit alone would give 6 and the situation rule 3;
// the expected 1 can only come from the commune. In commune 12, Valeur 17 with nature "6" gives 3
// where its last digit would give 6.
TEST(DeterminerThemePts, FirstRuleThatApplies) {
  struct CasTheme {
    std::int16_t valeur;
    const char* nature;
    std::int16_t commune;
    std::int32_t situation;
    std::int32_t theme;
  };
  const CasTheme cas[] = {
      // Commune 400 comes first, even for a situation point or a Valeur ending in 3 to 9.
      {13, "6", 400, 3, 1},
      {89, "3", 400, 2, 1},
      // Then the situation point, whatever its Valeur.
      {12, "6", 12, 2, 2},
      {12, "6", 12, 3, 3},
      {17, "6", 12, 3, 3},
      // Then the last digit of the Valeur: 1 or 2 give 1, any other 6.
      {11, "5", 12, 3, 1},
      {12, "1", 12, 2, 1},
      {62, "2", 12, 2, 1},
      {82, "4", 399, 2, 1},
      {13, "1", 12, 2, 6},
      {17, "5", 12, 3, 6},
      {59, "5", 1, 3, 6},
      {89, "3", 12, 2, 6},
  };
  for (const auto& c : cas) {
    EnregPoint point;
    // No rule gives -99, so a path that forgot to set the topic would fail in every row.
    point.Theme = -99;
    DeterminerThemePts(c.valeur, c.nature, c.commune, c.situation, point);
    EXPECT_EQ(point.Theme, c.theme) << c.valeur << ' ' << c.nature << ' ' << c.commune;
  }
}

// A record whose every field holds a mark, to see which ones a line sets.
EnregPoint PointMarque() {
  EnregPoint point;
  // The fields a line fills get -1 or "avant", which the lines read into this record do not yield.
  // A field still holding its mark was therefore not stored.
  point.Theme = -1;
  point.Commune = -1;
  point.Plan = -1;
  point.NumeroPoint = "avant";
  point.Nature = -1;
  // This field, Fiabilite, TypePoint and the four precision fields are not in a DC line. They get
  // plausible, non-zero values, so that a reading which reset the record first would be caught.
  point.FichePFP3 = 2;
  point.Fiabilite = 3;
  point.Valeur = -1;
  point.CoordY = -1;
  point.CoordX = -1;
  point.Altitude = -1;
  point.Commentaire = "avant";
  point.TypePoint = "AB";
  point.PrecPlan = 4.2;
  point.FiabPlan = 1;
  point.PrecAlt = 8.2;
  point.FiabAlt = 2;
  return point;
}

TEST(LireLignePts, AnAcceptedLineSetsItsFieldsAndTheTopicAndNothingElse) {
  EtatAvecLog t;
  EnregPoint point = PointMarque();
  EXPECT_TRUE(LireLignePts(t.etat, kLigneCorrecte, 3, point));
  // The topic comes from the last digit of Valeur 12, as the commune is not 400 and the nature
  // text is "1". The situation topic passed in is 3, so taking it by mistake would show.
  EXPECT_EQ(point.Theme, 1);
  EXPECT_EQ(point.Commune, 138);
  EXPECT_EQ(point.Plan, 14);
  EXPECT_EQ(point.NumeroPoint, "1001");
  EXPECT_EQ(point.Nature, 1);
  EXPECT_EQ(point.Valeur, 12);
  // An exact comparison is meant: the reader must give the very double that the compiler gives for
  // the same decimal text. A conversion that is only close, for instance one that adds up scaled
  // digits, could fail here.
  EXPECT_EQ(point.CoordY, 567412.118);
  EXPECT_EQ(point.CoordX, 118203.457);
  EXPECT_EQ(point.Altitude, 452.316);
  EXPECT_EQ(point.Commentaire, "borne");
  EXPECT_EQ(point.FichePFP3, 2);
  EXPECT_EQ(point.Fiabilite, 3);
  EXPECT_EQ(point.TypePoint, "AB");
  EXPECT_EQ(point.PrecPlan, 4.2);
  EXPECT_EQ(point.FiabPlan, 1);
  EXPECT_EQ(point.PrecAlt, 8.2);
  EXPECT_EQ(point.FiabAlt, 2);
  EXPECT_TRUE(t.LignesLog().empty());
}

// Every row ends with nature 5, so the stored nature cannot explain the differences in topic. With
// Valeur 64, " 6" takes the situation topic 2, whereas " 5" falls to the last digit, 4, and gets
// 6.
TEST(LireLignePts, SituationPointTakesTheRunsTopicUnlessInCommune400) {
  struct CasSituation {
    ColonnesDC colonnes;
    std::int32_t situation;
    std::int32_t theme;
    std::int32_t nature;
  };
  const CasSituation cas[] = {
      {{.nature = " 6", .valeur = "64"}, 2, 2, 5},
      {{.nature = " 6", .valeur = "12"}, 3, 3, 5},
      {{.commune = "400", .nature = " 6", .valeur = "64"}, 3, 1, 5},
      {{.nature = " 5", .valeur = "64"}, 3, 6, 5},
      {{.nature = " 5", .valeur = "12"}, 2, 1, 5},
  };
  for (const auto& c : cas) {
    EtatAvecLog t;
    EnregPoint point = PointMarque();
    EXPECT_TRUE(LireLignePts(t.etat, Ligne(c.colonnes), c.situation, point));
    EXPECT_EQ(point.Theme, c.theme) << Ligne(c.colonnes);
    EXPECT_EQ(point.Nature, c.nature);
  }
}

// The order of the messages is part of the contract: it follows the columns from left to right,
// and the source line closes the list, bare, without the "LECTURE" prefix. One refusal must not
// stop the later readers, or the second case would log fewer than its eight messages.
TEST(LireLignePts, EveryFaultIsLoggedInReadingOrderThenTheLine) {
  struct CasLigne {
    std::string ligne;
    Lignes messages;
  };
  const std::string communeEtY = Ligne({.commune = "401", .y = "  7412.118"});
  // Every field that can be refused is wrong here, each text still as wide as its columns. The
  // coordinates fail on length: "567412.1" has eight characters once trimmed and "118203457" nine.
  const std::string tout = Ligne({.commune = "0.5",
                                  .plan = "3000",
                                  .numero = "1-01",
                                  .nature = "7 ",
                                  .valeur = "61",
                                  .y = "567412.1  ",
                                  .x = "118203457 ",
                                  .altitude = "452.3.16"});
  const CasLigne cas[] = {
      {communeEtY,
       {"LECTURE: ligne 0: Le numéro de commune: '401' n'est pas valide",
        "LECTURE: ligne 0: La coordonnée Y: '7412.118' doit être au millimètre", communeEtY}},
      {tout,
       {"LECTURE: ligne 0: Le numéro de commune: '0.5' n'est pas valide",
        "LECTURE: ligne 0: Le numéro de plan: '3000' n'est pas valide",
        "LECTURE: ligne 0: Le numéro de point: '1-01' n'est pas valide",
        "LECTURE: ligne 0: La nature: '7' n'est pas valide",
        "LECTURE: ligne 0: La valeur: '61' n'est pas valide",
        "LECTURE: ligne 0: La coordonnée Y: '567412.1' doit être au millimètre",
        "LECTURE: ligne 0: La coordonnée X: '118203457' doit être au millimètre",
        "LECTURE: ligne 0: L'altitude: '452.3.16' n'est pas valide", tout}},
      // The empty line: the altitude and the comment are the only fields that may be absent.
      {"",
       {"LECTURE: ligne 0: Le numéro de commune: '' n'est pas valide",
        "LECTURE: ligne 0: Le numéro de plan: '' n'est pas valide",
        "LECTURE: ligne 0: Le numéro de point: '' n'est pas valide",
        "LECTURE: ligne 0: La nature: '' n'est pas valide",
        "LECTURE: ligne 0: La valeur: '' n'est pas valide",
        "LECTURE: ligne 0: La coordonnée Y: '' doit être au millimètre",
        "LECTURE: ligne 0: La coordonnée X: '' doit être au millimètre", ""}},
  };
  for (const auto& c : cas) {
    EtatAvecLog t;
    EnregPoint point = PointMarque();
    EXPECT_FALSE(LireLignePts(t.etat, c.ligne, 2, point));
    EXPECT_EQ(t.LignesLogUtf8(), c.messages);
    // The source line is logged but is not counted as an error, hence the minus one: the line with
    // every fault gives nine log lines and a count of eight, the empty line eight and seven.
    EXPECT_EQ(t.etat.NbErreursLecture, static_cast<std::int64_t>(c.messages.size() - 1));
    EXPECT_EQ(point.Theme, -1) << "the topic of a refused line is left as it was";
  }
}

// A caller cannot take a refused line's record as unchanged. Commune 401, number "12A4" and Valeur
// 61 are refused yet stored, while nature and Y keep their marks. X, altitude and comment come
// after the refused fields and are still read, which shows that the reading goes on to the end of
// the line.
TEST(LireLignePts, ARefusedLineKeepsWhatItsReadersStored) {
  EtatAvecLog t;
  EnregPoint point = PointMarque();
  const std::string ligne = Ligne({.commune = "401",
                                   .numero = "12A4",
                                   .nature = " 9",
                                   .valeur = "61",
                                   .y = "67412.118 ",
                                   .altitude = "  12.5  "});
  EXPECT_FALSE(LireLignePts(t.etat, ligne, 2, point));
  EXPECT_EQ(point.Commune, 401);
  EXPECT_EQ(point.Plan, 14);
  EXPECT_EQ(point.NumeroPoint, "12A4");
  EXPECT_EQ(point.Nature, -1);
  EXPECT_EQ(point.Valeur, 61);
  EXPECT_EQ(point.CoordY, -1);
  EXPECT_EQ(point.CoordX, 118203.457);
  EXPECT_EQ(point.Altitude, 12.5);
  EXPECT_EQ(point.Commentaire, "borne");
}

TEST(LireLignePts, EveryPrefixOfALineIsReadWithoutGoingPastItsEnd) {
  // Everything up to the end of X (column 44) is needed; altitude and comment may be cut short.
  for (std::size_t longueur = 0; longueur <= kLigneCorrecte.size(); ++longueur) {
    EtatAvecLog t;
    EnregPoint point = PointMarque();
    // The prefix is a string of its own, not a view into the full line. A reader going past the
    // end would therefore not find the right digits there and pass by luck.
    const std::string prefixe = kLigneCorrecte.substr(0, longueur);
    const bool attendu = longueur >= 44;
    EXPECT_EQ(LireLignePts(t.etat, prefixe, 2, point), attendu) << longueur;
    const Lignes journal = t.LignesLog();
    if (attendu) {
      EXPECT_TRUE(journal.empty()) << longueur;
      // The comment starts at index 68, so a length of 70 expects two characters, "bo". Up to 68
      // the expected text is empty, which also requires that the mark "avant" be replaced when the
      // columns are absent. The test on the length avoids an unsigned subtraction that would wrap
      // around.
      EXPECT_EQ(point.Commentaire, kLigneCorrecte.substr(68, longueur > 68 ? longueur - 68 : 0));
    } else {
      ASSERT_FALSE(journal.empty()) << longueur;
      // The prefix must be the last entry whatever was refused before it; for length 0 that entry
      // is an empty string.
      EXPECT_EQ(journal.back(), prefixe);
    }
  }
}

}  // namespace
}  // namespace morvalis

namespace morvalis {
namespace {

//                                   1  4         14   19 22 25        35        45      53 69
const std::vector<std::string> kValidesPts = {
    "138  14      1001  1 12 567412.118118203.457 452.316                borne",
    "138  15      2002  6 64 567655.481118590.715",
    "400   3      8101  6 23 569104.775117984.3301012.345                sign.",
    "  1   0         1  5 89 000000.001999999.999   -12.5",
};

TEST(FormatPts, UsualReadingAgreesWithTheFieldByFieldReadingOnEveryPrefixAndVariant) {
  // Both topics are tried because the second valid line has nature "6" and takes its topic from
  // this value: 2, then 3. A reading that had one of them fixed would agree with the other reading
  // in one pass only.
  for (const std::int32_t situation : {2, 3}) {
    // The usual reading receives no journal, as it never writes a message; only the field-by-field
    // one is given the state to log into. Both capture the same situation topic, without which
    // their points could differ for a reason unrelated to the reading.
    const auto usuelle = [&](std::string_view ligne, EnregPoint& point) {
      return LireLignePtsUsuelle(ligne, situation, point);
    };
    const auto generale = [&](EtatGlobal& etat, std::string_view ligne, EnregPoint& point) {
      return LireLignePtsChampParChamp(etat, ligne, situation, point);
    };
    EXPECT_GT(test::ComparerLectures(test::LignesEprouvees(kValidesPts, 20261220, 4000), usuelle,
                                     generale),
              400);
  }
}

// Every field at its limits.
std::vector<test::TextesAuxLimites> ChampsAuxLimites() {
  // The entries give no expected result: the tests that use them ask only that two readings agree,
  // so texts that are refused belong here as much as accepted ones. The first number of an entry
  // is the field's first column, counted from 1 as in ColonnesDC. Values go in pairs around a
  // bound, such as 400 and 401 for the commune or 2999 and 3000 for the plan.
  std::vector<std::string> valeurs = test::DeuxChiffres();
  valeurs.push_back("  ");
  // Y and X share these texts, since both follow the same rule of ten characters; a case added
  // here is tried at column 25 and at column 35.
  const std::vector<std::string> coordonnees = {"567412.118", "000000.000", "999999.999",
                                                "5674121180", " 567412.11", "  67412.11",
                                                "          ", "67412.118 ", "    567412"};
  const std::vector<std::string> autres = {"-67412.118", "+67412.118", "67412.1180",
                                           "567412,118", " -67412.11", "567412.1 "};
  return {
      {1,
       {"  0", "  1", "  2", "399", "400", "401", "040", "999", "   "},
       {" +1", " -1", "+40", "1  ", "40 "}},
      {4,
       {"   0", "   1", "2998", "2999", "3000", "9999", "    "},
       {"  -1", "  +0", "-0  ", "0   ", "+300"}},
      {14, {"   0", "   1", "9999", "    ", "  +1", "  -1", "1.5 ", " 1.5", "1   ", "1/2 "}, {}},
      {19, {" 0", " 1", " 5", " 6", " 7", " 9", "  "}, {"1 ", "6 ", "06", "+6", "-1"}},
      {22, valeurs, {" 1", "1 ", "+1", "-1", "1."}},
      {25, coordonnees, autres},
      {35, coordonnees, autres},
      {45,
       {"        ", "   0.000", "   0.001", " 452.316", "9999.999", "       0", "      0."},
       {"  -0.001", "  +1.000", "  -0.000", "   1.   ", " 12.3456", "-9999.99"}},
  };
}

// The three base lines reach their topic by different rules: Valeur 12 gives 1, nature "6" gives
// the situation topic, and commune 400 gives 1 although its nature is "6" and its Valeur 23.
TEST(FormatPts, BothReadingsAgreeAtTheLimitsOfEveryField) {
  for (const std::int32_t situation : {2, 3}) {
    test::ComparerAuxLimites(
        {kValidesPts[0], kValidesPts[1], kValidesPts[2]}, ChampsAuxLimites(),
        [&](std::string_view ligne, EnregPoint& point) {
          return LireLignePtsUsuelle(ligne, situation, point);
        },
        [&](EtatGlobal& etat, std::string_view ligne, EnregPoint& point) {
          return LireLignePtsChampParChamp(etat, ligne, situation, point);
        });
  }
}

// The whole-line check takes only lines that the field-by-field reading takes, into the same
// point, on the lines of both tests above; and it takes the lines as the writer writes them.
TEST(FormatPts, WholeLineCheckAgreesWithTheFieldByFieldReading) {
  // The arguments must stay the same as in the prefix and variant test above, or the two quicker
  // readings would no longer be tried on the same lines.
  std::vector<std::string> lignes = test::LignesEprouvees(kValidesPts, 20261220, 4000);
  const std::vector<std::string> limites =
      test::LignesAuxLimites({kValidesPts[0], kValidesPts[1], kValidesPts[2]}, ChampsAuxLimites());
  lignes.insert(lignes.end(), limites.begin(), limites.end());
  for (const std::int32_t situation : {2, 3}) {
    // Being declined by this check does not make a line wrong. An altitude written "-12.5" is a
    // valid number for the field-by-field reading, but lacks the shape this check looks for.
    EXPECT_GT(test::ComparerLectures(
                  lignes,
                  [&](std::string_view ligne, EnregPoint& point) {
                    return LireLignePtsEcrite(ligne, situation, point);
                  },
                  [&](EtatGlobal& etat, std::string_view ligne, EnregPoint& point) {
                    return LireLignePtsChampParChamp(etat, ligne, situation, point);
                  }),
              400);
  }
}

// Agreement alone would not show that the quick path is used, since a check that declines good
// lines just hands them on. This test pins the shapes it must take, among them a line that ends
// right after X, at column 44, and one whose altitude fills its eight columns and so touches X.
TEST(FormatPts, WrittenLinesTakeTheWholeLineCheck) {
  // The last line's altitude has fewer decimals than written.
  for (const std::string& ligne : {kValidesPts[0], kValidesPts[1], kValidesPts[2]}) {
    EnregPoint point;
    EXPECT_TRUE(LireLignePtsEcrite(ligne, 2, point)) << ligne;
  }
  EnregPoint point;
  // False here only means that the line goes on to the usual reading; it logs nothing and is no
  // refusal of the point.
  EXPECT_FALSE(LireLignePtsEcrite(kValidesPts[3], 2, point));
}

}  // namespace
}  // namespace morvalis
