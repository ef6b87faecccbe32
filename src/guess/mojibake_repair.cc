#include "guess/mojibake_repair.h"

#include <array>
#include <limits>
#include <vector>

#include "guess/chinese_model.h"
#include "guess/gbk_chars.h"
#include "guess/unicode_escapes.h"

namespace quillet {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// ln P-like costs of what is not a Chinese character, and of putting bytes back.
constexpr double kAsciiCost = -6;
constexpr double kOtherCost = -18;
constexpr double kBrokenCost = -40;
constexpr double kRepairCost = -4;
// At most one character in this many (and one more) may be guessed.
constexpr std::size_t kCharactersPerRepair = 2;
// Bytes may be put back this close before a place where the plain reading breaks.
constexpr std::size_t kRepairReach = 8;

bool IsContinuation(unsigned char b) { return b >= 0x80 && b <= 0xBF; }

std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The code point of one whole UTF-8 sequence, or U+FFFD (overlong forms and surrogates too).
char32_t Decode(std::initializer_list<unsigned char> bytes) {
  const std::size_t n = bytes.size();
  const unsigned char* s = bytes.begin();
  if (n == 0 || SequenceLength(s[0]) != n) return kReplacement;
  char32_t c = s[0] & (0xFF >> (n + 1));
  for (std::size_t k = 1; k < n; ++k) {
    if (!IsContinuation(s[k])) return kReplacement;
    c = c << 6 | (s[k] & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kSmallest[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kReplacement;
  return c;
}

// How common the punctuation a sentence ends or pauses with is, against the rest.
double PunctuationCost(char32_t c) {
  switch (c) {
    case 0x3002:
      return -3;  // 。
    case 0xFF0C:
      return -3;  // ，
    case 0x3001:
      return -5;  // 、
    default:
      return -7;
  }
}

// How well a character reads after the one before (a GBK code of a Chinese character, or 0).
double Cost(std::uint16_t previous, char32_t c) {
  if (c == kReplacement) return kBrokenCost;
  const std::uint16_t code = GbkCodeOf(c);
  if (code == 0) return kOtherCost;
  if (code < 0x100) return c < 0x80 ? kAsciiCost : kOtherCost;
  const std::string bytes{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
  const CharKind kind = GbkCharAt(bytes, 0).kind;
  if (kind == CharKind::kCjkPunctuation) return PunctuationCost(c);
  if (kind != CharKind::kHan) return kOtherCost;
  const ChineseModel& model = ChineseModel::Standard();
  const std::uint16_t folded = model.Fold(code);
  return previous == 0 ? model.LogProbability(folded)
                       : model.LogProbabilityAfter(model.Fold(previous), folded);
}

std::uint16_t HanCode(char32_t c) {
  const std::uint16_t code = GbkCodeOf(c);
  return code > 0xFF ? code : 0;
}

// The best reading of the bytes up to a position: its cost, the position before its last
// characters, and those characters.
struct Path {
  double cost = -std::numeric_limits<double>::infinity();
  std::size_t from = 0;
  std::array<char32_t, 2> chars{};
  std::size_t count = 0;  // of chars
  bool repair = false;
};

class Repairer {
 public:
  explicit Repairer(std::string_view text)
      : b_(text.begin(), text.end()), paths_(b_.size() + 1), near_break_(b_.size() + 1, false) {}

  std::optional<std::u16string> Run() {
    if (!MarkBreaks()) return std::nullopt;
    paths_[0].cost = 0;
    for (std::size_t i = 0; i < b_.size(); ++i) {
      if (paths_[i].cost != -std::numeric_limits<double>::infinity()) Extend(i);
    }
    // Back from the end, collecting characters.
    std::vector<char32_t> reversed;
    std::size_t repairs = 0;
    for (std::size_t at = b_.size(); at > 0; at = paths_[at].from) {
      const Path& p = paths_[at];
      for (std::size_t k = p.count; k > 0; --k) reversed.push_back(p.chars[k - 1]);
      repairs += p.repair;
    }
    if (repairs == 0 || (repairs - 1) * kCharactersPerRepair > reversed.size()) return std::nullopt;
    std::u16string units;
    for (auto c = reversed.rbegin(); c != reversed.rend(); ++c) AppendCodePoint(units, *c);
    return units;
  }

 private:
  // Marks the places where reading the bytes plainly as UTF-8 breaks, and the bytes before them
  // where a repair may start. False when nothing breaks.
  bool MarkBreaks() {
    bool any = false;
    for (std::size_t i = 0; i < b_.size();) {
      std::size_t n = b_[i] < 0x80 ? 1 : SequenceLength(b_[i]);
      bool broken = n == 0 || i + n > b_.size() || (b_[i] == '?' && Continuation(i + 1));
      for (std::size_t k = 1; !broken && k < n; ++k) broken = !IsContinuation(b_[i + k]);
      if (broken) {
        any = true;
        for (std::size_t k = i > kRepairReach ? i - kRepairReach : 0; k <= i; ++k)
          near_break_[k] = true;
        n = 1;
      }
      i += n;
    }
    return any;
  }

  bool Continuation(std::size_t at) const { return at < b_.size() && IsContinuation(b_[at]); }
  std::uint16_t LastHan(std::size_t at) const {
    const Path& p = paths_[at];
    return p.count == 0 ? 0 : HanCode(p.chars[p.count - 1]);
  }

  void Offer(std::size_t from, std::size_t to, double cost, std::array<char32_t, 2> chars,
             std::size_t count, bool repair) {
    Path& p = paths_[to];
    if (cost > p.cost) p = {cost, from, chars, count, repair};
  }

  // Every way a fill of bytes (first, second) over the ranges makes one or two characters;
  // the best is offered.
  template <typename Make>
  void OfferFills(std::size_t from, std::size_t to, unsigned first_low, unsigned first_high,
                  unsigned second_low, unsigned second_high, Make make) {
    const std::uint16_t previous = LastHan(from);
    double best = -std::numeric_limits<double>::infinity();
    std::array<char32_t, 2> best_chars{};
    std::size_t best_count = 0;
    for (unsigned x = first_low; x <= first_high; ++x) {
      for (unsigned y = second_low; y <= second_high; ++y) {
        std::array<char32_t, 2> chars{};
        const std::size_t count =
            make(static_cast<unsigned char>(x), static_cast<unsigned char>(y), chars);
        double cost = Cost(previous, chars[0]);
        if (count == 2) cost += Cost(HanCode(chars[0]), chars[1]);
        if (cost > best) {
          best = cost;
          best_chars = chars;
          best_count = count;
        }
      }
    }
    Offer(from, to, paths_[from].cost + best + kRepairCost, best_chars, best_count, true);
  }

  void Extend(std::size_t i) {
    const double here = paths_[i].cost;
    const unsigned char b = b_[i];
    const std::uint16_t previous = LastHan(i);
    // Plain readings.
    if (b < 0x80) {
      Offer(i, i + 1, here + Cost(previous, b), {b, 0}, 1, false);
    } else {
      const std::size_t n = SequenceLength(b);
      bool whole = n > 0 && i + n <= b_.size();
      for (std::size_t k = 1; whole && k < n; ++k) whole = IsContinuation(b_[i + k]);
      if (whole) {
        char32_t c = kReplacement;
        if (n == 2) c = Decode({b, b_[i + 1]});
        if (n == 3) c = Decode({b, b_[i + 1], b_[i + 2]});
        if (n == 4) c = Decode({b, b_[i + 1], b_[i + 2], b_[i + 3]});
        Offer(i, i + n, here + Cost(previous, c), {c, 0}, 1, false);
      }
      Offer(i, i + 1, here + kBrokenCost, {kReplacement, 0}, 1, true);
    }
    if (!near_break_[i]) return;

    // Repairs. "?" with the continuation bytes of a character after it: "?" was its lead (and
    // perhaps its first continuation byte).
    if (b == '?' && Continuation(i + 1)) {
      if (Continuation(i + 2)) {
        const unsigned char c1 = b_[i + 1], c2 = b_[i + 2];
        OfferFills(i, i + 3, 0xE0, 0xEF, 0, 0, [&](unsigned char y, unsigned char, auto& out) {
          out[0] = Decode({y, c1, c2});
          return std::size_t{1};
        });
      }
      const unsigned char c2 = b_[i + 1];
      OfferFills(i, i + 2, 0xE0, 0xEF, 0x80, 0xBF,
                 [&](unsigned char y, unsigned char c1, auto& out) {
                   out[0] = Decode({y, c1, c2});
                   return std::size_t{1};
                 });
    }
    if (b < 0xE0 || b > 0xEF) return;  // the repairs of three-byte characters, Chinese ones
    const bool c1 = Continuation(i + 1);
    if (c1) {
      const unsigned char first = b_[i + 1];
      // The last byte and the next character's lead were a GBK pair that vanished (a
      // user-defined character) or became "?".
      if (Continuation(i + 2) && Continuation(i + 3)) {
        const unsigned char n1 = b_[i + 2], n2 = b_[i + 3];
        OfferFills(i, i + 4, 0xAA, 0xAF, 0xE0, 0xEF,
                   [&](unsigned char x, unsigned char y, auto& out) {
                     out[0] = Decode({b, first, x});
                     out[1] = Decode({y, n1, n2});
                     return std::size_t{2};
                   });
      }
      if (i + 2 < b_.size() && b_[i + 2] == '?' && Continuation(i + 3) && Continuation(i + 4)) {
        const unsigned char n1 = b_[i + 3], n2 = b_[i + 4];
        OfferFills(i, i + 5, 0x80, 0xBF, 0xE0, 0xEF,
                   [&](unsigned char x, unsigned char y, auto& out) {
                     out[0] = Decode({b, first, x});
                     out[1] = Decode({y, n1, n2});
                     return std::size_t{2};
                   });
      }
      // Only the last byte is missing: at the end, or where "?" stands for it.
      if (i + 2 == b_.size() || b_[i + 2] == '?') {
        const std::size_t to = std::min(i + 3, b_.size());
        OfferFills(i, to, 0x80, 0xBF, 0, 0, [&](unsigned char x, unsigned char, auto& out) {
          out[0] = Decode({b, first, x});
          return std::size_t{1};
        });
      }
    } else {
      // Both continuation bytes were a GBK pair that vanished, or became "?".
      const bool question = i + 1 < b_.size() && b_[i + 1] == '?';
      const std::size_t to = question ? i + 2 : i + 1;
      OfferFills(i, to, question ? 0x80 : 0xA1, question ? 0xBF : 0xAF, 0x80, 0xBF,
                 [&](unsigned char x1, unsigned char x2, auto& out) {
                   // Silently dropped pairs are user-defined characters: A1-A7 before 80-A0,
                   // AA-AF before A1-BF.
                   const bool dropped = (x1 <= 0xA7 && x2 <= 0xA0) || (x1 >= 0xAA && x2 >= 0xA1);
                   out[0] = question || dropped ? Decode({b, x1, x2}) : kReplacement;
                   return std::size_t{1};
                 });
    }
  }

  std::vector<unsigned char> b_;
  std::vector<Path> paths_;
  std::vector<bool> near_break_;
};

}  // namespace

std::optional<std::u16string> RepairUtf8Mojibake(std::string_view bytes) {
  return Repairer(bytes).Run();
}

}  // namespace quillet
