// Our transforms side by side with the libraries and tools people already use for the same jobs,
// on the same bytes in the same run. The libraries run in this process on buffers sized
// beforehand, and each figure is megabytes of input per second of this thread's CPU time, best
// of several rounds; the tools (marked "$") run as processes on a file, timed by the clock.
// Each line gives the ratio of ours to the fastest library; memcpy of the same bytes is the
// ceiling.
//   quillet_peers [MEBIBYTES [JOB]]   (16 by default; JOB: the jobs whose names begin so)
// The libraries and tools come with `scripts/install-deps --bench`; a missing tool is reported,
// a library the build did not find is left out.

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <iconv.h>
#include <unicode/ucnv.h>
#include <unicode/ustring.h>

#if QUILLET_PEER_OPENSSL
#define OPENSSL_SUPPRESS_DEPRECATED  // RC4() is what people call, deprecated or not
#include <openssl/rc4.h>
#endif
#if QUILLET_PEER_MODP
#include <modp_b64.h>
#endif

#include "codec/decoder.h"
#include "codec/encoder.h"
#include "platform/program_setup.h"
#include "transforms/base64_decode.h"
#include "transforms/base64_encode.h"
#include "transforms/chinese_script.h"
#include "transforms/rc4_encrypt.h"
#include "transforms/unicode_conversions.h"

#if QUILLET_PEER_ENCODING_RS
extern "C" {
// Each peer call takes the input, its length, and an output buffer with its capacity. The callers
// below ignore the returned size, because only the conversion's time matters.
std::size_t quillet_peer_gbk_to_utf8(const char* in, std::size_t n, char* out, std::size_t cap);
std::size_t quillet_peer_gbk_to_utf16(const char* in, std::size_t n, char16_t* out,
                                      std::size_t cap);
std::size_t quillet_peer_utf8_to_gbk(const char* in, std::size_t n, char* out, std::size_t cap);
// This call also takes a wide scratch buffer. Big5ToGbkPeers allocates it with one unit more than
// there are input bytes.
std::size_t quillet_peer_big5_to_gbk(const char* in, std::size_t n, char16_t* wide, char* out,
                                     std::size_t cap);
std::size_t quillet_peer_utf16_to_utf8(const char16_t* in, std::size_t n, char* out,
                                       std::size_t cap);
}
#endif

