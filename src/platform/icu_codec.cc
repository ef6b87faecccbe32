#include "platform/icu_codec.h"

#include "platform/codepage.h"
#include "platform/dbcs_tables.h"
#include "platform/script_rules.h"

#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/uniset.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quillet::codepage::internal {
namespace {

constexpr char kSimplifiedToTraditional[] = "Simplified-Traditional";
constexpr char kTraditionalToSimplified[] = "Traditional-Simplified";

// Each code page and the ICU converter that does it, in one place.
struct CodePageConverter {
  std::uint32_t code_page;
  const char* icu_name;
};
constexpr CodePageConverter kConverters[] = {
    {kCpAcp, "windows-936-2000"},  // 80 is the euro sign; user-defined areas map to the PUA
    {kCpGbk, "windows-936-2000"},
    {kCpBig5, "windows-950-2000"},
    {kCpUtf8, "UTF-8"},
};

const char* IcuConverterName(std::uint32_t code_page) {
  for (const CodePageConverter& c : kConverters) {
    if (c.code_page == code_page) return c.icu_name;
  }
  return nullptr;
}

struct ConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

Converter OpenByName(const char* name) {
  UErrorCode error = U_ZERO_ERROR;
  Converter converter(ucnv_open(name, &error));
  if (U_FAILURE(error)) converter.reset();
  return converter;
}

// A converter opened once per ICU name and never used itself: every conversion works on a
// clone, which skips the lookup of the name and the table data that an open repeats. The
// holder is a plain array so that nothing frees it at exit while the converters live on.
const UConverter* Prototype(std::uint32_t code_page) {
  using Prototypes = std::array<const UConverter*, std::size(kConverters)>;
  static const Prototypes prototypes = [] {
    Prototypes opened{};
    for (std::size_t k = 0; k < std::size(kConverters); ++k)
      opened[k] = OpenByName(kConverters[k].icu_name).release();
    return opened;
  }();
  for (std::size_t k = 0; k < std::size(kConverters); ++k) {
    if (kConverters[k].code_page == code_page) return prototypes[k];
  }
  return nullptr;
}

Converter OpenConverter(std::uint32_t code_page) {
  const UConverter* prototype = Prototype(code_page);
  if (prototype == nullptr) return Converter();
  UErrorCode error = U_ZERO_ERROR;
  Converter converter(ucnv_clone(prototype, &error));
  if (U_FAILURE(error)) converter.reset();
  return converter;
}

void WriteReplacementCharacter(const void* /*context*/, UConverterToUnicodeArgs* args,
                               const char* /*bytes*/, int32_t /*length*/,
                               UConverterCallbackReason reason, UErrorCode* error) {
  if (reason > UCNV_IRREGULAR) return;
  static constexpr UChar kReplacement = 0xFFFD;
  *error = U_ZERO_ERROR;
  ucnv_cbToUWriteUChars(args, &kReplacement, 1, 0, error);
}

struct DefaultBytes {
  char bytes[3];
  int8_t length;
};

// Unlike ICU's own substitution this never skips default-ignorable characters.
void WriteDefaultCharacter(const void* context, UConverterFromUnicodeArgs* args,
                           const UChar* /*units*/, int32_t /*length*/, UChar32 /*code_point*/,
                           UConverterCallbackReason reason, UErrorCode* error) {
  if (reason > UCNV_IRREGULAR) return;
  const auto* replacement = static_cast<const DefaultBytes*>(context);
  *error = U_ZERO_ERROR;
  ucnv_cbFromUWriteBytes(args, replacement->bytes, replacement->length, 0, error);
}

icu::UnicodeSet* BuildRoundTripSet(std::uint32_t code_page) {
  auto* set = new icu::UnicodeSet();
  Converter converter = OpenConverter(code_page);
  UErrorCode error = U_ZERO_ERROR;
  if (converter) ucnv_getUnicodeSet(converter.get(), set->toUSet(), UCNV_ROUNDTRIP_SET, &error);
  set->freeze();
  return set;
}

// The characters a code page has, for the composition check; built once per code page.
bool CanEncode(std::uint32_t code_page, UChar32 code_point) {
  switch (code_page) {
    case 0:
    case 936: {
      static const icu::UnicodeSet* const gbk = BuildRoundTripSet(936);
      return gbk->contains(code_point);
    }
    case 950: {
      static const icu::UnicodeSet* const big5 = BuildRoundTripSet(950);
      return big5->contains(code_point);
    }
    default:
      return !U_IS_SURROGATE(code_point);
  }
}

const icu::Transliterator* CreateTransliterator(const char* id) {
  UErrorCode error = U_ZERO_ERROR;
  icu::Transliterator* transliterator =
      icu::Transliterator::createInstance(id, UTRANS_FORWARD, error);
  if (U_FAILURE(error)) {
    delete transliterator;
    return nullptr;
  }
  return transliterator;
}

}  // namespace

