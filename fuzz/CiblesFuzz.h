// The fuzz targets. Each takes any bytes and checks what must hold whatever they are; a rule that
// does not hold throws ViolationFuzz, which ends a fuzzing run with its stack and fails a test.
// Crashes and sanitizer reports come on top.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace morvalis::fuzz {

struct ViolationFuzz : std::logic_error {
  using std::logic_error::logic_error;
};

// Every line of the bytes (CR LF, LF and CR ending lines, as in a source file) through one
// line reader, the point being reused from line to line as in a run.
void FuzzerLireLignePtp(std::string_view octets);
void FuzzerLireLignePtv(std::string_view octets);
// Situation points get topic CS.
void FuzzerLireLignePts(std::string_view octets);

// The first byte chooses the scale and the situation topic (OptionsDe); every following line
// that a reader accepts goes to the writer of the target format of its conversion, and every
// line written is read back.
void FuzzerEcrivainsLignes(std::string_view octets);

// The first byte chooses the direction (.ptp to .ptv or back) and the options; the rest is the
// source of a whole conversion in a scratch folder.
void FuzzerConversion(std::string_view octets);

// Each target, by the name of its seed folder in fuzz/graines.
struct CibleFuzz {
  std::string_view nom;
  void (*executer)(std::string_view octets);
};

inline constexpr CibleFuzz kCiblesFuzz[] = {
    {"LireLignePtp", FuzzerLireLignePtp},
    {"LireLignePtv", FuzzerLireLignePtv},
    {"LireLignePts", FuzzerLireLignePts},
    {"EcrivainsLignes", FuzzerEcrivainsLignes},
    {"Conversion", FuzzerConversion},
};

}  // namespace morvalis::fuzz
