/*
 * Runs the TQ27 writers over tables of cases, first the field writers by themselves, then
 * EcrireLignePtm on whole points. Texts, answers and logged messages are compared exactly, so a
 * field that is one column out fails. The cases of the precision and line tests each get a fresh
 * EtatAvecLog, since the log and the error count add up within one state. PointPF gives the base
 * record, which PointBF, the situation point and the failing cases alter.
 */
#include "exchange/FormatPtm.h"

#include <gtest/gtest.h>

#include <functional>

#include "testing/CasEcrivain.h"
#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

using test::EtatAvecLog;
using Lignes = std::vector<std::string>;

// Kept without the "ECRITURE: ligne 0: " prefix, which the line test adds when it builds the lines
// it expects.
constexpr const char* kThemeNonSupporte =
    "Problème lors de l'écriture du thème, ce thème n'est pas supporté";

TEST(EcrivainsPtm, CodeTextsFlagsAndTheirFailures) {
  using E = EtatGlobal;
  using T = char*;
  // Each row gives a call, the text expected in the columns and the message, empty for a success.
  // For 400 and 2999 the writer forms 4002999, thus the digits 04002999, which it splits around
  // the "00" into KX0400 00 2999. Commune 1000 with plan 1 would still fit eight digits, so only
  // the range test in front keeps it off that path.
  const test::CasEcrivain cas[] = {
      {[](E& e, T t) { return EcrireThemePtm(e, t, 1); }, "PF", ""},
      {[](E& e, T t) { return EcrireThemePtm(e, t, 2); }, "CS", ""},
      {[](E& e, T t) { return EcrireThemePtm(e, t, 3); }, "OD", ""},
      {[](E& e, T t) { return EcrireThemePtm(e, t, 6); }, "BF", ""},
      {[](E& e, T t) { return EcrireThemePtm(e, t, 4); }, "", kThemeNonSupporte},
      {[](E& e, T t) { return EcrireThemePtm(e, t, 7); }, "", kThemeNonSupporte},
      {[](E& e, T t) { return EcrireThemePtm(e, t, 9); }, "", kThemeNonSupporte},
      {[](E& e, T t) { return EcrireThemePtm(e, t, 71); }, "", kThemeNonSupporte},
      {[](E& e, T t) { return EcrireCommunePlanPtm(e, t, 12, 34); }, "KX0012000034", ""},
      {[](E& e, T t) { return EcrireCommunePlanPtm(e, t, 5, 7); }, "KX0005000007", ""},
      {[](E& e, T t) { return EcrireCommunePlanPtm(e, t, 1, 0); }, "KX0001000000", ""},
      {[](E& e, T t) { return EcrireCommunePlanPtm(e, t, 400, 2999); }, "KX0400002999", ""},
      // Only a record that no reader gives could overflow the identifier: refused, never shifted.
      {[](E& e, T t) { return EcrireCommunePlanPtm(e, t, 1000, 1); }, "",
       "Problème lors de l'écriture du numéro de commune"},
      {[](E& e, T t) { return EcrireCommunePlanPtm(e, t, 12, 10000); }, "",
       "Problème lors de l'écriture du numéro de commune"},
      {[](E& e, T t) { return EcrireNaturePtm(e, t, 1); }, "0", ""},
      {[](E& e, T t) { return EcrireNaturePtm(e, t, 2); }, "2", ""},
      {[](E& e, T t) { return EcrireNaturePtm(e, t, 3); }, "5", ""},
      {[](E& e, T t) { return EcrireNaturePtm(e, t, 4); }, "4", ""},
      {[](E& e, T t) { return EcrireNaturePtm(e, t, 5); }, "6", ""},
      {[](E& e, T t) { return EcrireNaturePtm(e, t, 6); }, "6", ""},
      {[](E& e, T t) { return EcrireNaturePtm(e, t, 0); }, "",
       "Problème lors de l'écriture de la nature"},
      {[](E& e, T t) { return EcrireNaturePtm(e, t, 7); }, "",
       "Problème lors de l'écriture de la nature"},
      {[](E& e, T t) { return EcrireFichePFP3Ptm(e, t, 1); }, "0", ""},
      {[](E& e, T t) { return EcrireFichePFP3Ptm(e, t, 2); }, "1", ""},
      {[](E& e, T t) { return EcrireFichePFP3Ptm(e, t, 3); }, "1", ""},
      {[](E& e, T t) { return EcrireDefiniExactementPtm(e, t, 1, 6); }, " ", ""},
      {[](E& e, T t) { return EcrireDefiniExactementPtm(e, t, 1, 1); }, " ", ""},
      {[](E& e, T t) { return EcrireDefiniExactementPtm(e, t, 2, 6); }, "1", ""},
      {[](E& e, T t) { return EcrireDefiniExactementPtm(e, t, 6, 6); }, "1", ""},
      {[](E& e, T t) { return EcrireDefiniExactementPtm(e, t, 6, 5); }, "0", ""},
      {[](E& e, T t) { return EcrireDefiniExactementPtm(e, t, 3, 1); }, "0", ""},
      {[](E& e, T t) { return EcrireAncienneBorneSpecialePtm(e, t, 1); }, " ", ""},
      {[](E& e, T t) { return EcrireAncienneBorneSpecialePtm(e, t, 2); }, "1", ""},
      {[](E& e, T t) { return EcrireAncienneBorneSpecialePtm(e, t, 6); }, "1", ""},
  };
  test::VerifierEcrivains(cas);
}

