// A text file read line by line.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "io/SystemeFichiers.h"

namespace morvalis {

class TamponOctets;

// Reads single-byte text through a large buffer. CR LF, a lone LF and a lone CR each end a line;
// a last line without a line end is still a line, and a file that ends with a line end has no
// empty line after it. A line is at most kLongueurMaximale bytes, so that memory stays bounded
// whatever the file holds.
class FluxLecture {
 public:
  static constexpr std::size_t kLongueurMaximale = 1 << 20;

  // Why the reading stopped before the end of the file.
  enum class Arret { Aucun, Echec, Interruption, LigneTropLongue };

  FluxLecture() = default;
  FluxLecture(FluxLecture&& autre) noexcept;
  FluxLecture& operator=(FluxLecture&& autre) noexcept;
  ~FluxLecture();

  // Opens an existing file, never a folder, for reading; never creates one. False when it
  // cannot.
  bool OpenTextFile(SystemeFichiers& systeme, const std::string& nom);

  // The next line without its line end; the view lasts until the next ReadLine or AtEndOfStream.
  // After a stop (see Arreter) it is empty and the stream is at its end.
  std::string_view ReadLine();
  // Reads into `lignes`, in place of what it held, the next whole lines as the file holds them,
  // line ends included: those that end within the next `octets` bytes, or the first line when
  // it is longer, or what is left at the end of the file. False at the end or after a stop. The
  // bytes are read straight into `lignes`. A line longer than kLongueurMaximale stops the
  // reading before it. Line() does not count these lines.
  bool LireLignes(TamponOctets& lignes, std::size_t octets);
  // Everything has been read and handed out.
  bool FinAtteinte() const { return finFichier_ && debut_ == fin_; }
  // True when nothing is left to read, or the reading stopped.
  bool AtEndOfStream();
  // Number of the next line to be read: 1 before the first ReadLine.
  std::int64_t Line() const { return ligneSuivante_; }
  Arret Arreter() const { return arret_; }
  // For Arret::Interruption: the signal that asked it, 0 when none is known.
  int Signal() const { return signal_; }
  const InfosSource& Infos() const { return infos_; }
  bool EstOuvert() const { return fichier_ != kSansPoignee; }
  // False when the file was not open or its reading failed.
  bool Close();

 private:
  bool Completer();
  bool Recevoir(const ResultatLecture& lu);
  bool LireDans(TamponOctets& lignes, std::size_t taille);
  void Couper(TamponOctets& lignes, std::size_t fin, bool crFinal);
  void Agrandir(std::size_t capacite);
  void SauterLfEnAttente();
  void Stopper(Arret arret);

  SystemeFichiers* systeme_ = nullptr;
  Poignee fichier_ = kSansPoignee;
  InfosSource infos_;
  // The unread bytes are [debut_, fin_); a line longer than the buffer makes it grow, up to the
  // longest line and its line end. Never filled beforehand: only what is read is looked at.
  std::unique_ptr<char[]> tampon_;
  std::size_t capacite_ = 0;
  std::size_t debut_ = 0;
  std::size_t fin_ = 0;
  std::int64_t ligneSuivante_ = 1;
  // The last line ended with CR: an LF right after it belongs to the same line end.
  bool lfEnAttente_ = false;
  bool finFichier_ = false;
  Arret arret_ = Arret::Aucun;
  int signal_ = 0;
};

}  // namespace morvalis
