/*
 * Scores a character after another by mixing the pair table's P(next | previous) with P(next)
 * alone, weighted by tuning::kPairShare, and returning the natural log of the mix.
 */
#include "guess/score/chinese_model.h"

#include <algorithm>
#include <cmath>

#include "guess/score/tuning.h"

namespace quillet {

float ChineseModel::LogProbabilityAfter(char32_t previous, char32_t next) const {
  const double alone = std::exp(static_cast<double>(LogProbability(next)));
  double after = 0;
  if (previous < kCharacters && next < kCharacters) {
    const std::uint32_t key = static_cast<std::uint32_t>(previous) << 16 | next;
    // pair_keys is sorted, so lower_bound finds the key; an absent pair, or a character outside
    // the plane, leaves after at 0 and only P(next) contributes.
    const auto pair = std::lower_bound(t_.pair_keys.begin(), t_.pair_keys.end(), key);
    if (pair != t_.pair_keys.end() && *pair == key) {
      after = t_.pair_probability[static_cast<std::size_t>(pair - t_.pair_keys.begin())];
    }
  }
  return static_cast<float>(
      std::log(tuning::kPairShare * after + (1 - tuning::kPairShare) * alone));
}

}  // namespace quillet
