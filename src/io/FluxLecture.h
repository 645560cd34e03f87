// A text file read line by line.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace morvalis {

// Reads single-byte text through a large buffer. CR LF, a lone LF and a lone CR each end a line;
// a last line without a line end is still a line, and a file that ends with a line end has no
// empty line after it.
class FluxLecture {
 public:
  FluxLecture() = default;

  // Opens an existing regular file for reading; never creates one. False when it cannot.
  bool OpenTextFile(const std::string& nom);

  // The next line without its line end; the view lasts until the next ReadLine or AtEndOfStream.
  std::string_view ReadLine();
  // True when nothing is left to read (or reading failed: see EnErreur).
  bool AtEndOfStream();
  // Number of the next line to be read: 1 before the first ReadLine.
  std::int64_t Line() const { return ligneSuivante_; }
  // True once a read from the file has failed.
  bool EnErreur() const { return erreur_; }
  bool EstOuvert() const { return fichier_ != nullptr; }
  bool Close();

 private:
  struct Fermeture {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };

  bool Completer();
  void SauterLfEnAttente();

  std::unique_ptr<std::FILE, Fermeture> fichier_;
  // The unread bytes are [debut_, fin_); a line longer than the buffer makes it grow.
  std::vector<char> tampon_;
  std::size_t debut_ = 0;
  std::size_t fin_ = 0;
  std::int64_t ligneSuivante_ = 1;
  // The last line ended with CR: an LF right after it belongs to the same line end.
  bool lfEnAttente_ = false;
  bool finFichier_ = false;
  bool erreur_ = false;
};

}  // namespace morvalis
