/*
 * Tests how LanguagesOfEnvironment turns locale variables into an ordered list of catalog names,
 * and how CatalogNames does the same for a hyphenated Windows language tag.
 */
#include "platform/message_languages.h"

#include <gtest/gtest.h>

#include <map>

namespace quillet {
namespace {

TEST(MessageLanguagesTest, TheEnvironmentAsGettextReadsIt) {
  using Variables = std::map<std::string, std::string, std::less<>>;
  struct Case {
    Variables variables;
    std::vector<std::string> languages;
  };
  for (const Case& c : {
           // LC_ALL wins over LC_MESSAGES, which wins over LANG, and an empty value counts as
           // unset; the codeset and modifier are dropped, each name is followed by its bare
           // language, a name already listed is not repeated, and LANGUAGE counts only when the
           // locale is neither unset nor C, though C.UTF-8 does not count as C.
           Case{{{"LANG", "zh_CN.UTF-8"}}, {"zh_CN", "zh"}},
           Case{{{"LANG", "en_US.UTF-8"}, {"LC_ALL", "zh_TW.UTF-8@x"}}, {"zh_TW", "zh"}},
           Case{{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "zh_CN.GBK"}}, {"zh_CN", "zh"}},
           Case{{{"LC_ALL", ""}, {"LANG", "zh_CN.UTF-8"}}, {"zh_CN", "zh"}},
           Case{{{"LANG", "C"}, {"LANGUAGE", "zh_CN"}}, {}},  // the C locale: English
           Case{{{"LANG", "C.UTF-8"}, {"LANGUAGE", "zh_CN"}}, {"zh_CN", "zh"}},
           Case{{{"LANGUAGE", "zh_CN"}}, {}},
           Case{{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "zh_CN:zh_TW:de"}},
                {"zh_CN", "zh", "zh_TW", "de"}},
           Case{{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", ""}}, {"de_DE", "de"}},
           Case{{}, {}},
       }) {
    // An absent variable gives nullopt, which the cases keep apart from one set to an empty
    // string.
    const auto environment = [&c](std::string_view name) -> std::optional<std::string> {
      const auto found = c.variables.find(name);
      if (found == c.variables.end()) return std::nullopt;
      return found->second;
    };
    EXPECT_EQ(LanguagesOfEnvironment(environment), c.languages)
        << testing::PrintToString(c.variables);
  }
}

TEST(MessageLanguagesTest, AWindowsLanguageNameAsTheCatalogsFoldersNameIt) {
  // The hyphen becomes an underscore and the bare language follows; a tag with no region gives
  // itself alone.
  EXPECT_EQ(CatalogNames("zh-CN"), (std::vector<std::string>{"zh_CN", "zh"}));
  EXPECT_EQ(CatalogNames("fr"), (std::vector<std::string>{"fr"}));
  EXPECT_TRUE(CatalogNames("").empty());
}

}  // namespace
}  // namespace quillet
