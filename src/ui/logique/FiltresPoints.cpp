/*
 * Turns the format descriptors and the conversion table into dialog filters, and maps filter
 * indexes and typed names back to formats. The order of a list gives an index its meaning, so
 * PaireDIndex must get the same list that the dialog showed. Extensions are compared without
 * regard to case, and the one written comes from the pair's genre, not from its motif.
 */
#include "ui/logique/FiltresPoints.h"

#include <algorithm>

#include "conversion/TableConversions.h"

namespace morvalis {

namespace {

// The sources, in the order of the open dialog's filters.
constexpr GenreFormat kSourcesOuverture[] = {GenreFormat::Ptv, GenreFormat::Ptp, GenreFormat::Pts};
constexpr GenreFormat kTousLesFormats[] = {GenreFormat::Ptv, GenreFormat::Ptp, GenreFormat::Pts,
                                           GenreFormat::Ptm};

PaireFiltre Paire(std::string_view nom, const DescripteurFormat& format) {
  const std::string motif = "*" + std::string(format.extension);
  return {std::string(nom) + " (" + motif + ")", motif, format.genre};
}

bool MemeTexteSansCasse(std::string_view a, std::string_view b) {
  // Only A to Z are folded, so the bytes of accented UTF-8 letters compare as they are.
  const auto minuscule = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  return std::ranges::equal(a, b, [&](char x, char y) { return minuscule(x) == minuscule(y); });
}

}  // namespace

std::vector<PaireFiltre> FiltresOuverture() {
  std::vector<PaireFiltre> paires;
  for (GenreFormat genre : kSourcesOuverture) {
    const DescripteurFormat& format = DescripteurDe(genre);
    paires.push_back(Paire(format.nomOuverture, format));
  }
  return paires;
}

std::vector<PaireFiltre> FiltresEnregistrement(GenreFormat source) {
  std::vector<PaireFiltre> paires;
  for (const DescripteurFormat* cible : CiblesDe(source))
    paires.push_back(Paire(cible->nomEnregistrement, *cible));
  return paires;
}

std::string TexteFiltre(const std::vector<PaireFiltre>& paires) {
  std::string texte;
  for (const PaireFiltre& paire : paires) {
    if (!texte.empty()) texte += '|';
    texte += paire.description + '|' + paire.motif;
  }
  return texte;
}

std::optional<PaireFiltre> PaireDIndex(const std::vector<PaireFiltre>& paires, int indexFiltre) {
  // Index 0 is refused before the cast, where 0 - 1 would become a huge position.
  if (indexFiltre < 1 || indexFiltre > std::ssize(paires)) return std::nullopt;
  return paires[static_cast<std::size_t>(indexFiltre - 1)];
}

std::string_view ExtensionDuFiltre(const PaireFiltre& paire) {
  return DescripteurDe(paire.genre).extension;
}

std::optional<GenreFormat> GenreSourceDeLExtension(std::string_view extension) {
  // .ptm is not among the sources, so it gives nothing here though EstExtensionDePoints accepts
  // it.
  for (GenreFormat genre : kSourcesOuverture)
    if (MemeTexteSansCasse(extension, DescripteurDe(genre).extension)) return genre;
  return std::nullopt;
}

bool EstExtensionDePoints(std::string_view extension) {
  return std::ranges::any_of(kTousLesFormats, [&](GenreFormat genre) {
    return MemeTexteSansCasse(extension, DescripteurDe(genre).extension);
  });
}

std::string_view ExtensionDuNom(std::string_view nom) {
  const std::size_t debutComposant = nom.find_last_of("/\\") + 1;  // 0 when there is none
  const std::size_t point = nom.rfind('.');
  // A dot that opens the last component starts no extension: .ptv alone gives nothing. In
  // /d.ptv/lot the dot at 2 comes before the component's start at 7, so it is ignored too.
  if (point == std::string_view::npos || point <= debutComposant) return {};
  return nom.substr(point);
}

std::string NomSelonFiltre(std::string_view nom, const PaireFiltre& paire) {
  const std::string_view extension = ExtensionDuNom(nom);
  // lot.ptv loses its extension before the filter's is added, while lot.txt keeps .txt and becomes
  // lot.txt.ptm under the .ptm filter.
  if (EstExtensionDePoints(extension)) nom.remove_suffix(extension.size());
  return std::string(nom) + std::string(ExtensionDuFiltre(paire));
}

std::optional<std::string> QuestionExtension(std::string_view extensionTapee,
                                             const PaireFiltre& paire) {
  const std::string_view ecrite = ExtensionDuFiltre(paire);
  if (!EstExtensionDePoints(extensionTapee) || MemeTexteSansCasse(extensionTapee, ecrite))
    return std::nullopt;
  std::string description(DescripteurDe(paire.genre).nomEnregistrement);
  // The description lands in mid-sentence, so its capital is lowered; a first byte outside A to Z,
  // as in an accented letter, is left alone.
  if (!description.empty() && description[0] >= 'A' && description[0] <= 'Z')
    description[0] = static_cast<char>(description[0] - 'A' + 'a');
  return "Le nom se termine par " + std::string(extensionTapee) +
         " mais le filtre choisi écrit des " + description + " (" + std::string(ecrite) +
         "). Continuer ?";
}

}  // namespace morvalis
