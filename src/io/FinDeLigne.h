// Where lines end: the first CR or LF from a position on, or every CR and LF of 64 bytes at
// once, sixteen bytes a step where the processor allows, for a block's lines are cut on every
// conversion.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace morvalis {

// The position of the first '\r' or '\n' at or after `depuis`, or texte.size() when none is.
std::size_t ProchaineFinDeLigne(std::string_view texte, std::size_t depuis);

// Bit i set where octets[i] is '\r' or '\n', for the 64 bytes from `octets`: the ends of a
// block's lines found a word at a time, not by a search started again at each line.
inline std::uint64_t FinsParmi64(const char* octets) {
#if defined(__SSE2__)
  // Unrolled: a loop of four steps costs as much as what it does.
  const auto seize = [octets](int rang) {
    const __m128i o = _mm_loadu_si128(reinterpret_cast<const __m128i*>(octets + 16 * rang));
    const __m128i fins = _mm_or_si128(_mm_cmpeq_epi8(o, _mm_set1_epi8('\r')),
                                      _mm_cmpeq_epi8(o, _mm_set1_epi8('\n')));
    return std::uint64_t{static_cast<std::uint32_t>(_mm_movemask_epi8(fins))} << (16 * rang);
  };
  return seize(0) | seize(1) | seize(2) | seize(3);
#else
  std::uint64_t fins = 0;
  for (int i = 0; i < 64; ++i)
    if (octets[i] == '\r' || octets[i] == '\n') fins |= std::uint64_t{1} << i;
  return fins;
#endif
}

}  // namespace morvalis
