// No vector steps on this processor: the scalar code does all.

#include "transforms/base64_vector.h"

namespace quillet::base64 {
namespace {

std::size_t EncodeNothing(const unsigned char* /*in*/, std::size_t /*n*/, char* /*out*/) {
  return 0;
}
std::size_t DecodeNothing(const unsigned char* /*in*/, std::size_t /*groups*/,
                          unsigned char* /*out*/) {
  return 0;
}

constexpr VectorSteps kNone{EncodeNothing, DecodeNothing, "none"};

}  // namespace

const VectorSteps& VectorStepsHere() { return kNone; }

std::vector<VectorSteps> VectorStepsOfThisProcessor() { return {kNone}; }

}  // namespace quillet::base64
