#include "guess/bytes/file_types.h"

namespace quillet {

// Built without libmagic (the WebAssembly builds): there is no database to load, so bytes are
// never a file of a known type, and the guess reads them as text like any other.
struct FileTypes::Magic {};

FileTypes FileTypes::FromLibmagic() { return FileTypes(); }

std::string FileTypes::Of(std::string_view /*bytes*/) const { return {}; }

}  // namespace quillet
