/*
 * Tells what kind of file a run of bytes is, using libmagic, and keeps only types that random
 * bytes rarely imitate. FromLibmagic opens and loads a cookie, and stores it in the FileTypes only
 * when loading succeeds; otherwise magic_ stays empty and Of always returns empty. Copies of a
 * FileTypes share one Magic through the shared_ptr. Its mutex makes calls to Of take turns, and
 * the cookie is closed when the last copy goes.
 */
#include "guess/forms/file_types.h"

#include <magic.h>

#include <memory>
#include <mutex>

namespace quillet {
namespace {

// libmagic names something for many a run of random bytes; only types whose signatures
// random bytes hardly ever match count.
bool IsWellKnown(std::string_view type) {
  // Matching is by prefix, so the details libmagic adds after the type name do not matter.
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

}  // namespace

// Owns the cookie and closes it in its destructor; it is not copyable, so the cookie is closed
// exactly once.
struct FileTypes::Magic {
  magic_t cookie = nullptr;
  // The text magic_buffer returns belongs to the cookie, so the lock is held until that text has
  // been copied.
  std::mutex one_at_a_time;  // a cookie keeps its answer in itself

  Magic() = default;
  Magic(const Magic&) = delete;
  Magic& operator=(const Magic&) = delete;
  ~Magic() {
    if (cookie != nullptr) magic_close(cookie);
  }
};

// On a failed open or load, magic is dropped at return, and its destructor closes any cookie that
// was opened.
FileTypes FileTypes::FromLibmagic() {
  FileTypes types;
  auto magic = std::make_shared<Magic>();
  // No decompression, no looking into archives: the bytes as they stand.
  magic->cookie = magic_open(MAGIC_NO_CHECK_COMPRESS | MAGIC_NO_CHECK_TAR | MAGIC_ERROR);
  if (magic->cookie != nullptr && magic_load(magic->cookie, nullptr) == 0) {
    types.magic_ = std::move(magic);
  }
  return types;
}

std::string FileTypes::Of(std::string_view bytes) const {
  // Without a loaded database, no bytes have a type.
  if (!magic_) return {};
  const std::lock_guard<std::mutex> lock(magic_->one_at_a_time);
  const char* type = magic_buffer(magic_->cookie, bytes.data(), bytes.size());
  if (type == nullptr || !IsWellKnown(type)) return {};
  // The accepted text is copied into the returned string while the lock is still held.
  return type;
}

}  // namespace quillet
