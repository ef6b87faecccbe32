#pragma once

// Where a program finds the files that come with it (the guess's language data, the message
// catalogs): beside itself in a build tree, else in the folder they were installed to.

#include <string>
#include <string_view>

namespace quillet {

// The folder of the running program, with its final slash; empty when it cannot be told.
std::string ProgramFolder();

enum class EntryKind { kFile, kFolder };

// name beside the program when an entry of that kind is there, else name in installed_folder.
// The kind matters: installed in /usr/bin, a program has the program locale(1) beside it.
std::string BesideProgramOr(std::string_view name, EntryKind kind,
                            std::string_view installed_folder);

}  // namespace quillet
