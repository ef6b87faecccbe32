#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
// Below windows.h, which they need.
#include <commctrl.h>
#include <richedit.h>
// windows.h names FormatMessageW FormatMessage.
#undef FormatMessage

#include "win32/main_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "guess/test_language.h"
#include "guess/view/window_layout.h"
#include "guess/view/window_texts.h"
#include "platform/edge_encoding.h"
#include "report/fake_window.h"
#include "report/run_report.h"
#include "win32/wide_strings.h"

namespace quillet::win32 {
namespace {

std::wstring TextOf(HWND window) {
  wchar_t text[4096] = {};
  GetWindowTextW(window, text, 4096);
  return text;
}

// Something to do while a run lets messages through, as a click or a close would come then:
// posted before the run, it is handled at the run's first PumpEvents.
class DuringTheRun {
 public:
  explicit DuringTheRun(std::function<void()> action) : action_(std::move(action)) {
    WNDCLASSW kind{};
    kind.lpfnWndProc = &Procedure;
    kind.hInstance = GetModuleHandleW(nullptr);
    kind.lpszClassName = L"QuilletTestDuringTheRun";
    RegisterClassW(&kind);
    window_ = CreateWindowW(kind.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    PostMessageW(window_, WM_APP, 0, 0);
  }
  ~DuringTheRun() { DestroyWindow(window_); }
  bool Done() const { return done_; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_APP) {
      auto* self = reinterpret_cast<DuringTheRun*>(GetWindowLongPtrW(window, GWLP_USERDATA));
      self->done_ = true;
      self->action_();
      return 0;
    }
    return DefWindowProcW(window, message, w, l);
  }

