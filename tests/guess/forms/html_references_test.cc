#include "guess/forms/html_references.h"

#include "guess/character_cases.h"

namespace quillet {
namespace {

TEST(HtmlReferencesTest, NumericAndNamedReferencesOneLevelAtATime) {
  ExpectCharacters([](const char* t) { return HtmlReferencesDecode(Units(t)); },
                   {
                       {"&#20013;&#25991;", "中文"},
                       {"&#20013&#25991", "中文"},  // without ";"
                       {"&#x4E2D;&#x6587", "中文"},
                       {"a &#20013; b", "a 中 b"},
                       {"Tom &amp; Jerry &lt;3 &quot;hi&quot;", "Tom & Jerry <3 \"hi\""},
                       {"&quot hi", "\" hi"},  // one of the four that may go without ";"
                       {"&ldquo;x&rdquo;&hellip;", "“x”…"},
                       {"&amp;#20013;", "&#20013;"},  // doubled: one level
                       {"AT&T", std::nullopt},
                       {"&nosuch; &#; &#x;", std::nullopt},
                       {"&#0;", std::nullopt},
                       // a surrogate pair's halves, written one by one, are one character
                       {"&#55357;&#56832;", "😀"},
                       {"&#xD83D;&#xDE00;", "😀"},
                   });
}

}  // namespace
}  // namespace quillet
