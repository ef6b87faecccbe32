/*
 * Generates random byte strings and UTF-16 unit strings for differential tests. Each call draws a
 * length from zero to max_length inclusive, then fills every element from one of several ranges
 * chosen by a roll of 0 to 9. The same seeded engine therefore always yields the same inputs.
 */
#pragma once

// Random inputs for the codec's differential tests, weighted towards what breaks sequences.

#include <random>
#include <string>

namespace quillet {

inline std::string RandomBytes(std::mt19937& random, std::size_t max_length) {
  std::uniform_int_distribution<std::size_t> length(0, max_length);
  std::uniform_int_distribution<int> kind(0, 9);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> high(0x80, 0xFF);
  std::uniform_int_distribution<int> continuation(0x80, 0xBF);
  std::string bytes(length(random), '\0');
  for (char& b : bytes) {
    const int k = kind(random);
    // Rolls 0-2 give any byte, 3-6 a byte in 0x80..0xFF, 7-8 one in 0x80..0xBF, and 9 exactly
    // 0x80, so about seven bytes in ten have the high bit set.
    b = static_cast<char>(k < 3   ? byte(random)
                          : k < 7 ? high(random)
                          : k < 9 ? continuation(random)
                                  : '\x80');
  }
  return bytes;
}

inline std::u16string RandomUnits(std::mt19937& random, std::size_t max_length) {
  std::uniform_int_distribution<std::size_t> length(0, max_length);
  std::uniform_int_distribution<int> kind(0, 9);
  std::uniform_int_distribution<int> unit(0, 0xFFFF);
  std::uniform_int_distribution<int> han(0x4E00, 0x9FA5);
  std::uniform_int_distribution<int> surrogate(0xD800, 0xDFFF);
  std::uniform_int_distribution<int> mark(0x300, 0x36F);
  std::u16string units(length(random), u'\0');
  for (char16_t& u : units) {
    const int k = kind(random);
    // Rolls 0-3 draw from 0x4E00..0x9FA5, 4 any surrogate, 5 from 0x300..0x36F, 6-7 any unit, and
    // 8-9 a unit masked below 0x80; surrogates are left unpaired or misordered as drawn.
    u = static_cast<char16_t>(k < 4   ? han(random)
                              : k < 5 ? surrogate(random)
                              : k < 6 ? mark(random)
                              : k < 8 ? unit(random)
                                      : (unit(random) & 0x7F));
  }
  return units;
}

}  // namespace quillet