bool IsSupportedCodePage(std::uint32_t code_page) { return IcuConverterName(code_page) != nullptr; }

namespace {

// The units of well-formed UTF-8, counted without decoding it (one per sequence, two for one
// of four bytes); empty when it is not well formed, which ICU then counts.
std::optional<std::size_t> WellFormedUtf8Length(std::string_view bytes) {
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  const auto continuation = [in](std::size_t at) { return (in[at] & 0xC0) == 0x80; };
  std::size_t count = 0;
  for (std::size_t i = 0; i < n;) {
    const unsigned char b = in[i];
    if (b < 0x80) {
      ++count;
      ++i;
    } else if (b > 0xE0 && b < 0xEF && b != 0xED && i + 2 < n && continuation(i + 1) &&
               continuation(i + 2)) {
      ++count;  // the common case of Chinese text, whose checks below cannot fail
      i += 3;
    } else if (b >= 0xC2 && b <= 0xDF && i + 1 < n && continuation(i + 1)) {
      ++count;
      i += 2;
    } else if (b >= 0xE0 && b <= 0xEF && i + 2 < n && continuation(i + 1) && continuation(i + 2) &&
               (b != 0xE0 || in[i + 1] >= 0xA0) && (b != 0xED || in[i + 1] <= 0x9F)) {
      ++count;
      i += 3;
    } else if (b >= 0xF0 && b <= 0xF4 && i + 3 < n && continuation(i + 1) && continuation(i + 2) &&
               continuation(i + 3) && (b != 0xF0 || in[i + 1] >= 0x90) &&
               (b != 0xF4 || in[i + 1] <= 0x8F)) {
      count += 2;
      i += 4;
    } else {
      return std::nullopt;
    }
  }
  return count;
}

}  // namespace

// The fast paths: tables read off the converter for the double-byte code pages, ICU's own UTF-8
// functions for UTF-8 (one U+FFFD per ill-formed sequence, as the converter's callback writes).
std::u16string Decode(std::uint32_t code_page, std::string_view bytes) {
  if (bytes.empty()) return {};
  if (const DbcsTables* tables = DbcsTables::For(code_page)) return tables->Decode(bytes);
  if (code_page != kCpUtf8) return ConverterDecode(code_page, bytes);
  std::u16string units(bytes.size(), u'\0');
  int32_t length = 0;
  UErrorCode error = U_ZERO_ERROR;
  u_strFromUTF8WithSub(units.data(), static_cast<int32_t>(units.size()), &length, bytes.data(),
                       static_cast<int32_t>(bytes.size()), 0xFFFD, nullptr, &error);
  units.resize(U_SUCCESS(error) ? static_cast<std::size_t>(length) : 0);
  return units;
}

