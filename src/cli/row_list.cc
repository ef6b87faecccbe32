/*
 * Parses a row list: each comma-separated item, a number or a range, marks its rows in a table of
 * flags, which is then read from row 1 up, so repeated or overlapping items count once and the
 * rows come out sorted.
 */
#include "cli/row_list.h"

#include <array>
#include <charconv>
#include <optional>

#include "cli/translate.h"
#include "platform/messages.h"
#include "report/report_rows.h"

namespace quillet {
namespace {

std::optional<int> RowNumber(std::string_view digits) {
  int row = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), row);
  // Every byte must be a digit that from_chars took, so "4x" and "" both fail.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  if (row < 1 || row > kRowCount) return std::nullopt;
  return row;
}

}  // namespace

std::variant<std::vector<int>, std::string> ParseRowList(std::string_view list) {
  std::array<bool, kRowCount + 1> named{};
  // The bound includes size, so an empty list or a trailing comma gives an empty last item, which
  // fails.
  for (std::size_t start = 0; start <= list.size();) {
    std::size_t comma = list.find(',', start);
    if (comma == std::string_view::npos) comma = list.size();
    const std::string_view item = list.substr(start, comma - start);
    const std::size_t dash = item.find('-');
    const std::optional<int> first = RowNumber(item.substr(0, dash));
    const std::optional<int> last =
        dash == std::string_view::npos ? first : RowNumber(item.substr(dash + 1));
    // For example "14-13" fails on order, and "5-" fails on its empty second number.
    if (!first || !last || *first > *last) {
      return FormatMessage(
          Tr("'%s' is neither a row from 1 to 27 nor a range of them such as 13-14"),
          std::string(item).c_str());
    }
    for (int row = *first; row <= *last; ++row) named[static_cast<std::size_t>(row)] = true;
    start = comma + 1;
  }
  std::vector<int> rows;
  for (int row = 1; row <= kRowCount; ++row) {
    if (named[static_cast<std::size_t>(row)]) rows.push_back(row);
  }
  return rows;
}

}  // namespace quillet
