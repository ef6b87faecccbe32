// The layered search: breadth first from the text as it stands, every form on every text it has
// not seen, each bytes-yielding layer read in every charset its form allows; bounded in texts
// and in bytes.

#include <algorithm>
#include <deque>
#include <string_view>
#include <unordered_set>

#include "codec/character_bounds.h"
#include "codec/utf8.h"
#include "guess/bytes/inflate.h"
#include "guess/bytes/readings.h"
#include "guess/forms/form.h"
#include "guess/score/naturalness.h"
#include "guess/search/layers.h"
#include "guess/search/pieces.h"
#include "guess/search/step_names.h"
#include "guess/search/tuning.h"

namespace quillet {
namespace {

// Room for the texts of a small guess, whatever the text's size.
constexpr std::size_t kMinimumBytes = 1 << 20;

// A text the search reached: its steps are those of the one layer that led here from parent,
// and its loss and weight those of the whole way.
struct Node {
  Decoding found;
  std::size_t parent;  // the node it was decoded from; itself for the text
  int depth;
  bool beside_exact = false;  // another reading of its bytes was whole: none to repair
};

// A text one layer gave, before it is a node: the steps, loss and weight of that layer alone.
struct Child {
  Decoding found;
  bool repaired = false;      // what earlier readings lost was put back
  bool beside_exact = false;  // as Node's
};

// Whether the pieces are the whole text but for white space around it.
bool IsWhole(std::string_view text, const std::vector<Piece>& pieces) {
  if (pieces.size() != 1) return false;
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  return first == std::string_view::npos || (pieces[0].begin <= first && pieces[0].end >= last + 1);
}

// A bytes-yielding layer: a file of a known type where the form has the whole text, compressed
// bytes decompressed, then the pieces read in each charset of the form.
void ReadLayer(const Form& form, std::string_view text, std::vector<Piece>& pieces,
               const GuessContext& context, std::vector<Child>& out) {
  const std::size_t first_child = out.size();
  std::string_view inflated_format;
  for (Piece& piece : pieces) {
    const std::size_t limit =
        std::max(tuning::kInflatedAtLeast, tuning::kInflatedPerByte * text.size());
    if (std::optional<Inflated> inflated = Inflate(piece.decoded, limit)) {
      piece.decoded = std::move(inflated->bytes);
      inflated_format = inflated->format;
    }
  }
  if (IsWhole(text, pieces)) {
    if (std::string type = context.Files().Of(pieces[0].decoded); !type.empty()) {
      std::vector<std::string> steps = {StepName(form)};
      if (!inflated_format.empty()) steps.push_back(InflateStepName(inflated_format));
      out.push_back({{codec::ValidUtf8(pieces[0].decoded), std::move(steps), 0, form.weight,
                      std::move(type), std::move(pieces[0].decoded)}});
      return;
    }
  }
  // Pieces inside other text are read only where the reading stands on its own: it reads
  // naturally by itself (an identifier read as Base64 gives Latin-1 letters, which do not), or
  // it is ASCII that reads better than the piece as written (an escape undone). The rest stays
  // as it stands.
  const bool in_place = !IsWhole(text, pieces);
  std::vector<double> as_they_stand;
  // A text that reads naturally as it stands keeps what it quotes as a word of its own (a
  // README that quotes "%D6%D0%CE%C4"); a value (after "=", in quotes) is what a cookie or a
  // log line holds, and is read.
  bool natural = false;
  if (in_place) {
    for (const Piece& piece : pieces) {
      as_they_stand.push_back(
          EvidenceAsWritten(context.Language(), text.substr(piece.begin, piece.end - piece.begin)));
    }
    natural = ScoreNaturalness(context.Language(), text).plausible;
  }
  std::vector<std::string> readings(pieces.size());
  std::vector<ReadAs> read_in;  // the charset of each child of the layer
  for (const ReadAs charset : kReadingOrder) {
    if ((form.charsets & Bit(charset)) == 0) continue;
    int lost = 0;
    bool readable = true;
    bool cut = false;  // the bytes ended inside a character
    std::size_t read = 0;
    for (std::size_t k = 0; k < pieces.size() && readable; ++k) {
      std::optional<Reading> reading = ReadBytes(charset, pieces[k].decoded);
      const std::size_t characters =
          reading ? std::max<std::size_t>(codec::Utf8CharacterCount(reading->text), 1) : 0;
      if (in_place) {
        const std::size_t begin = pieces[k].begin;
        const bool quoted = begin > 0 && (text[begin - 1] == ' ' || text[begin - 1] == '\t' ||
                                          text[begin - 1] == '\n');
        bool stands = false;
        if (reading && reading->lost == 0 && !(natural && quoted)) {
          const Naturalness alone = ScoreNaturalness(context.Language(), reading->text);
          stands = IsAscii(reading->text)
                       ? EvidenceAsWritten(context.Language(), reading->text) > as_they_stand[k]
                       : alone.evidence >= tuning::kPieceStandsAlone;
        }
        if (stands) {
          readings[k] = std::move(reading->text);
          ++read;
        } else {
          readings[k] = std::string(text.substr(pieces[k].begin, pieces[k].end - pieces[k].begin));
        }
        continue;
      }
      readable = reading &&
                 static_cast<std::size_t>(reading->lost) * tuning::kCharactersPerLoss <= characters;
      if (!readable) break;
      lost += reading->lost;
      cut |= reading->cut;
      readings[k] = std::move(reading->text);
      ++read;
    }
    if (!readable || read == 0) continue;
    Decoding child;
    child.text = WithPiecesReplaced(text, pieces, readings);
    // Charsets that agree on the bytes (ASCII reads alike in all but UTF-16) give one text: the
    // first reading keeps it, and a large text is held once.
    if (std::any_of(out.begin() + static_cast<std::ptrdiff_t>(first_child), out.end(),
                    [&child](const Child& c) { return c.found.text == child.text; })) {
      continue;
    }
    if (inflated_format.empty()) {
      child.steps = {ReadingStepName(form, charset)};
    } else {
      child.steps = {StepName(form), InflateStepName(inflated_format, charset)};
    }
    // A text cut off inside a character says so; its reading costs a little, so that a reading
    // of the same bytes that is whole wins.
    if (cut) child.steps.push_back(std::string(kCutStepName));
    child.lost = lost;
    child.weight =
        form.weight * (charset == ReadAs::kBig5Simplified ? tuning::kOneConversionMore : 1.0) +
        (cut ? tuning::kCutWeight : 0);
    out.push_back({std::move(child)});
    read_in.push_back(charset);
  }
  // A reading that lost characters is there to be repaired; where another reading of the same
  // bytes lost none and reads naturally, or is UTF-8 past ASCII (which other bytes seldom are),
  // a repair would only invent characters (保留学 for the 保留字 the UTF-8 said).
  const auto layer = out.begin() + static_cast<std::ptrdiff_t>(first_child);
  std::size_t exact = read_in.size();
  for (std::size_t k = 0; k < read_in.size() && exact == read_in.size(); ++k) {
    const Decoding& d = layer[static_cast<std::ptrdiff_t>(k)].found;
    if (d.lost == 0 && ((read_in[k] == ReadAs::kUtf8 && !IsAscii(d.text)) ||
                        ScoreNaturalness(context.Language(), d.text).plausible)) {
      exact = k;
    }
  }
  if (exact == read_in.size()) return;
  for (std::size_t k = 0; k < read_in.size(); ++k) {
    if (k != exact) layer[static_cast<std::ptrdiff_t>(k)].beside_exact = true;
  }
  out.erase(std::remove_if(layer, out.end(), [](const Child& c) { return c.found.lost > 0; }),
            out.end());
}

void PeelOne(const Form& form, const Node& node, const GuessContext& context,
             const GuessLimits& limits, std::vector<Piece>& pieces, std::vector<Child>& out) {
  pieces.clear();
  const std::string& text = node.found.text;
  form.find(text, context, limits, pieces);
  if (pieces.empty()) return;
  if (form.yields == Yields::kBytes) {
    ReadLayer(form, text, pieces, context, out);
    return;
  }
  std::vector<std::string> decoded;
  decoded.reserve(pieces.size());
  double weight = form.weight;
  for (Piece& piece : pieces) {
    decoded.push_back(std::move(piece.decoded));
    weight += piece.weight;
  }
  out.push_back({{WithPiecesReplaced(text, pieces, decoded), {StepName(form)}, 0, weight, {}, {}},
                 form.repairs});
}

}  // namespace

std::vector<Decoding> PeelLayers(const GuessContext& context, std::string text,
                                 const GuessLimits& limits) {
  // A deque keeps each text where it is, so the set of texts seen can point into them.
  std::deque<Node> nodes;
  std::unordered_set<std::string_view> seen;
  if (!codec::IsValidUtf8(text)) text = codec::ValidUtf8(text);
  Decoding whole;
  whole.text = std::move(text);
  nodes.push_back({std::move(whole), 0, 0});
  seen.insert(nodes.back().found.text);
  const std::size_t byte_budget =
      std::max(kMinimumBytes, limits.max_bytes_factor * nodes.back().found.text.size());
  std::size_t bytes_held = nodes.back().found.text.size();

  std::vector<Piece> pieces;
  std::vector<Child> children;
  bool full = false;
  // Breadth first, so that a text is reached by the fewest layers that lead to it.
  for (std::size_t next = 0; next < nodes.size() && !full; ++next) {
    // Layers are peeled only off texts that came out whole, but for the repair of what was lost:
    // a reading that lost characters is most often the wrong reading. A file is what it is.
    const Decoding& found = nodes[next].found;
    if (nodes[next].depth >= limits.max_depth || !found.file_type.empty()) continue;
    children.clear();
    for (const Form* form : Forms()) {
      // A repair is for what a reading lost, never of bytes another reading had whole.
      if ((found.lost == 0 || form->repairs) && !(form->repairs && nodes[next].beside_exact)) {
        PeelOne(*form, nodes[next], context, limits, pieces, children);
      }
    }
    const int depth = nodes[next].depth + 1;
    const int lost = found.lost;
    const double weight = found.weight;
    for (Child& child : children) {
      Decoding& d = child.found;
      if (d.text.empty() || seen.contains(d.text)) continue;
      const std::size_t size = d.text.size() + d.bytes.size();
      if (nodes.size() >= limits.max_texts || bytes_held + size > byte_budget) {
        full = true;
        break;
      }
      bytes_held += size;
      if (!child.repaired) d.lost += lost;
      d.weight += weight;
      nodes.push_back({std::move(d), next, depth, child.beside_exact});
      seen.insert(nodes.back().found.text);
    }
  }

  seen.clear();  // it points into the texts, which move out now
  // Each node holds the steps of its own layer; a decoding holds the whole way's.
  std::vector<std::vector<std::string>> ways(nodes.size());
  for (std::size_t i = 1; i < nodes.size(); ++i) {
    ways[i] = ways[nodes[i].parent];
    ways[i].insert(ways[i].end(), nodes[i].found.steps.begin(), nodes[i].found.steps.end());
  }
  std::vector<Decoding> decodings;
  decodings.reserve(nodes.size());
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    nodes[i].found.steps = std::move(ways[i]);
    decodings.push_back(std::move(nodes[i].found));
  }
  return decodings;
}

}  // namespace quillet
