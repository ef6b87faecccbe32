/*
 * Checks whether a word is in a US English Hunspell dictionary, opened once from fixed system
 * paths on first use and destroyed at exit.
 */
#include "guess/english_words.h"

#include <hunspell/hunspell.h>

#include <memory>
#include <string>

namespace quillet {
namespace {

constexpr char kAffix[] = "/usr/share/hunspell/en_US.aff";
constexpr char kDictionary[] = "/usr/share/hunspell/en_US.dic";
// Longer words skip the lookup and count as not English.
constexpr std::size_t kLongestWord = 40;

struct HunspellDeleter {
  void operator()(Hunhandle* handle) const { Hunspell_destroy(handle); }
};

// Hunspell reports a missing dictionary only by knowing no word.
Hunhandle* Dictionary() {
  static const std::unique_ptr<Hunhandle, HunspellDeleter> handle(
      Hunspell_create(kAffix, kDictionary));
  return handle.get();
}

}  // namespace

bool IsEnglishWord(std::string_view word) {
  if (word.empty() || word.size() > kLongestWord) return false;
  // Hunspell takes a NUL-terminated C string, which a string_view need not be.
  const std::string terminated(word);
  return Hunspell_spell(Dictionary(), terminated.c_str()) != 0;
}

}  // namespace quillet
