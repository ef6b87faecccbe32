#include "codec/dbcs_table.h"

#include <algorithm>
#include <cstring>

#include "codec/ascii.h"
#include "codec/utf16.h"
#include "codec/utf8.h"

namespace quillet::codec {
namespace {

// Writes units as UTF-8 at out[*written] on, moving *written on. No surrogate comes out of
// these tables, so each unit is a character.
struct Utf8Sink {
  char* out;
  std::size_t* written;
  void operator()(std::size_t /*at*/, char16_t unit) const {
    const Utf8Sequence sequence = Utf8Of(unit);
    std::memcpy(out + *written, sequence.bytes, sequence.size);
    *written += sequence.size;
  }
};

template <typename Sink>
// The table by value: the sink's stores through a char pointer could change anything that
// memory holds, and the table's pointers would be read again after each of them.
Converted DecodeWith(const DbcsTable table, std::string_view bytes, std::size_t capacity,
                     Sink put) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  std::size_t at = 0;
  std::size_t written = 0;
  while (at < n && written < capacity) {
    // No byte gives more than one unit, so a stretch of as many bytes as there is room for
    // units cannot overrun, and its loop needs no test of the room.
    const std::size_t stop = at + std::min(n - at, capacity - written);
    while (at < stop) {
      // ASCII stays as it is in both code pages; a run of it goes eight bytes at a time.
      if (p[at] < 0x80) {
        if (at + 8 <= stop && IsAsciiWord(p + at)) {
          for (std::size_t k = 0; k < 8; ++k) put(written + k, p[at + k]);
          at += 8;
          written += 8;
        } else {
          put(written++, p[at++]);
        }
        continue;
      }
      // A branch, not a select: predicted, it lets the next character's loads start before
      // this one's are back, where a select would wait for them.
      if (const char16_t together = at + 1 < n ? table.Together(p[at], p[at + 1]) : 0;
          together != 0) {
        put(written++, together);
        at += 2;
      } else {
        put(written++, table.Single(p[at]));
        at += 1;
      }
    }
  }
  return {written, at};
}

}  // namespace

std::u16string DbcsTable::Decode(std::string_view bytes) const {
  std::u16string units(bytes.size(), u'\0');
  units.resize(DecodeWith(*this, bytes, units.size(), UnitSink{units.data()}).written);
  return units;
}

Converted DbcsTable::DecodeInto(std::string_view bytes, unsigned char* wide,
                                std::size_t capacity) const {
  return DecodeWith(*this, bytes, capacity, ByteSink{wide});
}

std::string DbcsTable::DecodeToUtf8(std::string_view bytes) const {
  // A stretch at a time through a buffer of its own, so that nothing is sized twice.
  constexpr std::size_t kUnitsAtOnce = 4096;
  char buffer[3 * kUnitsAtOnce];
  std::string utf8;
  utf8.reserve(bytes.size() + bytes.size() / 2);  // two bytes of Chinese become three
  for (std::size_t at = 0; at < bytes.size();) {
    std::size_t written = 0;
    at += DecodeWith(*this, bytes.substr(at), kUnitsAtOnce, Utf8Sink{buffer, &written}).read;
    utf8.append(buffer, written);
  }
  return utf8;
}

std::size_t DbcsTable::DecodedLength(std::string_view bytes) const {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  std::size_t count = 0;
  std::size_t at = 0;
  while (at + 1 < n) {
    if (p[at] < 0x80) {  // a unit a byte, a run of them eight at a time
      const std::size_t run = at + 8 <= n && IsAsciiWord(p + at) ? 8 : 1;
      at += run;
      count += run;
      continue;
    }
    if (Together(p[at], p[at + 1]) != 0) {  // a branch for the reason DecodeWith gives
      at += 2;
    } else {
      at += 1;
    }
    ++count;
  }
  return count + (at < n ? 1 : 0);
}

namespace {

// The bytes of a code: two for a pair, one for a single byte or a character the code page
// lacks, which becomes the default character.
inline std::size_t CodeLength(std::uint16_t code) {
  return code > 0xFF && code != DbcsTable::kUnmappable ? 2 : 1;
}

// How many units the character at units[k] takes: two for a surrogate pair.
inline std::size_t CharacterUnits(std::u16string_view units, std::size_t k) {
  return IsLeadSurrogate(units[k]) && k + 1 < units.size() && IsTrailSurrogate(units[k + 1]) ? 2
                                                                                             : 1;
}

// Writes a code at out[written], moving written on.
inline void PutCode(std::uint16_t code, char default_char, char* out, std::size_t& written) {
  if (code == DbcsTable::kUnmappable) {
    out[written++] = default_char;
  } else if (code > 0xFF) {
    out[written++] = static_cast<char>(code >> 8);
    out[written++] = static_cast<char>(code & 0xFF);
  } else {
    out[written++] = static_cast<char>(code);
  }
}

}  // namespace

// Surrogates have no code in these tables, so a pair of them comes out as one default
// character: the one test a surrogate needs is on the way out of kUnmappable.
Converted DbcsTable::EncodeInto(std::u16string_view units, char default_char, char* out,
                                std::size_t capacity) const {
  const DbcsTable table = *this;  // in registers, as DecodeWith's
  std::size_t written = 0;
  std::size_t k = 0;
  while (k < units.size()) {
    // No unit gives more than two bytes: a stretch of as many units as there is room for
    // twice over needs no test of the room.
    const std::size_t room = (capacity - written) / 2;
    if (room == 0) {
      const std::uint16_t code = table.Code(units[k]);
      if (written + CodeLength(code) > capacity) break;
      PutCode(code, default_char, out, written);
      k += code == kUnmappable ? CharacterUnits(units, k) : 1;
      continue;
    }
    const std::size_t stop = k + std::min(units.size() - k, room);
    while (k < stop) {
      const std::uint16_t code = table.Code(units[k]);
      PutCode(code, default_char, out, written);
      k += code == kUnmappable ? CharacterUnits(units, k) : 1;
    }
  }
  return {written, k};
}

std::string DbcsTable::Encode(std::u16string_view units, char default_char) const {
  std::string bytes(2 * units.size(), '\0');
  bytes.resize(EncodeInto(units, default_char, bytes.data(), bytes.size()).written);
  return bytes;
}

std::size_t DbcsTable::EncodedLength(std::u16string_view units) const {
  // Without a branch per unit; a surrogate pair, counted as two characters here, is one.
  std::size_t count = 0;
  bool surrogates = false;
  for (const char16_t unit : units) {
    count += EncodesAsPair(unit) ? 2 : 1;
    surrogates |= IsSurrogate(unit);
  }
  if (!surrogates) return count;
  for (std::size_t k = 0; k + 1 < units.size(); ++k) {
    if (CharacterUnits(units, k) == 2) {
      --count;
      ++k;
    }
  }
  return count;
}

}  // namespace quillet::codec
