// What the page's worker calls: the session, reports and guesses, each a handle the worker
// owns and frees. Strings cross as UTF-8 in a std::string the worker frees. An allocation that
// fails gives a null handle, so that the page can say memory ran out and carry on.

#include <emscripten.h>

#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <string_view>

#include "web/page_report.h"
#include "web/page_session.h"

namespace {

// Tells the worker's script of a row as it comes: its number, label, the start of its result
// (UTF-8), its whole size in GBK bytes and its mark.
// clang-format off
EM_JS(void, TellRowAdded, (int number, const char* label, int label_size, const char* start,
                           int start_size, int gbk_size, bool marked), {
  Module['onRowAdded'](number, label, label_size, start, start_size, gbk_size, marked);
});
// clang-format on

template <typename Make>
auto NullWithoutMemory(Make make) -> decltype(make()) {
  try {
    return make();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

std::string* NewString(std::string s) { return new std::string(std::move(s)); }

std::string_view View(const char* data, int size) { return {data, static_cast<std::size_t>(size)}; }

quillet::PageEncoding EncodingOf(bool gbk) {
  return gbk ? quillet::PageEncoding::kGbk : quillet::PageEncoding::kUtf8;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE quillet::PageSession* quillet_session_new(const char* data, int size) {
  return NullWithoutMemory(
      [&] { return new quillet::PageSession(std::string(data, static_cast<std::size_t>(size))); });
}

EMSCRIPTEN_KEEPALIVE std::string* quillet_session_language_error(
    const quillet::PageSession* session) {
  return NullWithoutMemory([&] { return NewString(session->LanguageError()); });
}

EMSCRIPTEN_KEEPALIVE std::string* quillet_report_header() {
  return NullWithoutMemory([] { return NewString(quillet::PageHeader()); });
}

EMSCRIPTEN_KEEPALIVE int quillet_max_text_bytes() {
  return static_cast<int>(quillet::PageMaxTextBytes());
}

// Runs a report on the text (typed UTF-8, or GBK bytes as they stand when gbk), RC4 under the key
// (UTF-8); the rows reach the worker's script as they come, each with the start of its result up
// to start_bytes of GBK.
EMSCRIPTEN_KEEPALIVE quillet::PageReport* quillet_report_run(const quillet::PageSession* session,
                                                             const char* text, int size, bool gbk,
                                                             const char* key, int key_size,
                                                             int start_bytes) {
  return NullWithoutMemory([&] {
    auto report = std::make_unique<quillet::PageReport>(session->NewReport(View(key, key_size)));
    report->Run(View(text, size), EncodingOf(gbk), [start_bytes](const quillet::PageRow& row) {
      const std::string start =
          quillet::ResultStart(row.result, static_cast<std::size_t>(start_bytes));
      TellRowAdded(row.number, row.label.data(), static_cast<int>(row.label.size()), start.data(),
                   static_cast<int>(start.size()), row.result.Length(), row.marked);
    });
    return report.release();
  });
}

EMSCRIPTEN_KEEPALIVE std::string* quillet_report_message(const quillet::PageReport* report) {
  return NullWithoutMemory([&] { return NewString(report->Message()); });
}

// A row's result whole, as UTF-8; null for a row the report does not have.
EMSCRIPTEN_KEEPALIVE std::string* quillet_report_row_text(const quillet::PageReport* report,
                                                          int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= report->Rows().size()) return nullptr;
  return NullWithoutMemory([&] {
    return NewString(quillet::ResultStart(report->Rows()[static_cast<std::size_t>(index)].result,
                                          quillet::kMaxLength));
  });
}

// What the typed text lost on its way into GBK, or empty.
EMSCRIPTEN_KEEPALIVE std::string* quillet_report_loss(const quillet::PageReport* report) {
  return NullWithoutMemory([&] { return NewString(report->Loss()); });
}

// A row's result as its GBK bytes; null for a row the report does not have.
EMSCRIPTEN_KEEPALIVE std::string* quillet_report_row_bytes(const quillet::PageReport* report,
                                                           int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= report->Rows().size()) return nullptr;
  return NullWithoutMemory([&] {
    return NewString(std::string(report->Rows()[static_cast<std::size_t>(index)].result.View()));
  });
}

EMSCRIPTEN_KEEPALIVE void quillet_report_free(quillet::PageReport* report) { delete report; }

// The guess as the page shows it: the answer the window's status line names, that line, and the
// candidates as quillet-report --guess --json writes them.
EMSCRIPTEN_KEEPALIVE std::string* quillet_page_guess(const quillet::PageSession* session,
                                                     const char* text, int size, bool gbk,
                                                     const char* key, int key_size, int top) {
  return NullWithoutMemory([&] {
    return NewString(session->PageGuessJson(View(text, size), EncodingOf(gbk), View(key, key_size),
                                            static_cast<std::size_t>(top)));
  });
}

// A candidate's steps (names, one a line) applied to a new text, as JSON.
EMSCRIPTEN_KEEPALIVE std::string* quillet_apply_steps(const quillet::PageSession* session,
                                                      const char* names, int names_size,
                                                      const char* text, int size, const char* key,
                                                      int key_size) {
  return NullWithoutMemory([&] {
    return NewString(
        session->ApplyStepsJson(View(names, names_size), View(text, size), View(key, key_size)));
  });
}

EMSCRIPTEN_KEEPALIVE const char* quillet_string_data(const std::string* s) { return s->data(); }
EMSCRIPTEN_KEEPALIVE int quillet_string_size(const std::string* s) {
  return static_cast<int>(s->size());
}
EMSCRIPTEN_KEEPALIVE void quillet_string_free(std::string* s) { delete s; }

}  // extern "C"
