#pragma once

// The code-page services the conversions are written against, with the contract they rely on:
//  - a size query (capacity 0, no buffer) returns the count the conversion writes;
//  - the conversion writes from the start of the caller's prepared buffer and leaves the rest;
//  - a buffer too small takes the whole characters that fit (the call then returns 0);
//  - a length of -1 reads up to the first zero byte or unit and converts that terminator too;
//  - an empty or absent input returns 0 and writes nothing.
// UTF-16 is held as bytes, each unit low byte first; wide capacities and counts are in units.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "codec/charset.h"

namespace quillet::codepage {

// The code pages the services know, by the numbers Windows gives them.
inline constexpr std::uint32_t kCpAcp = 0;  // the ANSI code page, which is GBK here
inline constexpr std::uint32_t kCpGbk = 936;
inline constexpr std::uint32_t kCpBig5 = 950;
inline constexpr std::uint32_t kCpUtf8 = 65001;

// The codec's charset of a code page; empty for one the services do not know.
std::optional<codec::Charset> CharsetOfCodePage(std::uint32_t code_page);

inline constexpr std::uint32_t kWcCompositeCheck = 0x200;

inline constexpr std::uint32_t kLocaleChineseSimplified = 2052;
inline constexpr std::uint32_t kLcmapSimplifiedChinese = 0x02000000;
inline constexpr std::uint32_t kLcmapTraditionalChinese = 0x04000000;

// Bytes in code_page to UTF-16 (936 and 0: GBK; 950: BIG5; 65001: UTF-8). Sequences that are
// invalid or unassigned become U+FFFD.
int MultiByteToWideChar(std::uint32_t code_page, std::uint32_t flags, const char* input,
                        int input_length, unsigned char* wide, int wide_capacity);

// UTF-16 to bytes in code_page. A character the code page lacks becomes default_char, or the
// code page's own ("?") when that is null; UTF-8 writes an unpaired surrogate as EF BF BD.
// kWcCompositeCheck joins a base and a combining mark into the precomposed character when
// the code page has it.
int WideCharToMultiByte(std::uint32_t code_page, std::uint32_t flags, const unsigned char* wide,
                        int unit_count, char* output, int capacity,
                        const char* default_char = nullptr);

// The simplified or traditional form of a GBK text, written into at most capacity bytes with
// no terminator; a capacity of 0 asks for the size.
int LCMapStringA(std::uint32_t locale, std::uint32_t flags, const char* source, int source_length,
                 char* destination, int capacity);

// For callers that keep all a conversion writes: the bytes the contract's two calls give, made
// in one pass, without the size query, the prepared buffer, and, between two code pages, UTF-16
// in memory.
// All of input (an explicit length) in code_page to UTF-16, each unit low byte first.
std::string MultiByteToWide(std::uint32_t code_page, std::string_view input);
// The first unit_count units of wide to bytes in code_page.
std::string WideToMultiByte(std::uint32_t code_page, std::uint32_t flags, std::string_view wide,
                            std::size_t unit_count, const char* default_char = nullptr);
// input in from decoded as MultiByteToWideChar puts it into a buffer of wide_capacity units
// (whole characters that fit), and those units written in to by WideCharToMultiByte: the bytes,
// and how many input bytes and units that took.
struct MultiByteConverted {
  std::string bytes;
  std::size_t read;
  std::size_t units;
};
inline constexpr std::size_t kAnyCapacity = static_cast<std::size_t>(-1);
MultiByteConverted MultiByteToMultiByte(std::uint32_t from, std::uint32_t to, std::uint32_t flags,
                                        std::string_view input,
                                        std::size_t wide_capacity = kAnyCapacity,
                                        const char* default_char = nullptr);

// For callers that hold strings rather than prepared buffers (the tests, the benchmarks): the
// contract's two calls made at once, the size query, then the conversion into a buffer of that
// size, filled beforehand with fill.
std::string MultiByteToWideString(std::uint32_t code_page, std::string_view input, int input_length,
                                  char fill = '\0');
std::string WideToMultiByteString(std::uint32_t code_page, std::uint32_t flags,
                                  std::string_view wide, int unit_count,
                                  const char* default_char = nullptr, char fill = ' ');

}  // namespace quillet::codepage
