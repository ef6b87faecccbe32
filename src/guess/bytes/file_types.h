#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace quillet {

// What libmagic says bytes are, when they are a file of a well-known type ("PNG image data, 16
// x 16, 8-bit/color RGBA, non-interlaced"). A value: copies share one magic database, which
// answers one question at a time.
class FileTypes {
 public:
  FileTypes() = default;  // knows no type
  // The system's magic database; one that cannot be loaded knows no type, and neither does a
  // build without libmagic (QUILLET_LIBMAGIC off).
  static FileTypes FromLibmagic();

  // Empty for text, for data of no well-known type, and when no database is loaded.
  std::string Of(std::string_view bytes) const;

 private:
  struct Magic;
  std::shared_ptr<Magic> magic_;
};

}  // namespace quillet
