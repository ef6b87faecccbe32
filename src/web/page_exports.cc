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

// Runs a report on the typed text (UTF-8); the rows reach the worker's script as they come,
// each with the start of its result up to start_bytes of GBK.
EMSCRIPTEN_KEEPALIVE quillet::PageReport* quillet_report_run(const quillet::PageSession* session,
                                                             const char* typed, int size,
                                                             int start_bytes) {
  return NullWithoutMemory([&] {
    auto report = std::make_unique<quillet::PageReport>(session->NewReport());
    report->Run(std::string_view(typed, static_cast<std::size_t>(size)),
                [start_bytes](const quillet::PageRow& row) {
                  const std::string start =
                      quillet::ResultStart(row.result, static_cast<std::size_t>(start_bytes));
                  TellRowAdded(row.number, row.label.data(), static_cast<int>(row.label.size()),
                               start.data(), static_cast<int>(start.size()), row.result.Length(),
                               row.marked);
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

EMSCRIPTEN_KEEPALIVE void quillet_report_free(quillet::PageReport* report) { delete report; }

// The guess as one line of JSON, as quillet-report --guess --json writes it.
EMSCRIPTEN_KEEPALIVE std::string* quillet_guess(const quillet::PageSession* session,
                                                const char* typed, int size, int top) {
  return NullWithoutMemory([&] {
    return NewString(session->GuessJson(std::string_view(typed, static_cast<std::size_t>(size)),
                                        static_cast<std::size_t>(top)));
  });
}

EMSCRIPTEN_KEEPALIVE const char* quillet_string_data(const std::string* s) { return s->data(); }
EMSCRIPTEN_KEEPALIVE int quillet_string_size(const std::string* s) {
  return static_cast<int>(s->size());
}
EMSCRIPTEN_KEEPALIVE void quillet_string_free(std::string* s) { delete s; }

}  // extern "C"
