// The batch command line: its words, and the source, target, scale and topic they give.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace morvalis {

// Element 0 is always empty; elements 1 to n are the words, split on spaces and tabs. Everything
// from the beginning of word maximum + 1 on is dropped. Quotation marks are ordinary characters.
std::vector<std::string> DecouperLigneCommande(std::string_view texteArguments,
                                               std::int16_t maximum);

// True for two words (source, target) or four (also a scale word and a topic word in their
// lists). Source and target are set as soon as there are two or four words; the scale and the
// topic only when they are accepted, otherwise they keep what the caller put in them.
bool LireArguments(std::string_view texteArguments, std::string& source, std::string& cible,
                   std::int16_t& echelle, std::int32_t& theme);

// The DC form, "--dc SOURCE TARGET TOPIC": a command line whose first word is this one is that
// form and no other, whatever follows.
inline constexpr std::string_view kMotFormeDC = "--dc";
bool CommenceParFormeDC(std::string_view texteArguments);
// True for exactly four words, the last a topic word in its list (in any case). Source, target and
// topic are set only then.
bool LireArgumentsDC(std::string_view texteArguments, std::string& source, std::string& cible,
                     std::int32_t& theme);

// The window form, "--ouvrir [FICHIER]": window mode, with that point file open. A command line
// whose first word is this one is that form and no other.
inline constexpr std::string_view kMotFormeOuvrir = "--ouvrir";
bool CommenceParFormeOuvrir(std::string_view texteArguments);
// The file of that form: everything after the word, blanks inside it included, so that a file
// manager's name needs no quoting; the blanks around it and an enclosing pair of double quotes,
// as Windows writes a name that holds blanks, are not part of it. Empty when nothing is left,
// as when a desktop menu starts the program with no file for the form.
std::string FichierFormeOuvrir(std::string_view texteArguments);

}  // namespace morvalis
