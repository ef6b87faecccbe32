/*
 * Reference conversions that go through UTF-16 in two steps: a size query on the source, then a
 * conversion into a buffer of exactly that size. GBK plays the ANSI page and kCpUtf8 the UTF-8
 * page. The compound conversions chain two halves, and Transcode moves text between two code
 * pages. ComposePairsInGbk replays, one code point at a time, the joining that kWcCompositeCheck
 * asks of UnicodeToAnsi.
 */
#include "reference/conversions_reference.h"

#include "codec/composition.h"
#include "codec/encoder.h"
#include "codec/utf16.h"
#include "text/byte_operations.h"
#include "transforms/conversion_calls.h"
#include "transforms/unicode_conversions.h"

namespace quillet::reference {

using namespace conversion;  // NOLINT(google-build-using-namespace): the service calls

// An empty text returns an empty byte string before any size query; with kToTerminator the query
// and the conversion both measure the whole text.
ByteString AnsiToUnicode(const Text& text) {
  if (text.IsEmpty()) return ByteString();
  const int n = WideSize(kCpGbk, text.CStr(), kToTerminator);
  // Each UTF-16 unit takes two bytes, so a size of 3 units gives a 6-byte buffer.
  ByteString wide = BytesBlank(2 * n);
  ToWide(kCpGbk, text.CStr(), kToTerminator, wide);
  return wide;
}

// No early return for empty input here, unlike AnsiToUnicode: an empty string reaches the size
// query with its unit count.
ByteString UnicodeToUtf8(const ByteString& wide) {
  const int u = UnitCount(wide);
  // Flags are 0 for UTF-8, while UnicodeToAnsi passes kWcCompositeCheck for GBK.
  const int m = NarrowSize(kCpUtf8, 0, wide, u);
  ByteString out = BytesBlank(m);
  ToNarrow(kCpUtf8, 0, wide, u, out);
  return out;
}

ByteString AnsiToUtf8(const Text& text) {
  return reference::UnicodeToUtf8(reference::AnsiToUnicode(text));
}

ByteString Utf8ToUnicode(const ByteString& bytes) {
  // The length is passed explicitly, so zero bytes inside the input are converted rather than
  // ending it.
  const auto* input = reinterpret_cast<const char*>(bytes.Data());
  const int n = BytesLen(bytes);
  const int k = WideSize(kCpUtf8, input, n);
  ByteString wide = BytesBlank(2 * k);
  ToWide(kCpUtf8, input, n, wide);
  return wide;
}

Text UnicodeToAnsi(const ByteString& wide) {
  const int u = UnitCount(wide);
  // The same flag goes to the size query and the conversion, so the buffer fits what the
  // conversion writes.
  const int m = NarrowSize(kCpGbk, kWcCompositeCheck, wide, u);
  ByteString out = BytesBlank(m);
  ToNarrow(kCpGbk, kWcCompositeCheck, wide, u, out);
  return TextFromBytes(std::move(out));
}

Text Utf8ToAnsi(const ByteString& bytes) {
  return reference::UnicodeToAnsi(reference::Utf8ToUnicode(bytes));
}

// CodePageToUtf16 and Utf16ToCodePage keep the contract's calls in the transforms themselves.
Text Gb2312ToUtf8(const Text& text) {
  // The GBK source page is named here; Utf8ToGb2312 relies on CodePageToUtf16's default source
  // page.
  return Utf16ToCodePage(CodePageToUtf16(text, kCpGbk), kCpUtf8);
}

Text Utf8ToGb2312(const Text& text) { return Utf16ToCodePage(CodePageToUtf16(text), kCpGbk); }

namespace {

// Decodes from the source page into UTF-16, then encodes into the target page. Each size query is
// made with the same arguments as the conversion that follows it.
Text Transcode(const Text& text, std::uint32_t source, std::uint32_t target) {
  static constexpr char kZeroByte = '\0';
  const int n = WideSize(source, text.CStr(), kToTerminator);
  ByteString wide = BytesBlank(2 * n);
  ToWide(source, text.CStr(), kToTerminator, wide);
  const int u = UnitCount(wide);
  const int m = NarrowSize(target, 0, wide, u, &kZeroByte);
  // The output buffer comes from SpaceBuffer, not BytesBlank as in the other conversions.
  ByteString out = SpaceBuffer(m);
  ToNarrow(target, 0, wide, u, out, &kZeroByte);
  return TextFromBytes(std::move(out));
}

}  // namespace

Text Big5ToTraditional(const Text& text) { return Transcode(text, kCpBig5, kCpGbk); }

Text TraditionalToBig5(const Text& text) { return Transcode(text, kCpGbk, kCpBig5); }

// Keeps one pending base code point. A combining mark that follows it joins only when ComposePair
// gives a composite and GBK can encode it. The composite then becomes the new base, so several
// marks can join in turn.
std::u16string ComposePairsInGbk(std::u16string_view units) {
  const codec::Encoder gbk = *codec::EncoderFor(codec::Charset::kGbk);
  std::u16string written;
  bool have_base = false;
  char32_t base = 0;
  for (std::size_t read = 0; read < units.size();) {
    // NextCodePoint advances read itself, so the loop has no increment and a surrogate pair counts
    // as one code point.
    const char32_t c = codec::NextCodePoint(units, read);
    if (have_base && codec::IsCombiningMark(c)) {
      const char32_t pair = codec::ComposePair(base, c);
      // A zero from ComposePair means no composite; the mark is then kept as it stands.
      if (pair != 0 && gbk.Has(pair)) {
        base = pair;
        continue;
      }
    }
    // The pending base is written only once the next code point is known not to join it. A mark
    // with no base before it becomes the base itself.
    if (have_base) codec::AppendUtf16(written, base);
    base = c;
    have_base = true;
  }
  // Writes the last pending base; an empty input returns an empty string.
  if (have_base) codec::AppendUtf16(written, base);
  return written;
}

}  // namespace quillet::reference