std::size_t DecodedLength(std::uint32_t code_page, std::string_view bytes) {
  if (bytes.empty()) return 0;
  if (const DbcsTables* tables = DbcsTables::For(code_page)) return tables->DecodedLength(bytes);
  if (code_page != kCpUtf8) return ConverterDecode(code_page, bytes).size();
  if (const std::optional<std::size_t> length = WellFormedUtf8Length(bytes)) return *length;
  int32_t length = 0;
  UErrorCode error = U_ZERO_ERROR;
  u_strFromUTF8WithSub(nullptr, 0, &length, bytes.data(), static_cast<int32_t>(bytes.size()),
                       0xFFFD, nullptr, &error);
  return static_cast<std::size_t>(length);
}

std::string Encode(std::uint32_t code_page, std::u16string_view units, char default_char,
                   std::vector<std::int32_t>* offsets) {
  if (units.empty()) {
    if (offsets != nullptr) offsets->clear();
    return {};
  }
  if (const DbcsTables* tables = DbcsTables::For(code_page)) {
    return tables->Encode(units, default_char, offsets);
  }
  // Offsets are asked for only when a buffer is too small, which the converter handles.
  if (code_page != kCpUtf8 || offsets != nullptr) {
    return ConverterEncode(code_page, units, default_char, offsets);
  }
  std::string bytes(3 * units.size(), '\0');
  int32_t length = 0;
  UErrorCode error = U_ZERO_ERROR;
  u_strToUTF8WithSub(bytes.data(), static_cast<int32_t>(bytes.size()), &length, units.data(),
                     static_cast<int32_t>(units.size()), 0xFFFD, nullptr, &error);
  bytes.resize(U_SUCCESS(error) ? static_cast<std::size_t>(length) : 0);
  return bytes;
}

std::size_t EncodedLength(std::uint32_t code_page, std::u16string_view units) {
  if (units.empty()) return 0;
  if (const DbcsTables* tables = DbcsTables::For(code_page)) return tables->EncodedLength(units);
  if (code_page != kCpUtf8) return ConverterEncode(code_page, units, '?').size();
  std::size_t length = 0;
  for (std::size_t k = 0; k < units.size(); ++k) {
    const char16_t unit = units[k];
    if (unit < 0x80) {
      length += 1;
    } else if (unit < 0x800) {
      length += 2;
    } else if (U16_IS_LEAD(unit) && k + 1 < units.size() && U16_IS_TRAIL(units[k + 1])) {
      length += 4;
      ++k;
    } else {
      length += 3;  // an unpaired surrogate too, as U+FFFD
    }
  }
  return length;
}

