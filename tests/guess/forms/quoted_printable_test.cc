#include "guess/forms/quoted_printable.h"

#include "guess/decoder_cases.h"

namespace quillet {
namespace {

TEST(QuotedPrintableTest, QuotedPrintableWithSoftLineBreaks) {
  ExpectDecodes(QuotedPrintableDecode, {
                                           {"=E4=B8=AD", "\xE4\xB8\xAD"},
                                           {"a=3Db=\r\nc", "a=bc"},
                                           {"ab=\ncd", "abcd"},
                                           {"=e4", "\xE4"},
                                           {"a=b", std::nullopt},
                                       });
  // Only text of its own shape counts as quoted-printable: not one "=" and two digits inside a
  // token, nor an escape of lower-case digits.
  // A soft line break inside the text tells; one at the very end may be Base64's fill.
  for (const char* qp :
       {"=E4=B8=AD", "a=3Db=3D", "caf=E9 =E9t=E9", "line=\r\nend=20x", "soft=\nbreak"}) {
    EXPECT_TRUE(LooksQuotedPrintable(qp)) << qp;
  }
  for (const char* not_qp : {"?id=60543", "session=abc=8dxyz", "a=b", "=e4=b8", "x=20&y=30", "=E4",
                             "a = b", "YWJjZA=\n", "YWJjZA=\r\n"}) {
    EXPECT_FALSE(LooksQuotedPrintable(not_qp)) << not_qp;
  }
}

}  // namespace
}  // namespace quillet
