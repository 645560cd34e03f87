// Holds the usual reading of a format to its field-by-field reading: on every line that the
// usual one takes, the other takes it too, without a message, into the same point.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "io/UtilitairesLog.h"
#include "io/Windows1252.h"
#include "points/ColonnesCommunes.h"
#include "points/EnregPoint.h"
#include "testing/EtatDeTest.h"

namespace morvalis::test {

// Two points hold the same fields, the numbers in the same form (units or double).
inline void AttendreMemePoint(const EnregPoint& a, const EnregPoint& b, std::string_view ligne) {
  const auto memeNombre = [](auto x, auto y) {
    return x.EstExacte() == y.EstExacte() &&
           (x.EstExacte() ? x.Unites() == y.Unites() : x.Valeur() == y.Valeur());
  };
  SCOPED_TRACE(testing::Message() << '[' << ligne << ']');
  EXPECT_EQ(a.Theme, b.Theme);
  EXPECT_EQ(a.Commune, b.Commune);
  EXPECT_EQ(a.Plan, b.Plan);
  EXPECT_EQ(a.NumeroPoint, b.NumeroPoint);
  EXPECT_EQ(a.Nature, b.Nature);
  EXPECT_EQ(a.FichePFP3, b.FichePFP3);
  EXPECT_EQ(a.Fiabilite, b.Fiabilite);
  EXPECT_EQ(a.Valeur, b.Valeur);
  EXPECT_TRUE(memeNombre(a.CoordY, b.CoordY));
  EXPECT_TRUE(memeNombre(a.CoordX, b.CoordX));
  EXPECT_TRUE(memeNombre(a.Altitude, b.Altitude));
  EXPECT_EQ(a.Commentaire, b.Commentaire);
  EXPECT_EQ(a.TypePoint, b.TypePoint);
  EXPECT_TRUE(memeNombre(a.PrecPlan, b.PrecPlan));
  EXPECT_EQ(a.FiabPlan, b.FiabPlan);
  EXPECT_TRUE(memeNombre(a.PrecAlt, b.PrecAlt));
  EXPECT_EQ(a.FiabAlt, b.FiabAlt);
}

// A state whose log is one file of a folder that every line of a comparison shares: a folder
// made and removed for each of thousands of lines takes minutes where creating files is slow
// (Wine).
struct EtatJournalPartage : EtatDeTest {
  EtatJournalPartage(const DossierTemporaire& dossier, const char* nom) {
    etat.NomFichierLog = dossier.Chemin(nom);
  }
  // Closes the log and gives its lines in UTF-8; none when nothing was logged.
  std::vector<std::string> LignesLogUtf8() {
    if (!etat.FichierLogOuvert) return {};
    FermerLog(etat);
    std::vector<std::string> lignes = LignesDuFichier(etat.NomFichierLog);
    for (std::string& ligne : lignes) ligne = Windows1252VersUtf8(ligne);
    return lignes;
  }
};

// Reads each line both ways, from the same earlier point, and answers how many lines the usual
// reading took. `usuelle(ligne, point)` and `generale(etat, ligne, point)` are the two readers.
template <class Usuelle, class Generale>
int ComparerLectures(const std::vector<std::string>& lignes, Usuelle&& usuelle,
                     Generale&& generale) {
  int prises = 0;
  EnregPoint avant;
  const DossierTemporaire dossier;
  for (const std::string& ligne : lignes) {
    EnregPoint rapide = avant;
    EnregPoint detaille = avant;
    EtatJournalPartage t(dossier, "detaillee.log");
    const bool lueRapide = usuelle(ligne, rapide);
    const bool lueDetaillee = generale(t.etat, ligne, detaille);
    if (lueRapide) {
      ++prises;
      EXPECT_TRUE(lueDetaillee) << '[' << ligne << ']';
      EXPECT_TRUE(t.LignesLogUtf8().empty()) << '[' << ligne << ']';
      AttendreMemePoint(rapide, detaille, ligne);
    }
    // Whatever the usual reading left, the field-by-field one gives what it gives alone.
    EtatJournalPartage seul(dossier, "seule.log");
    EnregPoint apres = avant;
    generale(seul.etat, ligne, apres);
    if (!lueRapide) {
      EtatJournalPartage repris(dossier, "reprise.log");
      EnregPoint ensuite = rapide;
      EXPECT_EQ(generale(repris.etat, ligne, ensuite), lueDetaillee) << '[' << ligne << ']';
      EXPECT_EQ(repris.LignesLogUtf8(), seul.LignesLogUtf8()) << '[' << ligne << ']';
      AttendreMemePoint(ensuite, apres, ligne);
    }
    if (lueDetaillee) avant = detaille;
  }
  return prises;
}

// The texts to put in one field's window: values just below, at and above each limit of its
// rule, its blank form, and forms the usual reading leaves to the other (signed, aligned
// otherwise, more decimals).
struct TextesAuxLimites {
  std::size_t premiereColonne;
  // The usual reading must take the line exactly when the field-by-field one accepts it.
  std::vector<std::string> usuels;
  // The usual reading may leave these to the other, which alone then judges them.
  std::vector<std::string> autres;
};

// Every two-digit text, "00" to "99": the whole of a two-column code.
inline std::vector<std::string> DeuxChiffres() {
  std::vector<std::string> textes;
  for (char dizaine = '0'; dizaine <= '9'; ++dizaine)
    for (char unite = '0'; unite <= '9'; ++unite) textes.push_back({dizaine, unite});
  return textes;
}

// Each valid line with one window replaced by each text, where the line holds the window whole.
inline std::vector<std::string> LignesAvecTextes(const std::vector<std::string>& valides,
                                                 std::size_t premiereColonne,
                                                 const std::vector<std::string>& textes) {
  std::vector<std::string> lignes;
  for (const std::string& valide : valides)
    for (const std::string& texte : textes)
      if (premiereColonne - 1 + texte.size() <= valide.size())
        lignes.push_back(valide.substr(0, premiereColonne - 1) + texte +
                         valide.substr(premiereColonne - 1 + texte.size()));
  return lignes;
}

// Every line of ComparerAuxLimites below: each valid line with each text of each field.
inline std::vector<std::string> LignesAuxLimites(const std::vector<std::string>& valides,
                                                 const std::vector<TextesAuxLimites>& champs) {
  std::vector<std::string> lignes;
  for (const TextesAuxLimites& champ : champs)
    for (const std::vector<std::string>* textes : {&champ.usuels, &champ.autres}) {
      const std::vector<std::string> avecTextes =
          LignesAvecTextes(valides, champ.premiereColonne, *textes);
      lignes.insert(lignes.end(), avecTextes.begin(), avecTextes.end());
    }
  return lignes;
}

// Holds the two readings to each other at the limits of every field: same point and no message
// on what the usual one takes, the same messages on what it leaves, and the same answer on every
// text of the usual shape. The valid lines have the usual shape in every field.
template <class Usuelle, class Generale>
void ComparerAuxLimites(const std::vector<std::string>& valides,
                        const std::vector<TextesAuxLimites>& champs, Usuelle&& usuelle,
                        Generale&& generale) {
  const DossierTemporaire dossier;
  for (const TextesAuxLimites& champ : champs) {
    for (const std::string& ligne : LignesAvecTextes(valides, champ.premiereColonne, champ.usuels)) {
      EnregPoint rapide;
      EnregPoint detaille;
      EtatJournalPartage t(dossier, "limites.log");
      EXPECT_EQ(usuelle(ligne, rapide), generale(t.etat, ligne, detaille)) << '[' << ligne << ']';
    }
  }
  ComparerLectures(LignesAuxLimites(valides, champs), usuelle, generale);
}

// The fields that .ptp and .ptv lines share: topic, commune, plan, point number, nature, sheet,
// Y, X and altitude, at their limits.
inline std::vector<TextesAuxLimites> ChampsCommunsAuxLimites() {
  using namespace colonnes_communes;
  std::vector<std::string> themes = DeuxChiffres();
  themes.push_back("  ");
  const TextesAuxLimites coordonnee = {
      0,
      {"2600123.456", "        .001", "          0", "    600400.", "           ", "99999999.99",
       "        0.0", "          .", "0600123.456", "       .000", "      0.500"},
      {"-600400.000", "+600400.000", " 600400.5  ", "600400.0001", "600400,000 ", "   1e5     "}};
  TextesAuxLimites y = coordonnee;
  y.premiereColonne = kCoordY;
  TextesAuxLimites x = coordonnee;
  x.premiereColonne = kCoordX;
  return {
      {kTheme, themes, {" 1", "1 ", " 9", "+1", "-1", " 0"}},
      {kCommune,
       {"   0", "   1", "   2", " 399", " 400", " 401", "0400", "0401", "9999", "    "},
       {"  +1", "  -1", "  -0", "+400", "1   ", "400 "}},
      {kPlan,
       {"   0", "   1", "2998", "2999", "3000", "9999", "    ", "0012"},
       {"  -1", "  +0", "-0  ", "0   ", "+300"}},
      // A sign or a fraction in a point number keeps the usual reading.
      {kNumeroPoint,
       {"           0", "           1", "999999999999", "            ", "          +1",
        "          -1", "        12.5", "       +12.5", "1           ", "      1.    ",
        "        1/2 ", "       1 2  ", "         +.5"},
       {}},
      {kNature, {" 0", " 1", " 5", " 6", " 7", " 9", "  "}, {"1 ", "6 ", "01", "+1", "-1"}},
      {kFichePFP3, {"O", "N", " ", "o", "n", "R", "0"}, {}},
      y,
      x,
      {kAltitude,
       {"        ", "   0.000", "   0.001", " 456.780", "9999.999", "       0", "      0.",
        "0456.780", "    .000", "    .001"},
       {"  -0.001", "  +1.000", "  -0.000", "   1.   ", " 12.3456", "-9999.99"}},
  };
}

// Every prefix of each line, and copies of the lines with a few columns changed to characters
// that numbers, blanks and letters of the formats are made of.
inline std::vector<std::string> LignesEprouvees(const std::vector<std::string>& valides,
                                                std::uint64_t graine, int variantes) {
  std::vector<std::string> lignes;
  for (const std::string& valide : valides)
    for (std::size_t taille = 0; taille <= valide.size(); ++taille)
      lignes.push_back(valide.substr(0, taille));
  constexpr std::string_view kAlphabet = " 0123456789.-+,OoNnRrXx\t";
  std::mt19937_64 aleas(graine);
  for (int i = 0; i < variantes; ++i) {
    std::string ligne = valides[aleas() % valides.size()];
    const int changes = 1 + static_cast<int>(aleas() % 3);
    for (int c = 0; c < changes; ++c)
      ligne[aleas() % ligne.size()] = kAlphabet[aleas() % kAlphabet.size()];
    lignes.push_back(ligne);
  }
  return lignes;
}

}  // namespace morvalis::test