namespace quillet {
namespace {

// Best of this many rounds: enough that a round that another process on the machine slowed is
// not the one kept.
constexpr int kRounds = 9;
// A tool round costs a process start and a file read, so tools run fewer rounds than the
// libraries.
constexpr int kToolRounds = 3;

// This measures the CPU time of the calling thread only, so time used by other processes, or spent
// waiting, is left out of a library's figure.
double ThreadSeconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// ---- the inputs ----

std::vector<std::string> Lines(std::initializer_list<const char*> files) {
  // A file that cannot be opened adds no lines. Empty lines are skipped. The newline that getline
  // strips is put back, so the joined lines stay lines.
  std::vector<std::string> lines;
  for (const char* file : files) {
    std::ifstream in(std::string(QUILLET_GUESS_CORPUS_DIR) + "/" + file + ".txt");
    for (std::string line; std::getline(in, line);) {
      if (!line.empty()) lines.push_back(line + "\n");
    }
  }
  return lines;
}

// The cast to unsigned is needed because char may be signed, and then bytes from 0x80 up would
// compare as negative.
bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

// Chinese and English lines in turn, English whenever ASCII is below share of the bytes the
// text takes in a double-byte code page.
std::string MixedProse(const std::vector<std::string>& chinese,
                       const std::vector<std::string>& english, double share, std::size_t bytes) {
  // The loop estimates the text's size in a double-byte code page: one byte per ASCII byte and two
  // per non-ASCII character. Example: after one Chinese line with 40 characters and 4 ASCII bytes,
  // ascii is 4 and the estimate is 84. With share 0.2, 4 < 16.8, so the next line is English.
  std::string utf8;
  std::size_t ascii = 0, characters = 0, c = 0, e = 0;
  // The loop stops once the estimate reaches bytes. The UTF-8 it returns is longer than that.
  while (ascii + 2 * characters < bytes) {
    const bool more_english =
        static_cast<double>(ascii) < share * static_cast<double>(ascii + 2 * characters);
    const std::string& line =
        more_english ? english[e++ % english.size()] : chinese[c++ % chinese.size()];
    for (const char ch : line) {
      ascii += IsAscii(ch);
      // A byte of the form 11xxxxxx starts a multi-byte UTF-8 character. ASCII bytes and
      // continuation bytes (10xxxxxx) are not counted here.
      characters += (static_cast<unsigned char>(ch) & 0xC0) == 0xC0;
    }
    utf8 += line;
  }
  return utf8;
}

// The Chinese lines without a byte of ASCII.
std::string PureChinese(const std::vector<std::string>& chinese, std::size_t bytes) {
  std::string utf8;
  // The loop gathers 1.5 times bytes of UTF-8. A Chinese character is three bytes in UTF-8 and two
  // in a double-byte code page, so 1500 bytes of UTF-8, which is 500 characters, come to about
  // 1000 bytes. All ASCII is dropped, newlines included.
  for (std::size_t k = 0; utf8.size() < bytes * 3 / 2; ++k) {
    for (const char ch : chinese[k % chinese.size()])
      if (!IsAscii(ch)) utf8 += ch;
  }
  return utf8;
}

// English with one Chinese character in every fifty characters, after a word.
std::string EnglishWithChinese(const std::vector<std::string>& english,
                               const std::vector<std::string>& chinese, std::size_t bytes) {
  // Each Chinese line is split into UTF-8 characters: a lead byte plus the continuation bytes
  // after it. Only the non-ASCII characters are kept as the ones to insert.
  std::vector<std::string> characters;
  for (const std::string& line : chinese) {
    for (std::size_t at = 0; at < line.size();) {
      std::size_t end = at + 1;
      while (end < line.size() && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) ++end;
      if (!IsAscii(line[at])) characters.push_back(line.substr(at, end - at));
      at = end;
    }
  }
  std::string utf8;
  // since counts the English bytes written since the last insertion. next walks through the
  // characters in turn, wrapping around.
  std::size_t since = 0, next = 0;
  for (std::size_t k = 0; utf8.size() < bytes; ++k) {
    for (const char ch : english[k % english.size()]) {
      utf8 += ch;
      // After 49 or more bytes, the next space gets a Chinese character written after it, so the
      // gaps are at least 49 bytes and end at a word.
      if (++since >= 49 && ch == ' ') {
        utf8 += characters[next++ % characters.size()];
        since = 0;
      }
    }
  }
  return utf8;
}

// The text is decoded from UTF-8 to UTF-16, then encoded into the target charset.
std::string InCharset(codec::Charset charset, const std::string& utf8) {
  return codec::EncoderFor(charset)->Encode(codec::DecoderFor(codec::Charset::kUtf8).Decode(utf8));
}

// Cut at a line's end or a character's start, as near size as can be.
std::string CutDoubleByte(std::string bytes, std::size_t size) {
  // The loop walks whole characters, where a byte from 0x81 up leads a two-byte character, and
  // stops before one that would pass size. Example: with size 5 and character ends at 1, 3 and 5,
  // it keeps 5; with ends at 2 and 4 and a two-byte character next, it keeps 4.
  std::size_t end = 0;
  while (end < bytes.size()) {
    const std::size_t next = end + (static_cast<unsigned char>(bytes[end]) >= 0x81 ? 2 : 1);
    if (next > size) break;
    end = next;
  }
  bytes.resize(end);
  return bytes;
}

std::string CutUtf8(std::string bytes, std::size_t size) {
  // The cut backs off over continuation bytes until it lands on a character's start, so no
  // character is split.
  if (size >= bytes.size()) return bytes;
  while (size > 0 && (static_cast<unsigned char>(bytes[size]) & 0xC0) == 0x80) --size;
  bytes.resize(size);
  return bytes;
}

// kind labels the input column of the output; bytes is what every call in a job is timed on.
struct Input {
  std::string kind;
  std::string bytes;
};

// The three kinds of text, in one charset, each about size bytes.
std::vector<Input> Texts(codec::Charset charset, bool traditional, std::size_t size) {
  // traditional selects the _hant corpus files, which are the ones used for the BIG5 inputs.
  const std::vector<std::string> chinese =
      traditional ? Lines({"docs_hant", "sentences_hant", "paragraphs_hant", "messages_hant"})
                  : Lines({"docs_hans", "sentences_hans", "paragraphs_hans", "messages_hans"});
  const std::vector<std::string> english = Lines({"docs_en", "sentences_en", "paragraphs_en"});
  // Each text is built 4096 bytes past size, which leaves room for the cuts below to trim it down
  // toward size.
  const std::string texts[] = {MixedProse(chinese, english, 0.2, size + 4096),
                               PureChinese(chinese, size + 4096),
                               EnglishWithChinese(english, chinese, size + 4096)};
  const char* kinds[] = {"mixed", "Chinese", "English"};
  std::vector<Input> inputs;
  for (int k = 0; k < 3; ++k) {
    std::string bytes;
    if (charset == codec::Charset::kUtf8) {
      bytes = CutUtf8(texts[k], size);
    } else if (charset == codec::Charset::kUtf16Le) {
      // The UTF-16 input is the decoded units' raw bytes, two per unit.
      const std::u16string units = codec::DecoderFor(codec::Charset::kUtf8).Decode(texts[k]);
      bytes.assign(reinterpret_cast<const char*>(units.data()), 2 * units.size());
      // Masking with ~3 rounds size down to a multiple of four, so the byte count stays even and
      // no unit is split. Example: 1000003 becomes 1000000.
      bytes.resize(std::min(bytes.size(), size & ~std::size_t{3}));
    } else {
      bytes = CutDoubleByte(InCharset(charset, texts[k]), size);
    }
    inputs.push_back({kinds[k], std::move(bytes)});
  }
  return inputs;
}

// The fixed seed means every run times the same bytes. Each 64-bit draw fills 8 bytes, low byte
// first. If bytes is not a multiple of 8, the tail stays zero; both sizes used below are multiples
// of 8.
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

// ---- what is timed ----

// Makes what a call needs from the input, outside the timing, and returns the call.
using Prepare = std::function<std::function<void()>(const std::string&)>;

// name is printed in the output; prepare builds the library's call for one input.
struct Library {
  std::string name;
  Prepare prepare;
};

struct Tool {
  std::string name;
  std::string command;  // reads standard input
};

// The ours call is timed first, so its figure is figures[0]; the libraries' figures follow in
// their order here. Tools are timed separately.
struct Job {
  std::string name;
  std::vector<Input> inputs;
  Prepare ours;
  std::vector<Library> libraries;
  std::vector<Tool> tools;
};

// Megabytes per second of each call on the same input, best of kRounds, the calls taking turns
// in each round so that a stretch of load on the machine slows all of them alike.
std::vector<double> MegabytesPerSecond(const std::vector<const Prepare*>& prepares,
                                       const std::string& input) {
  // Every call is prepared before any timing starts, so buffer allocation and converter setup are
  // not counted. best starts huge so that the first round always replaces it.
  std::vector<std::function<void()>> calls;
  for (const Prepare* prepare : prepares) calls.push_back((*prepare)(input));
  std::vector<double> best(calls.size(), 1e300);
  for (int round = 0; round < kRounds; ++round) {
    for (std::size_t k = 0; k < calls.size(); ++k) {
      const double start = ThreadSeconds();
      calls[k]();
      best[k] = std::min(best[k], ThreadSeconds() - start);
    }
  }
  std::vector<double> figures;
  // The figure is decimal megabytes of input per second. Example: 16 MiB (16777216 bytes) in 0.01
  // s gives about 1678.
  for (const double seconds : best)
    figures.push_back(static_cast<double>(input.size()) / 1e6 / seconds);
  return figures;
}

// Runs the command with the input file on standard input; negative when it fails.
double ToolMegabytesPerSecond(const std::string& command, const std::string& input_file,
                              std::size_t bytes) {
  // The tool's output and errors are discarded. The wall clock therefore covers the process start,
  // the file read and the work.
  const std::string line = command + " < " + input_file + " > /dev/null 2>/dev/null";
  double best = 1e300;
  for (int round = 0; round < kToolRounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    // Any nonzero status, such as a command that cannot be found, ends the timing at once. main
    // prints that tool as missing.
    if (std::system(line.c_str()) != 0) return -1;
    best = std::min(
        best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return static_cast<double>(bytes) / 1e6 / best;
}

// ---- the libraries ----

// The same bytes copied: what no conversion of them can beat.
Library Memcpy() {
  // The input is captured by reference, so it must outlive the call; it does, because it is
  // MegabytesPerSecond's argument. The output buffer is allocated here, outside the timing.
  return {"memcpy", [](const std::string& in) {
            return [&in, out = std::string(in.size(), '\0')]() mutable {
              std::memcpy(out.data(), in.data(), in.size());
            };
          }};
}

// ICU's converters, from one code page to another through its own pivot buffer.
Library Icu(const char* from, const char* to, std::size_t out_per_byte) {
  // Both converters are opened once, at prepare time. The output holds out_per_byte bytes per
  // input byte plus 16.
  return {std::string("ICU ucnv ") + to, [=](const std::string& in) {
            UErrorCode error = U_ZERO_ERROR;
            UConverter* source = ucnv_open(from, &error);
            UConverter* target = ucnv_open(to, &error);
            return [&in, source, target,
                    out = std::string(out_per_byte * in.size() + 16, '\0')]() mutable {
              // ucnv_convertEx converts the source into Unicode in this pivot buffer, then from
              // the pivot into the target. Reset and flush are true, so each call starts afresh
              // and ends complete.
              UChar pivot[8192];
              UChar* pivot_source = pivot;
              UChar* pivot_target = pivot;
              char* o = out.data();
              const char* s = in.data();
              UErrorCode e = U_ZERO_ERROR;
              ucnv_convertEx(target, source, &o, o + out.size(), &s, s + in.size(), pivot,
                             &pivot_source, &pivot_target, pivot + 8192, true, true, &e);
            };
          }};
}

Library IcuUtf16ToUtf8() {
  return {"ICU u_strToUTF8", [](const std::string& in) {
            // Each two-byte unit gives at most three UTF-8 bytes, which is why the buffer is 3 *
            // in.size() / 2 bytes plus 16.
            return [&in, out = std::string(3 * in.size() / 2 + 16, '\0')]() mutable {
              UErrorCode e = U_ZERO_ERROR;
              std::int32_t length = 0;
              u_strToUTF8(out.data(), static_cast<std::int32_t>(out.size()), &length,
                          reinterpret_cast<const UChar*>(in.data()),
                          static_cast<std::int32_t>(in.size() / 2), &e);
            };
          }};
}

Library Iconv(const char* from, const char* to, std::size_t out_per_byte) {
  return {std::string("iconv ") + from + ">" + to, [=](const std::string& in) {
            // The descriptor is opened once, at prepare time, and shared by every round of the
            // call.
            iconv_t cd = iconv_open(to, from);
            return [&in, cd, out = std::string(out_per_byte * in.size() + 16, '\0')]() mutable {
              // This resets the conversion state, so each round starts from the initial state as
              // the first did.
              iconv(cd, nullptr, nullptr, nullptr, nullptr);
              char* s = const_cast<char*>(in.data());
              std::size_t s_left = in.size();
              char* o = out.data();
              std::size_t o_left = out.size();
              // Past a byte it cannot read, on with the next one, as a decoder with replacement.
              while (s_left > 0 && iconv(cd, &s, &s_left, &o, &o_left) == static_cast<size_t>(-1)) {
                // E2BIG, or a full buffer, means the output ran out. Skipping a byte would not
                // help then, so the loop stops.
                if (errno == E2BIG || o_left == 0) break;
                ++s;
                --s_left;
              }
            };
          }};
}

#if QUILLET_PEER_ENCODING_RS
using EncodingRsCall = std::size_t (*)(const char*, std::size_t, char*, std::size_t);
Library EncodingRs(const char* what, EncodingRsCall call, std::size_t out_per_byte) {
  return {std::string("encoding_rs ") + what, [=](const std::string& in) {
            return [&in, call, out = std::string(out_per_byte * in.size() + 16, '\0')]() mutable {
              call(in.data(), in.size(), out.data(), out.size());
            };
          }};
}
#endif

// The output allows three bytes per input byte, plus 16. When encoding_rs is built in, it is
// listed first.
std::vector<Library> GbkToUtf8Peers() {
  return {
#if QUILLET_PEER_ENCODING_RS
    EncodingRs("GBK", quillet_peer_gbk_to_utf8, 3),
#endif
        Icu("windows-936-2000", "UTF-8", 3), Iconv("CP936", "UTF-8", 3)
  };
}

// The output allows one byte per input byte, plus 16.
std::vector<Library> Utf8ToGbkPeers() {
  return {
#if QUILLET_PEER_ENCODING_RS
    EncodingRs("GBK", quillet_peer_utf8_to_gbk, 1),
#endif
        Icu("UTF-8", "windows-936-2000", 1), Iconv("UTF-8", "CP936", 1)
  };
}

std::vector<Library> Big5ToGbkPeers() {
  return {
#if QUILLET_PEER_ENCODING_RS
    {"encoding_rs BIG5>GBK",
     [](const std::string& in) {
       // The wide scratch buffer holds one unit per input byte plus one; the GBK output allows two
       // bytes per input byte.
       return [&in, wide = std::u16string(in.size() + 1, u'\0'),
               out = std::string(2 * in.size() + 16, '\0')]() mutable {
         quillet_peer_big5_to_gbk(in.data(), in.size(), wide.data(), out.data(), out.size());
       };
     }},
#endif
        Icu("windows-950-2000", "windows-936-2000", 2), Iconv("BIG5", "GBK", 2)
  };
}

std::vector<Library> Utf16ToUtf8Peers() {
  return {
#if QUILLET_PEER_ENCODING_RS
    {"encoding_rs mem",
     [](const std::string& in) {
       // The length is given in units, the byte size halved. The output allows up to three bytes
       // per unit.
       return [&in, out = std::string(3 * in.size() / 2 + 16, '\0')]() mutable {
         quillet_peer_utf16_to_utf8(reinterpret_cast<const char16_t*>(in.data()), in.size() / 2,
                                    out.data(), out.size());
       };
     }},
#endif
        IcuUtf16ToUtf8(), Iconv("UTF-16LE", "UTF-8", 2)
  };
}

std::vector<Library> GbkToUtf16Peers() {
  return {
#if QUILLET_PEER_ENCODING_RS
    {"encoding_rs GBK",
     [](const std::string& in) {
       // The output holds one UTF-16 unit per input byte, plus 16.
       return [&in, out = std::u16string(in.size() + 16, u'\0')]() mutable {
         quillet_peer_gbk_to_utf16(in.data(), in.size(), out.data(), out.size());
       };
     }},
#endif
        Icu("windows-936-2000", "UTF-16LE", 2), Iconv("CP936", "UTF-16LE", 2)
  };
}

// ---- ours ----

template <typename Call>
Prepare OnText(Call call) {
  // The Text is built from the input at prepare time, so only the transform itself is timed. Its
  // result is dropped.
  return [call](const std::string& in) { return [call, text = Text(in)] { call(text); }; };
}
template <typename Call>
Prepare OnBytes(Call call) {
  return [call](const std::string& in) { return [call, bytes = ByteString(in)] { call(bytes); }; };
}

// Every input is built up front, even for jobs the filter leaves out. The random inputs are 16 MiB
// and 1 MiB whatever size is asked for, and the Base64 inputs are those same bytes encoded.
std::vector<Job> Jobs(std::size_t size) {
  const std::vector<Input> gbk = Texts(codec::Charset::kGbk, false, size);
  const std::vector<Input> utf8 = Texts(codec::Charset::kUtf8, false, size);
  const std::vector<Input> big5 = Texts(codec::Charset::kBig5, true, size);
  const std::vector<Input> utf16 = Texts(codec::Charset::kUtf16Le, false, size);
  const std::vector<Input> random = {{"16 MiB", RandomBytes(16 << 20)},
                                     {"1 MiB", RandomBytes(1 << 20)}};
  std::vector<Input> base64;
  for (const Input& in : random) {
    base64.push_back({in.kind, std::string(Base64Encode(ByteString(in.bytes)).View())});
  }
  // The decoder is made once; each call of the job below uses a copy captured in its lambda.
  const codec::Decoder gbk_decoder = codec::DecoderFor(codec::Charset::kGbk);

  // uconv's name for GBK with the euro sign is windows-936-2000, as ours; openssl's RC4 needs
  // its legacy provider.
  return {
      {"GBK to UTF-8, Gb2312ToUtf8",
       gbk,
       OnText(Gb2312ToUtf8),
       GbkToUtf8Peers(),
       {{"$ uconv", "uconv -f windows-936-2000 -t UTF-8"}}},
      {"GBK to UTF-8, AnsiToUtf8", gbk, OnText(AnsiToUtf8), GbkToUtf8Peers(), {}},
      {"GBK to UTF-8, the codec",
       gbk,
       [gbk_decoder](const std::string& in) {
         // in is captured by reference; its owner outlives the call.
         return [&in, gbk_decoder] { gbk_decoder.DecodeToUtf8(in); };
       },
       GbkToUtf8Peers(),
       {}},
      {"GBK to UTF-16, AnsiToUnicode", gbk, OnText(AnsiToUnicode), GbkToUtf16Peers(), {}},
      {"UTF-8 to GBK, Utf8ToGb2312",
       utf8,
       OnText(Utf8ToGb2312),
       Utf8ToGbkPeers(),
       {{"$ uconv -c", "uconv -c -f UTF-8 -t windows-936-2000"}}},
      {"UTF-8 to GBK, Utf8ToAnsi", utf8, OnBytes(Utf8ToAnsi), Utf8ToGbkPeers(), {}},
      {"BIG5 to GBK, Big5ToTraditional",
       big5,
       OnText(Big5ToTraditional),
       Big5ToGbkPeers(),
       {{"$ iconv", "iconv -f BIG5 -t GBK"}}},
      {"UTF-16 to UTF-8, UnicodeToUtf8", utf16, OnBytes(UnicodeToUtf8), Utf16ToUtf8Peers(), {}},
      {"Base64 encode",
       random,
       OnBytes(Base64Encode),
       {
#if QUILLET_PEER_MODP
           {"modp_b64_encode",
            [](const std::string& in) {
              // The output is sized by modp_b64_encode_len, before the timing starts.
              return [&in, out = std::string(modp_b64_encode_len(in.size()), '\0')]() mutable {
                modp_b64_encode(out.data(), in.data(), in.size());
              };
            }},
#endif
           Memcpy()},
       {{"$ base64 -w0", "base64 -w0"}}},
      {"Base64 decode",
       base64,
       [](const std::string& in) { return [text = Text(in)]() mutable { Base64Decode(text); }; },
       {
#if QUILLET_PEER_MODP
           {"modp_b64_decode",
            [](const std::string& in) {
              // The output is sized by modp_b64_decode_len, before the timing starts.
              return [&in, out = std::string(modp_b64_decode_len(in.size()), '\0')]() mutable {
                modp_b64_decode(out.data(), in.data(), in.size());
              };
            }},
#endif
           Memcpy()},
       {{"$ base64 -d", "base64 -d"}}},
      {"RC4 keystream XOR",
       {random[0]},
       [](const std::string& in) {
         // The key schedule runs inside the timed call. The OpenSSL peer likewise sets its key
         // inside its call, so both figures include key setup.
         return [bytes = ByteString(in)] {
           ByteArray state = Rc4KeySchedule(Text());
           Rc4XorStream(state, bytes);
         };
       },
       {
#if QUILLET_PEER_OPENSSL
           {"OpenSSL RC4()",
            [](const std::string& in) {
              return [&in, out = std::string(in.size(), '\0')]() mutable {
                RC4_KEY key;
                const unsigned char zero = 0;  // as an empty key reads
                RC4_set_key(&key, 1, &zero);
                RC4(&key, in.size(), reinterpret_cast<const unsigned char*>(in.data()),
                    reinterpret_cast<unsigned char*>(out.data()));
              };
            }},
#endif
           Memcpy()},
       {{"$ openssl enc -rc4",
         "openssl enc -rc4 -K 00000000000000000000000000000000 -nosalt -provider legacy "
         "-provider default"}}},
      {"simplified to traditional",
       {gbk[0]},
       OnText(SimplifiedToTraditional),
       {},
       {{"$ uconv -x Simplified-Traditional",
         "uconv -f windows-936-2000 -t windows-936-2000 -x Simplified-Traditional"}}},
  };
}

}  // namespace
}  // namespace quillet

// The first argument sets the size of each input in mebibytes, 16 by default. The second keeps
// only the jobs whose names begin with it.
int main(int argc, char** argv) {
  using namespace quillet;
  SetUpProgram();
  const std::size_t mebibytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 16;
  const std::string only = argc > 2 ? argv[2] : "";

  // mkdtemp creates a private directory for the tools' input files; if it fails, the program exits
  // with 1.
  char directory[] = "/tmp/quillet-peers-XXXXXX";
  if (mkdtemp(directory) == nullptr) return 1;
  std::printf("%-32s %-8s %9s  %-26s %9s %6s   %s\n", "job", "input", "ours MB/s",
              "fastest library", "MB/s", "ratio", "the others (MB/s)");
  int n = 0;
  for (const Job& job : Jobs(mebibytes << 20)) {
    // An empty prefix matches every job.
    if (!job.name.starts_with(only)) continue;
    for (const Input& input : job.inputs) {
      // ours goes first, so figures[0] is ours and figures[k + 1] is library k.
      std::vector<const Prepare*> prepares = {&job.ours};
      for (const Library& library : job.libraries) prepares.push_back(&library.prepare);
      const std::vector<double> figures = MegabytesPerSecond(prepares, input.bytes);
      const double ours = figures[0];
      std::string best_name = "-", others;
      double best = 0, ceiling = 0;
      for (std::size_t k = 0; k < job.libraries.size(); ++k) {
        const Library& library = job.libraries[k];
        const double theirs = figures[k + 1];
        char figure[64];
        std::snprintf(figure, sizeof figure, "%s %.0f; ", library.name.c_str(), theirs);
        others += figure;
        // memcpy is the ceiling, not a peer.
        if (library.name == "memcpy") ceiling = theirs;
        // memcpy is excluded here, so the ratio compares ours only against real peers.
        if (library.name != "memcpy" && theirs > best) {
          best = theirs;
          best_name = library.name;
        }
      }
      for (const Tool& tool : job.tools) {
        // n gives each input file a unique name. The file is written, timed with the tool, then
        // removed before the next one.
        const std::string file = std::string(directory) + "/input" + std::to_string(n++);
        std::ofstream(file, std::ios::binary) << input.bytes;
        const double theirs = ToolMegabytesPerSecond(tool.command, file, input.bytes.size());
        std::remove(file.c_str());
        char figure[96];
        if (theirs < 0) {
          std::snprintf(figure, sizeof figure, "%s missing; ", tool.name.c_str());
        } else {
          std::snprintf(figure, sizeof figure, "%s %.0f; ", tool.name.c_str(), theirs);
        }
        others += figure;
      }
      // ours/memcpy is shown only for jobs that list memcpy.
      if (ceiling > 0) {
        char figure[64];
        std::snprintf(figure, sizeof figure, "ours/memcpy %.2f", ours / ceiling);
        others += figure;
      }
      // best stays 0 when a job has no library other than memcpy, as with simplified to
      // traditional. Its fastest-library columns then print as dashes.
      if (best > 0) {
        std::printf("%-32s %-8s %9.0f  %-26s %9.0f %6.2f   %s\n", job.name.c_str(),
                    input.kind.c_str(), ours, best_name.c_str(), best, ours / best, others.c_str());
      } else {
        std::printf("%-32s %-8s %9.0f  %-26s %9s %6s   %s\n", job.name.c_str(), input.kind.c_str(),
                    ours, "-", "-", "-", others.c_str());
      }
      // Flushing after each line shows progress while a long job runs, even when output is piped.
      std::fflush(stdout);
    }
  }
  // Each tool's input file has already been removed, so the directory is empty and rmdir can
  // delete it.
  rmdir(directory);
  return 0;
}
