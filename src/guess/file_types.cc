/*
 * Tells what kind of file a run of bytes is, using libmagic, but only for a short list of types
 * that random bytes rarely imitate. Magic() opens and loads one libmagic cookie on its first call
 * and keeps it for the rest of the program. KnownFileType asks that cookie about the bytes and
 * keeps the answer only when IsWellKnown accepts it. When the database cannot be loaded, Magic()
 * returns null and every answer is empty.
 */
#include "guess/file_types.h"

#include <magic.h>

#include <memory>

namespace quillet {
namespace {

// Lets the unique_ptr close the cookie at program exit; unique_ptr calls no deleter for a null
// pointer.
struct MagicDeleter {
  void operator()(magic_set* cookie) const { magic_close(cookie); }
};

// The static is initialised once, on the first call. A cookie that opens but fails to load its
// database is closed and replaced by null, so null is the single sign that libmagic is unusable.
magic_t Magic() {
  static const std::unique_ptr<magic_set, MagicDeleter> cookie = [] {
    // No decompression, no looking into archives: the bytes as they stand.
    magic_t opened = magic_open(MAGIC_NO_CHECK_COMPRESS | MAGIC_NO_CHECK_TAR | MAGIC_ERROR);
    // A null path makes magic_load load the default database; a nonzero return means the load
    // failed.
    if (opened != nullptr && magic_load(opened, nullptr) != 0) {
      magic_close(opened);
      opened = nullptr;
    }
    return std::unique_ptr<magic_set, MagicDeleter>(opened);
  }();
  return cookie.get();
}

// libmagic names something for many a run of random bytes; only types whose signatures
// random bytes hardly ever match count.
bool IsWellKnown(std::string_view type) {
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
  // Matching is by prefix, so whatever libmagic adds after the type name does not matter: "PNG
  // image data, 16 x 16, ..." matches "PNG image".
  for (const std::string_view known : kKnown) {
    if (type.starts_with(known)) return true;
  }
  return false;
}

}  // namespace

std::string KnownFileType(std::string_view bytes) {
  // No database means no type for any bytes.
  if (Magic() == nullptr) return {};
  const char* type = magic_buffer(Magic(), bytes.data(), bytes.size());
  // Null means libmagic reported an error, which MAGIC_ERROR asks for; the text that is accepted
  // is copied into the returned string.
  if (type == nullptr || !IsWellKnown(type)) return {};
  return type;
}

}  // namespace quillet