  std::function<void()> action_;
  HWND window_;
  bool done_ = false;
};

// The message boxes a run shows, closed as soon as they are there: the dialogs of this thread
// (the test's own process).
std::vector<std::wstring> g_messages;
BOOL CALLBACK CloseIfMessageBox(HWND window, LPARAM) {
  wchar_t kind[16] = {};
  GetClassNameW(window, kind, 16);
  if (std::wstring(kind) != L"#32770" || !IsWindowVisible(window)) return TRUE;
  wchar_t text[256] = {};
  GetDlgItemTextW(window, 0xFFFF, text, 256);  // a message box's text
  g_messages.push_back(text);
  SendMessageW(window, WM_COMMAND, IDOK, 0);
  return FALSE;
}
void CALLBACK CloseMessageBox(HWND, UINT, UINT_PTR timer, DWORD) {
  if (!EnumThreadWindows(GetCurrentThreadId(), &CloseIfMessageBox, 0)) KillTimer(nullptr, timer);
}

// The window as a user meets it, on the run sequence the report tool and the Qt window use.
class MainWindowTest : public testing::Test {
 protected:
  MainWindowTest() : window_(StandardGuessContext(), loop_) {
    window_.Show(SW_SHOWNOACTIVATE);
    g_messages.clear();
    // The windows of the tests before were closed, each of which ends the program: a modal loop
    // (the message box's) would end at once.
    MSG quit;
    while (PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
  }

  void Type(const std::wstring& text) { SetWindowTextW(window_.SourceBox(), text.c_str()); }
  void Click() { SendMessageW(window_.RunButton(), BM_CLICK, 0, 0); }
  std::wstring Box() { return window_.Result().Text(); }
  static std::wstring Report(const char* typed) {
    FakeWindow report(GbkFromUtf8(typed));
    RunReport(report);
    return WideFromGbk(Text(report.box));
  }
  RECT PlaceOf(HWND control) {
    RECT place;
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, window_.Handle(), reinterpret_cast<POINT*>(&place), 2);
    return place;
  }
  // The ground of the box's text at a position (in its units).
  COLORREF GroundAt(int position) {
    const HWND box = window_.Result().Handle();
    CHARRANGE range{position, position + 1};
    SendMessageW(box, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
    CHARFORMAT2W format{};
    format.cbSize = sizeof format;
    SendMessageW(box, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    return format.crBackColor;
  }
  // Where a text is in the box, in its units (a line break one).
  int PositionOf(const std::wstring& text) {
    std::wstring shown = Box();
    for (std::size_t at; (at = shown.find(L"\r\n")) != std::wstring::npos;) shown.erase(at, 1);
    const std::size_t found = shown.find(text);
    return found == std::wstring::npos ? -1 : static_cast<int>(found);
  }

  MessageLoop loop_;
  MainWindow window_;
};

constexpr COLORREF kMarked = RGB(kMarkColor >> 16, kMarkColor >> 8 & 0xFF, kMarkColor & 0xFF);

TEST_F(MainWindowTest, OpensWithTheDesignedControlsTextsAndPlaces) {
  EXPECT_EQ(TextOf(window_.Handle()), Wide(window_texts::kTitle));
  EXPECT_EQ(TextOf(window_.Label()), L"测试文本：");
  EXPECT_EQ(TextOf(window_.RunButton()), L"运行");
  EXPECT_EQ(TextOf(window_.SourceBox()), L"");
  EXPECT_EQ(Box(), Wide(window_texts::kIntroduction));
  EXPECT_TRUE(Box().starts_with(L"       网页"));  // seven spaces
  // At 96 dots per inch, as Xvfb has it, the designed places.
  RECT client;
  GetClientRect(window_.Handle(), &client);
  EXPECT_EQ(client.right, kDesignedClientWidth);
  EXPECT_EQ(client.bottom, kDesignedClientHeight);
  const RECT source = PlaceOf(window_.SourceBox());
  EXPECT_EQ(source.left, 61);
  EXPECT_EQ(source.right - source.left, 251);
  const RECT button = PlaceOf(window_.RunButton());
  EXPECT_EQ(button.left, 320);
  EXPECT_EQ(button.top, 1);
  const RECT result = PlaceOf(window_.Result().Handle());
  EXPECT_EQ(result.left, 1);
  EXPECT_EQ(result.top, 25);
  EXPECT_EQ(result.right - result.left, 392);
  EXPECT_EQ(result.bottom - result.top, 320);
  // The user reads the report but cannot type into it.
  EXPECT_NE(GetWindowLongW(window_.Result().Handle(), GWL_STYLE) & ES_READONLY, 0);
  // The row of tools under the status line.
  EXPECT_EQ(TextOf(window_.OpenButton()), L"打开文件…");
  EXPECT_EQ(TextOf(window_.CancelButton()), L"取消");
  EXPECT_FALSE(IsWindowEnabled(window_.CancelButton()));
  EXPECT_EQ(SendMessageW(window_.CharsetBox(), CB_GETCURSEL, 0, 0), 0);  // GBK
  for (HWND tool : {window_.KeyBox(), window_.OpenButton(), window_.CancelButton()}) {
    const RECT place = PlaceOf(tool);
    EXPECT_GT(place.top, PlaceOf(window_.StatusLine()).bottom - 1);
    EXPECT_LE(place.bottom, kDesignedClientHeight);
    EXPECT_LE(place.right, kDesignedClientWidth);
  }
}

TEST_F(MainWindowTest, TheReportIsShownFromItsHeaderItsLabelsApart) {
  Type(std::wstring(300, L'x'));
  Click();
  const HWND box = window_.Result().Handle();
  EXPECT_EQ(SendMessageW(box, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
  CHARRANGE caret{};
  SendMessageW(box, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&caret));
  EXPECT_EQ(caret.cpMin, 0);
  EXPECT_EQ(caret.cpMax, 0);
  const auto format_at = [box](int position) {
    CHARRANGE range{position, position + 1};
    SendMessageW(box, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
    CHARFORMAT2W format{};
    format.cbSize = sizeof format;
    SendMessageW(box, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    return format;
  };
  const COLORREF label = RGB(kLabelColor >> 16, kLabelColor >> 8 & 0xFF, kLabelColor & 0xFF);
  for (const wchar_t* text : {L"Quillet", L"RC4加密", L"utf8到gb2312"}) {
    const CHARFORMAT2W format = format_at(PositionOf(text));
    EXPECT_EQ(format.crTextColor, label) << Utf8(text) << " at " << PositionOf(text);
    EXPECT_NE(format.dwEffects & CFE_BOLD, 0u) << Utf8(text);
  }
  const CHARFORMAT2W result = format_at(PositionOf(L"xxxx"));
  EXPECT_NE(result.crTextColor, label);
  EXPECT_EQ(result.dwEffects & CFE_BOLD, 0u);
}

TEST_F(MainWindowTest, ARunShowsItsProgressAndEscapeStopsItAtTheNextRow) {
  Type(L"%D6%D0%CE%C4");
  Click();
  ASSERT_TRUE(window_.StatusText().starts_with("猜测：中文"));
  Type(L"ab");
  std::string during;
  bool cancel_enabled = false;
  Sleep(20);  // messages are let through at a row's end when they were not just now
  DuringTheRun escape([&] {
    during = window_.StatusText();
    cancel_enabled = IsWindowEnabled(window_.CancelButton()) != 0;
    SendMessageW(window_.Handle(), WM_COMMAND, IDCANCEL, 0);  // what Escape sends a dialog
  });
  Click();
  ASSERT_TRUE(escape.Done());
  EXPECT_EQ(during, "正在运行：第 1/27 行……（Esc 取消）");
  EXPECT_TRUE(cancel_enabled);
  EXPECT_EQ(window_.StatusText(), "已取消：报告到第 1 行为止");
  FakeWindow whole(Text("ab"));
  RunReport(whole);
  EXPECT_EQ(Box(), WideFromGbk(TextJoin(kReportHeader, whole.appends[0])));
  EXPECT_FALSE(IsWindowEnabled(window_.CancelButton()));
  Click();
  EXPECT_EQ(Box(), Report("ab"));
}

TEST_F(MainWindowTest, TheKeyGivesRowsOneAndTwoTheirKeyAndARowsBytesAreKept) {
  Type(L"/w==");
  SetWindowTextW(window_.KeyBox(), L"Key中");
  Click();
  FakeWindow keyed(Text("/w=="));
  RunReport(keyed, ReportRowsWithRc4Key("Key\xD6\xD0"));
  EXPECT_EQ(Box(), WideFromGbk(Text(keyed.box)));
  // Row 8's bytes, FF: no GBK, the box shows it otherwise; they are worked out again exactly.
  const int row_8 = PositionOf(L"  BASE64解码") - 1;
  ASSERT_GT(row_8, 0);
  EXPECT_EQ(window_.RowBytesAt(row_8), Text("\xFF"));
  EXPECT_EQ(window_.RowBytesAt(2), std::nullopt);  // the header
}

TEST_F(MainWindowTest, AFileOpensAsItsBytesInTheChosenCharset) {
  wchar_t folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  const std::wstring path = std::wstring(folder) + L"quillet 文件.txt";
  const std::string bytes =
      "\xD6\xD0"
      "a\x81";
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
  ASSERT_TRUE(window_.OpenFile(path));
  EXPECT_EQ(TextOf(window_.SourceBox()), L"中a\uFFFD");
  EXPECT_TRUE(window_.StatusText().starts_with("已打开 quillet 文件.txt（4 字节，按 GBK 读）"))
      << window_.StatusText();
  Click();
  FakeWindow made{Text(bytes)};
  RunReport(made);
  EXPECT_EQ(Box(), WideFromGbk(Text(made.box)));           // the bytes as they stand: 81 no "?"
  SendMessageW(window_.CharsetBox(), CB_SETCURSEL, 1, 0);  // UTF-8: not UTF-8, so U+FFFD
  ASSERT_TRUE(window_.OpenFile(path));
  EXPECT_EQ(TextOf(window_.SourceBox()), L"\uFFFD\uFFFDa\uFFFD");
  DeleteFileW(path.c_str());
  EXPECT_FALSE(window_.OpenFile(path));
  EXPECT_TRUE(window_.StatusText().starts_with("打不开"));
}

TEST_F(MainWindowTest, AClickGivesTheWholeReport) {
  Type(L"ab,c 中文");
  Click();
  EXPECT_EQ(Box(), Report("ab,c 中文"));
  Click();  // again: the same report, the first gone
  EXPECT_EQ(Box(), Report("ab,c 中文"));
}

TEST_F(MainWindowTest, EnterInTheSourceBoxRunsTheReport) {
  Type(L"ab");
  SetFocus(window_.SourceBox());
  PostMessageW(window_.SourceBox(), WM_KEYDOWN, VK_RETURN, 0);
  loop_.HandleWaiting();
  EXPECT_EQ(Box(), Report("ab"));
}

TEST_F(MainWindowTest, ARunMarksTheResultsThatReadNaturallyWhileTheTestTextDoesNot) {
  Type(L"%D6%D0%CE%C4");
  Click();
  EXPECT_EQ(Box(), Report("%D6%D0%CE%C4"));
  const int row_4 = PositionOf(L"中文  URL解码GBK");
  ASSERT_GE(row_4, 0);
  EXPECT_EQ(GroundAt(row_4), kMarked);
  EXPECT_EQ(GroundAt(row_4 + 1), kMarked);
  EXPECT_NE(GroundAt(row_4 + 2), kMarked);  // the label line is not marked
  EXPECT_NE(GroundAt(0), kMarked);

  Type(L"中文");  // reads naturally itself: nothing to point at
  Click();
  const int row_1 = PositionOf(L"  RC4加密");
  ASSERT_GT(row_1, 0);
  for (int at = 0; at < row_1; ++at) EXPECT_NE(GroundAt(at), kMarked) << at;
}

TEST_F(MainWindowTest, TheStatusLineGivesTheBestGuessAndWhatGbkLacks) {
  Type(L"%D6%D0%CE%C4");
  Click();
  EXPECT_TRUE(window_.StatusText().starts_with("猜测：中文（URL解码GBK，0."))
      << window_.StatusText();
  EXPECT_TRUE(TextOf(window_.StatusLine()).starts_with(L"猜测：中文"));
  Type(L"a😀b한😀");
  Click();
  EXPECT_TRUE(window_.StatusText().starts_with(
      "3 个字符 GBK 里没有，成了“?”：😀 U+1F600、한 U+D55C；猜测："))
      << window_.StatusText();
  EXPECT_EQ(Box(), Report("a?b??"));
}

TEST_F(MainWindowTest, AnEmptyTextLeavesTheHeaderAndShowsTheMessageOnce) {
  Type(L"ab");
  Click();
  Type(L"");
  SetTimer(nullptr, 0, 50, &CloseMessageBox);
  Click();
  EXPECT_EQ(g_messages, std::vector<std::wstring>{L"请输入测试文本！！"});
  EXPECT_EQ(Box(), WideFromGbk(Text(kReportHeader)));
  EXPECT_EQ(window_.StatusText(), "");
}

TEST_F(MainWindowTest, AClickDuringARunRunsANestedReportBeforeTheRestOfTheFirst) {
  Type(L"ab");
  DuringTheRun click([this] {
    Type(L"inner");
    Click();
  });
  Click();
  ASSERT_TRUE(click.Done());
  // The first run let events through after its row 1 when the click came: the nested report
  // replaced row 1, and rows 2 to 27 of the first run follow it.
  FakeWindow outer(Text("ab"));
  RunReport(outer);
  std::wstring expected = Report("inner");
  for (std::size_t row = 2; row <= outer.appends.size(); ++row) {
    expected += WideFromGbk(outer.appends[row - 1]);
  }
  EXPECT_EQ(Box(), expected);
}

TEST_F(MainWindowTest, ClosingTheWindowDuringARunEndsItWithoutTouchingTheWindow) {
  Type(L"ab");
  DuringTheRun close([this] { SendMessageW(window_.Handle(), WM_CLOSE, 0, 0); });
  Click();  // returns at the next row: the program can end with its window
  ASSERT_TRUE(close.Done());
  EXPECT_TRUE(window_.Closed());
  EXPECT_FALSE(window_.Running());
  EXPECT_FALSE(IsWindow(window_.Handle()));
  MSG quit;
  EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));  // the program ends
}

TEST_F(MainWindowTest, TheWindowGrowsFromItsDesignedSizeAndTheBoxesWithIt) {
  RECT frame;
  GetWindowRect(window_.Handle(), &frame);
  SetWindowPos(window_.Handle(), nullptr, 0, 0, frame.right - frame.left + 100,
               frame.bottom - frame.top + 50, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  const RECT source = PlaceOf(window_.SourceBox());
  EXPECT_EQ(source.right - source.left, 351);
  EXPECT_EQ(PlaceOf(window_.RunButton()).left, 420);
  const RECT result = PlaceOf(window_.Result().Handle());
  EXPECT_EQ(result.right - result.left, 492);
  EXPECT_EQ(result.bottom - result.top, 370);
  EXPECT_EQ(PlaceOf(window_.CancelButton()).right, 384 + 100);
  // It cannot be made smaller than designed.
  MINMAXINFO limits{};
  SendMessageW(window_.Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  EXPECT_EQ(limits.ptMinTrackSize.x, frame.right - frame.left);
  EXPECT_EQ(limits.ptMinTrackSize.y, frame.bottom - frame.top);
}

TEST_F(MainWindowTest, AGuessTakesTheSelectionOrElseTheTestText) {
  Type(L"%D6%D0%CE%C4 5Lit5paH");
  window_.GuessFrom(window_.SourceBox());
  ASSERT_NE(window_.Guesses(), nullptr);
  EXPECT_TRUE(window_.Guesses()->Visible());
  EXPECT_EQ(window_.Guesses()->Guessed(), "%D6%D0%CE%C4 5Lit5paH");
  SendMessageW(window_.SourceBox(), EM_SETSEL, 13, 21);
  window_.GuessFrom(window_.SourceBox());
  EXPECT_EQ(window_.Guesses()->Guessed(), "5Lit5paH");
  Click();
  const int row_4 = PositionOf(L"中文");
  ASSERT_GE(row_4, 0);
  CHARRANGE range{row_4, row_4 + 2};
  SendMessageW(window_.Result().Handle(), EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
  window_.GuessFrom(window_.Result().Handle());
  EXPECT_EQ(window_.Guesses()->Guessed(), "中文");
}

TEST_F(MainWindowTest, TheGuessWindowFollowsEachRunAndTheClickOnTheStatusLineOpensIt) {
  Type(L"%D6%D0%CE%C4");
  Click();
  EXPECT_EQ(window_.Guesses(), nullptr);
  SendMessageW(window_.Handle(), WM_COMMAND,
               MAKEWPARAM(GetDlgCtrlID(window_.StatusLine()), STN_CLICKED),
               reinterpret_cast<LPARAM>(window_.StatusLine()));
  ASSERT_NE(window_.Guesses(), nullptr);
  EXPECT_TRUE(window_.Guesses()->Visible());
  EXPECT_EQ(window_.Guesses()->Guessed(), "%D6%D0%CE%C4");
  Type(L"JUU0JUI4JUFEJUU2JTk2JTg3");
  Click();
  EXPECT_EQ(window_.Guesses()->Guessed(), "JUU0JUI4JUFEJUU2JTk2JTg3");
}

}  // namespace
}  // namespace quillet::win32
