#include "transforms/unicode_conversions.h"

#include "text/byte_operations.h"
#include "transforms/conversion_calls.h"

namespace quillet {

using namespace conversion;  // NOLINT(google-build-using-namespace): the service calls

// The conversions whose argument the contract's calls read whole make their bytes in one pass
// (codepage::MultiByteToWide and its kin): the same bytes as the size query and the conversion
// into a prepared buffer, and, between two code pages, as the UTF-16 between them.

ByteString AnsiToUnicode(const Text& text) {
  if (text.IsEmpty()) return ByteString();
  std::string wide = codepage::MultiByteToWide(kCpGbk, text.View());
  wide.append(2, '\0');  // the terminator the length of -1 converts
  return ByteString(std::move(wide));
}

ByteString UnicodeToUtf8(const ByteString& wide) {
  return ByteString(codepage::WideToMultiByte(kCpUtf8, 0, wide.View(), UnitCount(wide)));
}

ByteString AnsiToUtf8(const Text& text) {
  if (text.IsEmpty()) return ByteString();
  std::string utf8 = codepage::MultiByteToMultiByte(kCpGbk, kCpUtf8, 0, text.View()).bytes;
  utf8 += '\0';  // the terminator's unit
  return ByteString(std::move(utf8));
}

ByteString Utf8ToUnicode(const ByteString& bytes) {
  return ByteString(codepage::MultiByteToWide(kCpUtf8, bytes.View()));
}

Text UnicodeToAnsi(const ByteString& wide) {
  return Text(codepage::WideToMultiByte(kCpGbk, kWcCompositeCheck, wide.View(), UnitCount(wide)));
}

Text Utf8ToAnsi(const ByteString& bytes) {
  return Text(
      codepage::MultiByteToMultiByte(kCpUtf8, kCpGbk, kWcCompositeCheck, bytes.View()).bytes);
}

ByteString CodePageToUtf16(const Text& text, std::int32_t code_page) {
  // Sized by the ANSI code page whatever code_page is: a decoding that needs more units is cut.
  const int n = WideSize(kCpAcp, text.CStr(), kToTerminator);
  ByteString wide = BytesBlank(2 * n);
  ToWide(static_cast<std::uint32_t>(code_page), text.CStr(), kToTerminator, wide);
  return wide;
}

Text Utf16ToCodePage(const ByteString& wide, std::int32_t code_page) {
  const auto target = static_cast<std::uint32_t>(code_page);
  // The units up to and including the first zero unit; all of them when a cut left none.
  int units = 0;
  while (units < UnitCount(wide) && (wide[2 * units] | wide[2 * units + 1]) != 0) ++units;
  if (units < UnitCount(wide)) ++units;
  // Sized by the target code page: sized by the ANSI one, a text with characters of one byte in
  // GBK and three in UTF-8 (three euro signs) would be cut and padded with spaces.
  const int m = NarrowSize(target, 0, wide, units);
  ByteString out = SpaceBuffer(2 * m);
  ToNarrow(target, 0, wide, units, out);
  // Up to the converted terminator, or, after a cut, the m bytes converted, without the spaces.
  return TextFromBytes(BytesPrefix(out, m));
}

Text Gb2312ToUtf8(const Text& text) {
  // The ANSI count is GBK's own: every unit fits.
  return Text(codepage::MultiByteToMultiByte(kCpGbk, kCpUtf8, 0, text.View()).bytes);
}

Text Utf8ToGb2312(const Text& text) {
  // As many units as the ANSI count, the terminator's among them: GBK makes a unit of at most two
  // bytes, so at least half as many as the bytes, which is room enough for most UTF-8; the count
  // itself is made only when the decoding needs more.
  const std::string_view bytes = text.View();
  codepage::MultiByteConverted done =
      codepage::MultiByteToMultiByte(kCpUtf8, kCpGbk, 0, bytes, (bytes.size() + 1) / 2 + 1);
  if (done.read < bytes.size()) {
    const auto ansi = static_cast<std::size_t>(WideSize(kCpAcp, text.CStr(), kToTerminator));
    if (ansi > done.units) {
      done.bytes += codepage::MultiByteToMultiByte(kCpUtf8, kCpGbk, 0, bytes.substr(done.read),
                                                   ansi - done.units)
                        .bytes;
    }
  }
  return Text(std::move(done.bytes));
}

}  // namespace quillet
