#include "guess/repair/mojibake_repair.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "codec/decoder.h"
#include "codec/encoder.h"
#include "codec/lead_byte.h"
#include "codec/utf16.h"
#include "codec/utf8.h"
#include "guess/repair/tuning.h"
#include "guess/score/char_kinds.h"

// The text is UTF-8 whose bytes went through GBK two at a time: a pair GBK has came through as
// it is, a byte that began a pair GBK rejects became "?" or was left out, and a pair in GBK's
// user-defined area either became "?" or vanished. Reading it back is a search over the original's
// bytes: every way of putting back what was lost that the text allows, scored by how Chinese reads,
// character after character, with a beam of the best readings so far.

namespace quillet {
namespace {

using namespace tuning::repair;  // NOLINT(google-build-using-namespace): the search's costs

constexpr char32_t kReplacement = codec::kReplacementCharacter;

bool IsContinuation(unsigned b) { return b >= 0x80 && b <= 0xBF; }

// What GBK makes of a pair of bytes.
enum class PairKind : std::uint8_t { kKept, kUserDefined, kRejected };

}  // namespace

// What the repair reads off the code page and the language data once: what GBK makes of each
// pair, the characters it has, the user-defined pairs a UTF-8 text can hold, and the characters
// of three bytes after each lead byte, the most common first.
struct MojibakeRepair::Tables {
  std::vector<PairKind> kind = std::vector<PairKind>(0x10000, PairKind::kRejected);
  // [unit]: whether GBK has the character, which is what a repair puts back (Chinese text
  // copied off a page). Nothing past the plane.
  std::vector<bool> in_gbk = std::vector<bool>(0x10000, false);
  // The user-defined pairs a UTF-8 text can hold inside a character (both bytes continuation
  // bytes), and across the end of one: a continuation byte and the lead bytes after it, as bits
  // above C0.
  std::vector<std::array<std::uint8_t, 2>> inside;
  std::vector<std::pair<std::uint8_t, std::uint64_t>> across;
  // [lead - E0]: every character of three bytes that begins with lead, the most common first;
  // and the kInsideCharacters most common of them that end in a user-defined pair.
  std::array<std::vector<char32_t>, 16> after;
  std::array<std::vector<char32_t>, 16> inside_characters;
};

namespace {

PairKind KindOfPair(unsigned lead, unsigned trail) {
  const char pair[] = {static_cast<char>(lead), static_cast<char>(trail)};
  unsigned char wide[2];
  // Read together, the two give one unit; read apart, each its own, and there is no room for
  // the second.
  const codec::Converted read =
      codec::DecoderFor(codec::Charset::kGbk).DecodeInto({pair, 2}, wide, 1);
  const auto unit = static_cast<char16_t>(wide[0] | wide[1] << 8);
  if (read.read != 2 || unit == kReplacement) return PairKind::kRejected;
  return unit >= 0xE000 && unit <= 0xF8FF ? PairKind::kUserDefined : PairKind::kKept;
}

// Whether byte x, with next after it (negative: the end), went through as "?" on its own.
bool LostAlone(const std::vector<PairKind>& kind, unsigned x, int next) {
  if (x < 0x80) return false;
  if (x == 0x80 || next < 0) return true;
  return kind[x << 8 | static_cast<unsigned>(next)] != PairKind::kKept;
}

// How common the punctuation a sentence ends or pauses with is, against the rest.
float PunctuationCost(char32_t c) {
  switch (c) {
    case 0x3002:  // 。
    case 0xFF0C:  // ，
      return -3;
    case 0x3001:  // 、
      return -5;
    default:
      return -7;
  }
}

bool InGbk(const MojibakeRepair::Tables& tables, char32_t c) {
  return c < 0x10000 && tables.in_gbk[c];
}

// How well a character reads after the one before (a Chinese character, or 0).
float Cost(const ChineseModel& model, const MojibakeRepair::Tables& tables, char32_t previous,
           char32_t c) {
  if (c < 0x80) return kAsciiCost;
  if (!InGbk(tables, c)) return kOtherCost;
  const CharKind kind = KindOf(c);
  if (kind == CharKind::kCjkPunctuation) return PunctuationCost(c);
  if (kind != CharKind::kHan) return kOtherCost;
  const char32_t folded = model.Fold(c);
  return previous == 0 ? model.LogProbability(folded)
                       : model.LogProbabilityAfter(model.Fold(previous), folded);
}

std::size_t SequenceLength(unsigned lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

char32_t HanOf(const MojibakeRepair::Tables& tables, char32_t c) {
  return c >= 0x80 && InGbk(tables, c) && KindOf(c) == CharKind::kHan ? c : 0;
}

// The bytes of the text as GBK reads them: a byte below 80, or a pair; "?" apart.
struct Token {
  std::uint8_t bytes[2];
  std::uint8_t size;
  bool question;
};

std::vector<Token> Tokens(std::string_view text, const std::vector<PairKind>& kind) {
  std::vector<Token> tokens;
  tokens.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<std::uint8_t>(text[i]);
    const std::uint8_t next = i + 1 < text.size() ? static_cast<std::uint8_t>(text[i + 1]) : 0;
    if (codec::IsLeadByte(b) && i + 1 < text.size() && kind[b << 8 | next] != PairKind::kRejected) {
      tokens.push_back({{b, next}, 2, false});
      i += 2;
    } else {
      tokens.push_back({{b, 0}, 1, b == '?'});
      i += 1;
    }
  }
  return tokens;
}

// One byte of a character not yet whole: known, or one of a set when it was lost. A set holds
// the bytes of one quarter of the byte range (80 to BF for continuation bytes, C0 to FF for
// lead bytes) as bits.
struct ByteSet {
  std::uint8_t base;  // 80 or C0
  std::uint64_t bits;

