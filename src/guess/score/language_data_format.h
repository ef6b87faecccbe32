#pragma once

// The layout of the language data file, which its reader (language_data.cc and
// language_data_tables.cc) and its writer (tools/language_data_writer.cc) share. The file is
// small for its download and is expanded into the model's tables when it is loaded.
// Little-endian; every section 8-byte aligned.
//   header:  "QUILLANG", version (u32), section count (u32), file size (u64), checksum (u64) of
//            every byte after the header
//   section: id (u32), element size (u32), offset (u64), element count (u64)
// A number in a byte stream is a varint: 7 bits a byte, least significant first, the high bit
// set on every byte but the last. A list of increasing numbers is written as gaps: each number
// is the one before it (or -1) plus 1 plus its gap, so any gap keeps the list increasing.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillet::language_file {

inline constexpr char kMagic[8] = {'Q', 'U', 'I', 'L', 'L', 'A', 'N', 'G'};
// What a file of another layout says first; the loader takes only its own.
inline constexpr std::uint32_t kVersion = 2;
inline constexpr std::size_t kHeaderSize = 32;
inline constexpr std::size_t kChecksumAt = 24;
inline constexpr std::size_t kSectionEntrySize = 24;

enum Section : std::uint32_t {
  kUnseen = 1,       // f32: ln P of a character the word list never uses
  kSteps,            // f32 × 2: the steps ln P(character) and ln P(next | previous) are kept in
  kCharactersUsed,   // varint gaps: the folded characters the word list uses, in code order
  kLogProbability,   // u8 for each of them: -ln P(character) in steps
  kFold,             // varints: for each character that folds to another, its gap and then
                     // the zigzag of (its folded form - it)
  kPairGroups,       // varints: for each character that pairs start with, the gap of its rank
                     // and how many pairs it starts
  kPairFollowers,    // varint gaps: the ranks of a group's followers, from -1 in each group
  kPairProbability,  // u8 for each pair: -ln P(next | previous) in steps
  kEnglishWords,     // varints: how many words and the bytes they take with their "\n"; then
                     // for each word in byte order a byte, how many bytes of the word before it
                     // to drop, the bytes that follow them, "\n"
  kSectionCount = kEnglishWords,
};

// A checksum that any one byte changed changes (each step is a bijection of the state), for
// damage rather than tampering. Eight bytes at a time (FNV-1a's constants, and a shift that
// brings the high bits down), so the load does not wait on it.
inline std::uint64_t Checksum(std::string_view bytes) {
  constexpr std::uint64_t kPrime = 0x100000001B3;
  std::uint64_t hash = 0xCBF29CE484222325;
  std::size_t at = 0;
  for (; at + 8 <= bytes.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + at, 8);
    hash = (hash ^ word) * kPrime;
    hash ^= hash >> 29;
  }
  for (; at < bytes.size(); ++at) {
    hash = (hash ^ static_cast<unsigned char>(bytes[at])) * kPrime;
  }
  return hash ^ bytes.size();
}

inline void AppendVarint(std::string& out, std::uint64_t value) {
  for (; value >= 0x80; value >>= 7) out += static_cast<char>((value & 0x7F) | 0x80);
  out += static_cast<char>(value);
}

// Reads a section's varints and bytes, never past its end: a read that would is false.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  bool Varint(std::uint64_t& value) {
    value = 0;
    for (int shift = 0; shift < 64 && at_ < bytes_.size(); shift += 7) {
      const auto byte = static_cast<unsigned char>(bytes_[at_++]);
      value |= std::uint64_t{byte & 0x7Fu} << shift;
      if (byte < 0x80) return true;
    }
    return false;
  }
  // The next number of an increasing list (-1 before the first) below limit.
  bool Next(std::int64_t& value, std::uint64_t limit) {
    std::uint64_t gap;
    if (!Varint(gap) || gap >= limit) return false;
    const auto next = static_cast<std::uint64_t>(value + 1) + gap;
    if (next >= limit) return false;
    value = static_cast<std::int64_t>(next);
    return true;
  }
  bool AtEnd() const { return at_ == bytes_.size(); }
  std::string_view Rest() const { return bytes_.substr(at_); }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

inline std::uint64_t Zigzag(std::int64_t value) {
  return (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
}
inline std::int64_t Unzigzag(std::uint64_t value) {
  return static_cast<std::int64_t>(value >> 1) ^ -static_cast<std::int64_t>(value & 1);
}

// The order pairs name characters in: the most used first (by their kept -ln P), then by code.
// Frequent characters get small ranks, so a group's followers lie close together.
inline std::vector<char16_t> CharactersByRank(std::span<const char16_t> characters,
                                              std::span<const std::uint8_t> log_probability) {
  std::array<std::size_t, 257> start{};
  for (const std::uint8_t q : log_probability) ++start[q + 1];
  for (std::size_t q = 0; q < 256; ++q) start[q + 1] += start[q];
  std::vector<char16_t> ranked(characters.size());
  for (std::size_t c = 0; c < characters.size(); ++c) {
    ranked[start[log_probability[c]]++] = characters[c];
  }
  return ranked;
}

}  // namespace quillet::language_file
