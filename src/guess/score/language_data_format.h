#pragma once

// The layout of the language data file, which its reader (language_data.cc) and its writer
// (tools/language_data_writer.cc) share. Little-endian; every section 8-byte aligned.
//   header:  "QUILLANG", version (u32), section count (u32), file size (u64)
//   section: id (u32), element size (u32), offset (u64), element count (u64)

#include <cstddef>
#include <cstdint>

namespace quillet::language_file {

inline constexpr char kMagic[8] = {'Q', 'U', 'I', 'L', 'L', 'A', 'N', 'G'};
// What a file of another layout says first; the loader takes only its own.
inline constexpr std::uint32_t kVersion = 1;
inline constexpr std::size_t kHeaderSize = 24;
inline constexpr std::size_t kSectionEntrySize = 24;

enum Section : std::uint32_t {
  kFold = 1,
  kScript,
  kLogProbability,
  kLogFollowTotal,
  kPairKeys,
  kPairWeights,
  kTopFollowers,
  kTopStart,
  kUnseen,
  kEnglishText,
  kEnglishOffsets,
  kSectionCount = kEnglishOffsets,
};

}  // namespace quillet::language_file