  static ByteSet Of(std::uint8_t b) {
    return {static_cast<std::uint8_t>(b & 0xC0), std::uint64_t{1} << (b & 0x3F)};
  }
  bool operator==(const ByteSet&) const = default;
};

constexpr std::uint64_t Range(unsigned first, unsigned last) {  // bits first..last of a quarter
  return (~std::uint64_t{0} >> (63 - (last - first))) << first;
}
// The lead bytes of sequences of two, three and four bytes, as bits above C0.
constexpr std::uint64_t kLeadsOfTwo = Range(0x02, 0x1F);
constexpr std::uint64_t kLeadsOfThree = Range(0x20, 0x2F);
constexpr std::uint64_t kLeadsOfFour = Range(0x30, 0x34);

// What went missing without a trace: single bytes a decoder left out, or user-defined pairs.
enum class Vanish : std::uint8_t { kNone, kBytes, kPairs };

// A reading so far: the bytes of a character not yet whole, the last Chinese character (for
// the next one's cost), its score, and where its characters are kept.
struct Reading {
  std::array<ByteSet, 4> pending{};
  std::uint8_t pending_size = 0;
  std::uint8_t needed = 0;  // the bytes of the pending character in all
  char32_t last_han = 0;
  std::int8_t lean = 0;             // towards simplified (above 0) or traditional characters so far
  Vanish vanished = Vanish::kNone;  // what it took for bytes that left no "?"
  std::int32_t repairs = 0;
  float score = 0;
  std::int32_t node = -1;

  bool SameState(const Reading& other) const {
    return pending_size == other.pending_size && needed == other.needed &&
           last_han == other.last_han && vanished == other.vanished &&
           std::equal(pending.begin(), pending.begin() + pending_size, other.pending.begin());
  }
};

// A character a reading added, linked back to the one before.
struct Node {
  std::int32_t parent;
  char32_t character;
};

// The character a whole sequence encodes; U+FFFD for an overlong form, a surrogate, or a code
// point past U+10FFFF.
char32_t DecodeSequence(const std::array<std::uint8_t, 4>& s, std::size_t n) {
  const std::string_view bytes(reinterpret_cast<const char*>(s.data()), n);
  std::size_t read = 0;
  const char32_t c = codec::NextUtf8(bytes, read);
  return read == n ? c : kReplacement;
}

class Repairer {
 public:
  Repairer(const MojibakeRepair::Tables& tables, const ChineseModel& model, std::string_view text)
      : tables_(tables), model_(model), tokens_(Tokens(text, tables.kind)) {}

