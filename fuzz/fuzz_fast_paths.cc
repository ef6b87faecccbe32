// Arbitrary bytes through the fast transforms and conversions and through the straightforward
// versions they replaced: the results must be the same, byte for byte.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "codec/composition.h"
#include "codec/decoder.h"
#include "codec/encoder.h"
#include "codec/script_mapping.h"
#include "codec/utf16.h"
#include "icu_reference.h"
#include "reference/conversions_reference.h"
#include "reference/transforms_reference.h"
#include "transforms/base64_decode.h"
#include "transforms/base64_encode.h"
#include "transforms/chinese_script.h"
#include "transforms/rc4_decrypt.h"
#include "transforms/rc4_encrypt.h"
#include "transforms/unicode_conversions.h"

namespace {

namespace codec = quillet::codec;
namespace icu = quillet::icu_reference;

// __builtin_trap stops the process even where assertions are compiled out, which is how the fuzzer
// sees a failed property.
void Check(bool same) {
  if (!same) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const quillet::Text text(bytes);

  // Each side gets its own ByteString built from the same bytes.
  Check(quillet::Base64Encode(quillet::ByteString(bytes)) ==
        quillet::reference::Base64Encode(quillet::ByteString(bytes)));
  quillet::Text fast = text, slow = text;
  // Base64Decode changes its argument, so both the results and the changed texts must agree.
  Check(quillet::Base64Decode(fast) == quillet::reference::Base64Decode(slow) && fast == slow);
  // The key is the input's first quarter: a 10-byte input gives a 2-byte key, and any input under
  // 4 bytes gives an empty one.
  const quillet::Text key(bytes.substr(0, size / 4));
  Check(quillet::Rc4Encrypt(text, key) == quillet::reference::Rc4Encrypt(text, key));
  // Both texts are reset here because the decode above changed them.
  fast = slow = text;
  Check(quillet::Rc4Decrypt(fast, key) == quillet::reference::Rc4Decrypt(slow, key) &&
        fast == slow);

  // The conversions in one pass against the contract's two calls and UTF-16 between.
  namespace reference = quillet::reference;
  // Used by the conversions that take raw bytes rather than a Text.
  const quillet::ByteString raw_bytes(bytes);
  Check(quillet::AnsiToUnicode(text) == reference::AnsiToUnicode(text));
  Check(quillet::UnicodeToUtf8(raw_bytes) == reference::UnicodeToUtf8(raw_bytes));
  Check(quillet::AnsiToUtf8(text) == reference::AnsiToUtf8(text));
  Check(quillet::Utf8ToUnicode(raw_bytes) == reference::Utf8ToUnicode(raw_bytes));
  Check(quillet::UnicodeToAnsi(raw_bytes) == reference::UnicodeToAnsi(raw_bytes));
  Check(quillet::Utf8ToAnsi(raw_bytes) == reference::Utf8ToAnsi(raw_bytes));
  Check(quillet::Gb2312ToUtf8(text) == reference::Gb2312ToUtf8(text));
  Check(quillet::Utf8ToGb2312(text) == reference::Utf8ToGb2312(text));
  Check(quillet::Big5ToTraditional(text) == reference::Big5ToTraditional(text));
  Check(quillet::TraditionalToBig5(text) == reference::TraditionalToBig5(text));

  {
    // Reads the input as UTF-16LE units, so any unit can appear, lone surrogates included.
    const std::u16string units = codec::DecoderFor(codec::Charset::kUtf16Le).Decode(bytes);
    const codec::Encoder gbk = *codec::EncoderFor(codec::Charset::kGbk);
    std::u16string composed = units;
    // Composes pairs in place, keeping a composed character only if the GBK encoder has it. The
    // reference must reach the same units by its own route.
    codec::ComposePairs(composed, [&gbk](char32_t c) { return gbk.Has(c); });
    Check(composed == reference::ComposePairsInGbk(units));
  }

  // Each code page's conversions, as the services call them.
  for (const auto& [code_page, charset] :
       {std::pair{936u, codec::Charset::kGbk}, std::pair{950u, codec::Charset::kBig5},
        std::pair{65001u, codec::Charset::kUtf8}}) {
    const codec::Decoder decoder = codec::DecoderFor(charset);
    const codec::Encoder encoder = *codec::EncoderFor(charset);
    // Each decoded result is compared with ICU's converter for the same code page.
    const std::u16string units = decoder.Decode(bytes);
    Check(units == icu::ConverterDecode(code_page, bytes));
    // DecodedLength must predict the decode's size exactly, and DecodeToUtf8 must equal decoding
    // then encoding as UTF-8.
    Check(decoder.DecodedLength(bytes) == units.size());
    Check(decoder.DecodeToUtf8(bytes) == codec::EncoderFor(codec::Charset::kUtf8)->Encode(units));
    // The bytes as UTF-16 too, surrogates and all.
    const std::u16string raw = codec::DecoderFor(codec::Charset::kUtf16Le).Decode(bytes);
    const std::string encoded = encoder.Encode(raw);
    // Encoding the raw units, with '?' for what the charset lacks, must match ICU, and
    // EncodedLength must equal the bytes produced.
    Check(encoded == icu::ConverterEncode(code_page, raw, '?'));
    Check(encoder.EncodedLength(raw) == encoded.size());

    // Straight into a buffer: with room for all of it, the same; with less, its start.
    const std::size_t room = size == 0 ? 0 : data[0] % (units.size() + 1);
    // Two bytes for each unit; DecodeInto counts its room in units, and UnpackUnits reads them
    // back.
    std::string wide(2 * units.size(), '\0');
    auto* wide_bytes = reinterpret_cast<unsigned char*>(wide.data());
    const codec::Converted all = decoder.DecodeInto(bytes, wide_bytes, units.size());
    Check(all.read == bytes.size() && codec::UnpackUnits(wide_bytes, units.size()) == units);
    const codec::Converted part = decoder.DecodeInto(bytes, wide_bytes, room);
    // A partial decode reads every byte only when its room is the full count, and what it wrote
    // must be the start of the full result.
    Check((part.read == bytes.size()) == (room == units.size()) &&
          codec::UnpackUnits(wide_bytes, part.written) == units.substr(0, part.written));
    std::string out(encoded.size(), '\0');
    const codec::Converted whole = encoder.EncodeInto(raw, '?', out.data(), out.size());
    Check(whole.read == raw.size() && out == encoded);
    // The same check for the encoder, with the room taken from the last byte, from 0 to
    // encoded.size().
    const std::size_t short_room = size == 0 ? 0 : data[size - 1] % (encoded.size() + 1);
    const codec::Converted cut = encoder.EncodeInto(raw, '?', out.data(), short_room);
    Check((cut.read == raw.size()) == (short_room == encoded.size()) &&
          out.compare(0, cut.written, encoded, 0, cut.written) == 0);
  }
  // GB18030, read through GBK's table and its differences.
  Check(codec::DecoderFor(codec::Charset::kGb18030).Decode(bytes) ==
        icu::ConverterDecodeNamed("gb18030", bytes));
  // The GBK-decoded units go through both script mappings, compared with ICU's transliteration;
  // true asks for simplified to traditional.
  const std::u16string gbk = codec::DecoderFor(codec::Charset::kGbk).Decode(bytes);
  Check(codec::kSimplifiedToTraditional.Apply(gbk) == icu::Transliterate(gbk, true));
  Check(codec::kTraditionalToSimplified.Apply(gbk) == icu::Transliterate(gbk, false));
  return 0;
}
