// Our transforms side by side with the tools people already use for the same jobs, on the same
// bytes in the same run: megabytes per second, best of five, and the ratio (ours / theirs).
//   quillet_peers [MEBIBYTES [JOB]]   (16 by default; JOB: the jobs whose names begin so)
// The tools come with `scripts/install-deps --bench`; a missing one is reported, not timed.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/edge_encoding.h"
#include "platform/program_setup.h"
#include "transforms/base64_decode.h"
#include "transforms/base64_encode.h"
#include "transforms/chinese_script.h"
#include "transforms/rc4_encrypt.h"
#include "transforms/unicode_conversions.h"

namespace quillet {
namespace {

constexpr int kRounds = 5;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

// Real prose: the guess corpus's sentences and paragraphs, repeated to the size.
std::string Prose(const char* kind, std::size_t bytes) {
  std::string utf8;
  for (const char* file : {"sentences_", "paragraphs_"}) {
    std::ifstream in(std::string(QUILLET_GUESS_CORPUS_DIR) + "/" + file + kind + ".txt");
    for (std::string line; std::getline(in, line);) utf8 += line + "\n";
  }
  std::string repeated;
  repeated.reserve(bytes + utf8.size());
  while (repeated.size() < bytes) repeated += utf8;
  // Cut at a line's end, so that no character is split.
  repeated.resize(repeated.rfind('\n', bytes) + 1);
  return repeated;
}

std::string RandomBytes(std::size_t bytes) {
  std::mt19937_64 random(42);
  std::string out(bytes, '\0');
  for (std::size_t i = 0; i + 8 <= bytes; i += 8) {
    const std::uint64_t r = random();
    for (int k = 0; k < 8; ++k)
      out[i + static_cast<std::size_t>(k)] = static_cast<char>(r >> (8 * k));
  }
  return out;
}

struct Peer {
  std::string name;
  std::string command;  // reads standard input
  std::string input;    // when it reads the text in another encoding than ours
};

struct Job {
  std::string name;
  std::string input;  // the bytes our transform works on
  // Makes the transform's argument from the input, outside the timing, and returns the call.
  std::function<std::function<void()>(const std::string&)> ours;
  std::vector<Peer> peers;
};

double OursMegabytesPerSecond(const Job& job) {
  double best = 1e300;
  for (int round = 0; round < kRounds; ++round) {
    const std::function<void()> call = job.ours(job.input);
    const auto start = Clock::now();
    call();
    best = std::min(best, Seconds(start));
  }
  return static_cast<double>(job.input.size()) / 1e6 / best;
}

// Runs the command with the input file on standard input; negative when it fails. Each tool's
// figure is over the bytes it reads, which for OpenCC is the same text in UTF-8.
double PeerMegabytesPerSecond(const std::string& command, const std::string& input_file,
                              std::size_t bytes) {
  const std::string line = command + " < " + input_file + " > /dev/null 2>/dev/null";
  double best = 1e300;
  for (int round = 0; round < kRounds; ++round) {
    const auto start = Clock::now();
    if (std::system(line.c_str()) != 0) return -1;
    best = std::min(best, Seconds(start));
  }
  return static_cast<double>(bytes) / 1e6 / best;
}

}  // namespace
}  // namespace quillet

