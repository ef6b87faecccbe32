#include "guess/bytes/notation.h"

#include <algorithm>

#include "codec/hex_digits.h"

namespace quillet {

bool IsNotationSeparator(char c) {
  return c == ' ' || c == '\t' || c == ',' || c == ';' || c == ':' || c == '\r' || c == '\n';
}
bool IsNotationOpener(char c) {
  return std::string_view("[({<'\"`").find(c) != std::string_view::npos;
}
bool IsNotationCloser(char c) {
  return std::string_view("])}>'\"`").find(c) != std::string_view::npos;
}

namespace {

bool IsSeparator(char c) { return IsNotationSeparator(c); }
bool IsOpener(char c) { return IsNotationOpener(c); }
bool IsCloser(char c) { return IsNotationCloser(c); }
char CloserOf(char opener) {
  switch (opener) {
    case '[':
      return ']';
    case '(':
      return ')';
    case '{':
      return '}';
    case '<':
      return '>';
    default:
      return opener;  // quotes close themselves
  }
}
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A word between separators and framing, and what it stands for in each radix.
struct Word {
  std::size_t begin;
  std::size_t end;
  std::optional<std::string> hexadecimal;
  std::optional<int> decimal;
  std::optional<char> binary;
};

// "e4", "E4B8AD", "0xe4", "0xE4B8AD", "\xe4b8ad" (PostgreSQL), "e4-b8-ad".
std::optional<std::string> HexadecimalWord(std::string_view word) {
  bool prefixed = false;
  if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
    word.remove_prefix(2);
    prefixed = true;
  } else if (word.size() > 2 && word[0] == '\\' && word[1] == 'x') {
    word.remove_prefix(2);
    if (word.size() < 4) return std::nullopt;  // "\xe4" alone is an escape of its own form
    prefixed = true;
  }
  std::string bytes;
  const bool dashed =
      !prefixed && word.size() == 2 + 3 * (word.size() / 3) && word.size() > 2 && word[2] == '-';
  for (std::size_t i = 0; i < word.size();) {
    const int byte = codec::HexByte(word, i);
    if (byte < 0) return std::nullopt;
    bytes += static_cast<char>(byte);
    i += 2;
    if (dashed && i < word.size()) {
      if (word[i] != '-') return std::nullopt;
      ++i;
    }
  }
  if (bytes.empty()) return std::nullopt;
  return bytes;
}

std::optional<int> DecimalWord(std::string_view word) {
  const bool negative = !word.empty() && word[0] == '-';
  if (negative) word.remove_prefix(1);
  if (word.empty() || word.size() > 3) return std::nullopt;
  int value = 0;
  for (const char c : word) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (negative ? value > 128 || value == 0 : value > 255) return std::nullopt;
  return negative ? -value : value;
}

std::optional<char> BinaryWord(std::string_view word) {
  if (word.size() != 8) return std::nullopt;
  unsigned value = 0;
  for (const char c : word) {
    if (c != '0' && c != '1') return std::nullopt;
    value = value << 1 | static_cast<unsigned>(c - '0');
  }
  return static_cast<char>(value);
}

std::vector<Word> WordsOf(std::string_view text) {
  std::vector<Word> words;
  for (std::size_t i = 0; i < text.size();) {
    if (IsSeparator(text[i]) || IsOpener(text[i]) || IsCloser(text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && !IsSeparator(text[end]) && !IsOpener(text[end]) &&
           !IsCloser(text[end])) {
      ++end;
    }
    const std::string_view word = text.substr(i, end - i);
    words.push_back({i, end, HexadecimalWord(word), DecimalWord(word), BinaryWord(word)});
    i = end;
  }
  return words;
}

// Numbers apart by ":" are a time (10:42:07), never bytes; hexadecimal bytes may be ("e4:b8").
bool OnlySeparatorsBetween(std::string_view text, std::size_t from, std::size_t to,
                           ByteRadix radix) {
  return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(from),
                     text.begin() + static_cast<std::ptrdiff_t>(to), [radix](char c) {
                       return IsSeparator(c) && (c != ':' || radix == ByteRadix::kHexadecimal);
                     });
}

// The run widened over the brackets or quotes that enclose it exactly.
void WidenOverFraming(std::string_view text, NotatedBytes& run) {
  for (;;) {
    std::size_t before = run.begin;
    while (before > 0 && IsSpace(text[before - 1])) --before;
    std::size_t after = run.end;
    while (after < text.size() && IsSpace(text[after])) ++after;
    if (before == 0 || after == text.size() || !IsOpener(text[before - 1]) ||
        text[after] != CloserOf(text[before - 1])) {
      return;
    }
    run.begin = before - 1;
    run.end = after + 1;
  }
}

// The runs of words that all stand for bytes in one radix, with only separators between them.
template <typename Bytes>
void AddRuns(std::string_view text, const std::vector<Word>& words, ByteRadix radix, Bytes bytes_of,
             std::vector<NotatedBytes>& runs) {
  for (std::size_t k = 0; k < words.size();) {
    if (!bytes_of(words[k])) {
      ++k;
      continue;
    }
    NotatedBytes run{words[k].begin, words[k].end, {}, radix};
    std::size_t next = k;
    while (
        next < words.size() && bytes_of(words[next]) &&
        (next == k || OnlySeparatorsBetween(text, words[next - 1].end, words[next].begin, radix))) {
      run.bytes += *bytes_of(words[next]);
      run.end = words[next].end;
      ++next;
    }
    if (run.bytes.size() >= 2) {
      WidenOverFraming(text, run);
      runs.push_back(std::move(run));
    }
    k = next;
  }
}

// A hex dump's line: an offset, the bytes in groups of one to four, and maybe the bytes that
// are ASCII, as xxd, hexdump -C and Wireshark write them. Appends its bytes; false when the
// line is none such (or its offset is not where the bytes before it end).
bool ReadDumpLine(std::string_view line, std::string& bytes) {
  std::size_t at = 0;
  while (at < line.size() && IsSpace(line[at])) ++at;
  std::size_t digits = 0;
  std::uint64_t offset = 0;
  while (at + digits < line.size() && codec::HexDigit(line[at + digits]) >= 0 && digits < 17) {
    offset = offset << 4 | static_cast<unsigned>(codec::HexDigit(line[at + digits]));
    ++digits;
  }
  if (digits < 4 || digits > 16 || offset != bytes.size()) return false;
  at += digits;
  if (at < line.size() && line[at] == ':') ++at;
  if (at < line.size() && line[at] != ' ' && line[at] != '\t') return false;

  // The groups, then what follows them: the ASCII column, which must show the bytes read.
  struct Group {
    std::size_t end;
    std::string bytes;
  };
  std::vector<Group> groups;
  std::size_t group_size = 0;
  for (std::size_t i = at;;) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::size_t end = i;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
    const std::string_view word = line.substr(i, end - i);
    if (word.empty() || word.size() % 2 != 0 || word.size() > 8) break;
    if (group_size != 0 && word.size() > group_size) break;
    std::string group;
    for (std::size_t d = 0; d < word.size(); d += 2) {
      const int byte = codec::HexByte(word, d);
      if (byte < 0) break;
      group += static_cast<char>(byte);
    }
    if (group.size() * 2 != word.size()) break;
    if (group_size == 0) group_size = word.size();
    groups.push_back({end, std::move(group)});
    i = end;
  }
  // The column may begin with what reads as a group ("cafe..."): fewer groups then. It is
  // inside bars (hexdump -C), or the line's last characters, one for each byte (xxd), which
  // may be spaces themselves.
  std::string_view whole = line;
  while (!whole.empty() && (whole.back() == '\r' || whole.back() == '\n')) whole.remove_suffix(1);
  for (std::size_t count = groups.size(); count > 0 && count + 2 >= groups.size(); --count) {
    std::string line_bytes;
    for (std::size_t g = 0; g < count; ++g) line_bytes += groups[g].bytes;
    std::string_view rest = whole.substr(groups[count - 1].end);
    std::string_view column;
    const std::size_t bar = rest.find('|');
    if (bar != std::string_view::npos && rest.size() >= bar + 2 && rest.back() == '|') {
      column = rest.substr(bar + 1, rest.size() - bar - 2);
      rest = rest.substr(0, bar);
    } else if (rest.size() > line_bytes.size()) {
      column = rest.substr(rest.size() - line_bytes.size());
      rest.remove_suffix(line_bytes.size());
    }
    if (!std::all_of(rest.begin(), rest.end(), IsSpace) || (!column.empty() && rest.empty())) {
      continue;
    }
    bool shows = column.empty() || column.size() == line_bytes.size();
    for (std::size_t k = 0; shows && k < column.size(); ++k) {
      const auto b = static_cast<unsigned char>(line_bytes[k]);
      shows = b >= 0x20 && b < 0x7F ? column[k] == static_cast<char>(b) : column[k] == '.';
    }
    if (shows) {
      bytes += line_bytes;
      return true;
    }
  }
  // A line of nothing but its offset ends hexdump -C's dump.
  return groups.empty() && std::all_of(line.begin() + static_cast<std::ptrdiff_t>(at), line.end(),
                                       [](char c) { return IsSpace(c); });
}

}  // namespace

