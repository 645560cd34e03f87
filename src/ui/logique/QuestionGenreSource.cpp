/*
 * Decides whether a source's name contradicts the filter chosen in the open dialog and, if so,
 * builds the French question with its two answers. Kind names and extensions come from the format
 * descriptors, so the sentence and the captions agree with each other.
 */
#include "ui/logique/QuestionGenreSource.h"

#include "conversion/TableConversions.h"
#include "ui/logique/FiltresPoints.h"
#include "ui/logique/NomAffiche.h"

namespace morvalis {

namespace {

constexpr std::string_view kNomDe{"Le nom de "};
constexpr std::string_view kSeTerminePar{" se termine par "};
constexpr std::string_view kExtensionDes{", l'extension des "};
constexpr std::string_view kMaisLeFiltre{", mais le filtre choisi ouvre des "};
constexpr std::string_view kQuelFormat{". Quel format le fichier contient-il ?"};

// "points avec valeur", as a sentence names the kind.
std::string NomDansLaPhrase(const DescripteurFormat& format) {
  std::string nom(format.nomOuverture);
  // Only an ASCII capital is lowered, by the 0x20 between the two cases ('P' 0x50 becomes 'p'
  // 0x70); the first byte of an accented UTF-8 letter stays as it is.
  if (!nom.empty() && nom[0] >= 'A' && nom[0] <= 'Z') nom[0] = static_cast<char>(nom[0] + 0x20);
  return nom;
}

std::string Libelle(const DescripteurFormat& format) {
  return std::string(format.nomOuverture) + " (" + std::string(format.extension) + ")";
}

}  // namespace

std::optional<QuestionGenreSource> QuestionGenre(const std::string& nom, GenreFormat filtre) {
  const std::optional<GenreFormat> annonce = GenreSourceDeLExtension(ExtensionDuNom(nom));
  // With the filter on .ptv, lot.txt announces nothing and lot.ptv agrees, so neither raises a
  // question.
  if (!annonce || *annonce == filtre) return std::nullopt;
  const DescripteurFormat& selonNom = DescripteurDe(*annonce);
  const DescripteurFormat& selonFiltre = DescripteurDe(filtre);
  std::string texte = MessageAutourDuNom{kNomDe, kSeTerminePar}.Pour(nom);
  texte += selonNom.extension;
  texte += kExtensionDes;
  texte += NomDansLaPhrase(selonNom);
  texte += kMaisLeFiltre;
  texte += NomDansLaPhrase(selonFiltre);
  texte += " (";
  texte += selonFiltre.extension;
  texte += ")";
  texte += kQuelFormat;
  return QuestionGenreSource{
      std::move(texte), {{{*annonce, Libelle(selonNom)}, {filtre, Libelle(selonFiltre)}}}};
}

}  // namespace morvalis
