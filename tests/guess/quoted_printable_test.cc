/*
 * Checks QuotedPrintableDecode on hex escapes of either case and on soft line breaks.
 */
#include "guess/quoted_printable.h"

#include "guess/decoder_cases.h"

namespace quillet {
namespace {

TEST(QuotedPrintableTest, QuotedPrintableWithSoftLineBreaks) {
  // An equals sign before CRLF or LF joins the lines; one followed by neither a line break nor two
  // hex digits gives no result.
  ExpectDecodes(QuotedPrintableDecode, {
                                           {"=E4=B8=AD", "\xE4\xB8\xAD"},
                                           {"a=3Db=\r\nc", "a=bc"},
                                           {"ab=\ncd", "abcd"},
                                           {"=e4", "\xE4"},
                                           {"a=b", std::nullopt},
                                       });
}

}  // namespace
}  // namespace quillet
