#include "guess/guess.h"

#include <algorithm>
#include <deque>
#include <string_view>
#include <unordered_set>

#include "guess/decoding_steps.h"
#include "guess/naturalness.h"
#include "guess/tuning.h"

namespace quillet {
namespace {

// Room for the texts of a small guess, whatever the text's size.
constexpr std::size_t kMinimumBytes = 1 << 20;

struct Node {
  Text text;
  std::size_t parent;  // the node it was decoded from; itself for the text
  const Text* step;    // the layer that led here; null for the text
  int depth;
  int lost;
  double weight;
  std::string file_type;
  std::string bytes;
};

std::vector<Text> StepsTo(const std::deque<Node>& nodes, std::size_t index) {
  std::vector<Text> steps;
  for (std::size_t i = index; nodes[i].step != nullptr; i = nodes[i].parent) {
    steps.push_back(*nodes[i].step);
  }
  std::reverse(steps.begin(), steps.end());
  return steps;
}

}  // namespace

std::vector<Decoding> PeelLayers(const GuessContext& context, const Text& text,
                                 const GuessLimits& limits) {
  // A deque keeps each text where it is, so the set of texts seen can point into them.
  std::deque<Node> nodes;
  std::unordered_set<std::string_view> seen;
  nodes.push_back({text, 0, nullptr, 0, 0, 0, {}, {}});
  seen.insert(nodes.back().text.View());
  const std::size_t byte_budget =
      std::max(kMinimumBytes, limits.max_bytes_factor * text.View().size());
  std::size_t bytes_held = text.View().size();

  std::vector<Decoded> decoded;
  bool full = false;
  // Breadth first, so that a text is reached by the fewest layers that lead to it.
  for (std::size_t next = 0; next < nodes.size() && !full; ++next) {
    // Layers are peeled only off texts that came out whole, but for the repair of what was lost:
    // a reading that lost characters is most often the wrong reading. A file is what it is.
    const Node& node = nodes[next];
    if (node.depth >= limits.max_depth || !node.file_type.empty()) continue;
    decoded.clear();
    for (const DecodingStep& step : DecodingSteps()) {
      if (node.lost == 0 || step.repairs) step.decode(context, node.text, decoded);
    }
    const int depth = node.depth + 1;
    const int lost = node.lost;
    const double weight = node.weight;
    for (Decoded& d : decoded) {
      if (seen.contains(d.text.View())) continue;
      const std::size_t size = d.text.View().size() + d.bytes.size();
      if (nodes.size() >= limits.max_texts || bytes_held + size > byte_budget) {
        full = true;
        break;
      }
      bytes_held += size;
      d.text.ShrinkToFit();  // decoders reserve for the longest result; most are far shorter
      nodes.push_back({std::move(d.text), next, d.name, depth, d.repaired ? d.lost : lost + d.lost,
                       weight + d.weight, std::move(d.file_type), std::move(d.bytes)});
      seen.insert(nodes.back().text.View());
    }
  }

  seen.clear();  // it points into the texts, which move out now
  std::vector<Decoding> decodings;
  decodings.reserve(nodes.size());
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    decodings.push_back({Text(), StepsTo(nodes, i), nodes[i].lost, nodes[i].weight,
                         std::move(nodes[i].file_type), std::move(nodes[i].bytes)});
  }
  for (std::size_t i = 0; i < nodes.size(); ++i) decodings[i].text = std::move(nodes[i].text);
  return decodings;
}

std::vector<Candidate> RankDecodings(const GuessContext& context, std::vector<Decoding> decodings,
                                     std::size_t top) {
  struct Ranked {
    std::size_t index;
    Naturalness naturalness;
  };
  std::vector<Ranked> ranked;
  ranked.reserve(decodings.size());
  for (std::size_t i = 0; i < decodings.size(); ++i) {
    const Decoding& d = decodings[i];
    ranked.push_back({i, d.file_type.empty()
                             ? ScoreNaturalness(context.Language(), d.text, d.lost, d.weight)
                             : NaturalnessOfEvidence(tuning::kFileTypeEvidence)});
  }
  // Best first by the evidence, which the score only squeezes into [0, 1] (long texts all
  // score near 1). On a tie the fewer steps, then the order of discovery.
  std::stable_sort(ranked.begin(), ranked.end(), [&decodings](const Ranked& a, const Ranked& b) {
    if (a.naturalness.evidence != b.naturalness.evidence) {
      return a.naturalness.evidence > b.naturalness.evidence;
    }
    return decodings[a.index].steps.size() < decodings[b.index].steps.size();
  });

  std::vector<Candidate> candidates;
  for (std::size_t k = 0; k < ranked.size() && k < top; ++k) {
    Decoding& d = decodings[ranked[k].index];
    Candidate c;
    c.bytes = d.file_type.empty() ? std::string(d.text.View()) : std::move(d.bytes);
    c.result = std::move(d.text);
    c.steps = std::move(d.steps);
    c.score = ranked[k].naturalness.score;
    c.plausible = ranked[k].naturalness.plausible;
    c.file_type = std::move(d.file_type);
    candidates.push_back(std::move(c));
  }
  return candidates;
}

std::vector<Candidate> GuessOriginal(const GuessContext& context, const Text& text,
                                     const GuessLimits& limits) {
  return RankDecodings(context, PeelLayers(context, text, limits), limits.top);
}

}  // namespace quillet
