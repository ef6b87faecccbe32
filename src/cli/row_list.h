#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quillet {

// The rows a list such as "4,8,13-14" names: numbers and ranges of the report's rows, separated
// by commas, in any order. The rows once each, in the report's order; or why the list is bad.
std::variant<std::vector<int>, std::string> ParseRowList(std::string_view list);

}  // namespace quillet
