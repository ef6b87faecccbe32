/*
 * Reports what libmagic names a buffer, but only for a short list of file types whose signatures
 * random bytes rarely match. A cheap prefix check runs first, so most input never reaches
 * libmagic. Input that passes takes the shared cookie's lock, asks libmagic, and keeps the answer
 * only if it starts with one of the listed type names. FromLibmagic must open and load the default
 * database before Of can answer anything, and copies share the cookie through a shared_ptr.
 */
#include "guess/bytes/file_types.h"

#include <magic.h>

#include <memory>
#include <mutex>

namespace quillet {
namespace {

// libmagic names something for many a run of random bytes; only types whose signatures
// random bytes hardly ever match count.
bool IsWellKnown(std::string_view type) {
  // These are matched as prefixes of libmagic's description, so the details after them, such as
  // sizes or versions, do not affect the match.
  static constexpr std::string_view kKnown[] = {"PNG image",
                                                "JPEG image",
                                                "GIF image",
                                                "PDF document",
                                                "Zip archive",
                                                "gzip compressed",
                                                "bzip2 compressed",
                                                "XZ compressed",
                                                "7-zip archive",
                                                "RIFF (little-endian)",
                                                "ELF ",
                                                "PE32",
                                                "SQLite",
                                                "Web Open Font",
                                                "TrueType Font",
                                                "Ogg data",
                                                "Audio file with ID3",
                                                "ISO Media",
                                                "WebAssembly",
                                                "compiled Java class",
                                                "MS Windows icon",
                                                "PC bitmap",
                                                "TIFF image",
                                                "Zstandard compressed",
                                                "RAR archive",
                                                "Microsoft Word",
                                                "Microsoft Excel",
                                                "Composite Document File"};
  for (const std::string_view known : kKnown) {
    if (type.starts_with(known)) return true;
  }
  return false;
}

// Every well-known type begins with a signature of its own; bytes that begin with none need
// no look through the whole magic database, which costs more than the rest of a guess.
bool HasKnownSignature(std::string_view bytes) {
  // Entries holding a NUL byte carry an explicit length because a bare literal would end at the
  // NUL. The split literals keep "\xFD" and "\x7F" from absorbing the 7 or the E that follows as
  // further hex digits.
  static constexpr std::string_view kAtStart[] = {
      std::string_view("\x89PNG\r\n\x1A\n", 8),
      "\xFF\xD8\xFF",
      "GIF8",
      "%PDF-",
      "PK\x03\x04",
      std::string_view("PK\x05\x06", 4),
      "PK\x07\x08",
      "\x1F\x8B",
      "BZh",
      std::string_view("\xFD"
                       "7zXZ\0",
                       6),
      "7z\xBC\xAF\x27\x1C",
      "RIFF",
      "\x7F"
      "ELF",
      "MZ",
      std::string_view("SQLite format 3\0", 16),
      "wOFF",
      "wOF2",
      std::string_view("\0\x01\0\0\0", 5),
      "OTTO",
      "true",
      "OggS",
      "ID3",
      std::string_view("\0asm", 4),
      "\xCA\xFE\xBA\xBE",
      std::string_view("\0\0\x01\0", 4),
      "BM",
      std::string_view("II*\0", 4),
      std::string_view("MM\0*", 4),
      "\x28\xB5\x2F\xFD",
      "Rar!\x1A\x07",
      "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1",
  };
  for (const std::string_view signature : kAtStart) {
    if (bytes.starts_with(signature)) return true;
  }
  // "ftyp" is checked at offset 4, after the box's size field, rather than at the start, and
  // inputs shorter than eight bytes cannot hold it.
  return bytes.size() >= 8 && bytes.substr(4, 4) == "ftyp";  // ISO Media
}

}  // namespace

// Owns the libmagic cookie and cannot be copied, so only FileTypes' shared_ptr shares it. The
// destructor closes a cookie only if magic_open returned one.
struct FileTypes::Magic {
  magic_t cookie = nullptr;
  std::mutex one_at_a_time;  // a cookie keeps its answer in itself

  Magic() = default;
  Magic(const Magic&) = delete;
  Magic& operator=(const Magic&) = delete;
  ~Magic() {
    if (cookie != nullptr) magic_close(cookie);
  }
};

FileTypes FileTypes::FromLibmagic() {
  FileTypes types;
  auto magic = std::make_shared<Magic>();
  // No decompression, no looking into archives: the bytes as they stand.
  magic->cookie = magic_open(MAGIC_NO_CHECK_COMPRESS | MAGIC_NO_CHECK_TAR | MAGIC_ERROR);
  // Passing nullptr to magic_load loads the default database. If either step fails, magic_ stays
  // empty, the result knows no type, and the local Magic's destructor closes any opened cookie.
  if (magic->cookie != nullptr && magic_load(magic->cookie, nullptr) == 0) {
    types.magic_ = std::move(magic);
  }
  return types;
}

std::string FileTypes::Of(std::string_view bytes) const {
  // The signature check runs before the lock, so bytes with no known start never wait on other
  // callers.
  if (!magic_ || !HasKnownSignature(bytes)) return {};
  // magic_buffer's answer points into the cookie, so the lock is held until that answer is copied
  // into the returned string.
  const std::lock_guard<std::mutex> lock(magic_->one_at_a_time);
  const char* type = magic_buffer(magic_->cookie, bytes.data(), bytes.size());
  // A null answer means libmagic failed; a failure and a type that is not on the list both read as
  // no type.
  if (type == nullptr || !IsWellKnown(type)) return {};
  return type;
}

}  // namespace quillet