  std::optional<MojibakeRepair::Repaired> Run() {
    if (!MarkBreaks()) return std::nullopt;
    known_.resize(std::size_t{1} << kKnownBits);
    std::vector<Reading> beam(1);
    std::vector<Reading> next;
    for (std::size_t k = 0; k < tokens_.size(); ++k) {
      if (near_break_[k]) AddVanished(beam, FirstByte(k));
      next.clear();
      for (const Reading& r : beam) Step(r, k, next);
      Keep(next, kBeam);
      beam.swap(next);
      if (beam.empty()) return std::nullopt;
    }
    if (!tokens_.empty() && near_break_.back()) AddVanished(beam, -1);
    CompleteCut(beam);
    const Reading* best = nullptr;
    float best_score = 0;
    for (const Reading& r : beam) {
      if (r.pending_size != 0) continue;
      const float score = r.score + EndCost(r);
      if (best == nullptr || score > best_score) {
        best = &r;
        best_score = score;
      }
    }
    if (best == nullptr || best->repairs == 0) return std::nullopt;
    std::vector<char32_t> reversed;
    for (std::int32_t n = best->node; n >= 0; n = nodes_[static_cast<std::size_t>(n)].parent) {
      reversed.push_back(nodes_[static_cast<std::size_t>(n)].character);
    }
    const auto repairs = static_cast<std::size_t>(best->repairs);
    if ((repairs - 1) * kCharactersPerRepair > reversed.size()) return std::nullopt;
    MojibakeRepair::Repaired repaired{{}, static_cast<int>(repairs)};
    for (auto c = reversed.rbegin(); c != reversed.rend(); ++c)
      codec::AppendUtf16(repaired.units, *c);
    return repaired;
  }

 private:
  // Marks the tokens where reading the bytes plainly as UTF-8 breaks, and the few before them
  // where a pair may have vanished. False when nothing breaks, or when it breaks so often that
  // the text is no UTF-8 at all.
  bool MarkBreaks() {
    near_break_.assign(tokens_.size(), false);
    const auto mark = [this](std::size_t k) {
      for (std::size_t j = k > kDropReach ? k - kDropReach : 0; j <= k; ++j) near_break_[j] = true;
    };
    std::size_t breaks = 0;
    std::size_t characters = 0;
    std::size_t needed = 0;  // continuation bytes still to come
    for (std::size_t k = 0; k < tokens_.size(); ++k) {
      bool broken = false;
      for (std::size_t i = 0; i < tokens_[k].size; ++i) {
        const std::uint8_t b = tokens_[k].bytes[i];
        if (needed > 0 && IsContinuation(b)) {
          --needed;
          continue;
        }
        const std::size_t length = b < 0x80 ? 1 : SequenceLength(b);
        broken |= needed > 0 || length == 0;
        ++characters;
        needed = length > 0 ? length - 1 : 0;
      }
      if (broken) {
        ++breaks;
        mark(k);
      }
    }
    if (needed > 0 && !tokens_.empty()) {
      ++breaks;
      mark(tokens_.size() - 1);
    }
    return breaks > 0 && breaks * 3 <= characters + 2;
  }

  // A text cut inside its last character (the bytes after the cut gone, as when mojibake is
  // made twice): that character completed with whatever bytes read best.
  void CompleteCut(std::vector<Reading>& beam) {
    constexpr ByteSet kAny{0x80, ~std::uint64_t{0}};
    std::vector<Reading> cut;
    for (const Reading& r : beam) {
      // Characters of four bytes are too rare to guess, as where pairs vanish.
      if (r.pending_size == 0 || r.needed > 3) continue;
      std::vector<Reading> grown = {r};
      for (std::size_t k = r.pending_size; k < r.needed; ++k) {
        std::vector<Reading> more;
        for (const Reading& g : grown) Feed(g, kAny, more);
        grown.swap(more);
      }
      for (Reading& g : grown) {
        if (g.pending_size != 0) continue;
        g.score += kCutCost * static_cast<float>(r.needed - r.pending_size);
        ++g.repairs;
        cut.push_back(g);
      }
    }
    beam.insert(beam.end(), cut.begin(), cut.end());
  }

