/*
 * Checks ScriptLiteralValue, ScriptEscape and ScriptUnescape against a reference script engine.
 * ByEngine asks the engine to escape or unescape a quoted literal body. ByFunctions gets its
 * answer by first taking the literal's value with ScriptLiteralValue and then applying the
 * matching function, so agreeing with the engine tests the literal parsing and the escape
 * functions together. Units renders UTF-16 text printably, so a failure shows exact code units.
 * The tests cover hand-picked bodies with known values, direct escape and unescape inputs, and
 * thousands of random bodies built from escape fragments.
 */
#include "transforms/script_literal.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "reference/script_escapes_reference.h"
#include "transforms/script_escapes.h"

namespace quillet {
namespace {

using script_escapes::Function;

// Gives nullopt when the engine rejects the body, which ExpectSameAsEngine compares against
// ByFunctions' nullopt for a rejected literal.
std::optional<std::u16string> ByEngine(std::u16string_view body, Function function) {
  return reference::RunStatement(kScriptControlProgId, body, function);
}

// A body that ScriptLiteralValue rejects yields nullopt without calling either function. Otherwise
// the decoded value, not the raw body, is escaped or unescaped, as the engine does with the
// literal.
std::optional<std::u16string> ByFunctions(std::u16string_view body, Function function) {
  const std::optional<std::u16string> value = ScriptLiteralValue(body);
  if (!value) return std::nullopt;
  return function == Function::kEscape ? ScriptEscape(*value) : ScriptUnescape(*value);
}

// Printable ASCII 0x20..0x7E is copied as it stands. Every other unit becomes four uppercase hex
// digits in angle brackets, so U+4E2D shows as <4E2D> and NUL as <0000>, and lone surrogates and
// control characters stay visible in messages.
std::string Units(std::u16string_view units) {
  std::string out;
  for (const char16_t unit : units) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    if (unit >= 0x20 && unit < 0x7F) {
      out += static_cast<char>(unit);
    } else {
      // Shifts of 12, 8, 4 and 0 take the nibbles high first; a char16_t is at most 0xFFFF, so
      // each index stays within 0..15.
      out += {'<',
              kDigits[unit >> 12],
              kDigits[(unit >> 8) & 0xF],
              kDigits[(unit >> 4) & 0xF],
              kDigits[unit & 0xF],
              '>'};
    }
  }
  return out;
}

// Acceptance is compared first and content only when both sides have a value, so a rejection on
// one side alone gives one failure and never dereferences an empty optional.
void ExpectSameAsEngine(std::u16string_view body) {
  for (const Function function : {Function::kEscape, Function::kUnescape}) {
    const std::optional<std::u16string> engine = ByEngine(body, function);
    const std::optional<std::u16string> functions = ByFunctions(body, function);
    EXPECT_EQ(functions.has_value(), engine.has_value())
        << (function == Function::kEscape ? "escape of " : "unescape of ") << Units(body);
    if (functions && engine) {
      EXPECT_EQ(Units(*functions), Units(*engine))
          << (function == Function::kEscape ? "escape of " : "unescape of ") << Units(body);
    }
  }
}

// The value each body gives, and the engine's own result for it. Every kind of escape, every
// way the engine rejects a literal, and the escapes' edges.
TEST(ScriptLiteralTest, HandPickedBodiesHaveTheEnginesValue) {
  struct Case {
    std::u16string_view body;
    // An empty value means the literal is rejected.
    std::optional<std::u16string_view> value;
  };
  constexpr std::nullopt_t kRejected = std::nullopt;
  const Case cases[] = {
      {u"", u""},
      {u"plain \u4E2D\uFFFD\u2019\t\v\f\x01", u"plain \u4E2D\uFFFD\u2019\t\v\f\x01"},
      {std::u16string_view(u"a\0b", 3), std::u16string_view(u"a\0b", 3)},
      {u"\\b\\f\\n\\r\\t\\v\\\"\\\\", u"\b\f\n\r\t\v\"\\"},
      {u"\\'", u"'"},
      {u"\\q\\%\\ \\\u4E2D\\\uFFFD", u"q% \u4E2D\uFFFD"},  // identity escapes
      {u"\\", kRejected},                                  // escapes the closing quote
      {u"ab\\\\\\", kRejected},
      {u"a\nb", kRejected},
      {u"a\rb", kRejected},
      {u"a\r\nb", kRejected},
      {u"a\u2028b", kRejected},
      {u"a\u2029b", kRejected},
      {u"a\u0085b", u"a\u0085b"},  // NEL ends no line
      // Line continuations.
      {u"a\\\nb", u"ab"},
      {u"a\\\rb", u"ab"},
      {u"a\\\r\nb", u"ab"},
      {u"a\\\n\rb", kRejected},  // LF CR is two breaks
      {u"a\\\r\n\nb", kRejected},
      {u"a\\\u2028b\\\u2029c", u"abc"},
      {u"a\\\r", u"a"},
      // \x and \u: ASCII hex digits only, as many as the form takes.
      {u"\\x41\\x4a\\x4A", u"AJJ"},
      {u"\\x4", kRejected},
      {u"\\x4g", kRejected},
      {u"\\x", kRejected},
      {u"\\x\uFF14\uFF11", kRejected},  // full-width digits
      {u"\\u4E2D\\u4e2d1", u"\u4E2D\u4E2D1"},
      {u"\\u4E2", kRejected},
      {u"\\u4E2G", kRejected},
      {u"\\u", kRejected},
      {u"\\U0041", u"U0041"},
      {u"\\uD83D\\uDE00\\uDC00", u"\xD83D\xDE00\xDC00"},
      {u"\\u0027", u"'"},
      // \u{...}: any number of digits up to U+10FFFF; past U+FFFF a surrogate pair.
      {u"\\u{41}\\u{0}\\u{000000000000004E2D}", std::u16string_view(u"A\0\u4E2D", 3)},
      {u"\\u{1F600}", u"\xD83D\xDE00"},
      {u"\\u{10FFFF}", u"\xDBFF\xDFFF"},
      {u"\\u{110000}", kRejected},
      {u"\\u{1000000000}", kRejected},
      {u"\\u{D800}", u"\xD800"},
      {u"\\u{}", kRejected},
      {u"\\u{41", kRejected},
      {u"\\u{4 1}", kRejected},
      {u"\\u{g}", kRejected},
      {u"\\u{", kRejected},
      {u"\\x{41}", kRejected},
      // Legacy octal escapes, all taken in non-strict code.
      {u"\\0", std::u16string_view(u"\0", 1)},
      {u"\\08\\09", std::u16string_view(u"\0"
                                        u"8\0"
                                        u"9",
                                        4)},
      {u"\\00\\000\\0000", std::u16string_view(u"\0\0\0"
                                               u"0",
                                               4)},
      {u"\\1\\7\\12\\101\\377",
       u"\x01\x07\x0A"
       u"A\xFF"},
      {u"\\400\\477\\777", u" 0'7?7"},  // three digits only up to \377
      {u"\\3777",
       u"\xFF"
       u"7"},
      {u"\\8\\9\\88", u"8988"},
      {u"\\1a\\18",
       u"\x01"
       u"a\x01"
       u"8"},
      {u"\\1", u"\x01"},
      {u"\\\uFF11", u"\uFF11"},
      // Surrogates, lone or paired, escaped or not.
      {u"\xD800\xDC00\xDBFF\xDFFF", u"\xD800\xDC00\xDBFF\xDFFF"},
      {u"\\\xD83D\xDE00", u"\xD83D\xDE00"},
      {u"\xDC00\xD800", u"\xDC00\xD800"},
  };
  // The ASSERT leaves the test at the first body whose acceptance differs from the table.
  // ExpectSameAsEngine then runs for every case, rejected ones included, so each hand-written
  // expectation is also held against the engine.
  for (const Case& c : cases) {
    const std::optional<std::u16string> value = ScriptLiteralValue(c.body);
    ASSERT_EQ(value.has_value(), c.value.has_value()) << Units(c.body);
    if (value) {
      EXPECT_EQ(Units(*value), Units(*c.value)) << Units(c.body);
    }
    ExpectSameAsEngine(c.body);
  }
}

// Escape keeps letters, digits and @*_+-./ unchanged. It writes other units below 0x100 as %XX and
// higher ones as %uXXXX with uppercase hex, one surrogate unit at a time. Unescape decodes only
// complete %XX and %uXXXX forms with ASCII hex digits of either case. An incomplete form such as
// %u12, %4G or a lone % stays literal and does not swallow what follows, so %%41 gives %A.
TEST(ScriptLiteralTest, EscapeAndUnescapeOnUnits) {
  EXPECT_EQ(ScriptEscape(u"Az09@*_+-./ !\"#$%&'(),:;<=>?[\\]^`{|}~\x7F"),
            u"Az09@*_+-./%20%21%22%23%24%25%26%27%28%29%2C%3A%3B%3C%3D%3E%3F%5B%5C%5D%5E%60%7B%7C"
            u"%7D%7E%7F");
  EXPECT_EQ(ScriptEscape(std::u16string_view(u"\0\xFF\u0100\u4e2d\xD83D\xDE00\xDC00\xFFFF", 8)),
            u"%00%FF%u0100%u4E2D%uD83D%uDE00%uDC00%uFFFF");
  EXPECT_EQ(ScriptUnescape(u"%41%4a%4A%u4e2d%U4E2D%uD83D%u12%u123g%4%%%4G%%41%u%"),
            u"AJJ\u4E2D%U4E2D\xD83D%u12%u123g%4%%%4G%A%u%");
  EXPECT_EQ(ScriptUnescape(u"%\uFF14\uFF11%u\uFF14E2D%\u4E2D"), u"%\uFF14\uFF11%u\uFF14E2D%\u4E2D");
  EXPECT_EQ(ScriptUnescape(u"%00"), std::u16string(1, u'\0'));
  // None of these holds a backslash or line break, so each body is its own literal value when the
  // engine runs it.
  for (const std::u16string_view units : {u"", u"%", u"%u", u"a%u4E2D%41%%u"}) {
    ExpectSameAsEngine(units);
  }
}

// Bodies made of the pieces an escape is built from, joined at random: most end an escape
// early, run one into the next, or break the literal somewhere.
std::u16string RandomBody(std::mt19937& random) {
  // The single backslash is listed twice so more bodies start escapes. Line breaks, the quote,
  // lone surrogates and out-of-range hex runs reach the rejection and surrogate cases.
  static const std::vector<std::u16string_view> kPieces = {
      u"\\",     u"\\",     u"\\\\",   u"\\u",    u"\\x",    u"u{",     u"{",      u"}",
      u"%u",     u"%",      u"0",      u"1",      u"3",      u"4",      u"7",      u"8",
      u"9",      u"00",     u"a",      u"F",      u"e",      u"G",      u"x",      u"u",
      u"b",      u"n",      u"\r",     u"\n",     u"\r\n",   u"\u2028", u"\u2029", u"\xD83D",
      u"\xDE00", u"\xDBFF", u"\uFFFD", u"\u4E2D", u"\u2019", u"\x81",   u"\xFF",   u"\uFF10",
      u" ",      u"\"",     u"\t",     u"10FFFF", u"110000", u"D800",   u"4E2D",   u"{$}"};
  // Zero pieces is possible, so empty bodies are generated too.
  std::uniform_int_distribution<std::size_t> count(0, 12);
  std::uniform_int_distribution<std::size_t> piece(0, kPieces.size() - 1);
  std::u16string body;
  for (std::size_t n = count(random); n > 0; --n) body += kPieces[piece(random)];
  return body;
}

TEST(ScriptLiteralTest, GeneratedBodiesHaveTheEnginesValue) {
  // A fixed seed gives the same 4000 bodies on every run, so a failure reproduces.
  std::mt19937 random(20240611);
  for (int n = 0; n < 4000; ++n) {
    const std::u16string body = RandomBody(random);
    ExpectSameAsEngine(body);
    // HasFailure also sees the EXPECTs inside ExpectSameAsEngine, so the loop stops after the
    // first disagreeing body.
    if (HasFailure()) break;  // one body to look at is enough
  }
}

}  // namespace
}  // namespace quillet
