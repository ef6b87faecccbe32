#include "guess/forms/punycode.h"

#include <idn2.h>

#include <cstdlib>
#include <memory>

namespace quillet {
namespace {

bool IsLabelCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

bool StartsWithAce(std::string_view label) {
  return label.size() > 4 && (label[0] == 'x' || label[0] == 'X') &&
         (label[1] == 'n' || label[1] == 'N') && label[2] == '-' && label[3] == '-';
}

struct Free {
  void operator()(char* p) const { std::free(p); }
};

std::optional<std::string> DecodeLabel(std::string_view label) {
  const std::string terminated(label);
  char* decoded = nullptr;
  if (idn2_to_unicode_8z8z(terminated.c_str(), &decoded, 0) != IDN2_OK) return std::nullopt;
  const std::unique_ptr<char, Free> owned(decoded);
  std::string out(decoded);
  if (out == terminated) return std::nullopt;
  return out;
}

}  // namespace

std::optional<std::string> PunycodeDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool decoded = false;
  for (std::size_t i = 0; i < text.size();) {
    if (!IsLabelCharacter(text[i]) || (i > 0 && IsLabelCharacter(text[i - 1]))) {
      out += text[i++];
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && IsLabelCharacter(text[end])) ++end;
    const std::string_view label = text.substr(i, end - i);
    std::optional<std::string> unicode;
    if (StartsWithAce(label)) unicode = DecodeLabel(label);
    if (unicode) {
      out += *unicode;
      decoded = true;
    } else {
      out += label;
    }
    i = end;
  }
  if (!decoded) return std::nullopt;
  return out;
}

}  // namespace quillet
