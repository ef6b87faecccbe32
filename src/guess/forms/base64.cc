/*
 * Finds standard Base64 in a text, or runs of Base64 inside it. A whole text, with its line breaks
 * removed, that is exactly standard Base64 goes through the report's Base64Decode as one piece. A
 * whole text that only the lenient decoder accepts is left for the URL-safe form. Otherwise, runs
 * inside the text are looked for, using the context's English words to rule out plain words.
 */
#include "guess/forms/base64.h"

#include "guess/context/guess_context.h"
#include "guess/forms/base64_lenient.h"
#include "transforms/base64_decode.h"

namespace quillet {
namespace {

void FindBase64(std::string_view text, const GuessContext& context, const GuessLimits&,
                Pieces& pieces) {
  std::size_t start;
  const std::string_view trimmed = Trimmed(text, start);
  std::string compact(trimmed);
  // Line breaks are dropped before any check, so Base64 wrapped into lines still counts as whole.
  std::erase_if(compact, [](char c) { return c == '\r' || c == '\n'; });
  if (IsStandardBase64(compact)) {
    Text copy(compact);
    const ByteString bytes = Base64Decode(copy);
    // A decoding that yields no bytes adds no piece, and no run search follows.
    if (!bytes.IsEmpty()) {
      pieces.push_back({start, start + trimmed.size(), std::string(bytes.View())});
    }
    return;
  }
  // This adds nothing here; kBase64UrlForm takes such a text, so the two forms do not both decode
  // it.
  if (Base64DecodeLenient(compact)) return;  // the whole text in URL-safe Base64: that form's
  FindBase64Runs(text, context.Language().English(), pieces);
}

// Bytes of this form read as GBK are named by the report's own BASE64 row.
constexpr RowReading kAsTheRowReads[] = {{ReadAs::kGbk, Row::kBase64Decode}};

}  // namespace

constexpr Form kBase64Form = {{},         Row::kBase64Decode, Yields::kBytes,
                              FindBase64, kEveryCharset,      kAsTheRowReads};

}  // namespace quillet
