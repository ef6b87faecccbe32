#include "guess/bytes/file_types.h"

#include <cstdint>
#include <optional>

namespace quillet {
namespace {

std::uint32_t Be16(std::string_view b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at]) << 8 |
                                    static_cast<unsigned char>(b[at + 1]));
}
std::uint32_t Be32(std::string_view b, std::size_t at) {
  return Be16(b, at) << 16 | Be16(b, at + 2);
}
std::uint32_t Le16(std::string_view b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1]) << 8 |
                                    static_cast<unsigned char>(b[at]));
}
std::uint32_t Le32(std::string_view b, std::size_t at) {
  return Le16(b, at + 2) << 16 | Le16(b, at);
}

std::string Size(std::uint32_t width, std::uint32_t height) {
  return ", " + std::to_string(width) + " x " + std::to_string(height);
}

// What a type's signature alone does not settle: nothing for bytes that are not of the type
// after all, else the words that follow its name (an image's size), often none.
using Check = std::optional<std::string> (*)(std::string_view bytes);

std::optional<std::string> PngSize(std::string_view b) {
  if (b.size() < 24 || b.substr(12, 4) != "IHDR") return std::nullopt;
  return Size(Be32(b, 16), Be32(b, 20));
}

std::optional<std::string> GifSize(std::string_view b) {
  if (b.size() < 10) return std::nullopt;
  return Size(Le16(b, 6), Le16(b, 8));
}

// The size is in the first frame's header, after the segments before it; bytes cut before it
// are a JPEG of no known size.
std::optional<std::string> JpegSize(std::string_view b) {
  std::size_t at = 2;
  while (at + 4 <= b.size() && static_cast<unsigned char>(b[at]) == 0xFF) {
    const auto marker = static_cast<unsigned char>(b[at + 1]);
    if (marker == 0xFF) {  // fill
      ++at;
      continue;
    }
    const bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (at + 9 > b.size()) break;
      return Size(Be16(b, at + 7), Be16(b, at + 5));
    }
    at += 2 + Be16(b, at + 2);
  }
  return std::string();
}

std::optional<std::string> BmpSize(std::string_view b) {
  // The reserved words are zero and the header is one of the sizes its versions have.
  if (b.size() < 26 || Le32(b, 6) != 0) return std::nullopt;
  const std::uint32_t header = Le32(b, 14);
  if (header == 12) return Size(Le16(b, 18), Le16(b, 20));
  if (header != 40 && header != 52 && header != 56 && header != 108 && header != 124) {
    return std::nullopt;
  }
  const std::int64_t height = static_cast<std::int32_t>(Le32(b, 22));  // negative: top-down
  return Size(Le32(b, 18), static_cast<std::uint32_t>(height < 0 ? -height : height));
}

std::optional<std::string> Nothing(std::string_view) { return std::string(); }

std::optional<std::string> PdfVersion(std::string_view b) {
  if (b.size() < 6 || b[5] < '1' || b[5] > '9') return std::nullopt;
  return std::string();
}

std::optional<std::string> Bzip2Block(std::string_view b) {
  // A level, then the first block's magic number (the digits of pi).
  if (b.size() < 10 || b[3] < '1' || b[3] > '9' || b.substr(4, 6) != "1AY&SY") return std::nullopt;
  return std::string();
}

std::optional<std::string> RiffForm(std::string_view b) {
  if (b.size() < 12) return std::nullopt;
  const std::string_view form = b.substr(8, 4);
  if (form == "WAVE") return std::string(", WAVE audio");
  if (form == "WEBP") return std::string(", Web/P image");
  if (form == "AVI ") return std::string(", AVI");
  return std::nullopt;
}

std::optional<std::string> ElfClass(std::string_view b) {
  if (b.size() < 5 || (b[4] != 1 && b[4] != 2)) return std::nullopt;
  return std::string(b[4] == 1 ? " 32-bit" : " 64-bit");
}

// An MS-DOS stub whose header points at a PE header.
std::optional<std::string> PeHeader(std::string_view b) {
  if (b.size() < 64) return std::nullopt;
  const std::uint32_t at = Le32(b, 60);
  if (at > b.size() || b.size() - at < 26 || b.substr(at, 4) != std::string_view("PE\0\0", 4)) {
    return std::nullopt;
  }
  return std::string(Le16(b, at + 24) == 0x20B ? "+ executable" : " executable");
}

