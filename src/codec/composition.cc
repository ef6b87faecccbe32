/*
 * Both look-ups binary-search sorted tables in kCompositionData: runs of marks past U+FFFF, and
 * composition pairs ordered by base, then mark.
 */
#include "codec/composition.h"

#include <algorithm>

namespace quillet::codec {

bool IsSupplementaryCombiningMark(char32_t c) {
  const CompositionData& data = kCompositionData;
  const auto* runs = data.supplementary_marks;
  const auto* end = runs + data.supplementary_runs;
  // upper_bound finds the first run that starts after c; c is a mark when the run before it ends
  // at or after c.
  const auto* run = std::upper_bound(
      runs, end, c, [](char32_t value, const char32_t(&r)[2]) { return value < r[0]; });
  return run != runs && c <= (run - 1)[0][1];
}

char32_t ComposePair(char32_t base, char32_t mark) {
  const CompositionData& data = kCompositionData;
  const CompositionPair* end = data.pairs + data.pair_count;
  const CompositionPair* found =
      std::lower_bound(data.pairs, end, CompositionPair{base, mark, 0},
                       [](const CompositionPair& a, const CompositionPair& b) {
                         // The same base-then-mark order the pairs are sorted by, which
                         // lower_bound needs.
                         return a.base != b.base ? a.base < b.base : a.mark < b.mark;
                       });
  return found != end && found->base == base && found->mark == mark ? found->composed : 0;
}

}  // namespace quillet::codec