  // A text seldom ends with a pause: where its last bytes were lost, "，" is no likely end.
  float EndCost(const Reading& r) const {
    if (r.node < 0) return 0;
    const char32_t last = nodes_[static_cast<std::size_t>(r.node)].character;
    return last == 0xFF0C || last == 0x3001 ? kPauseAtEndCost : 0;
  }

  // The first byte of token k: -1 past the end, -2 for "?", which may stand for any byte.
  int FirstByte(std::size_t k) const {
    if (k >= tokens_.size()) return -1;
    const Token& t = tokens_[k];
    return t.question ? -2 : t.bytes[0];
  }

  // r with one more byte (or one of a set) in out; nothing when UTF-8 cannot go on with it. A
  // character whose bytes are sets becomes the few readings that read best.
  void Feed(const Reading& r, ByteSet b, std::vector<Reading>& out) {
    if (r.pending_size == 0) {
      if (b.base < 0x80) {
        Reading ascii = r;
        Complete(ascii, static_cast<char32_t>(b.base | std::countr_zero(b.bits)));
        out.push_back(ascii);
        return;
      }
      if (b.base != 0xC0) return;
      for (const auto& [leads, length] :
           {std::pair{kLeadsOfTwo, 2}, std::pair{kLeadsOfThree, 3}, std::pair{kLeadsOfFour, 4}}) {
        if ((b.bits & leads) == 0) continue;
        Reading started = r;
        started.pending[0] = {0xC0, b.bits & leads};
        started.pending_size = 1;
        started.needed = static_cast<std::uint8_t>(length);
        out.push_back(started);
      }
      return;
    }
    if (b.base != 0x80) return;
    Reading grown = r;
    grown.pending[grown.pending_size++] = b;
    if (grown.pending_size < grown.needed) {
      out.push_back(grown);
      return;
    }
    CompleteSets(grown, out);
  }

  // The readings of a pending character whose bytes are all there: each byte set tried, the
  // best few characters kept.
  void CompleteSets(const Reading& r, std::vector<Reading>& out) {
    const std::size_t n = r.needed;
    std::vector<std::pair<float, char32_t>>& choices = completions_;
    choices.clear();
    std::array<std::uint8_t, 4> bytes{};
    const auto walk = [&](auto&& self, std::size_t at) -> void {
      if (at == n) {
        const char32_t c = DecodeSequence(bytes, n);
        if (c != kReplacement) choices.emplace_back(CharacterCost(r, c), c);
        return;
      }
      for (std::uint64_t bits = r.pending[at].bits; bits != 0; bits &= bits - 1) {
        bytes[at] = static_cast<std::uint8_t>(r.pending[at].base | std::countr_zero(bits));
        self(self, at + 1);
      }
    };
    std::size_t product = 1;
    for (std::size_t at = 0; at < n; ++at) product *= std::popcount(r.pending[at].bits);
    if (n == 3 && product > kEnumeratedAtMost) {
      // Too many to try each: the most common characters that the sets allow, and those that
      // often follow the character before.
      for (std::uint64_t leads = r.pending[0].bits; leads != 0; leads &= leads - 1) {
        const std::span<const char32_t> common = After(0xC0 | std::countr_zero(leads));
        std::size_t found = 0;
        for (std::size_t k = 0; k < std::min(common.size(), kScannedAtMost); ++k) {
          const char32_t c = common[k];
          if ((r.pending[1].bits >> (c >> 6 & 0x3F) & 1) == 0 ||
              (r.pending[2].bits >> (c & 0x3F) & 1) == 0) {
            continue;
          }
          choices.emplace_back(CharacterCost(r, c), c);
          if (++found == kEnumeratedAtMost) break;
        }
      }
      AddFollowers(r, {r.pending[0], r.pending[1], r.pending[2]}, false, choices);
    } else if (product <= kWalkedAtMost) {
      walk(walk, 0);
    }
    CompleteWithBest(r, choices, kChoicesPerCharacter, out);
  }

