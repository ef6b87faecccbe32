#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "codec/decoder.h"
#include "codec/encoder.h"
#include "codec/lead_byte.h"
#include "platform/edge_encoding.h"
#include "platform/standard_streams.h"

namespace quillet {
namespace {

// Bytes at the end of text that begin a character the next write finishes: the start of a
// UTF-8 sequence, or a GBK lead byte.
std::size_t UnfinishedTail(std::string_view text, OutputText kind) {
  if (kind == OutputText::kGbk) {
    std::size_t at = 0;
    while (at < text.size()) {
      if (!codec::IsLeadByte(static_cast<unsigned char>(text[at]))) {
        ++at;
      } else if (at + 1 < text.size()) {
        at += 2;
      } else {
        return 1;
      }
    }
    return 0;
  }
  for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
    const auto byte = static_cast<unsigned char>(text[text.size() - back]);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: look further back
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    return length > back ? back : 0;
  }
  return 0;
}

// Why the last call failed; a call that wrote nothing without saying why failed all the same.
DWORD LastError() {
  const DWORD error = GetLastError();
  return error == ERROR_SUCCESS ? ERROR_WRITE_FAULT : error;
}

// Windows' words for an error, in the language of its interface.
std::string SystemMessage(DWORD error) {
  wchar_t* words = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&words), 0, nullptr);
  std::string message;
  if (length > 0) {
    message = codec::EncoderFor(codec::Charset::kUtf8)
                  ->Encode(std::u16string_view(reinterpret_cast<char16_t*>(words), length));
  }
  LocalFree(words);
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                              message.back() == ' ' || message.back() == '.')) {
    message.pop_back();
  }
  if (message.empty()) message = "error " + std::to_string(error);
  return message;
}

}  // namespace

void SetUpStandardStreams() {
  // msvcrt's streams in text mode would turn each LF written into CR LF (the report's own CR LF
  // into CR CR LF), drop the CR of a CR LF read and end the input at byte 1A.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

struct StandardOutput::System {
  HANDLE handle;
  bool console;
  OutputText text = OutputText::kUtf8;
  std::string unfinished;  // the start of a character cut between two writes to a console
};

StandardOutput::StandardOutput(Stream stream, bool buffered)
    : system_(std::make_unique<System>()), buffered_(buffered) {
  system_->handle = GetStdHandle(stream == Stream::kOutput ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
  DWORD mode;
  system_->console = GetConsoleMode(system_->handle, &mode) != 0;
}

StandardOutput::~StandardOutput() = default;

void StandardOutput::SetText(OutputText text) { system_->text = text; }

bool StandardOutput::Send(std::string_view bytes) {
  DWORD error = ERROR_SUCCESS;
  if (system_->console) {
    // A console shows characters: written as UTF-16, they show right on any code page.
    std::string text = system_->unfinished;
    text += bytes;
    const std::size_t tail = UnfinishedTail(text, system_->text);
    system_->unfinished = text.substr(text.size() - tail);
    text.resize(text.size() - tail);
    const std::u16string units = system_->text == OutputText::kGbk
                                     ? Utf16FromGbk(Text(std::move(text)))
                                     : codec::DecoderFor(codec::Charset::kUtf8).Decode(text);
    std::u16string_view rest = units;
    while (!rest.empty() && error == ERROR_SUCCESS) {
      // Pieces a console takes at once, never cutting a surrogate pair.
      std::size_t piece = std::min<std::size_t>(rest.size(), 8192);
      if (piece < rest.size() && rest[piece - 1] >= 0xD800 && rest[piece - 1] <= 0xDBFF) --piece;
      DWORD written = 0;
      if (!WriteConsoleW(system_->handle, rest.data(), static_cast<DWORD>(piece), &written,
                         nullptr) ||
          written == 0) {
        error = LastError();
        break;
      }
      rest.remove_prefix(written);
    }
  } else {
    while (!bytes.empty()) {
      DWORD written = 0;
      const auto piece = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
      if (!WriteFile(system_->handle, bytes.data(), piece, &written, nullptr) || written == 0) {
        error = LastError();
        break;
      }
      bytes.remove_prefix(written);
    }
  }
  if (error == ERROR_SUCCESS) return true;
  // The reader of a pipe went away.
  reader_gone_ =
      error == ERROR_BROKEN_PIPE || error == ERROR_NO_DATA || error == ERROR_PIPE_NOT_CONNECTED;
  failure_ = SystemMessage(error);
  return false;
}

}  // namespace quillet
