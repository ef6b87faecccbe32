// Arbitrary bytes through the fast transforms and conversions and through the straightforward
// versions they replaced: the results must be the same, byte for byte.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/codepage.h"
#include "platform/icu_codec.h"
#include "reference/transforms_reference.h"
#include "transforms/base64_decode.h"
#include "transforms/base64_encode.h"
#include "transforms/rc4_decrypt.h"
#include "transforms/rc4_encrypt.h"

namespace {

namespace codec = quillet::codepage::internal;

void Check(bool same) {
  if (!same) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const quillet::Text text(bytes);

  Check(quillet::Base64Encode(quillet::ByteString(bytes)) ==
        quillet::reference::Base64Encode(quillet::ByteString(bytes)));
  quillet::Text fast = text, slow = text;
  Check(quillet::Base64Decode(fast) == quillet::reference::Base64Decode(slow) && fast == slow);
  const quillet::Text key(bytes.substr(0, size / 4));
  Check(quillet::Rc4Encrypt(text, key) == quillet::reference::Rc4Encrypt(text, key));
  fast = slow = text;
  Check(quillet::Rc4Decrypt(fast, key) == quillet::reference::Rc4Decrypt(slow, key) &&
        fast == slow);

  for (const std::uint32_t code_page : {936u, 950u, 65001u}) {
    const std::u16string units = codec::Decode(code_page, bytes);
    Check(units == codec::ConverterDecode(code_page, bytes));
    Check(codec::DecodedLength(code_page, bytes) == units.size());
    // The bytes as UTF-16 too, surrogates and all.
    const std::u16string raw = quillet::codepage::UnitsOfWideBytes(bytes);
    Check(codec::Encode(code_page, raw, '?') == codec::ConverterEncode(code_page, raw, '?'));
    Check(codec::EncodedLength(code_page, raw) == codec::Encode(code_page, raw, '?').size());

    // Straight into a buffer: with room for all of it, the same; with less, its start.
    const std::size_t room = size == 0 ? 0 : data[0] % (units.size() + 1);
    std::string wide(2 * units.size(), '\0');
    auto* wide_bytes = reinterpret_cast<unsigned char*>(wide.data());
    if (const auto all = codec::DecodeInto(code_page, bytes, wide_bytes, units.size())) {
      Check(all->whole && quillet::codepage::UnitsOfWideBytes(wide) == units);
    }
    if (const auto part = codec::DecodeInto(code_page, bytes, wide_bytes, room)) {
      Check(part->whole == (room == units.size()) &&
            quillet::codepage::UnitsOfWideBytes(wide.substr(0, 2 * part->count)) ==
                units.substr(0, part->count));
    }
    const std::string encoded = codec::Encode(code_page, raw, '?');
    std::string out(encoded.size(), '\0');
    const auto all = codec::EncodeInto(code_page, raw, '?', out.data(), out.size());
    Check(all && all->whole && out == encoded);
    const std::size_t short_room = size == 0 ? 0 : data[size - 1] % (encoded.size() + 1);
    const auto part = codec::EncodeInto(code_page, raw, '?', out.data(), short_room);
    Check(part && part->whole == (short_room == encoded.size()) &&
          out.compare(0, part->count, encoded, 0, part->count) == 0);
  }
  for (const bool to_traditional : {true, false}) {
    std::u16string by_rules = codec::Decode(936, bytes), by_icu = by_rules;
    codec::MapChineseScript(by_rules, to_traditional);
    codec::MapChineseScriptWithIcu(by_icu, to_traditional);
    Check(by_rules == by_icu);
  }
  return 0;
}
