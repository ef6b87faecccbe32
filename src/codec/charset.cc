/*
 * Maps a charset name to a Charset by lowering its ASCII letters and scanning a table of aliases
 * in order, several of which share one charset.
 */
#include "codec/charset.h"

#include <algorithm>
#include <string>

namespace quillet::codec {
namespace {

struct Name {
  std::string_view name;
  Charset charset;
};

// Every name is lowercase, since CharsetNamed compares it with the lowered input; a name missing
// here gives nullopt.
constexpr Name kNames[] = {
    {"gbk", Charset::kGbk},
    {"gb2312", Charset::kGbk},
    {"cp936", Charset::kGbk},
    {"windows-936", Charset::kGbk},
    {"x-gbk", Charset::kGbk},
    {"euc-cn", Charset::kGbk},
    {"gb18030", Charset::kGb18030},
    {"utf-8", Charset::kUtf8},
    {"utf8", Charset::kUtf8},
    {"big5", Charset::kBig5},
    {"cp950", Charset::kBig5},
    {"big5-hkscs", Charset::kBig5},
    {"utf-16le", Charset::kUtf16Le},
    {"utf-16be", Charset::kUtf16Be},
    {"windows-1252", Charset::kWindows1252},
    {"cp1252", Charset::kWindows1252},
    {"iso-8859-1", Charset::kWindows1252},
    {"latin1", Charset::kWindows1252},
    {"us-ascii", Charset::kWindows1252},
    {"ibm437", Charset::kIbm437},
    {"cp437", Charset::kIbm437},
    {"windows-1251", Charset::kWindows1251},
    {"cp1251", Charset::kWindows1251},
};

}  // namespace

std::optional<Charset> CharsetNamed(std::string_view name) {
  std::string lower(name);
  // Only A to Z shift, by 32; bytes above 0x7F stay as they are, so "UTF-8" becomes "utf-8"
  // whatever the locale.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  });
  for (const Name& known : kNames) {
    if (known.name == lower) return known.charset;
  }
  return std::nullopt;
}

}  // namespace quillet::codec
