/*
 * Tests MessageCatalog, which reads a compiled catalog from bytes and looks up singular and plural
 * translations, and PluralForm, which evaluates a plural rule for a count. Catalog lays out such
 * bytes in memory in either byte order, so lookups, plural selection through the header's rule,
 * and the rejection of bytes that are not a whole catalog can be checked without files. Only the
 * last test reads a catalog from disk.
 */
#include "platform/message_catalog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace quillet {
namespace {

// A catalog as msgfmt lays one out: the header, the tables of originals and translations, then
// the strings, each ended by a zero byte; words in little- or big-endian order.
std::string Catalog(std::vector<std::pair<std::string, std::string>> entries,
                    bool big_endian = false) {
  std::string bytes;
  // Appends one 32-bit word as four bytes in the chosen order.
  const auto word = [&bytes, big_endian](std::uint32_t value) {
    for (int k = 0; k < 4; ++k) {
      // Byte k comes from a shift of 8 * k, or of 8 * (3 - k) when big-endian: 0x01020304 gives 04
      // 03 02 01 or 01 02 03 04.
      bytes += static_cast<char>(value >> (8 * (big_endian ? 3 - k : k)) & 0xFF);
    }
  };
  const auto count = static_cast<std::uint32_t>(entries.size());
  // Seven 4-byte header words take 28 bytes, so the originals table starts right after them.
  const std::uint32_t originals = 28;
  // Each table entry is two words, a length and an offset, so 8 bytes; with 3 entries the
  // translations table starts at 52 and the strings at 76.
  const std::uint32_t translations = originals + 8 * count;
  std::uint32_t at = translations + 8 * count;
  word(0x950412DE);
  word(0);
  word(count);
  word(originals);
  word(translations);
  word(0);
  word(at);
  std::string strings;
  // Writes each string's length, its zero byte not counted, and its offset, then appends it with
  // the zero byte; strings keeps growing across both calls, so translation offsets point past all
  // the originals.
  const auto table = [&](bool of_translations) {
    for (const auto& [original, translation] : entries) {
      const std::string& s = of_translations ? translation : original;
      word(static_cast<std::uint32_t>(s.size()));
      word(at + static_cast<std::uint32_t>(strings.size()));
      strings += s;
      strings += '\0';
    }
  };
  // The originals table has to be written first, since its entries begin at offset 28, where
  // originals points.
  table(false);
  table(true);
  return bytes + strings;
}

// A header giving three plural forms, with a rule that picks among them.
constexpr char kPolish[] =
    "Content-Type: text/plain; charset=UTF-8\n"
    "Plural-Forms: nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || "
    "n%100>=20) ? 1 : 2);\n";

TEST(MessageCatalogTest, FindsTranslationsAndTheirPluralForms) {
  for (const bool big_endian : {false, true}) {
    const std::optional<MessageCatalog> catalog =
        MessageCatalog::FromBytes(Catalog({{"", kPolish},
                                           {"file", "plik"},
                                           {std::string("%lu file\0%lu files", 18),
                                            std::string("%lu plik\0%lu pliki\0%lu plików", 30)}},
                                          big_endian));
    ASSERT_TRUE(catalog) << big_endian;
    EXPECT_STREQ(catalog->Find("file"), "plik");
    EXPECT_EQ(catalog->Find("folder"), nullptr);
    EXPECT_EQ(catalog->Find(""), nullptr);  // the header is no message
    for (const auto& [count, form] :
         std::vector<std::pair<unsigned long, const char*>>{{1, "%lu plik"},
                                                            {2, "%lu pliki"},
                                                            {5, "%lu plików"},
                                                            {22, "%lu pliki"},
                                                            {12, "%lu plików"},
                                                            {0, "%lu plików"}}) {
      // Worked through the rule: 22 has n%10 = 2 and n%100 = 22, at least 20, so form 1; 12 has
      // n%100 = 12, neither below 10 nor at least 20, so form 2; 0 has n%10 = 0, so form 2.
      EXPECT_STREQ(catalog->FindPlural("%lu file", "%lu files", count), form) << count;
    }
    // A plural original that is not in the catalog gives nullptr.
    EXPECT_EQ(catalog->FindPlural("%lu folder", "%lu folders", 2), nullptr);
  }
}

TEST(MessageCatalogTest, BytesThatAreNoCatalogGiveNone) {
  const std::string whole = Catalog({{"file", "plik"}});
  EXPECT_FALSE(MessageCatalog::FromBytes(""));
  EXPECT_FALSE(MessageCatalog::FromBytes("GIF89a and more bytes than a header"));
  EXPECT_FALSE(MessageCatalog::FromBytes(whole.substr(0, whole.size() - 3)));  // a string cut
  EXPECT_FALSE(MessageCatalog::FromBytes(whole.substr(0, 20)));                // the header cut
  EXPECT_TRUE(MessageCatalog::FromBytes(whole));
}

// The header's rule does not parse, so the choice falls back to form 0 for a count of 1 and form 1
// for any other count.
TEST(MessageCatalogTest, AnUnreadablePluralRuleCountsAsEnglishDoes) {
  const std::optional<MessageCatalog> catalog =
      MessageCatalog::FromBytes(Catalog({{"", "Plural-Forms: nplurals=2; plural=n >;\n"},
                                         {std::string("a\0b", 3), std::string("one\0other", 9)}}));
  ASSERT_TRUE(catalog);
  EXPECT_STREQ(catalog->FindPlural("a", "b", 1), "one");
  EXPECT_STREQ(catalog->FindPlural("a", "b", 3), "other");
}

TEST(MessageCatalogTest, PluralRulesAreCExpressionsInN) {
  struct Case {
    const char* rule;
    unsigned long n;
    std::optional<unsigned long> form;
  };
  for (const Case& c : {
           // Comparisons and logical operators give 0 or 1 as in C; nullopt stands for division by
           // zero, an incomplete expression and a name other than n.
           Case{"0", 5, 0},
           Case{"n != 1", 1, 0},
           Case{"n != 1", 0, 1},
           Case{"n>1", 1, 0},
           Case{
               "(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)",
               21, 0},
           Case{
               "(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)",
               11, 2},
           Case{
               "(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)",
               24, 1},
           Case{"n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5",
                102, 5},
           Case{"!(n <= 1) + 2 * (n >= 10) - 0 / 1", 12, 3},
           Case{"n % 0", 3, std::nullopt},
           Case{"n ==", 3, std::nullopt},
           Case{"(n", 3, std::nullopt},
           Case{"n ? 1", 3, std::nullopt},
           Case{"n 1", 3, std::nullopt},
           Case{"m", 3, std::nullopt},
       }) {
    // For instance, "!(n <= 1) + 2 * (n >= 10) - 0 / 1" at 12 gives 1 + 2 * 1 - 0 = 3, and the
    // six-form rule at 102 gives 5, since 102 % 100 = 2 falls in no earlier range.
    EXPECT_EQ(PluralForm(c.rule, c.n), c.form) << c.rule << " for " << c.n;
  }
}

// The catalog the build compiles from po/ with msgfmt: the one the Windows programs read.
TEST(MessageCatalogTest, ReadsTheCatalogsThatMsgfmtWrites) {
  // If the file cannot be read, bytes is empty and FromBytes gives none, so the assertion below
  // fails.
  std::ifstream file(QUILLET_TEST_REPORT_CATALOG, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  const std::optional<MessageCatalog> catalog = MessageCatalog::FromBytes(bytes);
  ASSERT_TRUE(catalog);
  EXPECT_STREQ(catalog->Find("line %zu: %s"), "第 %zu 行：%s");
  // Counts 1 and 2 must both find the same text.
  for (const unsigned long count : {1ul, 2ul}) {
    EXPECT_STREQ(catalog->FindPlural("%zu character that GBK lacks became \"?\": %s",
                                     "%zu characters that GBK lacks became \"?\": %s", count),
                 "%zu 个字符 GBK 里没有，变成了“?”：%s");
  }
}

}  // namespace
}  // namespace quillet
