// Every transform on the mixed test text as the report hands it over, at three sizes: each must
// stay linear. The decoders also run on what their encoders write.

#include <benchmark/benchmark.h>

#include "text/text_operations.h"

#include "bench_texts.h"
#include "transforms/base64_decode.h"
#include "transforms/base64_encode.h"
#include "transforms/char_references.h"
#include "transforms/chinese_script.h"
#include "transforms/rc4_decrypt.h"
#include "transforms/rc4_encrypt.h"
#include "transforms/script_escapes.h"
#include "transforms/unicode_conversions.h"
#include "transforms/url_gbk.h"
#include "transforms/url_utf8.h"

namespace quillet {
namespace {

// Builds the input once per size and times only the transform on a fresh copy of it. The input
// comes from the given generator, which is MixedText unless a benchmark passes its own.
template <typename Transform>
void RunTransform(benchmark::State& state, Transform transform,
                  Text (*input)(std::size_t) = MixedText) {
  const Text text = input(static_cast<std::size_t>(state.range(0)));
  // The copy into source is made inside the timed loop, so its cost is part of every figure.
  for (auto _ : state) {
    Text source = text;  // the in-out transforms change their argument
    benchmark::DoNotOptimize(transform(source));
  }
  // Throughput is iterations times the input's actual length: 10 iterations on a 1,048,576-byte
  // text report 10,485,760 bytes.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * text.Length());
}

// Encrypt and decrypt are called with the same default-constructed key, so their two figures are
// comparable.
void BM_Rc4Encrypt(benchmark::State& state) {
  RunTransform(state, [](Text& s) { return Rc4Encrypt(s, Text()); });
}
void BM_Rc4Decrypt(benchmark::State& state) {
  RunTransform(state, [](Text& s) { return Rc4Decrypt(s, Text()); });
}
void BM_UrlEncodeGbk(benchmark::State& state) { RunTransform(state, UrlEncodeGbk); }
void BM_UrlDecodeGbk(benchmark::State& state) { RunTransform(state, UrlDecodeGbk); }
// Base64Encode takes bytes, so the BytesFromText conversion runs inside the timed call too.
void BM_Base64Encode(benchmark::State& state) {
  RunTransform(state, [](Text& s) { return Base64Encode(BytesFromText(s)); });
}
void BM_Base64Decode(benchmark::State& state) { RunTransform(state, Base64Decode); }

void BM_AnsiToUnicode(benchmark::State& state) { RunTransform(state, AnsiToUnicode); }
// Like the three lambdas below, it converts the text to a ByteString first, so the conversion is
// timed with the transform.
void BM_UnicodeToUtf8(benchmark::State& state) {
  RunTransform(state, [](Text& s) { return UnicodeToUtf8(BytesFromText(s)); });
}
void BM_AnsiToUtf8(benchmark::State& state) { RunTransform(state, AnsiToUtf8); }
void BM_Utf8ToUnicode(benchmark::State& state) {
  RunTransform(state, [](Text& s) { return Utf8ToUnicode(BytesFromText(s)); });
}
void BM_UnicodeToAnsi(benchmark::State& state) {
  RunTransform(state, [](Text& s) { return UnicodeToAnsi(BytesFromText(s)); });
}
void BM_Utf8ToAnsi(benchmark::State& state) {
  RunTransform(state, [](Text& s) { return Utf8ToAnsi(BytesFromText(s)); });
}
// Gives the UTF-8 decoder real UTF-8 instead of GBK bytes: the mixed text converted to UTF-8, then
// cut to the size asked for.
void BM_Utf8ToAnsiOfUtf8(benchmark::State& state) {
  RunTransform(
      state, [](Text& s) { return Utf8ToAnsi(BytesFromText(s)); },
      [](std::size_t bytes) {
        // Made from MixedText of the full size before the cut, so there is at least as much UTF-8
        // as the prefix needs wherever the conversion does not shrink it.
        const ByteString utf8 = AnsiToUtf8(MixedText(bytes));
        // The UTF-8 bytes are copied into a Text so that RunTransform can hand them over like any
        // other input.
        return TextPrefix(Text(std::string(reinterpret_cast<const char*>(utf8.Data()),
                                           static_cast<std::size_t>(utf8.Length()))),
                          static_cast<std::int32_t>(bytes));
      });
}
void BM_Gb2312ToUtf8(benchmark::State& state) { RunTransform(state, Gb2312ToUtf8); }
void BM_Utf8ToGb2312(benchmark::State& state) { RunTransform(state, Utf8ToGb2312); }
void BM_SimplifiedToTraditional(benchmark::State& state) {
  RunTransform(state, SimplifiedToTraditional);
}
void BM_TraditionalToSimplified(benchmark::State& state) {
  RunTransform(state, TraditionalToSimplified);
}
void BM_Big5ToTraditional(benchmark::State& state) { RunTransform(state, Big5ToTraditional); }
void BM_Big5ToTraditionalOfBig5(benchmark::State& state) {
  RunTransform(state, Big5ToTraditional, [](std::size_t bytes) {
    Text traditional = SimplifiedToTraditional(MixedText(bytes));
    return TraditionalToBig5(traditional);
  });
}
void BM_TraditionalToBig5(benchmark::State& state) { RunTransform(state, TraditionalToBig5); }
void BM_Big5ToSimplified(benchmark::State& state) { RunTransform(state, Big5ToSimplified); }
void BM_SimplifiedToBig5(benchmark::State& state) { RunTransform(state, SimplifiedToBig5); }
void BM_UrlEncodeUtf8(benchmark::State& state) { RunTransform(state, UrlEncodeUtf8); }
void BM_UrlDecodeUtf8(benchmark::State& state) { RunTransform(state, UrlDecodeUtf8); }
// Escapes a quarter-size source, then cuts the result to the size asked for: for 1,048,576 bytes,
// 262,144 bytes of mixed text are encoded.
void BM_UrlDecodeUtf8OfEscapes(benchmark::State& state) {
  RunTransform(state, UrlDecodeUtf8, [](std::size_t bytes) {
    return TextPrefix(UrlEncodeUtf8(MixedText(bytes / 4)), static_cast<std::int32_t>(bytes));
  });
}
void BM_AnsiToUnicodeText(benchmark::State& state) { RunTransform(state, AnsiToUnicodeText); }
void BM_UnicodeTextToAnsi(benchmark::State& state) { RunTransform(state, UnicodeTextToAnsi); }
// The same pattern with a fifth-size source: for 65,536 bytes, 13,107 bytes of text are turned
// into references and the result is cut to 65,536.
void BM_UnicodeTextToAnsiOfReferences(benchmark::State& state) {
  RunTransform(state, UnicodeTextToAnsi, [](std::size_t bytes) {
    return TextPrefix(AnsiToUnicodeText(MixedText(bytes / 5)), static_cast<std::int32_t>(bytes));
  });
}
void BM_AsciiToUnicode(benchmark::State& state) { RunTransform(state, AsciiToUnicode); }
// No engine runs: the literal and the function are worked out in place.
void BM_AnsiToUcs2(benchmark::State& state) {
  // The lambda names only the one-argument call, whatever overloads or defaulted parameters
  // AnsiToUcs2 has.
  RunTransform(state, [](Text& s) { return AnsiToUcs2(s); });
}
void BM_Ucs2ToAnsi(benchmark::State& state) {
  RunTransform(state, [](Text& s) { return Ucs2ToAnsi(s); });
}
// Decodes what AnsiToUcs2 writes: a quarter-size source, escaped and then cut to the size asked
// for.
void BM_Ucs2ToAnsiOfEscapes(benchmark::State& state) {
  RunTransform(
      state, [](Text& s) { return Ucs2ToAnsi(s); },
      [](std::size_t bytes) {
        return TextPrefix(AnsiToUcs2(MixedText(bytes / 4)), static_cast<std::int32_t>(bytes));
      });
}

// The three sizes are 65,536, 1,048,576 and 4,194,304 bytes, in milliseconds. For a linear
// transform, the last should take about 64 times as long as the first.
#define QUILLET_SIZES ->Arg(64 << 10)->Arg(1 << 20)->Arg(4 << 20)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_Rc4Encrypt) QUILLET_SIZES;
BENCHMARK(BM_Rc4Decrypt) QUILLET_SIZES;
BENCHMARK(BM_UrlEncodeGbk) QUILLET_SIZES;
BENCHMARK(BM_UrlDecodeGbk) QUILLET_SIZES;
BENCHMARK(BM_Base64Encode) QUILLET_SIZES;
BENCHMARK(BM_Base64Decode) QUILLET_SIZES;
BENCHMARK(BM_AnsiToUnicode) QUILLET_SIZES;
BENCHMARK(BM_UnicodeToUtf8) QUILLET_SIZES;
BENCHMARK(BM_AnsiToUtf8) QUILLET_SIZES;
BENCHMARK(BM_Utf8ToUnicode) QUILLET_SIZES;
BENCHMARK(BM_UnicodeToAnsi) QUILLET_SIZES;
BENCHMARK(BM_Utf8ToAnsi) QUILLET_SIZES;
BENCHMARK(BM_Utf8ToAnsiOfUtf8) QUILLET_SIZES;
BENCHMARK(BM_Gb2312ToUtf8) QUILLET_SIZES;
BENCHMARK(BM_Utf8ToGb2312) QUILLET_SIZES;
BENCHMARK(BM_SimplifiedToTraditional) QUILLET_SIZES;
BENCHMARK(BM_TraditionalToSimplified) QUILLET_SIZES;
BENCHMARK(BM_Big5ToTraditional) QUILLET_SIZES;
BENCHMARK(BM_Big5ToTraditionalOfBig5) QUILLET_SIZES;
BENCHMARK(BM_TraditionalToBig5) QUILLET_SIZES;
BENCHMARK(BM_Big5ToSimplified) QUILLET_SIZES;
BENCHMARK(BM_SimplifiedToBig5) QUILLET_SIZES;
BENCHMARK(BM_UrlEncodeUtf8) QUILLET_SIZES;
BENCHMARK(BM_UrlDecodeUtf8) QUILLET_SIZES;
BENCHMARK(BM_UrlDecodeUtf8OfEscapes) QUILLET_SIZES;
BENCHMARK(BM_AnsiToUnicodeText) QUILLET_SIZES;
BENCHMARK(BM_UnicodeTextToAnsi) QUILLET_SIZES;
BENCHMARK(BM_UnicodeTextToAnsiOfReferences) QUILLET_SIZES;
BENCHMARK(BM_AsciiToUnicode) QUILLET_SIZES;
// Arg(20) adds a 20-byte run ahead of the three sizes, so these two rows run four times each.
BENCHMARK(BM_AnsiToUcs2)->Arg(20) QUILLET_SIZES;
BENCHMARK(BM_Ucs2ToAnsi)->Arg(20) QUILLET_SIZES;
BENCHMARK(BM_Ucs2ToAnsiOfEscapes) QUILLET_SIZES;

}  // namespace
}  // namespace quillet