TEST(EcrirePrecFiabPtm, BothPrecisionsHeldToFiveCharacters) {
  struct CasPrecFiab {
    double precPlan;
    std::int32_t fiabPlan;
    double precAlt;
    std::int32_t fiabAlt;
    Lignes textes;  // PrecPlan, FiabPlan, PrecAlt, FiabAlt
    bool ecrit;
  };
  // The zero before the point is dropped, and a half rounds up: 8.25 gives 8.3. Width is judged
  // after rounding, so 999.94 still fits as 999.9 while 999.95 becomes 1000.0, six characters for
  // five columns. In the refused rows the precision texts only show what would not fit; they are
  // not compared.
  const CasPrecFiab cas[] = {
      {0.5, 1, 0.0, 2, {"   .5", "0", "   .0", "1"}, true},
      {999.9, 2, 8.25, 1, {"999.9", "1", "  8.3", "0"}, true},
      {999.94, 1, 2.0, 1, {"999.9", "0", "  2.0", "0"}, true},
      {4.2, 0, 12.35, 3, {"  4.2", "1", " 12.4", "1"}, true},
      // Too wide is refused, whichever precision it is, and with one message for the pair.
      {1000.0, 1, 0.0, 2, {"1000.0", "0", "   .0", "1"}, false},
      {999.95, 1, 0.0, 2, {"1000.0", "0", "   .0", "1"}, false},
      {4.2, 1, 1000.0, 2, {"  4.2", "0", "1000.0", "1"}, false},
      {-100.0, 1, 1000.0, 1, {"-100.0", "0", "1000.0", "0"}, false},
  };
  for (const auto& c : cas) {
    EtatAvecLog t;
    // The writer gets bare pointers, so these strings must already have the field widths, 5, 1, 5
    // and 1. No expected text holds a question mark, so a column left unwritten shows up.
    Lignes textes = {"?????", "?", "?????", "?"};
    EXPECT_EQ(EcrirePrecFiabPtm(t.etat, textes[0].data(), textes[1].data(), textes[2].data(),
                                textes[3].data(), c.precPlan, c.fiabPlan, c.precAlt, c.fiabAlt),
              c.ecrit)
        << c.precPlan << ' ' << c.precAlt;
    // The flags are always written; a precision too wide leaves no meaningful text.
    EXPECT_EQ(textes[1], c.textes[1]);
    EXPECT_EQ(textes[3], c.textes[3]);
    if (c.ecrit) {
      EXPECT_EQ(textes, c.textes);
    }
    // An accepted pair must log nothing at all; the last row, with both precisions too wide, must
    // still log a single line.
    EXPECT_EQ(t.LignesLogUtf8(),
              c.ecrit ? Lignes{}
                      : Lignes{"ECRITURE: ligne 0: Problème lors de l'écriture des champs "
                               "Precxxxx et Fiabxxxx"});
  }
}

// A point as a .ptp line of topic 1, without altitude, leaves it.
EnregPoint PointPF() {
  EnregPoint point;
  point.Theme = 1;
  point.Commune = 12;
  point.Plan = 34;
  point.NumeroPoint = "        1001";
  point.Nature = 1;
  point.FichePFP3 = 1;
  // EcrireLignePtm passes neither this nor the comment and the point type to a field writer, so
  // they must leave no trace in the line.
  point.Valeur = 22;
  // Seven digits, the point and three decimals fill the eleven columns of a coordinate exactly;
  // one more digit is a failure.
  point.CoordY = 2600123.456;
  point.CoordX = 1200456.789;
  point.Altitude = 0.0;
  point.Commentaire = "borne";
  point.TypePoint = "AB";
  point.PrecPlan = 4.2;
  point.FiabPlan = 1;
  point.PrecAlt = 8.2;  // set, yet not written without an altitude
  point.FiabAlt = 1;
  return point;
}