std::optional<std::string> ReadHexDump(std::string_view text) {
  if (text.find('\n') == std::string_view::npos && text.size() < 16) return std::nullopt;
  std::string bytes;
  bool any_line = false;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (std::all_of(line.begin(), line.end(), IsSpace)) continue;
    if (!ReadDumpLine(line, bytes)) return std::nullopt;
    any_line = true;
  }
  if (!any_line || bytes.size() < 2) return std::nullopt;
  return bytes;
}

std::vector<NotatedBytes> FindNotatedBytes(std::string_view text) {
  const std::vector<Word> words = WordsOf(text);
  std::vector<NotatedBytes> runs;
  AddRuns(
      text, words, ByteRadix::kBinary,
      [](const Word& w) -> std::optional<std::string> {
        if (!w.binary) return std::nullopt;
        return std::string(1, *w.binary);
      },
      runs);
  AddRuns(
      text, words, ByteRadix::kHexadecimal, [](const Word& w) { return w.hexadecimal; }, runs);
  // Decimal bytes: a list of one sign, either unsigned or as Java prints signed bytes.
  std::vector<NotatedBytes> decimal;
  AddRuns(
      text, words, ByteRadix::kDecimal,
      [](const Word& w) -> std::optional<std::string> {
        if (!w.decimal) return std::nullopt;
        return std::string(1, static_cast<char>(*w.decimal & 0xFF));
      },
      decimal);
  // Digits inside a longer run of hexadecimal bytes are of that run ("... 20 50 6F ...").
  const std::size_t hexadecimal = runs.size();
  for (NotatedBytes& run : decimal) {
    const bool inside =
        std::any_of(runs.begin(), runs.begin() + static_cast<std::ptrdiff_t>(hexadecimal),
                    [&run](const NotatedBytes& h) {
                      return h.radix == ByteRadix::kHexadecimal && h.begin <= run.begin &&
                             h.end >= run.end && h.end - h.begin > run.end - run.begin;
                    });
    if (!inside) runs.push_back(std::move(run));
  }
  std::stable_sort(runs.begin(), runs.end(),
                   [](const NotatedBytes& a, const NotatedBytes& b) { return a.begin < b.begin; });
  return runs;
}

}  // namespace quillet
