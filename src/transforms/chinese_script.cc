#include "transforms/chinese_script.h"

#include "text/byte_operations.h"
#include "text/text_operations.h"
#include "transforms/conversion_calls.h"

namespace quillet {
namespace {

using namespace conversion;  // NOLINT(google-build-using-namespace): the service calls

// The mapped text in a buffer as long as the argument; bytes it leaves unwritten stay spaces.
Text MapScript(const Text& text, std::uint32_t flag) {
  const std::int32_t n = TextLen(text);
  ByteString buffer = SpaceBuffer(n);
  codepage::LCMapStringA(codepage::kLocaleChineseSimplified, flag, text.CStr(), n,
                         reinterpret_cast<char*>(buffer.MutableData()), n);
  return TextFromBytes(std::move(buffer));
}

// The zero byte as default character: a character the target lacks ends the result. In one
// pass, the bytes the contract's two calls each way give.
Text Transcode(const Text& text, std::uint32_t source, std::uint32_t target) {
  static constexpr char kZeroByte = '\0';
  return Text(codepage::MultiByteToMultiByte(source, target, 0, text.View(), codepage::kAnyCapacity,
                                             &kZeroByte)
                  .bytes);
}

}  // namespace

Text SimplifiedToTraditional(const Text& text) {
  return MapScript(text, codepage::kLcmapTraditionalChinese);
}

Text TraditionalToSimplified(const Text& text) {
  return MapScript(text, codepage::kLcmapSimplifiedChinese);
}

Text Big5ToTraditional(const Text& text) { return Transcode(text, kCpBig5, kCpGbk); }

Text TraditionalToBig5(const Text& text) { return Transcode(text, kCpGbk, kCpBig5); }

Text Big5ToSimplified(const Text& text) { return TraditionalToSimplified(Big5ToTraditional(text)); }

Text SimplifiedToBig5(const Text& text) { return TraditionalToBig5(SimplifiedToTraditional(text)); }

}  // namespace quillet