// The long form of the line: a non-zero altitude keeps all eighty columns. The six-digit
// coordinates are one character short of their field and check the blank in front and the added
// decimals, 600123.4 giving " 600123.400".
EnregPoint PointBF() {
  EnregPoint point = PointPF();
  point.Theme = 6;
  point.Commune = 5;
  point.Plan = 7;
  point.NumeroPoint = "123456789012";
  point.Nature = 6;
  point.FichePFP3 = 3;
  point.CoordY = 600123.4;
  point.CoordX = 200456.78;
  point.Altitude = 456.78;
  point.PrecPlan = 0.5;
  point.FiabPlan = 2;
  point.PrecAlt = 12.25;
  point.FiabAlt = 1;
  return point;
}

TEST(EcrireLignePtm, LinesOf64And80Characters) {
  struct CasLigne {
    EnregPoint point;
    std::string ligne;
  };
  // Nature 5 prints the same "6" as nature 6 does in PointBF; column 32 tells them apart, hence
  // 6101 here and 6111 there.
  EnregPoint situation = PointPF();
  situation.Theme = 2;
  // Blanks on both sides, yet the expected line has the number against the right edge of its
  // twelve columns.
  situation.NumeroPoint = "   1234     ";
  situation.Nature = 5;
  situation.FichePFP3 = 2;
  situation.Altitude = 0.0004;  // rounds to .000, yet is an altitude
  situation.PrecAlt = 0.0;
  situation.FiabAlt = 2;
  const CasLigne cas[] = {
      //           1  4            17           30   35          47          59     66       75
      {PointPF(), "PF KX0012000034         1001 00   2600123.456 1200456.789 0  4.2"},
      {PointBF(), "BF KX0005000007 123456789012 6111  600123.400  200456.780 1   .5  456.780 0 12.3"},
      {situation, "CS KX0012000034         1234 6101 2600123.456 1200456.789 0  4.2     .000 1   .0"},
  };
  for (const auto& c : cas) {
    EtatAvecLog t;
    // Text left in the buffer by an earlier line must be replaced, not added to.
    std::string resultat = "avant";
    LigneCible cible(resultat);
    // The source text holds none of the point's numbers, so the expected digits can only come from
    // the record, through the writers behind each `||`.
    EXPECT_TRUE(EcrireLignePtm(t.etat, "source", c.point, cible));
    EXPECT_EQ(resultat, c.ligne);
    EXPECT_EQ(resultat.size(), c.point.Altitude == 0.0 ? 64u : 80u);
    EXPECT_TRUE(t.LignesLog().empty());
  }
}

TEST(EcrireLignePtm, EveryFailingWriterLogsInItsOrderThenTheSourceLine) {
  const std::string source = "la ligne source";
  const std::string theme = kThemeNonSupporte;
  const std::string nature = "Problème lors de l'écriture de la nature";
  const std::string precisions = "Problème lors de l'écriture des champs Precxxxx et Fiabxxxx";
  struct CasEchec {
    std::function<void(EnregPoint&)> fausser;
    // In the order in which EcrireLignePtm calls its writers, which is not quite the column order:
    // the precisions are reported before the altitude.
    Lignes messages;
  };
  const CasEchec cas[] = {
      {[](EnregPoint& p) { p.Theme = 4; }, {theme}},
      {[](EnregPoint& p) { p.Theme = 9; p.Nature = 0; }, {theme, nature}},
      // Without an altitude the altimetric precision still has to fit.
      {[](EnregPoint& p) { p.PrecAlt = 1000.0; }, {precisions}},
      {[](EnregPoint& p) {
         // Six writers fail in one line, which proves that none is skipped after an earlier
         // failure. The numbers are each one character too wide: 26001234.500 and -1200000.000
         // take twelve columns of eleven, 1000.0 six of five, 10000.000 nine of eight.
         p.Theme = 7;
         p.Nature = 8;
         p.CoordY = 26001234.5;
         p.CoordX = -1200000.0;
         p.PrecPlan = 1000.0;
         p.Altitude = 10000.0;
       },
       {theme, nature, "Problème lors de l'écriture de la coordonnée Y",
        "Problème lors de l'écriture de la coordonnée X", precisions,
        "Problème lors de l'écriture de l'altitude"}},
  };
  for (const auto& c : cas) {
    EtatAvecLog t;
    // Starts again from a valid point, so that a case fails only by the fields it spoils.
    EnregPoint point = PointPF();
    c.fausser(point);
    std::string resultat;
    LigneCible cible(resultat);
    EXPECT_FALSE(EcrireLignePtm(t.etat, source, point, cible));
    Lignes attendu;
    for (const auto& message : c.messages) attendu.push_back("ECRITURE: ligne 0: " + message);
    // The source line comes once, after all the messages, however many writers failed.
    attendu.push_back(source);
    EXPECT_EQ(t.LignesLogUtf8(), attendu);
    // The count is of failed writers, not of lines: the last case adds six, and the logged source
    // line adds nothing.
    EXPECT_EQ(t.etat.NbErreursEcriture, static_cast<std::int64_t>(c.messages.size()));
  }
}

}  // namespace
}  // namespace morvalis