// A font's count of tables: one a font has.
std::optional<std::string> FontTables(std::string_view b) {
  if (b.size() < 12) return std::nullopt;
  const std::uint32_t tables = Be16(b, 4);
  if (tables == 0 || tables > 64) return std::nullopt;
  return std::string();
}

std::optional<std::string> OggVersion(std::string_view b) {
  if (b.size() < 27 || b[4] != 0) return std::nullopt;
  return std::string();
}

std::optional<std::string> Id3Version(std::string_view b) {
  if (b.size() < 10 || b[3] < 2 || b[3] > 4 || b[4] != 0) return std::nullopt;
  return " version 2." + std::to_string(static_cast<int>(b[3]));
}

std::optional<std::string> WasmVersion(std::string_view b) {
  if (b.size() < 8 || b.substr(4, 4) != std::string_view("\x01\0\0\0", 4)) return std::nullopt;
  return std::string();
}

// A directory of 1 to 64 images.
std::optional<std::string> IconDirectory(std::string_view b) {
  if (b.size() < 6) return std::nullopt;
  const std::uint32_t images = Le16(b, 4);
  if (images == 0 || images > 64 || b.size() < 6 + 16 * images) return std::nullopt;
  return ", " + std::to_string(images) + (images == 1 ? " icon" : " icons");
}

// A type's signature, its name in the words file(1) begins its answer with (which people know),
// and what the name is followed by.
struct Signature {
  std::string_view magic;
  const char* name;
  Check check;
};

constexpr Signature kSignatures[] = {
    {std::string_view("\x89PNG\r\n\x1A\n", 8), "PNG image data", PngSize},
    {"\xFF\xD8\xFF", "JPEG image data", JpegSize},
    {"GIF87a", "GIF image data", GifSize},
    {"GIF89a", "GIF image data", GifSize},
    {"BM", "PC bitmap", BmpSize},
    {std::string_view("II*\0", 4), "TIFF image data, little-endian", Nothing},
    {std::string_view("MM\0*", 4), "TIFF image data, big-endian", Nothing},
    {std::string_view("\0\0\x01\0", 4), "MS Windows icon resource", IconDirectory},
    {"%PDF-", "PDF document", PdfVersion},
    {"PK\x03\x04", "Zip archive data", Nothing},
    {std::string_view("PK\x05\x06", 4), "Zip archive data (empty)", Nothing},
    {"PK\x07\x08", "Zip archive data", Nothing},
    {"\x1F\x8B\x08", "gzip compressed data", Nothing},
    {"BZh", "bzip2 compressed data", Bzip2Block},
    {std::string_view("\xFD"
                      "7zXZ\0",
                      6),
     "XZ compressed data", Nothing},
    {"\x28\xB5\x2F\xFD", "Zstandard compressed data", Nothing},
    {"7z\xBC\xAF\x27\x1C", "7-zip archive data", Nothing},
    {"Rar!\x1A\x07", "RAR archive data", Nothing},
    {"RIFF", "RIFF (little-endian) data", RiffForm},
    {"OggS", "Ogg data", OggVersion},
    {"ID3", "Audio file with ID3", Id3Version},
    {"\x7F"
     "ELF",
     "ELF", ElfClass},
    {"MZ", "PE32", PeHeader},
    {std::string_view("SQLite format 3\0", 16), "SQLite 3.x database", Nothing},
    {"wOFF", "Web Open Font Format", Nothing},
    {"wOF2", "Web Open Font Format (Version 2)", Nothing},
    {std::string_view("\0\x01\0\0", 4), "TrueType Font data", FontTables},
    {"OTTO", "OpenType font data", FontTables},
    {std::string_view("\0asm", 4), "WebAssembly (wasm) binary module", WasmVersion},
    {"\xCA\xFE\xBA\xBE", "compiled Java class data", Nothing},
    {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", "Composite Document File V2 Document", Nothing},
};

}  // namespace

std::string FileTypeOf(std::string_view bytes) {
  for (const Signature& signature : kSignatures) {
    if (!bytes.starts_with(signature.magic)) continue;
    if (const std::optional<std::string> words = signature.check(bytes)) {
      return signature.name + *words;
    }
  }
  if (bytes.size() >= 12 && bytes.substr(4, 4) == "ftyp") return "ISO Media";
  return {};
}

}  // namespace quillet
