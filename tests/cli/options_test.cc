/*
 * Tests ParseOptions, which gives a variant holding either the parsed Options or a complaint
 * string, and the help text from Usage. Tables of cases check each option's spellings and
 * defaults, the single positional TEXT, the rows list and the key. They also check the wording
 * each bad command line gets. A case passes only when the variant holds the expected alternative.
 */
#include "cli/options.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillet {
namespace {

using Arguments = std::vector<std::string_view>;

TEST(OptionsTest, ReadsEachOptionInEitherSpellingAndTheText) {
  struct Case {
    Arguments arguments;
    codec::Charset encoding;
    std::optional<std::string> text;
    bool json;
    bool lines;
  };
  // A later option overrides an earlier one, so utf8 after gbk wins. After "--" every argument is
  // text, even "--" or "-x", and a lone "-" or an empty string is a text as well.
  for (const Case& c : {
           Case{{}, codec::Charset::kUtf8, std::nullopt, false, false},
           Case{{"ab"}, codec::Charset::kUtf8, "ab", false, false},
           Case{{"--encoding", "gbk", "ab"}, codec::Charset::kGbk, "ab", false, false},
           Case{{"--encoding=GBK"}, codec::Charset::kGbk, std::nullopt, false, false},
           Case{{"--encoding=gbk", "--encoding=utf8"},
                codec::Charset::kUtf8,
                std::nullopt,
                false,
                false},
           Case{{"--json", "--", "-x"}, codec::Charset::kUtf8, "-x", true, false},
           Case{{"--", "--"}, codec::Charset::kUtf8, "--", false, false},
           Case{{"-"}, codec::Charset::kUtf8, "-", false, false},
           Case{{""}, codec::Charset::kUtf8, "", false, false},
           Case{{"--lines", "--json"}, codec::Charset::kUtf8, std::nullopt, true, true},
       }) {
    const auto parsed = ParseOptions(c.arguments);
    // On an unexpected failure, the message shows the complaint the variant holds.
    ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<std::string>(parsed);
    const Options& options = std::get<Options>(parsed);
    EXPECT_EQ(options.encoding, c.encoding);
    EXPECT_EQ(options.text, c.text);
    EXPECT_EQ(options.json, c.json);
    EXPECT_EQ(options.lines, c.lines);
    EXPECT_FALSE(options.help || options.version);
  }
  EXPECT_TRUE(std::get<Options>(ParseOptions(Arguments{"-h"})).help);
  EXPECT_TRUE(std::get<Options>(ParseOptions(Arguments{"--help"})).help);
  EXPECT_TRUE(std::get<Options>(ParseOptions(Arguments{"--version"})).version);
  // --top takes its value as the next argument or after "="; without it a guess keeps 5, and 1000
  // is accepted as the largest.
  const Options guess = std::get<Options>(ParseOptions(Arguments{"--guess", "--top", "3"}));
  EXPECT_TRUE(guess.guess);
  EXPECT_EQ(guess.top, 3);
  EXPECT_EQ(std::get<Options>(ParseOptions(Arguments{"--guess"})).top, 5);
  EXPECT_EQ(std::get<Options>(ParseOptions(Arguments{"--guess", "--top=1000"})).top, 1000);
}

TEST(OptionsTest, RowsKeyAndList) {
  struct Case {
    Arguments arguments;
    std::vector<int> rows;
  };
  // Rows come back sorted and each only once: "27,1,1-2" gives 1, 2, 27. A second --rows replaces
  // the first instead of adding to it. Without --rows the list is empty.
  for (const Case& c : {
           Case{{"--rows=4"}, {4}},
           Case{{"--rows=4,8,13-14"}, {4, 8, 13, 14}},
           Case{{"--rows", "27,1,1-2"}, {1, 2, 27}},  // once each, in the report's order
           Case{{"--rows=1-27"},
                []() {
                  std::vector<int> all;
                  for (int row = 1; row <= 27; ++row) all.push_back(row);
                  return all;
                }()},
           Case{{"--rows=9", "--rows=3"}, {3}},
           Case{{"ab"}, {}},
       }) {
    const auto parsed = ParseOptions(c.arguments);
    ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<std::string>(parsed);
    EXPECT_EQ(std::get<Options>(parsed).rows, c.rows) << c.arguments[0];
  }
  EXPECT_EQ(std::get<Options>(ParseOptions(Arguments{"--key=Key", "ab"})).key, "Key");
  // A value given as the next argument is taken even when it starts with a dash.
  EXPECT_EQ(std::get<Options>(ParseOptions(Arguments{"--key", "-x", "ab"})).key, "-x");
  // "--key=" is the empty key, and takes nothing after it.
  const Options empty_key = std::get<Options>(ParseOptions(Arguments{"--key=", "ab"}));
  EXPECT_EQ(empty_key.key, "");
  EXPECT_EQ(empty_key.text, "ab");
  EXPECT_EQ(std::get<Options>(ParseOptions(Arguments{"--", "--key="})).text, "--key=");
  // Right before "--" too: what follows it is the text.
  const Options before_separator = std::get<Options>(ParseOptions(Arguments{"--key=", "--", "-x"}));
  EXPECT_EQ(before_separator.key, "");
  EXPECT_EQ(before_separator.text, "-x");
  // Without --key the optional key is unset, which is not the same as the empty key above.
  EXPECT_FALSE(std::get<Options>(ParseOptions(Arguments{"ab"})).key);
  EXPECT_TRUE(std::get<Options>(ParseOptions(Arguments{"--list", "--json"})).list);
}

TEST(OptionsTest, ABadCommandLineSaysWhatIsWrong) {
  struct Case {
    Arguments arguments;
    const char* complaint;
  };
  // A case passes when its complaint is a substring of the message, so short complaints check only
  // a part. The ranges are 1 to 1000 for --top, 1 to 27 for rows and 1 to 1024 for --jobs. --top
  // without --guess and --jobs without --lines are refused.
  for (const Case& c : {
           Case{{"--bogus"}, "unknown option '--bogus'"},
           Case{{"-x", "ab"}, "unknown option '-x'"},
           Case{{"--encoding=latin1", "ab"}, "unknown encoding 'latin1' (use utf-8 or gbk)"},
           Case{{"--encoding"}, "--encoding needs a value"},
           Case{{"--encoding="}, "--encoding needs a value"},
           Case{{"a", "b"}, "more than one TEXT"},
           Case{{"a", "--", "b"}, "more than one TEXT"},
           Case{{"--", "a", "-b"}, "more than one TEXT"},
           Case{{"--json=yes"}, "--json takes no value"},
           Case{{"--lines", "ab"}, "--lines reads its texts from standard input"},
           Case{{"--top=3", "ab"}, "--top requires --guess"},
           Case{{"--guess", "--top=0"}, "--top: '0' is not a whole number from 1 to 1000"},
           Case{{"--guess", "--top=1001"}, "--top: '1001' is not a whole number from 1 to 1000"},
           Case{{"--guess", "--top=x"}, "--top: 'x' is not a whole number from 1 to 1000"},
           Case{{"--guess", "--top=3x"}, "--top: '3x' is not a whole number"},
           Case{{"--guess", "--top"}, "--top needs a value"},
           Case{{"--rows=0", "ab"}, "--rows: '0' is neither a row from 1 to 27 nor a range"},
           Case{{"--rows=28"}, "'28' is neither a row"},
           Case{{"--rows=5-3"}, "'5-3' is neither a row"},
           Case{{"--rows=4,,5"}, "'' is neither a row"},
           Case{{"--rows=4-"}, "'4-' is neither a row"},
           Case{{"--rows=x"}, "'x' is neither a row"},
           Case{{"--rows"}, "--rows needs a value"},
           Case{{"--rows=4,"}, "'' is neither a row"},
           Case{{"--rows=", "ab"}, "--rows needs a value"},  // an empty list, not the text
           Case{{"--top=", "--guess", "ab"}, "--top needs a value"},
           Case{{"--rows=4", "--guess", "ab"}, "does not go with"},
           Case{{"--list", "ab"}, "--list takes no TEXT"},
           Case{{"--list=1"}, "--list takes no value"},
           Case{{"--lines", "--jobs=0"}, "--jobs: '0' is not a whole number from 1 to 1024"},
           Case{{"--lines", "--jobs=1025"}, "'1025' is not a whole number from 1 to 1024"},
           Case{{"--lines", "--jobs=two"}, "'two' is not a whole number"},
           Case{{"--jobs=2", "ab"}, "--jobs requires --lines"},
       }) {
    const auto parsed = ParseOptions(c.arguments);
    // A parse that succeeds here fails the test and names the complaint that was expected.
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.complaint;
    EXPECT_NE(std::get<std::string>(parsed).find(c.complaint), std::string::npos)
        << std::get<std::string>(parsed);
  }
}

TEST(OptionsTest, TheHelpNamesEveryOption) {
  for (const char* option :
       {"--encoding=utf-8", "--encoding=gbk", "--json", "--lines", "--version", "--help", "--  ",
        "--rows=LIST", "--key=KEY", "--list", "--jobs=N", "141"}) {
    // Each spelling must appear somewhere in the help text, including "--" followed by two spaces.
    EXPECT_NE(Usage().find(option), std::string_view::npos) << option;
  }
}

}  // namespace
}  // namespace quillet
