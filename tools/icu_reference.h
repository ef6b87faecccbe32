#pragma once

// ICU itself, the source of truth of the code-page tables, the Chinese script rules and the
// composition pairs: the generator reads them off it, and the tests hold the tables to it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillet::icu_reference {

// The ICU converter behind a code page: windows-936-2000 for 0 and 936, windows-950-2000 for
// 950, UTF-8 for 65001; empty for any other.
const char* ConverterName(std::uint32_t code_page);

// Every sequence the converter reports as illegal or unassigned becomes one U+FFFD. offsets,
// when given, receives for each unit the index of the byte its sequence starts at.
std::u16string ConverterDecode(std::uint32_t code_page, std::string_view bytes,
                               std::vector<std::int32_t>* offsets = nullptr);
// The same through the converter of that name ("gb18030", "windows-1252").
std::u16string ConverterDecodeNamed(const char* name, std::string_view bytes,
                                    std::vector<std::int32_t>* offsets = nullptr);
// A character the code page lacks becomes default_char (UTF-8: EF BF BD), or nothing at all
// with skip_unmappable. offsets, when given, receives for each byte the index of its unit.
std::string ConverterEncode(std::uint32_t code_page, std::u16string_view units, char default_char,
                            std::vector<std::int32_t>* offsets = nullptr,
                            bool skip_unmappable = false);

// Units written by the converter of that name ("gb18030"); what it lacks becomes its own
// substitute.
std::string ConverterEncodeNamed(const char* name, std::u16string_view units);

// The transliterator Simplified-Traditional (to_traditional) or Traditional-Simplified: its
// rules as ICU writes them back, and a text run through it.
std::u16string ScriptRulesText(bool to_traditional);
std::u16string Transliterate(std::u16string_view units, bool to_traditional);

// Canonical composition of two code points, or -1; whether a code point is a combining mark.
std::int32_t ComposePair(char32_t base, char32_t mark);
bool IsCombiningMark(char32_t c);

// The raw canonical decomposition of c into two code points, when it has one.
bool TwoPartDecomposition(char32_t c, char32_t& first, char32_t& second);

// The characters of a set pattern such as "[一七万]", in order; empty when it is no such set.
std::u16string SetMembers(std::u16string_view pattern);

// A domain name (UTF-8) as IDNA writes it for DNS (UTS #46, nontransitional): "xn--fiq228c" for
// "中文"; empty when it is no valid name.
std::string IdnaToAscii(std::string_view name);

std::string Version();  // "72.1"

}  // namespace quillet::icu_reference
