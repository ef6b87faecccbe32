#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "guess/score/language_data.h"

namespace quillet {

// UTF-8 shown as GBK loses characters on the way back: the pairs of UTF-8 bytes that fall on
// GBK's user-defined areas turn into "?" or vanish when the page is copied, so "中文" comes
// back as "涓枃" and not "涓\uE5E5枃"; a decoder without those areas turns each byte it
// rejects into "?" or leaves it out. This reads the bytes of
// such a text as UTF-8, and where a sequence is broken it puts back the bytes that were lost,
// choosing among those that fit the one that reads most naturally with its neighbours.
// Empty when the bytes are no broken UTF-8 of this kind, or when more than about one in two
// characters would have to be guessed.
class MojibakeRepair {
 public:
  // Reads what it needs off the code page and the language data once (a few milliseconds).
  explicit MojibakeRepair(const LanguageData& language);

  struct Repaired {
    std::u16string units;
    int guesses = 0;  // the places where lost bytes were put back
  };
  std::optional<Repaired> Repair(std::string_view bytes) const;

  struct Tables;

 private:
  LanguageData language_;
  std::shared_ptr<const Tables> tables_;
};

}  // namespace quillet
