/*
 * Converts between the project's UTF-8 or GBK text and Windows' wide strings by way of the codec's
 * UTF-16 units. Each unit is copied across unchanged, which works because wchar_t and char16_t
 * have the same size here.
 */
#include "win32/wide_strings.h"

#include "codec/decoder.h"
#include "codec/encoder.h"
#include "platform/edge_encoding.h"

namespace quillet::win32 {
namespace {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wchar_t is a UTF-16 unit");

// Copies element by element, so each UTF-16 unit, a surrogate included, becomes exactly one
// wchar_t and back.
std::wstring AsWide(const std::u16string& units) { return {units.begin(), units.end()}; }
std::u16string AsUnits(std::wstring_view wide) { return {wide.begin(), wide.end()}; }

}  // namespace

std::wstring Wide(std::string_view utf8) {
  return AsWide(codec::DecoderFor(codec::Charset::kUtf8).Decode(utf8));
}

std::string Utf8(std::wstring_view wide) {
  return codec::EncoderFor(codec::Charset::kUtf8)->Encode(AsUnits(wide));
}

std::wstring WideFromGbk(const Text& gbk) { return AsWide(Utf16FromGbk(gbk)); }

Text GbkFromWide(std::wstring_view wide) { return GbkFromUtf16(AsUnits(wide)); }

}  // namespace quillet::win32
