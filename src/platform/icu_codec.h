#pragma once

// The ICU side of the code-page services: whole-input conversions that codepage.cc fits into
// the callers' buffers. Private to src/platform/.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillet::codepage::internal {

bool IsSupportedCodePage(std::uint32_t code_page);

// The ICU converters and transliterators the services need, by name.
std::vector<std::string> ConverterNames();
std::vector<std::string> TransliteratorNames();
// The first of them that ICU cannot open, as "the converter NAME" or "the transliterator NAME";
// empty when all open.
std::string MissingIcuData(std::span<const std::string> converters,
                           std::span<const std::string> transliterators);

// Every sequence ICU reports as illegal or unassigned becomes one U+FFFD.
std::u16string Decode(std::uint32_t code_page, std::string_view bytes);
// How many units Decode gives, without making them.
std::size_t DecodedLength(std::uint32_t code_page, std::string_view bytes);

// A character the code page lacks becomes default_char (UTF-8: an unpaired surrogate becomes
// EF BF BD). When offsets is given it receives, for each output byte, the index of the unit
// that produced it, so that callers can find character boundaries.
std::string Encode(std::uint32_t code_page, std::u16string_view units, char default_char,
                   std::vector<std::int32_t>* offsets = nullptr);
// How many bytes Encode gives, without making them.
std::size_t EncodedLength(std::uint32_t code_page, std::u16string_view units);

// Decode and Encode straight into a caller's buffer, for the services: the count written
// (units, or bytes) and whether the whole input fitted; a buffer too small takes the whole
// characters that fit. Empty for a code page without such a path, which then converts whole.
struct Filled {
  std::size_t count;
  bool whole;
};
std::optional<Filled> DecodeInto(std::uint32_t code_page, std::string_view bytes,
                                 unsigned char* wide, std::size_t capacity);
std::optional<Filled> EncodeInto(std::uint32_t code_page, std::u16string_view units,
                                 char default_char, char* output, std::size_t capacity);

// The same through ICU's converters themselves, which the fast paths above (tables read off
// those converters, ICU's UTF-8 functions) must match. offsets: for Decode, the index of the
// byte each unit's sequence starts at. skip_unmappable: no default character at all.
std::u16string ConverterDecode(std::uint32_t code_page, std::string_view bytes,
                               std::vector<std::int32_t>* offsets = nullptr);
std::string ConverterEncode(std::uint32_t code_page, std::u16string_view units, char default_char,
                            std::vector<std::int32_t>* offsets = nullptr,
                            bool skip_unmappable = false);

// Whether units hold anything ComposePairs could change (a combining mark, a surrogate).
bool MayCompose(std::u16string_view units);
// Joins each base character and the combining marks after it into the precomposed character
// where canonical composition gives one that code_page can encode.
void ComposePairs(std::uint32_t code_page, std::u16string& units);

// Simplified to traditional Chinese or back. False when ICU lacks the transliterator.
bool MapChineseScript(std::u16string& units, bool to_traditional);
// Whether the transliterator's rules run on the fast matcher (else on ICU's transliterator).
bool HasFastScriptRules(bool to_traditional);
// The same through ICU's transliterator itself, which the fast matcher must agree with.
bool MapChineseScriptWithIcu(std::u16string& units, bool to_traditional);

}  // namespace quillet::codepage::internal
