/*
 * Wraps ICU to give reference results: decoding and encoding bytes in a few Windows code pages
 * with per-unit source offsets, Simplified/Traditional transliteration, NFC composition and
 * decomposition queries, set expansion and IDNA to ASCII. Each function opens its own ICU objects
 * and keeps no state of its own between calls. Decoding and encoding follow one pattern: a buffer
 * sized from the input, an ICU call with flush set, and on buffer overflow a doubled buffer and a
 * resumed call whose offsets are rebased onto the whole input. Failures come back as an empty
 * string, nullptr or -1 rather than an error.
 */
#include "icu_reference.h"

#include <unicode/idna.h>
#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/uniset.h>
#include <unicode/unistr.h>
#include <unicode/uversion.h>

#include <memory>

namespace quillet::icu_reference {
namespace {

// Lets the unique_ptr close the converter on every return path, including early returns.
struct ConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// A null name, or an error from ucnv_open, yields an empty Converter, which callers take as
// "nothing to convert" and answer with an empty result.
Converter OpenNamed(const char* name) {
  if (name == nullptr) return Converter();
  UErrorCode error = U_ZERO_ERROR;
  Converter converter(ucnv_open(name, &error));
  if (U_FAILURE(error)) converter.reset();
  return converter;
}

// Code pages that ConverterName does not list give an empty converter.
Converter Open(std::uint32_t code_page) { return OpenNamed(ConverterName(code_page)); }

// Turns each illegal, unassigned or irregular byte sequence into exactly one U+FFFD; clearing the
// error tells ICU the sequence is handled so conversion carries on.
void WriteReplacementCharacter(const void* /*context*/, UConverterToUnicodeArgs* args,
                               const char* /*bytes*/, int32_t /*length*/,
                               UConverterCallbackReason reason, UErrorCode* error) {
  // Reasons after UCNV_IRREGULAR are reset, close and clone notices, which have no sequence to
  // replace.
  if (reason > UCNV_IRREGULAR) return;
  static constexpr UChar kReplacement = 0xFFFD;
  *error = U_ZERO_ERROR;
  ucnv_cbToUWriteUChars(args, &kReplacement, 1, 0, error);
}

// The bytes written for each unmappable character: one default byte for the code pages, three for
// UTF-8's U+FFFD.
struct DefaultBytes {
  char bytes[3];
  int8_t length;
};

// Unlike ICU's own substitution this never skips default-ignorable characters.
void WriteDefaultCharacter(const void* context, UConverterFromUnicodeArgs* args,
                           const UChar* /*units*/, int32_t /*length*/, UChar32 /*code_point*/,
                           UConverterCallbackReason reason, UErrorCode* error) {
  // As in the decoding callback, only real conversion problems write replacement bytes.
  if (reason > UCNV_IRREGULAR) return;
  const auto* replacement = static_cast<const DefaultBytes*>(context);
  *error = U_ZERO_ERROR;
  ucnv_cbFromUWriteBytes(args, replacement->bytes, replacement->length, 0, error);
}

// Returns null when ICU cannot create the transform, so callers answer with an empty string.
std::unique_ptr<icu::Transliterator> CreateTransliterator(bool to_traditional) {
  UErrorCode error = U_ZERO_ERROR;
  std::unique_ptr<icu::Transliterator> transliterator(icu::Transliterator::createInstance(
      to_traditional ? "Simplified-Traditional" : "Traditional-Simplified", UTRANS_FORWARD, error));
  if (U_FAILURE(error)) transliterator.reset();
  return transliterator;
}

// The NFC instance belongs to ICU and must not be freed; null only when ICU reports an error.
const icu::Normalizer2* Nfc() {
  UErrorCode error = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(error);
  return U_SUCCESS(error) ? nfc : nullptr;
}

}  // namespace

// Code page 0 is read as 936. Any other unlisted number gives nullptr, which makes every
// conversion on it return empty.
const char* ConverterName(std::uint32_t code_page) {
  switch (code_page) {
    case 0:
    case 936:
      return "windows-936-2000";  // 80 is the euro sign; user-defined areas map to the PUA
    case 950:
      return "windows-950-2000";
    case 65001:
      return "UTF-8";
    default:
      return nullptr;
  }
}

std::u16string ConverterDecode(std::uint32_t code_page, std::string_view bytes,
                               std::vector<std::int32_t>* offsets) {
  return ConverterDecodeNamed(ConverterName(code_page), bytes, offsets);
}

// Offsets, when asked for, end with one entry per output unit giving the byte index in the whole
// input where that unit's source began.
std::u16string ConverterDecodeNamed(const char* name, std::string_view bytes,
                                    std::vector<std::int32_t>* offsets) {
  std::u16string units;
  if (offsets != nullptr) offsets->clear();
  Converter converter = OpenNamed(name);
  if (!converter || bytes.empty()) return units;
  UErrorCode error = U_ZERO_ERROR;
  ucnv_setToUCallBack(converter.get(), WriteReplacementCharacter, nullptr, nullptr, nullptr,
                      &error);
  // One unit per byte plus one is usually enough; the loop below grows it when it is not.
  units.resize(bytes.size() + 1);
  if (offsets != nullptr) offsets->resize(units.size());
  const char* source = bytes.data();
  UChar* target = units.data();
  for (;;) {
    const std::size_t written = static_cast<std::size_t>(target - units.data());
    // ICU counts offsets from where each call starts reading, so a resumed call that starts at
    // byte 10 reports its first unit at 0, and call_start turns that into 10.
    const auto call_start = static_cast<std::int32_t>(source - bytes.data());
    error = U_ZERO_ERROR;
    ucnv_toUnicode(converter.get(), &target, units.data() + units.size(), &source,
                   bytes.data() + bytes.size(),
                   offsets != nullptr ? offsets->data() + written : nullptr, true, &error);
    const std::size_t now = static_cast<std::size_t>(target - units.data());
    if (offsets != nullptr) {
      for (std::size_t k = written; k < now; ++k) (*offsets)[k] += call_start;
    }
    // Success and any other error both end the loop; the units written so far are kept.
    if (error != U_BUFFER_OVERFLOW_ERROR) break;
    // Resizing may move the buffer, so target is re-pointed from the count already written.
    units.resize(units.size() * 2);
    target = units.data() + now;
    if (offsets != nullptr) offsets->resize(units.size());
  }
  units.resize(static_cast<std::size_t>(target - units.data()));
  if (offsets != nullptr) offsets->resize(units.size());
  return units;
}

// With skip_unmappable, characters the code page lacks are dropped; otherwise each becomes
// default_char, or EF BF BD for UTF-8.
std::string ConverterEncode(std::uint32_t code_page, std::u16string_view units, char default_char,
                            std::vector<std::int32_t>* offsets, bool skip_unmappable) {
  std::string bytes;
  if (offsets != nullptr) offsets->clear();
  Converter converter = Open(code_page);
  if (!converter || units.empty()) return bytes;
  const bool utf8 = code_page == 65001;
  const DefaultBytes replacement =
      utf8 ? DefaultBytes{{'\xEF', '\xBF', '\xBD'}, 3} : DefaultBytes{{default_char}, 1};
  UErrorCode error = U_ZERO_ERROR;
  if (skip_unmappable) {
    ucnv_setFromUCallBack(converter.get(), UCNV_FROM_U_CALLBACK_SKIP, nullptr, nullptr, nullptr,
                          &error);
  } else {
    ucnv_setFromUCallBack(converter.get(), WriteDefaultCharacter, &replacement, nullptr, nullptr,
                          &error);
  }
  // For example, five units take a 14-byte start buffer for code page 936 and 19 bytes for UTF-8.
  bytes.resize(units.size() * (utf8 ? 3 : 2) + 4);
  if (offsets != nullptr) offsets->resize(bytes.size());
  const UChar* source = units.data();
  char* target = bytes.data();
  for (;;) {
    const std::size_t written = static_cast<std::size_t>(target - bytes.data());
    const auto call_start = static_cast<std::int32_t>(source - units.data());
    error = U_ZERO_ERROR;
    ucnv_fromUnicode(converter.get(), &target, bytes.data() + bytes.size(), &source,
                     units.data() + units.size(),
                     offsets != nullptr ? offsets->data() + written : nullptr, true, &error);
    const std::size_t now = static_cast<std::size_t>(target - bytes.data());
    if (offsets != nullptr) {
      // ICU counts offsets from each call's own start; -1 marks bytes it carried over.
      for (std::size_t k = written; k < now; ++k) {
        if ((*offsets)[k] >= 0) (*offsets)[k] += call_start;
      }
    }
    if (error != U_BUFFER_OVERFLOW_ERROR) break;
    // As in decoding: grow, re-point target and keep converting from where ICU stopped.
    bytes.resize(bytes.size() * 2);
    target = bytes.data() + now;
    if (offsets != nullptr) offsets->resize(bytes.size());
  }
  bytes.resize(static_cast<std::size_t>(target - bytes.data()));
  if (offsets != nullptr) offsets->resize(bytes.size());
  return bytes;
}

// The first call only measures the needed size and reports buffer overflow, hence the reset before
// the real conversion. Unmappable characters get ICU's own substitution here, not the callbacks
// above.
std::string ConverterEncodeNamed(const char* name, std::u16string_view units) {
  Converter converter = OpenNamed(name);
  if (!converter || units.empty()) return {};
  UErrorCode error = U_ZERO_ERROR;
  const int32_t size = ucnv_fromUChars(converter.get(), nullptr, 0, units.data(),
                                       static_cast<int32_t>(units.size()), &error);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  error = U_ZERO_ERROR;
  ucnv_fromUChars(converter.get(), bytes.data(), size, units.data(),
                  static_cast<int32_t>(units.size()), &error);
  return U_SUCCESS(error) ? bytes : std::string();
}

// Passing false leaves non-ASCII characters in the rules as they are instead of escaping them.
std::u16string ScriptRulesText(bool to_traditional) {
  const std::unique_ptr<icu::Transliterator> transliterator = CreateTransliterator(to_traditional);
  if (!transliterator) return {};
  icu::UnicodeString rules;
  transliterator->toRules(rules, false);
  return std::u16string(rules.getBuffer(), static_cast<std::size_t>(rules.length()));
}

std::u16string Transliterate(std::u16string_view units, bool to_traditional) {
  const std::unique_ptr<icu::Transliterator> transliterator = CreateTransliterator(to_traditional);
  if (!transliterator) return {};
  icu::UnicodeString text(units.data(), static_cast<int32_t>(units.size()));
  transliterator->transliterate(text);
  return std::u16string(text.getBuffer(), static_cast<std::size_t>(text.length()));
}

// composePair gives the composite code point or a negative value when the pair does not compose;
// -1 also stands for NFC being unavailable.
std::int32_t ComposePair(char32_t base, char32_t mark) {
  const icu::Normalizer2* nfc = Nfc();
  return nfc == nullptr ? -1
                        : nfc->composePair(static_cast<UChar32>(base), static_cast<UChar32>(mark));
}

// True for the nonspacing, spacing and enclosing mark categories.
bool IsCombiningMark(char32_t c) {
  return (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_M_MASK) != 0;
}

// Uses the one-step raw decomposition, not the full one, and accepts it only when it has exactly
// two code points; first and second are left untouched on false.
bool TwoPartDecomposition(char32_t c, char32_t& first, char32_t& second) {
  const icu::Normalizer2* nfc = Nfc();
  icu::UnicodeString parts;
  if (nfc == nullptr || !nfc->getRawDecomposition(static_cast<UChar32>(c), parts)) return false;
  if (parts.countChar32() != 2) return false;
  first = static_cast<char32_t>(parts.char32At(0));
  // moveIndex32 steps over a surrogate pair, so the second code point is found even when the first
  // is supplementary.
  second = static_cast<char32_t>(parts.char32At(parts.moveIndex32(0, 1)));
  return true;
}

// Only the set's code point ranges are read, so strings in the pattern are left out. An invalid
// pattern, or any member above U+FFFF, empties the whole result.
std::u16string SetMembers(std::u16string_view pattern) {
  UErrorCode error = U_ZERO_ERROR;
  const icu::UnicodeSet set(
      icu::UnicodeString(false, pattern.data(), static_cast<int32_t>(pattern.size())), error);
  if (U_FAILURE(error)) return {};
  std::u16string members;
  for (int32_t r = 0; r < set.getRangeCount(); ++r) {
    for (UChar32 c = set.getRangeStart(r); c <= set.getRangeEnd(r); ++c) {
      if (c > 0xFFFF) return {};
      members += static_cast<char16_t>(c);
    }
  }
  return members;
}

// Uses UTS 46 nontransitional processing; any reported label error gives an empty string rather
// than a partial name.
std::string IdnaToAscii(std::string_view name) {
  UErrorCode error = U_ZERO_ERROR;
  const std::unique_ptr<icu::IDNA> idna(
      icu::IDNA::createUTS46Instance(UIDNA_NONTRANSITIONAL_TO_ASCII, error));
  if (U_FAILURE(error)) return {};
  std::string ascii;
  icu::StringByteSink<std::string> sink(&ascii);
  icu::IDNAInfo info;
  idna->nameToASCII_UTF8(icu::StringPiece(name.data(), static_cast<std::int32_t>(name.size())),
                         sink, info, error);
  if (U_FAILURE(error) || info.hasErrors()) return {};
  return ascii;
}

// The version of the ICU headers this was compiled with.
std::string Version() { return U_ICU_VERSION; }

}  // namespace quillet::icu_reference