  // The characters of three bytes that often follow r's last Chinese character, where the
  // sets allow their bytes (and, for a pair that vanished, its last two bytes are one): the
  // words a character begins, which the most common characters alone may miss.
  void AddFollowers(const Reading& r, const std::array<ByteSet, 3>& sets, bool user_defined_tail,
                    std::vector<std::pair<float, char32_t>>& choices) {
    if (r.last_han == 0) return;
    const ChineseModel& model = model_;
    const auto has = [](const ByteSet& set, unsigned b) {
      return (b & 0xC0) == set.base && (set.bits >> (b & 0x3F) & 1) != 0;
    };
    for (const char32_t c : model.TopFollowers(model.Fold(r.last_han))) {
      if (c < 0x800) continue;
      const codec::Utf8Sequence bytes = codec::Utf8Of(c);
      const unsigned middle = bytes.bytes[1];
      const unsigned last = bytes.bytes[2];
      if (!has(sets[0], bytes.bytes[0]) || !has(sets[1], middle) || !has(sets[2], last)) continue;
      if (user_defined_tail && tables_.kind[middle << 8 | last] != PairKind::kUserDefined) continue;
      choices.emplace_back(CharacterCost(r, c), c);
    }
  }

  // r with its pending character completed by each of the best count choices, each character
  // once, into out.
  void CompleteWithBest(const Reading& r, std::vector<std::pair<float, char32_t>>& choices,
                        std::size_t count, std::vector<Reading>& out) {
    const auto better = [](const auto& a, const auto& b) {
      return a.first > b.first || (a.first == b.first && a.second < b.second);
    };
    // A character is there at most twice (common, and a follower): twice the count will do.
    const std::size_t sorted = std::min(choices.size(), 2 * count);
    std::partial_sort(choices.begin(), choices.begin() + static_cast<std::ptrdiff_t>(sorted),
                      choices.end(), better);
    std::size_t kept = 0;
    for (std::size_t k = 0; k < sorted && kept < count; ++k) {
      if (k > 0 && choices[k].second == choices[k - 1].second) continue;
      Reading whole = r;
      whole.pending_size = 0;
      whole.needed = 0;
      Complete(whole, choices[k].second, choices[k].first);
      out.push_back(whole);
      ++kept;
    }
  }

  // How well c reads after r: its cost, and a text keeps to one script. Where the bytes leave
  // the choice between the simplified and the traditional form of a character, which the
  // model scores alike, the form of the text around it wins.
  float CharacterCost(const Reading& r, char32_t c) {
    const Known& known = Look(r.last_han, c);
    return known.cost + (known.script * r.lean < 0 ? kOtherScriptCost : 0);
  }

  void Complete(Reading& r, char32_t c) { Complete(r, c, CharacterCost(r, c)); }
  void Complete(Reading& r, char32_t c, float cost) {
    const Known& known = Look(r.last_han, c);
    r.score += cost;
    r.last_han = known.han;
    r.lean = static_cast<std::int8_t>(std::clamp(r.lean + known.script, -kLeanMost, kLeanMost));
    nodes_.push_back({r.node, c});
    r.node = static_cast<std::int32_t>(nodes_.size() - 1);
  }

  // r with the bytes fed one after the other, every reading that comes of it in out.
  void FeedTwo(const Reading& r, ByteSet first, ByteSet second, std::vector<Reading>& out) {
    std::vector<Reading>& between = between_;
    between.clear();
    Feed(r, first, between);
    for (const Reading& reading : between) Feed(reading, second, out);
  }

  // What a character costs after a Chinese one (or none), the same questions being asked
  // many times over as readings share their last character: kept in a small table.
  struct Known {
    std::uint64_t key = ~std::uint64_t{0};
    float cost = 0;
    char32_t han = 0;
    std::int8_t script = 0;
  };
  const Known& Look(char32_t previous, char32_t c) {
    const std::uint64_t key = std::uint64_t{previous} << 32 | c;
    Known& slot = known_[(key * 0x9E3779B97F4A7C15u) >> (64 - kKnownBits)];
    if (slot.key != key) {
      slot.key = key;
      slot.cost = Cost(model_, tables_, previous, c);
      slot.han = HanOf(tables_, c);
      slot.script = static_cast<std::int8_t>(model_.ScriptOf(slot.han));
    }
    return slot;
  }

