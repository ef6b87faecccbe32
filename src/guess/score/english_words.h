#pragma once

// The English words of a dictionary, sorted, held where the language data keeps them.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace quillet {

class EnglishWords {
 public:
  // Longer runs of letters are no words a dictionary has, and would only cost look-ups: the
  // list holds none.
  static constexpr std::size_t kLongestWord = 40;

  EnglishWords() = default;  // knows no word
  // text: the words in byte order, each ended by "\n"; offsets: where each begins, and the end.
  EnglishWords(std::string_view text, std::span<const std::uint32_t> offsets)
      : text_(text), offsets_(offsets) {}

  // Whether an ASCII word is English as the dictionary knows it: as it stands, or a word of it
  // capitalised or written in capitals, as Hunspell accepts them.
  bool Contains(std::string_view word) const;
  std::size_t size() const { return offsets_.empty() ? 0 : offsets_.size() - 1; }

 private:
  bool Listed(std::string_view word) const;

  std::string_view text_;
  std::span<const std::uint32_t> offsets_;
};

}  // namespace quillet
