/*
 * Builds the guess corpus from a seeded mt19937. Each non-empty line of each source file goes
 * through one first encoder and up to two outer ones, all taken from Encoders(). It also generates
 * noise strings in families that no decoder should read as natural text. With the same folder and
 * seed, every run gives the same cases in the same order.
 */
#include "guess/guess_corpus.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>

#include "guess/corpus_encoders.h"
#include "platform/edge_encoding.h"
#include "transforms/base64_encode.h"

namespace quillet::corpus {
namespace {

struct Source {
  const char* kind;
  int cases_per_text;
};
// Cases are drawn from one generator in this order, so adding or moving a source changes the cases
// of every source after it.
constexpr Source kSources[] = {
    {"words_hans", 3},
    {"words_hant", 3},
    {"sentences_hans", 3},
    {"sentences_hant", 3},
    {"sentences_en", 3},
    {"paragraphs_hans", 6},
    {"paragraphs_hant", 6},
    {"paragraphs_en", 6},
    // Technical prose and programs' messages, as people meet them (and, apart, held out).
    {"docs_hans", 3},
    {"docs_hant", 3},
    {"docs_en", 3},
    {"messages_hans", 3},
    {"messages_hant", 3},
};

// A missing file yields no texts rather than an error; empty lines are skipped.
std::vector<std::string> ReadTexts(const std::string& folder, const std::string& kind) {
  std::ifstream file(folder + "/" + kind + ".txt");
  std::vector<std::string> texts;
  for (std::string line; std::getline(file, line);) {
    if (!line.empty()) texts.push_back(line);
  }
  return texts;
}

// Picks with a generator whose numbers are the same on every platform.
std::size_t Pick(std::mt19937& random, std::size_t n) { return random() % n; }

}  // namespace

std::vector<Case> BuildCases(const std::string& folder, unsigned seed) {
  std::mt19937 random(seed);
  const std::vector<Encoder>& encoders = Encoders();
  // Encoders() must list one encoder named "big5": the found iterator is dereferenced without a
  // check.
  const Encoder& big5 = *std::find_if(encoders.begin(), encoders.end(), [](const Encoder& e) {
    return std::string_view(e.name) == "big5";
  });
  std::vector<Case> cases;
  for (const Source& source : kSources) {
    const bool traditional = std::string(source.kind).ends_with("hant");
    for (const std::string& original : ReadTexts(folder, source.kind)) {
      for (int n = 0; n < source.cases_per_text; ++n) {
        // One to three layers: half one, a third two, the rest three.
        const std::size_t roll = Pick(random, 20);
        // roll runs from 0 to 19: 0–9 give one layer, 10–16 two and 17–19 three, so 10, 7 and 3 in
        // twenty.
        const int layers = roll < 10 ? 1 : roll < 17 ? 2 : 3;
        Case c{source.kind, "", "", original, original};
        for (int attempt = 0; attempt < 50; ++attempt) {
          // The first layer: BIG5 for two in five traditional texts, as it is the hardest.
          const Encoder& first =
              traditional && Pick(random, 5) < 2 ? big5 : encoders[Pick(random, encoders.size())];
          // Texts that are not traditional try again when they draw big5, so BIG5 is never their
          // first layer.
          if (!traditional && &first == &big5) continue;
          const std::string encoded = first.encode(c.original);
          // An encoding that changes nothing or gives nothing leaves no case to guess, so another
          // encoder is drawn.
          if (encoded == c.original || encoded.empty()) continue;
          c.family = c.chain = first.name;
          c.input = encoded;
          // Where an encoder has an original function, the expected answer becomes that function's
          // version of the text rather than the line read.
          if (first.original) c.original = first.original(c.original);
          // UTF-8 shown as GBK and taken back loses the bytes GBK pairs wrongly or rejects:
          // they can only be guessed back.
          c.lossy = std::string_view(first.name).starts_with("mojibake_");
          break;
        }
        // Outer layers wrap the latest input, and only encoders marked outer qualify. If all 50
        // draws fail, the layer is left out, so a case may carry fewer layers than rolled.
        for (int layer = 1; layer < layers; ++layer) {
          for (int attempt = 0; attempt < 50; ++attempt) {
            const Encoder& outer = encoders[Pick(random, encoders.size())];
            if (!outer.outer) continue;
            const std::string encoded = outer.encode(c.input);
            if (encoded == c.input) continue;
            c.chain += std::string(" > ") + outer.name;
            c.input = encoded;
            break;
          }
        }
        // The chain is empty only when all 50 first-layer attempts failed; such a text yields no
        // case.
        if (!c.chain.empty()) cases.push_back(std::move(c));
      }
    }
  }
  return cases;
}

// Each round pushes one string of each of ten families in a fixed order, so the default 60 rounds
// give 600 cases.
std::vector<NoiseCase> BuildNoise(int per_family, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<NoiseCase> noise;
  // Gives n bytes from 0 to 255, drawn from the same generator as everything else.
  const auto bytes = [&random](std::size_t n) {
    std::string b;
    for (std::size_t i = 0; i < n; ++i) b += static_cast<char>(Pick(random, 256));
    return b;
  };
  static constexpr char kAlnum[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static constexpr char kHex[] = "0123456789abcdef";
  for (int i = 0; i < per_family; ++i) {
    std::string token;
    // 8 plus 0..32 gives tokens of 8 to 40 letters and digits.
    for (std::size_t k = 0, n = 8 + Pick(random, 33); k < n; ++k) token += kAlnum[Pick(random, 62)];
    noise.push_back({"token", token});

    std::string hex;
    const std::size_t digits[] = {16, 32, 40, 64};
    for (std::size_t k = 0, n = digits[Pick(random, 4)]; k < n; ++k) hex += kHex[Pick(random, 16)];
    noise.push_back({"hex", hex});

    std::string uuid;
    // Hyphens before digits 8, 12, 16 and 20 give the 8-4-4-4-12 shape.
    for (std::size_t k = 0; k < 32; ++k) {
      if (k == 8 || k == 12 || k == 16 || k == 20) uuid += '-';
      uuid += kHex[Pick(random, 16)];
    }
    noise.push_back({"uuid", uuid});

    static constexpr const char* kUrls[] = {"https://www.example.com/index.html",
                                            "http://news.example.cn/2026/12/12/a1b2c3.shtml",
                                            "https://api.example.org/v2/users?id=60543&sort=desc",
                                            "https://example.com/s?q=weather",
                                            "https://cdn.example.net/static/js/app.8f14e45f.js",
                                            "ftp://files.example.edu/pub/README"};
    noise.push_back({"url", kUrls[Pick(random, std::size(kUrls))]});

    std::string base64 = bytes(6 + Pick(random, 43));
    noise.push_back({"base64_random", std::string(Base64Encode(ByteString(base64)).View())});

    std::string gbk;
    // Builds 2 to 30 pairs, each with a lead from 0x81 to 0xFE and a trail from 0x40 to 0xFE other
    // than 0x7F, then turns them into UTF-8 read as GBK.
    for (std::size_t k = 0, n = 2 + Pick(random, 29); k < n; ++k) {
      const auto lead = static_cast<unsigned char>(0x81 + Pick(random, 0xFE - 0x81 + 1));
      unsigned char trail;
      do {
        trail = static_cast<unsigned char>(0x40 + Pick(random, 0xFE - 0x40 + 1));
      } while (trail == 0x7F);
      gbk += static_cast<char>(lead);
      gbk += static_cast<char>(trail);
    }
    noise.push_back({"gbk_random", Utf8FromGbk(Text(gbk))});

    std::string common;
    for (std::size_t k = 0, n = 2 + Pick(random, 29); k < n; ++k) {
      const std::size_t index = Pick(random, 3755);  // GB2312 level 1: 94 to a row
      // The row is index / 94 and the cell is index % 94: index 100 gives B1 A7, and index 3754
      // gives D7 F9.
      common += static_cast<char>(0xB0 + index / 94);
      common += static_cast<char>(0xA1 + index % 94);
    }
    noise.push_back({"gbk_common", Utf8FromGbk(Text(common))});

    // Random bytes written out as numbers, and what a program names its things.
    const std::string random_bytes = bytes(4 + Pick(random, 29));
    std::string list = "[";
    for (const char c : random_bytes) {
      if (list.size() > 1) list += ", ";
      list += std::to_string(static_cast<unsigned char>(c));
    }
    noise.push_back({"decimal_random", list + "]"});
    std::string dump = "00000000:";
    // Writes at most 16 bytes as lowercase hex, with a space before each pair: bytes 1A 2B 3C read
    // "00000000: 1a2b 3c".
    for (std::size_t k = 0; k < random_bytes.size() && k < 16; ++k) {
      static constexpr char kDigits[] = "0123456789abcdef";
      if (k % 2 == 0) dump += ' ';
      dump += kDigits[static_cast<unsigned char>(random_bytes[k]) >> 4];
      dump += kDigits[static_cast<unsigned char>(random_bytes[k]) & 15];
    }
    noise.push_back({"hexdump_random", dump});
    static constexpr const char* kNames[] = {"getUserId",       "maxRetryCount", "isEnabled",
                                             "parseHttpHeader", "TypeList",      "onClick",
                                             "fileNameBuffer",  "NoteBook"};
    std::string names;
    for (std::size_t k = 0, n = 1 + Pick(random, 4); k < n; ++k) {
      if (!names.empty()) names += ' ';
      names += kNames[Pick(random, std::size(kNames))];
    }
    noise.push_back({"identifiers", names});
  }
  return noise;
}

}  // namespace quillet::corpus