int main(int argc, char** argv) {
  using namespace quillet;
  SetUpProgram();
  const std::size_t mebibytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 16;
  const std::size_t size = mebibytes << 20;

  const std::string random = RandomBytes(size);
  const std::string hans_utf8 = Prose("hans", size);
  const std::string hans_gbk(GbkFromUtf8(hans_utf8).View());
  const std::string hant_utf8 = Prose("hant", size);
  const std::string hant_gbk(GbkFromUtf8(hant_utf8).View());
  const std::string hant_big5(TraditionalToBig5(Text(hant_gbk)).View());
  const std::string base64(Base64Encode(ByteString(random)).View());

  // uconv's name for GBK with the euro sign is windows-936-2000, as ours; openssl's RC4 needs
  // its legacy provider.
  const std::vector<Job> jobs = {
      {"Base64 encode",
       random,
       [](const std::string& in) { return [bytes = ByteString(in)] { Base64Encode(bytes); }; },
       {{"base64 -w0", "base64 -w0", ""}}},
      {"Base64 decode",
       base64,
       [](const std::string& in) { return [text = Text(in)]() mutable { Base64Decode(text); }; },
       {{"base64 -d", "base64 -d", ""}}},
      {"RC4 keystream XOR",
       random,
       [](const std::string& in) {
         return [bytes = ByteString(in)] {
           ByteArray state = Rc4KeySchedule(Text());
           Rc4XorStream(state, bytes);
         };
       },
       {{"openssl enc -rc4",
         "openssl enc -rc4 -K 00000000000000000000000000000000 -nosalt -provider legacy "
         "-provider default",
         ""}}},
      {"GBK to UTF-8 (AnsiToUtf8)",
       hans_gbk,
       [](const std::string& in) { return [text = Text(in)] { AnsiToUtf8(text); }; },
       {{"uconv -f windows-936-2000", "uconv -f windows-936-2000 -t UTF-8", ""}}},
      {"UTF-8 to GBK (Utf8ToAnsi)",
       hans_utf8,
       [](const std::string& in) { return [bytes = ByteString(in)] { Utf8ToAnsi(bytes); }; },
       {{"uconv -t windows-936-2000", "uconv -f UTF-8 -t windows-936-2000", ""}}},
      {"BIG5 to GBK (Big5ToTraditional)",
       hant_big5,
       [](const std::string& in) { return [text = Text(in)] { Big5ToTraditional(text); }; },
       {{"iconv -f BIG5 -t GBK", "iconv -f BIG5 -t GBK", ""}}},
      {"simplified to traditional",
       hans_gbk,
       [](const std::string& in) { return [text = Text(in)] { SimplifiedToTraditional(text); }; },
       {{"uconv -x Simplified-Traditional",
         "uconv -f windows-936-2000 -t windows-936-2000 -x Simplified-Traditional", ""},
        {"opencc -c s2t", "opencc -c s2t", hans_utf8}}},
      {"traditional to simplified",
       hant_gbk,
       [](const std::string& in) { return [text = Text(in)] { TraditionalToSimplified(text); }; },
       {{"uconv -x Traditional-Simplified",
         "uconv -f windows-936-2000 -t windows-936-2000 -x Traditional-Simplified", ""},
        {"opencc -c t2s", "opencc -c t2s", hant_utf8}}},
  };

  char directory[] = "/tmp/quillet-peers-XXXXXX";
  if (mkdtemp(directory) == nullptr) return 1;
  std::printf("%-32s %9s  %-34s %9s %7s\n", "job", "ours MB/s", "standard tool", "MB/s", "ratio");
  int n = 0;
  const std::string only = argc > 2 ? argv[2] : "";
  for (const Job& job : jobs) {
    if (!job.name.starts_with(only)) continue;
    const double ours = OursMegabytesPerSecond(job);
    for (const Peer& peer : job.peers) {
      const std::string& input = peer.input.empty() ? job.input : peer.input;
      const std::string file = std::string(directory) + "/input" + std::to_string(n++);
      std::ofstream(file, std::ios::binary) << input;
      const double theirs = PeerMegabytesPerSecond(peer.command, file, input.size());
      std::remove(file.c_str());
      if (theirs < 0) {
        std::printf("%-32s %9.1f  %-34s %9s %7s\n", job.name.c_str(), ours, peer.name.c_str(),
                    "missing", "-");
      } else {
        std::printf("%-32s %9.1f  %-34s %9.1f %7.2f\n", job.name.c_str(), ours, peer.name.c_str(),
                    theirs, ours / theirs);
      }
    }
  }
  rmdir(directory);
  return 0;
}