  // The readings of token k after r.
  void Step(const Reading& r, std::size_t k, std::vector<Reading>& out) {
    const Token& t = tokens_[k];
    if (!t.question || r.pending_size == 0) {
      // As it stands; "?" too where no character is open, since a lead byte always has a
      // continuation byte after it to go through GBK with.
      if (t.size == 2) {
        FeedTwo(r, ByteSet::Of(t.bytes[0]), ByteSet::Of(t.bytes[1]), out);
      } else {
        Feed(r, ByteSet::Of(t.bytes[0]), out);
      }
      return;
    }
    // "?" inside a character: a byte lost on its own, any that GBK would not have paired with
    // the byte after it; or a user-defined pair.
    std::vector<Reading> fills;
    LostByte(r, FirstByte(k + 1), fills);
    PairFills(r, fills);
    AddRepairs(fills, kRepairCost, Vanish::kNone, out);
  }

  // r with a continuation byte put back, any that GBK would not have paired with next.
  void LostByte(const Reading& r, int next, std::vector<Reading>& fills) {
    std::uint64_t lost = 0;
    for (unsigned x = 0x80; x <= 0xBF; ++x) {
      if (next == -2 || LostAlone(tables_.kind, x, next)) lost |= std::uint64_t{1} << (x - 0x80);
    }
    if (lost != 0) Feed(r, {0x80, lost}, fills);
  }

  // The beam with the readings where bytes vanished before a byte next (-1 at the end): once
  // or twice, a user-defined pair or a byte that a decoder left out.
  void AddVanished(std::vector<Reading>& beam, int next) {
    std::vector<Reading> once;
    for (std::size_t k = 0; k < std::min(beam.size(), kVanishedFrom); ++k) {
      Vanished(beam[k], next, once);
    }
    // A second only where the first left a character open, in the best readings of each kind.
    std::vector<Reading> twice;
    std::size_t tried[3] = {0, 0, 0};
    for (const Reading& r : once) {
      std::size_t& of_kind = tried[static_cast<std::size_t>(r.vanished)];
      if (r.pending_size == 0 || of_kind == kTwiceFrom) continue;
      Vanished(r, next, twice);
      ++of_kind;
    }
    beam.insert(beam.end(), once.begin(), once.end());
    beam.insert(beam.end(), twice.begin(), twice.end());
  }

  // A text went through one kind of loss or the other: a reading that has taken one for a
  // vanished byte keeps to it.
  void Vanished(const Reading& r, int next, std::vector<Reading>& out) {
    if (r.pending_size == 0) return;
    std::vector<Reading> fills;
    if (r.vanished != Vanish::kPairs) {
      LostByte(r, next, fills);
      AddRepairs(fills, kLeftOutCost, Vanish::kBytes, out);
      fills.clear();
    }
    if (r.vanished != Vanish::kBytes) {
      PairFills(r, fills);
      AddRepairs(fills, kVanishedPairCost, Vanish::kPairs, out);
    }
  }

  void AddRepairs(std::vector<Reading>& fills, float cost, Vanish kind, std::vector<Reading>& out) {
    Keep(fills, kFillsPerGap);
    for (Reading& f : fills) {
      f.score += cost;
      ++f.repairs;
      if (kind != Vanish::kNone) f.vanished = kind;
      out.push_back(f);
    }
  }

  // r with each user-defined pair that can go on from where it stands: two continuation bytes
  // inside its character, or its last byte and the lead byte of the next.
  void PairFills(const Reading& r, std::vector<Reading>& fills) {
    const std::size_t missing = r.needed - r.pending_size;
    if (missing >= 2) {
      if (r.needed != 3) return;  // characters of four bytes are too rare to guess
      std::vector<std::pair<float, char32_t>>& choices = inside_;
      choices.clear();
      for (std::uint64_t leads = r.pending[0].bits; leads != 0; leads &= leads - 1) {
        for (const char32_t c : Inside(0xC0 | std::countr_zero(leads))) {
          choices.emplace_back(CharacterCost(r, c), c);
        }
      }
      constexpr ByteSet kAny{0x80, ~std::uint64_t{0}};
      AddFollowers(r, {r.pending[0], kAny, kAny}, true, choices);
      CompleteWithBest(r, choices, kFillsPerGap, fills);
      return;
    }
    for (const auto& [x, leads] : tables_.across) FeedTwo(r, ByteSet::Of(x), {0xC0, leads}, fills);
  }

