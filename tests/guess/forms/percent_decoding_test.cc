#include "guess/forms/percent_decoding.h"

#include <vector>

#include "guess/decoder_cases.h"

namespace quillet {
namespace {

// The whole text as one piece when it is one, its decoding; nothing when it holds no escape.
std::optional<std::string> WholePiece(std::string_view text, bool plus_is_space) {
  std::vector<Piece> pieces;
  FindPercentRuns(text, plus_is_space, pieces);
  if (pieces.empty()) return std::nullopt;
  EXPECT_EQ(pieces.size(), 1u) << text;
  EXPECT_EQ(pieces[0].end - pieces[0].begin, text.size()) << text;
  return pieces[0].decoded;
}

TEST(PercentDecodingTest, PercentEscapesOfEitherCaseAndFormSpaces) {
  ExpectDecodes([](std::string_view t) { return WholePiece(t, false); },
                {{"%E4%b8%ad", "\xE4\xB8\xAD"},
                 {"%41%zz", "A%zz"},  // a "%" that starts no escape stays
                 {"plain", std::nullopt},
                 {"50%", std::nullopt},
                 {"%4", std::nullopt},
                 {"%zz", std::nullopt}});
  ExpectDecodes([](std::string_view t) { return WholePiece(t, true); },
                {{"a+b%2B", "a b+"}, {"a+b", "a b"}, {"ab", std::nullopt}});
}

// Each part of a URL that holds escapes is a piece of its own, the text around it kept: a URL
// in a sentence; ASCII between escapes is part of the bytes, as GBK's second bytes can be.
TEST(PercentDecodingTest, PartsWithEscapesArePiecesInPlace) {
  std::vector<Piece> pieces;
  FindPercentRuns("见 a?q=%E4%B8%AD%e6%96%87&n=x%4a 100%", false, pieces);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].begin, 8u);  // after "见 a?q=", "见" three bytes of UTF-8
  EXPECT_EQ(pieces[0].end, 26u);
  EXPECT_EQ(Hex(pieces[0].decoded), "E4 B8 AD E6 96 87");
  EXPECT_EQ(pieces[1].decoded, "xJ");
  pieces.clear();
  FindPercentRuns("%CB%FB%FCc起床", false, pieces);  // 點 is FC 63
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(Hex(pieces[0].decoded), "CB FB FC 63");
  pieces.clear();
  FindPercentRuns("a+b%20c&d+e", true, pieces);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].decoded, "a b c");
  EXPECT_EQ(pieces[1].decoded, "d e");
  pieces.clear();
  FindPercentRuns("no escapes %zz %4", false, pieces);
  EXPECT_TRUE(pieces.empty());
}

}  // namespace
}  // namespace quillet
