// Arbitrary bytes through the fast transforms and conversions and through the straightforward
// versions they replaced: the results must be the same, byte for byte.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "codec/dbcs_table.h"
#include "codec/script_mapping.h"
#include "codec/utf16.h"
#include "codec/utf8.h"
#include "icu_reference.h"
#include "reference/transforms_reference.h"
#include "transforms/base64_decode.h"
#include "transforms/base64_encode.h"
#include "transforms/rc4_decrypt.h"
#include "transforms/rc4_encrypt.h"

namespace {

namespace codec = quillet::codec;
namespace icu = quillet::icu_reference;

// The codec's conversions of one code page, as the services call them.
struct Conversions {
  std::u16string Decode(std::string_view bytes) const {
    return table != nullptr ? table->Decode(bytes) : codec::Utf16FromUtf8(bytes);
  }
  std::size_t DecodedLength(std::string_view bytes) const {
    return table != nullptr ? table->DecodedLength(bytes) : codec::Utf16LengthOfUtf8(bytes);
  }
  codec::Converted DecodeInto(std::string_view bytes, unsigned char* wide, std::size_t room) const {
    return table != nullptr ? table->DecodeInto(bytes, wide, room)
                            : codec::DecodeUtf8Into(bytes, wide, room);
  }
  std::string Encode(std::u16string_view units) const {
    return table != nullptr ? table->Encode(units, '?') : codec::Utf8FromUtf16(units);
  }
  std::size_t EncodedLength(std::u16string_view units) const {
    return table != nullptr ? table->EncodedLength(units) : codec::Utf8LengthOfUtf16(units);
  }
  codec::Converted EncodeInto(std::u16string_view units, char* out, std::size_t room) const {
    return table != nullptr ? table->EncodeInto(units, '?', out, room)
                            : codec::EncodeUtf8Into(units, out, room);
  }
  std::uint32_t code_page;
  const codec::DbcsTable* table;
};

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

  for (const Conversions& c : {Conversions{936, &codec::kGbkTable},
                               Conversions{950, &codec::kBig5Table}, Conversions{65001, nullptr}}) {
    const std::u16string units = c.Decode(bytes);
    Check(units == icu::ConverterDecode(c.code_page, bytes));
    Check(c.DecodedLength(bytes) == units.size());
    if (c.table != nullptr) Check(c.table->DecodeToUtf8(bytes) == codec::Utf8FromUtf16(units));
    // The bytes as UTF-16 too, surrogates and all.
    const std::u16string raw = codec::UnitsOfWideBytes(bytes);
    const std::string encoded = c.Encode(raw);
    Check(encoded == icu::ConverterEncode(c.code_page, raw, '?'));
    Check(c.EncodedLength(raw) == encoded.size());

    // Straight into a buffer: with room for all of it, the same; with less, its start.
    const std::size_t room = size == 0 ? 0 : data[0] % (units.size() + 1);
    std::string wide(2 * units.size(), '\0');
    auto* wide_bytes = reinterpret_cast<unsigned char*>(wide.data());
    const codec::Converted all = c.DecodeInto(bytes, wide_bytes, units.size());
    Check(all.read == bytes.size() && codec::UnitsOfWideBytes(wide) == units);
    const codec::Converted part = c.DecodeInto(bytes, wide_bytes, room);
    Check((part.read == bytes.size()) == (room == units.size()) &&
          codec::UnitsOfWideBytes(wide.substr(0, 2 * part.written)) ==
              units.substr(0, part.written));
    std::string out(encoded.size(), '\0');
    const codec::Converted whole = c.EncodeInto(raw, out.data(), out.size());
    Check(whole.read == raw.size() && out == encoded);
    const std::size_t short_room = size == 0 ? 0 : data[size - 1] % (encoded.size() + 1);
    const codec::Converted cut = c.EncodeInto(raw, out.data(), short_room);
    Check((cut.read == raw.size()) == (short_room == encoded.size()) &&
          out.compare(0, cut.written, encoded, 0, cut.written) == 0);
  }
  const std::u16string gbk = codec::kGbkTable.Decode(bytes);
  Check(codec::kSimplifiedToTraditional.Apply(gbk) == icu::Transliterate(gbk, true));
  Check(codec::kTraditionalToSimplified.Apply(gbk) == icu::Transliterate(gbk, false));
  return 0;
}
