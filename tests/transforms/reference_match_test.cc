// The fast transforms against the straightforward versions they replaced: byte for byte on
// random texts and on the edges where the decoders' rules bite.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "codec/composition.h"
#include "codec/decoder.h"
#include "codec/encoder.h"
#include "random_texts.h"
#include "reference/conversions_reference.h"
#include "reference/transforms_reference.h"
#include "test_support.h"
#include "text/text_operations.h"
#include "transforms/base64_decode.h"
#include "transforms/base64_encode.h"
#include "transforms/chinese_script.h"
#include "transforms/rc4_decrypt.h"
#include "transforms/rc4_encrypt.h"
#include "transforms/unicode_conversions.h"

namespace quillet {
namespace {

// A text from an alphabet: the forms a decoder reads, with the bytes that stop it mixed in.
Text FromAlphabet(std::mt19937& random, std::string_view alphabet, std::size_t max_length) {
  std::uniform_int_distribution<std::size_t> length(0, max_length);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::string bytes(length(random), '\0');
  for (char& b : bytes) b = alphabet[pick(random)];
  return Text(std::move(bytes));
}

constexpr std::string_view kBase64Like =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
    "===  \r\n\r\n\xA1\xA1\x80\xFF\x81-_.,\x01";
constexpr std::string_view kHexListLike = "0123456789ABCDEFabcdef,,,,  \x81\xD6\x80\xFFgG\x01";

TEST(ReferenceMatchTest, Base64BothWays) {
  std::mt19937 random(11);
  // Every stop position: a short valid group, then each byte of it in turn replaced.
  for (const char* base : {"YWJjZGVm", "YWI=", "YQ==", "TWFu", "Zm9vYmFy"}) {
    for (std::size_t at = 0; at <= std::char_traits<char>::length(base); ++at) {
      for (const char stop : {'=', ' ', '\x81', '\xA1', '\r', '\0'}) {
        std::string bytes(base);
        if (stop == '\0') {
          bytes.resize(at);  // every length
        } else if (at < bytes.size()) {
          bytes[at] = stop;
        }
        Text fast(bytes), reference(bytes);
        EXPECT_EQ(Base64Decode(fast), reference::Base64Decode(reference)) << Hex(bytes);
        EXPECT_EQ(fast, reference) << Hex(bytes);  // the cleaned text left in the argument
      }
    }
  }
  for (int n = 0; n < 3000; ++n) {
    // Some long enough for the vector steps' blocks, of up to 64 characters.
    const std::size_t most = n % 5 == 0 ? 600 : 64;
    const Text text =
        n % 3 == 0 ? RandomBytesText(random, most) : FromAlphabet(random, kBase64Like, most);
    Text fast = text, reference = text, pumping = text;
    const ByteString expected = reference::Base64Decode(reference);
    ASSERT_EQ(Base64Decode(fast), expected) << Hex(text.View());
    ASSERT_EQ(fast, reference) << Hex(text.View());
    {
      // With the window's hook installed the groups go one at a time, each with its call.
      const PumpEventsCounter counter;
      ASSERT_EQ(Base64Decode(pumping), expected) << Hex(text.View());
      ASSERT_EQ(counter.calls, (TextLen(pumping) + 3) / 4) << Hex(text.View());
    }
    const ByteString bytes = BytesFromText(text);
    ASSERT_EQ(Base64Encode(bytes), reference::Base64Encode(bytes)) << Hex(text.View());
  }
  // Long valid Base64 with one stop: the vector steps hand over to the scalar code there.
  for (std::size_t at = 0; at < 700; at += 7) {
    std::string bytes(reference::Base64Encode(BytesFromText(RandomBytesText(random, 520))).View());
    if (at < bytes.size()) bytes[at] = "=\xC1 !"[at % 4];
    Text fast(bytes), reference(bytes);
    ASSERT_EQ(Base64Decode(fast), reference::Base64Decode(reference)) << Hex(bytes);
  }
  const ByteString zeros = Bytes("\0\0\0\0\0");
  EXPECT_EQ(Base64Encode(zeros), reference::Base64Encode(zeros));
  EXPECT_EQ(Base64Encode(ByteString()), reference::Base64Encode(ByteString()));
}

TEST(ReferenceMatchTest, Rc4BothWaysAndItsState) {
  std::mt19937 random(12);
  for (int n = 0; n < 2000; ++n) {
    const Text key = RandomBytesText(random, n % 4 == 0 ? 0 : 300);
    const Text text = RandomBytesText(random, 200);
    ASSERT_EQ(Rc4Encrypt(text, key), reference::Rc4Encrypt(text, key));

    ByteArray fast_state = Rc4KeySchedule(key);
    ByteArray reference_state = Rc4KeySchedule(key);
    const ByteString data = BytesFromText(text);
    ASSERT_EQ(Rc4XorStream(fast_state, data), reference::Rc4XorStream(reference_state, data));
    ASSERT_EQ(fast_state.Elements(), reference_state.Elements());  // the state advanced alike

    const Text list =
        n % 2 == 0 ? FromAlphabet(random, kHexListLike, 80) : RandomBytesText(random, 80);
    Text fast = list, reference = list;
    ASSERT_EQ(Rc4Decrypt(fast, key), reference::Rc4Decrypt(reference, key)) << Hex(list.View());
    ASSERT_EQ(fast, reference) << Hex(list.View());
  }
}

// Pieces of what the conversions meet, joined at random: runs of ASCII of every length about
// the 16-byte steps, GBK, BIG5 and UTF-8 Chinese, characters past the plane, combining marks
// that compose, bytes no charset reads, and zero bytes where a ByteString may hold them.
std::string MixedPieces(std::mt19937& random, std::size_t pieces, bool zeros) {
  using namespace std::string_view_literals;
  static constexpr std::string_view kPieces[] = {
      "\xD6\xD0\xCE\xC4"sv,              // 中文 in GBK
      "\xE4\xB8\xAD\xE6\x96\x87"sv,      // 中文 in UTF-8
      "\xE3\x80\x82\xEF\xBC\x8C"sv,      // 。， in UTF-8
      "\xA4\xA4\xA4\xE5"sv,              // 中文 in BIG5
      "\xF0\x9F\x98\x80"sv,              // U+1F600 in UTF-8: a surrogate pair
      "e\xCC\x81"sv,                     // e and U+0301, é in GBK once composed
      "A\xCC\x8A"sv,                     // A and U+030A: GBK lacks Å
      "\xE3\x82\x99"sv,                  // U+3099, a composing mark of the other span
      "\x81\xC0\x80\xFF\xED\xA0\x80"sv,  // neither GBK nor UTF-8
      "\x3D\xD8\x00\xDE"sv,              // U+1F600 as UTF-16LE
      "\x00\xD8\x41"sv,                  // a lone surrogate as UTF-16LE
      "\xA1\xA1"sv,                      // the full-width space
  };
  std::uniform_int_distribution<std::size_t> pick(0, std::size(kPieces));
  std::uniform_int_distribution<std::size_t> run(0, 40);
  std::uniform_int_distribution<int> letter('!', '~');
  std::string bytes;
  for (std::size_t n = 0; n < pieces; ++n) {
    const std::size_t k = pick(random);
    if (k == std::size(kPieces)) {
      for (std::size_t r = run(random); r > 0; --r) bytes += static_cast<char>(letter(random));
    } else {
      bytes += kPieces[k];
    }
  }
  if (!zeros) bytes = std::string(Text(bytes).View());  // a Text ends at a zero byte
  return bytes;
}

void ExpectConversionsMatch(const std::string& bytes) {
  const Text text(bytes);
  const ByteString raw(bytes);
  ASSERT_EQ(AnsiToUnicode(text), reference::AnsiToUnicode(text)) << Hex(bytes);
  ASSERT_EQ(UnicodeToUtf8(raw), reference::UnicodeToUtf8(raw)) << Hex(bytes);
  ASSERT_EQ(AnsiToUtf8(text), reference::AnsiToUtf8(text)) << Hex(bytes);
  ASSERT_EQ(Utf8ToUnicode(raw), reference::Utf8ToUnicode(raw)) << Hex(bytes);
  ASSERT_EQ(UnicodeToAnsi(raw), reference::UnicodeToAnsi(raw)) << Hex(bytes);
  ASSERT_EQ(Utf8ToAnsi(raw), reference::Utf8ToAnsi(raw)) << Hex(bytes);
  ASSERT_EQ(Gb2312ToUtf8(text), reference::Gb2312ToUtf8(text)) << Hex(bytes);
  ASSERT_EQ(Utf8ToGb2312(text), reference::Utf8ToGb2312(text)) << Hex(bytes);
  ASSERT_EQ(Big5ToTraditional(text), reference::Big5ToTraditional(text)) << Hex(bytes);
  ASSERT_EQ(TraditionalToBig5(text), reference::TraditionalToBig5(text)) << Hex(bytes);
}

TEST(ReferenceMatchTest, ConversionsInOnePass) {
  std::mt19937 random(13);
  // Short texts, and texts of some thousand characters, past the conversions' chunks.
  for (int n = 0; n < 3000; ++n) {
    ExpectConversionsMatch(n % 5 == 0 ? std::string(RandomBytesText(random, 64).View())
                                      : MixedPieces(random, 24, n % 2 == 0));
  }
  for (int n = 0; n < 40; ++n) ExpectConversionsMatch(MixedPieces(random, 3000, n % 2 == 0));
  // The composite check's joining on its own, with the marks that join and those that do not.
  const codec::Encoder gbk = *codec::EncoderFor(codec::Charset::kGbk);
  for (int n = 0; n < 2000; ++n) {
    const std::string bytes = MixedPieces(random, 12, true);
    const std::u16string units =
        codec::DecoderFor(n % 2 == 0 ? codec::Charset::kUtf8 : codec::Charset::kUtf16Le)
            .Decode(bytes);
    std::u16string composed = units;
    codec::ComposePairs(composed, [&gbk](char32_t c) { return gbk.Has(c); });
    ASSERT_EQ(composed, reference::ComposePairsInGbk(units)) << Hex(bytes);
  }
  // A mark that joins the character before it at the start of a chunk of the one-pass
  // conversions, and about it.
  for (std::size_t before = 4090; before < 4100; ++before) {
    ExpectConversionsMatch(std::string(before, 'a') + "e\xCC\x81");
  }
  // UTF-8 read into the ANSI count of units: GBK text, which needs more units as UTF-8 than it
  // has characters, so that the decoding is cut; cut where a pair would no longer fit.
  for (const std::string_view bytes : {"\x81\xC0", "\x81\xC0\xF0\x9F\x98\x80",
                                       "\xD6\xD0\xCE\xC4"
                                       "abc\x81\xC0\xF0\x9F\x98\x80",
                                       "\x80\x80\x80\xF0\x9F\x98\x80", "abc"}) {
    ExpectConversionsMatch(std::string(bytes));
  }
}

}  // namespace
}  // namespace quillet
