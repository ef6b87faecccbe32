#include "guess/bytes/inflate.h"

namespace quillet {

// Built without zlib (the WebAssembly builds): no bytes decompress, and the guess reads them as
// they are.
std::optional<Inflated> Inflate(std::string_view /*bytes*/, std::size_t /*limit*/) {
  return std::nullopt;
}

}  // namespace quillet