namespace {

// UTF-16 to UTF-8 into output, whole characters up to capacity bytes, an unpaired surrogate as
// U+FFFD: what u_strToUTF8WithSub writes, without a buffer of its own to copy from.
Filled Utf8Into(std::u16string_view units, char* output, std::size_t capacity) {
  const auto put = [output](std::size_t at, unsigned value) {
    output[at] = static_cast<char>(value);
  };
  std::size_t written = 0;
  std::size_t k = 0;
  for (; k < units.size(); ++k) {
    char32_t c = units[k];
    std::size_t read = 1;
    if (U16_IS_LEAD(c) && k + 1 < units.size() && U16_IS_TRAIL(units[k + 1])) {
      c = U16_GET_SUPPLEMENTARY(c, units[k + 1]);
      read = 2;
    } else if (U16_IS_SURROGATE(c)) {
      c = 0xFFFD;
    }
    if (c < 0x80) {
      if (written + 1 > capacity) break;
      put(written++, c);
    } else if (c < 0x800) {
      if (written + 2 > capacity) break;
      put(written++, 0xC0 | c >> 6);
      put(written++, 0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      if (written + 3 > capacity) break;
      put(written++, 0xE0 | c >> 12);
      put(written++, 0x80 | (c >> 6 & 0x3F));
      put(written++, 0x80 | (c & 0x3F));
    } else {
      if (written + 4 > capacity) break;
      put(written++, 0xF0 | c >> 18);
      put(written++, 0x80 | (c >> 12 & 0x3F));
      put(written++, 0x80 | (c >> 6 & 0x3F));
      put(written++, 0x80 | (c & 0x3F));
    }
    k += read - 1;
  }
  return {written, k == units.size()};
}

}  // namespace

std::optional<Filled> DecodeInto(std::uint32_t code_page, std::string_view bytes,
                                 unsigned char* wide, std::size_t capacity) {
  if (const DbcsTables* tables = DbcsTables::For(code_page)) {
    const auto [written, read] = tables->DecodeInto(bytes, wide, capacity);
    return Filled{written, read == bytes.size()};
  }
  if (code_page != kCpUtf8) return std::nullopt;
  // UTF-8 by ICU's own macro, which replaces each maximal ill-formed part with one U+FFFD as
  // its string functions do: one pass, whole characters within the room, nothing after them.
  const auto* in = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const auto n = static_cast<int32_t>(std::min<std::size_t>(bytes.size(), INT32_MAX));
  std::size_t written = 0;
  const auto put = [wide, &written](UChar32 unit) {
    const std::array<unsigned char, 2> low_first = {static_cast<unsigned char>(unit & 0xFF),
                                                    static_cast<unsigned char>(unit >> 8 & 0xFF)};
    std::memcpy(wide + 2 * written, low_first.data(), 2);  // one store
    ++written;
  };
  int32_t i = 0;
  while (i < n) {
    const int32_t at = i;
    UChar32 c = in[i];
    // ASCII and whole characters of three bytes, nearly all of Chinese text, without the
    // macro's general steps.
    if (c < 0x80) {
      ++i;
    } else if ((c & 0xF0) == 0xE0 && i + 2 < n && (in[i + 1] & 0xC0) == 0x80 &&
               (in[i + 2] & 0xC0) == 0x80 &&
               (c = (c & 0x0F) << 12 | (in[i + 1] & 0x3F) << 6 | (in[i + 2] & 0x3F)) >= 0x800 &&
               !U_IS_SURROGATE(c)) {
      i += 3;
    } else {
      U8_NEXT(in, i, n, c);
      if (c < 0) c = 0xFFFD;
    }
    if (written + U16_LENGTH(c) > capacity) {
      i = at;
      break;
    }
    if (c <= 0xFFFF) {
      put(c);
    } else {
      put(U16_LEAD(c));
      put(U16_TRAIL(c));
    }
  }
  return Filled{written, i == n && bytes.size() <= INT32_MAX};
}

std::optional<Filled> EncodeInto(std::uint32_t code_page, std::u16string_view units,
                                 char default_char, char* output, std::size_t capacity) {
  if (const DbcsTables* tables = DbcsTables::For(code_page)) {
    const auto [written, read] = tables->EncodeInto(units, default_char, output, capacity);
    return Filled{written, read == units.size()};
  }
  if (code_page == kCpUtf8) return Utf8Into(units, output, capacity);
  return std::nullopt;
}

std::u16string ConverterDecode(std::uint32_t code_page, std::string_view bytes,
                               std::vector<std::int32_t>* offsets) {
  std::u16string units;
  if (offsets != nullptr) offsets->clear();
  Converter converter = OpenConverter(code_page);
  if (!converter || bytes.empty()) return units;
  UErrorCode error = U_ZERO_ERROR;
  ucnv_setToUCallBack(converter.get(), WriteReplacementCharacter, nullptr, nullptr, nullptr,
                      &error);
  // Every code page here yields at most one unit per byte; the loop covers any other.
  units.resize(bytes.size() + 1);
  if (offsets != nullptr) offsets->resize(units.size());
  const char* source = bytes.data();
  UChar* target = units.data();
  for (;;) {
    const std::size_t written = static_cast<std::size_t>(target - units.data());
    const auto call_start = static_cast<std::int32_t>(source - bytes.data());
    error = U_ZERO_ERROR;
    ucnv_toUnicode(converter.get(), &target, units.data() + units.size(), &source,
                   bytes.data() + bytes.size(),
                   offsets != nullptr ? offsets->data() + written : nullptr, true, &error);
    const std::size_t now = static_cast<std::size_t>(target - units.data());
    if (offsets != nullptr) {
      for (std::size_t k = written; k < now; ++k) (*offsets)[k] += call_start;
    }
    if (error != U_BUFFER_OVERFLOW_ERROR) break;
    units.resize(units.size() * 2);
    target = units.data() + now;
    if (offsets != nullptr) offsets->resize(units.size());
  }
  units.resize(static_cast<std::size_t>(target - units.data()));
  if (offsets != nullptr) offsets->resize(units.size());
  return units;
}

std::string ConverterEncode(std::uint32_t code_page, std::u16string_view units, char default_char,
                            std::vector<std::int32_t>* offsets, bool skip_unmappable) {
  std::string bytes;
  if (offsets != nullptr) offsets->clear();
  Converter converter = OpenConverter(code_page);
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
  // UTF-8 takes at most three bytes per unit, GBK and BIG5 two; the loop covers any other.
  bytes.resize(units.size() * (utf8 ? 3 : 2) + 4);
  if (offsets != nullptr) offsets->resize(bytes.size());
  const UChar* source = units.data();
  char* target = bytes.data();
  for (;;) {
    const std::size_t written = static_cast<std::size_t>(target - bytes.data());
    const std::int32_t call_start = static_cast<std::int32_t>(source - units.data());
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
    bytes.resize(bytes.size() * 2);
    target = bytes.data() + now;
    if (offsets != nullptr) offsets->resize(bytes.size());
  }
  bytes.resize(static_cast<std::size_t>(target - bytes.data()));
  if (offsets != nullptr) offsets->resize(bytes.size());
  return bytes;
}

bool MayCompose(std::u16string_view units) {
  // Most texts hold no combining mark at all; one look-up per unit finds that out.
  static const std::vector<std::uint8_t>* const may_combine = [] {
    auto* marks = new std::vector<std::uint8_t>(0x10000, 0);
    for (UChar32 c = 0x300; c < 0x10000; ++c) {
      (*marks)[static_cast<std::size_t>(c)] =
          U16_IS_SURROGATE(c) || (U_GET_GC_MASK(c) & U_GC_M_MASK) != 0;
    }
    return marks;
  }();
  return std::any_of(units.begin(), units.end(), [](char16_t u) { return (*may_combine)[u] != 0; });
}

void ComposePairs(std::uint32_t code_page, std::u16string& units) {
  if (!MayCompose(units)) return;
  UErrorCode error = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(error);
  if (U_FAILURE(error)) return;
  // In place: a composition never takes more units than the pair it replaces, so the write
  // position never passes the read position.
  const std::size_t length = units.size();
  std::size_t write = 0;
  UChar32 base = U_SENTINEL;
  const auto flush = [&units, &write](UChar32 code_point) {
    U16_APPEND_UNSAFE(units.data(), write, code_point);
  };
  for (std::size_t read = 0; read < length;) {
    UChar32 code_point;
    U16_NEXT(units.data(), read, length, code_point);
    if (base != U_SENTINEL && code_point >= 0x300 &&
        (U_GET_GC_MASK(code_point) & U_GC_M_MASK) != 0) {
      const UChar32 pair = nfc->composePair(base, code_point);
      if (pair >= 0 && CanEncode(code_page, pair)) {
        base = pair;
        continue;
      }
    }
    if (base != U_SENTINEL) flush(base);
    base = code_point;
  }
  if (base != U_SENTINEL) flush(base);
  units.resize(write);
}

namespace {

// ICU's transliterator, for the rules it was built from and as the judge of the fast matcher.
void TransliterateWithIcu(const icu::Transliterator& transliterator, std::u16string& units) {
  icu::UnicodeString text(false, units.data(), static_cast<int32_t>(units.size()));
  transliterator.transliterate(text);
  units.assign(text.getBuffer(), static_cast<std::size_t>(text.length()));
}

// The transliterator's rules for the fast matcher, if it reads them all and agrees with ICU on a
// text that puts every rule to work: each key in its contexts, after a separator.
const ScriptRules* FastRules(const icu::Transliterator* transliterator) {
  if (transliterator == nullptr) return nullptr;
  icu::UnicodeString rules;
  transliterator->toRules(rules, false);
  std::unique_ptr<ScriptRules> parsed = ScriptRules::Parse(
      std::u16string_view(rules.getBuffer(), static_cast<std::size_t>(rules.length())));
  if (!parsed) return nullptr;
  std::u16string sample;
  for (int32_t start = 0; start < rules.length();) {
    int32_t end = rules.indexOf(u'\n', start);
    if (end < 0) end = rules.length();
    for (int32_t k = start; k < end && rules[k] != u' '; ++k) {
      const char16_t c = rules[k];
      if (c != u'{' && c != u'}' && c != u'[' && c != u']') sample += c;
    }
    sample += u'\n';
    start = end + 1;
  }
  std::u16string by_icu = sample;
  TransliterateWithIcu(*transliterator, by_icu);
  if (parsed->Apply(sample) != by_icu) return nullptr;
  return parsed.release();
}

struct Script {
  const icu::Transliterator* transliterator;
  const ScriptRules* rules;
};

// Compiling a transliterator takes milliseconds: each is built once and kept, and its rules
// with it.
const Script& ScriptFor(bool to_traditional) {
  static const Script traditional = [] {
    const icu::Transliterator* t = CreateTransliterator(kSimplifiedToTraditional);
    return Script{t, FastRules(t)};
  }();
  static const Script simplified = [] {
    const icu::Transliterator* t = CreateTransliterator(kTraditionalToSimplified);
    return Script{t, FastRules(t)};
  }();
  return to_traditional ? traditional : simplified;
}

}  // namespace

std::vector<std::string> ConverterNames() {
  std::vector<std::string> names;
  for (const CodePageConverter& c : kConverters) {
    if (std::find(names.begin(), names.end(), c.icu_name) == names.end())
      names.push_back(c.icu_name);
  }
  return names;
}

std::vector<std::string> TransliteratorNames() {
  return {kSimplifiedToTraditional, kTraditionalToSimplified};
}

std::string MissingIcuData(std::span<const std::string> converters,
                           std::span<const std::string> transliterators) {
  for (const std::string& name : converters) {
    if (!OpenByName(name.c_str())) return "the converter " + name;
  }
  for (const std::string& name : transliterators) {
    if (std::unique_ptr<const icu::Transliterator>(CreateTransliterator(name.c_str())) == nullptr) {
      return "the transliterator " + name;
    }
  }
  return {};
}

bool HasFastScriptRules(bool to_traditional) { return ScriptFor(to_traditional).rules != nullptr; }

bool MapChineseScript(std::u16string& units, bool to_traditional) {
  const auto& [transliterator, fast_rules] = ScriptFor(to_traditional);
  if (transliterator == nullptr) return false;
  if (const ScriptRules* rules = fast_rules) {
    units = rules->Apply(units);
  } else {
    TransliterateWithIcu(*transliterator, units);
  }
  return true;
}

bool MapChineseScriptWithIcu(std::u16string& units, bool to_traditional) {
  UErrorCode error = U_ZERO_ERROR;
  const std::unique_ptr<icu::Transliterator> transliterator(icu::Transliterator::createInstance(
      to_traditional ? kSimplifiedToTraditional : kTraditionalToSimplified, UTRANS_FORWARD, error));
  if (U_FAILURE(error) || !transliterator) return false;
  TransliterateWithIcu(*transliterator, units);
  return true;
}

}  // namespace quillet::codepage::internal
