/*
 * Recognises the comma-separated hexadecimal pairs that IsRc4List accepts. It upper-cases the list
 * and deciphers it with Rc4Decrypt under limits.rc4_key, then offers the bytes for a GBK reading
 * under the RC4 row.
 */
#include "guess/forms/rc4_list.h"

#include <algorithm>
#include <cctype>

#include "codec/hex_digits.h"
#include "guess/context/guess_context.h"
#include "transforms/rc4_decrypt.h"

namespace quillet {

bool IsRc4List(std::string_view text) {
  if (text.size() < 2) return false;
  // Each pair with its comma takes three characters, so "BF,7A" checks positions 0 and 3. A
  // trailing lone digit, as in "BF,7", fails.
  for (std::size_t i = 0; i < text.size(); i += 3) {
    if (i + 1 >= text.size() || codec::HexDigit(text[i]) < 0 || codec::HexDigit(text[i + 1]) < 0) {
      return false;
    }
    if (i + 2 < text.size() && text[i + 2] != ',') return false;
  }
  return true;
}

namespace {

void FindRc4List(std::string_view text, const GuessContext&, const GuessLimits& limits,
                 Pieces& pieces) {
  if (!IsRc4List(text)) return;
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  Text list(std::move(upper));
  AddWhole(text, std::string(Rc4Decrypt(list, Text(limits.rc4_key)).View()), pieces);
}

constexpr RowReading kAsTheRowReads[] = {{ReadAs::kGbk, Row::kRc4Decrypt}};

}  // namespace

constexpr Form kRc4ListForm = {{},          Row::kRc4Decrypt, Yields::kBytes,
                               FindRc4List, kEveryCharset,    kAsTheRowReads};

}  // namespace quillet