  // The best reading of each state, and of those count at most.
  static void Keep(std::vector<Reading>& readings, std::size_t count) {
    std::sort(readings.begin(), readings.end(),
              [](const Reading& a, const Reading& b) { return a.score > b.score; });
    std::vector<Reading> kept;
    for (const Reading& r : readings) {
      if (kept.size() == count) break;
      if (std::none_of(kept.begin(), kept.end(), [&r](const Reading& k) { return k.SameState(r); }))
        kept.push_back(r);
    }
    readings.swap(kept);
  }

  std::span<const char32_t> After(unsigned lead) const {
    if (lead < 0xE0 || lead > 0xEF) return {};
    return tables_.after[lead - 0xE0];
  }
  std::span<const char32_t> Inside(unsigned lead) const {
    if (lead < 0xE0 || lead > 0xEF) return {};
    return tables_.inside_characters[lead - 0xE0];
  }

  static constexpr int kKnownBits = 14;

  const MojibakeRepair::Tables& tables_;
  const ChineseModel& model_;
  std::vector<Token> tokens_;
  std::vector<bool> near_break_;
  std::vector<Node> nodes_;
  std::vector<Known> known_;  // made once a text turns out to need repairs
  // Room reused from call to call.
  std::vector<Reading> between_;
  std::vector<std::pair<float, char32_t>> completions_;
  std::vector<std::pair<float, char32_t>> inside_;
};

}  // namespace

MojibakeRepair::MojibakeRepair(const LanguageData& language) : language_(language) {
  auto tables = std::make_shared<Tables>();
  Tables& t = *tables;
  const codec::Encoder gbk = *codec::EncoderFor(codec::Charset::kGbk);
  for (char32_t c = 0; c < 0x10000; ++c) t.in_gbk[c] = gbk.Has(c);
  for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
    for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
      const PairKind kind = KindOfPair(lead, trail);
      t.kind[lead << 8 | trail] = kind;
      if (kind != PairKind::kUserDefined || !IsContinuation(lead)) continue;
      if (IsContinuation(trail)) t.inside.push_back({std::uint8_t(lead), std::uint8_t(trail)});
      // The next character is taken for one of three bytes, as nearly every Chinese one is.
      if (trail >= 0xE0 && trail <= 0xEF) {
        if (t.across.empty() || t.across.back().first != lead) t.across.emplace_back(lead, 0);
        t.across.back().second |= std::uint64_t{1} << (trail - 0xC0);
      }
    }
  }
  const ChineseModel& model = language_.Chinese();
  for (unsigned l = 0xE0; l <= 0xEF; ++l) {
    std::vector<std::pair<float, char32_t>> ranked;
    for (char32_t rest = 0; rest < 0x1000; ++rest) {
      const char32_t c = (l & 0x0F) << 12 | rest;
      if (c >= 0x800 && (c < 0xD800 || c > 0xDFFF)) ranked.emplace_back(Cost(model, t, 0, c), c);
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<char32_t>& after = t.after[l - 0xE0];
    for (const auto& choice : ranked) after.push_back(choice.second);
    std::vector<char32_t>& inside = t.inside_characters[l - 0xE0];
    for (const char32_t c : after) {
      if (inside.size() == kInsideCharacters) break;
      const codec::Utf8Sequence bytes = codec::Utf8Of(c);
      const unsigned pair = bytes.bytes[1] << 8 | bytes.bytes[2];
      if (t.kind[pair] == PairKind::kUserDefined) inside.push_back(c);
    }
  }
  tables_ = std::move(tables);
}

std::optional<MojibakeRepair::Repaired> MojibakeRepair::Repair(std::string_view bytes) const {
  return Repairer(*tables_, language_.Chinese(), bytes).Run();
}

}  // namespace quillet
