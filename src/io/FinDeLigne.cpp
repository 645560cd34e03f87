/*
 * Compares sixteen bytes a step while a whole step is left, then goes byte by byte, so no load
 * reads past the end of the text.
 */
#include "io/FinDeLigne.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace morvalis {

std::size_t ProchaineFinDeLigne(std::string_view texte, std::size_t depuis) {
  const char* const octets = texte.data();
  std::size_t position = depuis;
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  for (; position + 16 <= texte.size(); position += 16) {
    const __m128i seize = _mm_loadu_si128(reinterpret_cast<const __m128i*>(octets + position));
    const int fins =
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(seize, cr), _mm_cmpeq_epi8(seize, lf)));
    // Bit i stands for byte i, so the lowest set bit is the first line end: 0b101000 gives
    // position + 3.
    if (fins != 0) return position + static_cast<std::size_t>(__builtin_ctz(fins));
  }
#endif
  for (; position < texte.size(); ++position)
    if (octets[position] == '\r' || octets[position] == '\n') return position;
  return texte.size();
}

}  // namespace morvalis
