// Each kind of Base64 vector steps this processor has, held to the scalar code (the reference
// transforms): the blocks it encodes and decodes, and where its decoding stops.

#include "transforms/base64_vector.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "reference/transforms_reference.h"
#include "test_support.h"
#include "transforms/base64_encode.h"

namespace quillet::base64 {
namespace {

std::string RandomBytes(std::mt19937& random, std::size_t n) {
  std::uniform_int_distribution<int> byte(0, 255);
  std::string bytes(n, '\0');
  for (char& b : bytes) b = static_cast<char>(byte(random));
  return bytes;
}

TEST(Base64VectorTest, EachKindEncodesItsBlocksAsTheScalarCode) {
  std::mt19937 random(21);
  for (const VectorSteps& steps : VectorStepsOfThisProcessor()) {
    for (std::size_t n = 0; n < 400; n += 1 + n / 16) {
      const std::string bytes = RandomBytes(random, n);
      std::string out(n / 3 * 4 + 4, '#');
      const std::size_t done =
          steps.encode(reinterpret_cast<const unsigned char*>(bytes.data()), n, out.data());
      ASSERT_EQ(done % 3, 0u) << steps.name;
      ASSERT_LE(done, n) << steps.name;
      const Text expected = reference::Base64Encode(ByteString(bytes.substr(0, done)));
      EXPECT_EQ(out.substr(0, done / 3 * 4), expected.View()) << steps.name << " " << n;
      EXPECT_EQ(out.find_first_not_of('#', done / 3 * 4), std::string::npos) << steps.name;
      if (n >= 128 && std::string_view(steps.name) != "none") {
        EXPECT_GT(done, n / 2) << steps.name;
      }
    }
  }
}

TEST(Base64VectorTest, EachKindDecodesUpToTheFirstBlockWithAnythingElse) {
  std::mt19937 random(22);
  // Every kind of byte that stops a decoding, at every place of a text of a few blocks: what
  // is next to the alphabet's ranges, and bytes past 7F whose low seven bits are in it.
  const std::string stops = "=-_.\r\n \x80\xFF\x81\x01@[`{\xC1\xE1\xB0\xAB\xAF";
  for (const VectorSteps& steps : VectorStepsOfThisProcessor()) {
    for (std::size_t at = 0; at <= 260; at += 3) {
      const std::string bytes = RandomBytes(random, 195);
      std::string text(reference::Base64Encode(ByteString(bytes)).View());  // 260 characters
      if (at < text.size()) text[at] = stops[at % stops.size()];
      const std::size_t groups = text.size() / 4;
      std::string out(3 * groups + kDecodeSpare, '#');
      const std::size_t decoded =
          steps.decode(reinterpret_cast<const unsigned char*>(text.data()), groups,
                       reinterpret_cast<unsigned char*>(out.data()));
      ASSERT_LE(decoded, at / 4 + (at >= text.size() ? 1 : 0)) << steps.name << " " << at;
      Text whole(text.substr(0, 4 * decoded));
      EXPECT_EQ(out.substr(0, 3 * decoded), reference::Base64Decode(whole).View())
          << steps.name << " " << at;
      // A kind with blocks of b groups stops only where the next block is short or not
      // all of the alphabet.
      if (std::string_view(steps.name) != "none") {
        EXPECT_GE(decoded + 16, std::min(at / 4, groups)) << steps.name << " " << at;
      }
    }
  }
}

}  // namespace
}  // namespace quillet::base64
