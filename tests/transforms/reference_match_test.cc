// The fast transforms against the straightforward versions they replaced: byte for byte on
// random texts and on the edges where the decoders' rules bite.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "random_texts.h"
#include "reference/transforms_reference.h"
#include "test_support.h"
#include "text/text_operations.h"
#include "transforms/base64_decode.h"
#include "transforms/base64_encode.h"
#include "transforms/rc4_decrypt.h"
#include "transforms/rc4_encrypt.h"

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
    const Text text =
        n % 3 == 0 ? RandomBytesText(random, 64) : FromAlphabet(random, kBase64Like, 64);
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

}  // namespace
}  // namespace quillet
