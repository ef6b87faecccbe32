/*
 * Drives the Win32 guess window through its controls. The tests show guesses, read the list view's
 * columns, press buttons by sending WM_COMMAND with each button's control id, and check the
 * clipboard, the content window and the steps window. Each test gets a fresh GuessWindow built
 * over its MessageLoop. Sent messages are handled at once, while posted ones wait until
 * loop_.HandleWaiting dispatches them.
 */
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
// Below windows.h, which it needs.
#include <commctrl.h>
// windows.h names FormatMessageW FormatMessage.
#undef FormatMessage

#include "win32/guess_window.h"

#include <gtest/gtest.h>

#include <string>

#include "guess/test_language.h"
#include "win32/wide_strings.h"

namespace quillet::win32 {
namespace {

// Uses a 1024-unit buffer, which the list view fills up to its size; the shown texts checked here
// are far shorter.
std::wstring ItemText(HWND list, int item, int column) {
  wchar_t text[1024] = {};
  ListView_GetItemText(list, item, column, text, 1024);
  return text;
}

// Returns an empty string when the clipboard cannot be opened or holds no Unicode text. The memory
// is unlocked before the clipboard is closed.
std::wstring Clipboard() {
  std::wstring text;
  if (!OpenClipboard(nullptr)) return text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* units = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = units;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

class GuessWindowTest : public testing::Test {
 protected:
  GuessWindowTest() : window_(StandardGuessContext(), nullptr, loop_) {}

  // Declared before window_, which is constructed with it; members are built in declaration order.
  MessageLoop loop_;
  GuessWindow window_;
};

TEST_F(GuessWindowTest, ListsTheCandidatesBestFirstWithTheirStepsAndScores) {
  window_.ShowGuess("JUU0JUI4JUFEJUU2JTk2JTg3");
  EXPECT_TRUE(window_.Visible());
  const HWND list = window_.List();
  ASSERT_GT(ListView_GetItemCount(list), 1);
  EXPECT_EQ(ItemText(list, 0, 0), L"中文");
  EXPECT_EQ(ItemText(list, 0, 1), L"BASE64解码 → URL解码UTF8");
  EXPECT_TRUE(ItemText(list, 0, 2).ends_with(L" 可信"));
  // ShowGuess selects the first, best-scored item.
  EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_SELECTED), 0);  // the best chosen
}

TEST_F(GuessWindowTest, CopiesTheChosenResultAndUsesItAsTheTestText) {
  window_.ShowGuess("%D6%D0%CE%C4");
  // The high word of wParam is 0, which is BN_CLICKED, so the window handles this as a click on
  // the button.
  SendMessageW(window_.Handle(), WM_COMMAND, GetDlgCtrlID(window_.CopyButton()), 0);
  EXPECT_EQ(Clipboard(), L"中文");
  EXPECT_EQ(window_.Notice(), L"已复制");
  std::string used;
  // The callback is set after the guess is shown; it is read only when the button is pressed.
  window_.SetOnUseAsTestText([&used](const std::string& text) { used = text; });
  SendMessageW(window_.Handle(), WM_COMMAND, GetDlgCtrlID(window_.UseButton()), 0);
  EXPECT_EQ(used, "中文");
}

TEST_F(GuessWindowTest, AFileIsNoTextToTestAndAnEmptyTextHasNoCandidates) {
  window_.ShowGuess(
      "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5E"
      "rkJggg==");
  const HWND list = window_.List();
  int file = -1;
  for (int item = 0; item < ListView_GetItemCount(list); ++item) {
    if (ItemText(list, item, 0) == L"[PNG image data, 1 x 1]") file = item;
  }
  ASSERT_GE(file, 0);
  // Selecting the file candidate must disable Use while leaving Copy enabled.
  ListView_SetItemState(list, file, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  EXPECT_FALSE(IsWindowEnabled(window_.UseButton()));
  EXPECT_TRUE(IsWindowEnabled(window_.CopyButton()));
  // An empty text clears the list and disables Copy.
  window_.ShowGuess("");
  EXPECT_EQ(ListView_GetItemCount(list), 0);
  EXPECT_FALSE(IsWindowEnabled(window_.CopyButton()));
}

TEST_F(GuessWindowTest, ACandidateOpensWholeWithItsBytesInHexadecimal) {
  window_.ShowGuess(
      "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5E"
      "rkJggg==");
  const HWND list = window_.List();
  int file = -1;
  for (int item = 0; item < ListView_GetItemCount(list); ++item) {
    if (ItemText(list, item, 0) == L"[PNG image data, 1 x 1]") file = item;
  }
  ASSERT_GE(file, 0);
  ListView_SetItemState(list, file, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  SendMessageW(window_.Handle(), WM_COMMAND, GetDlgCtrlID(window_.OpenButton()), 0);
  ContentWindow* content = window_.Content();
  ASSERT_NE(content, nullptr);
  EXPECT_TRUE(content->Visible());
  EXPECT_EQ(content->Shown(), L"[PNG image data, 1 x 1]");
  // The dump lines start with an eight-digit offset followed by lowercase byte pairs.
  content->Turn();  // the file's bytes, not its name
  EXPECT_TRUE(content->Shown().starts_with(L"00000000  89 50 4e 47 0d 0a 1a 0a"));
  wchar_t folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  const std::wstring path = std::wstring(folder) + L"quillet-candidate.png";
  // The saved file is read back for its first four bytes and then deleted.
  ASSERT_TRUE(content->SaveTo(path));
  const HANDLE saved = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
  char head[4] = {};
  DWORD got = 0;
  ReadFile(saved, head, 4, &got, nullptr);
  CloseHandle(saved);
  DeleteFileW(path.c_str());
  EXPECT_EQ(std::string(head, got), "\x89PNG");
}

TEST_F(GuessWindowTest, AlikeResultsPartAndACandidatesStepsTakeToAnotherText) {
  window_.ShowGuess("JUU0JUI4JUFEJUU2JTk2JTg3");
  ASSERT_TRUE(IsWindowEnabled(window_.StepsButton()));
  SendMessageW(window_.Handle(), WM_COMMAND, GetDlgCtrlID(window_.StepsButton()), 0);
  StepsWindow* steps = window_.Steps();
  ASSERT_NE(steps, nullptr);
  // As a paste puts it there.
  SendMessageW(steps->Input(), EM_REPLACESEL, TRUE,
               reinterpret_cast<LPARAM>(L"JUU2JUI1JThCJUU4JUFGJTk1"));
  wchar_t out[64] = {};
  GetWindowTextW(steps->Output(), out, 64);
  EXPECT_EQ(std::wstring(out), L"测试");

  window_.ShowGuess("https://www.example.com/search/results?query=%E4%B8%AD%E6%96%87&page=1");
  const HWND list = window_.List();
  ASSERT_GT(ListView_GetItemCount(list), 1);
  // Every row's first column must begin with the ellipsis rather than with the text's own start.
  for (int item = 0; item < ListView_GetItemCount(list); ++item) {
    EXPECT_TRUE(ItemText(list, item, 0).starts_with(L"…")) << Utf8(ItemText(list, item, 0));
  }
}

TEST_F(GuessWindowTest, EscapeClosesItAndTheNextGuessShowsItAgain) {
  window_.ShowGuess("ab");
  SetFocus(window_.List());
  // The key press is posted rather than sent, so HandleWaiting must dispatch it before visibility
  // is checked.
  PostMessageW(window_.List(), WM_KEYDOWN, VK_ESCAPE, 0);
  loop_.HandleWaiting();
  EXPECT_FALSE(window_.Visible());
  window_.ShowGuess("ab");
  EXPECT_TRUE(window_.Visible());
}

TEST_F(GuessWindowTest, ALongResultShowsItsStartOnOneLine) {
  const std::string line(300, 'x');
  // ListGuess shows a given candidate list without guessing, so the shown text can be controlled
  // exactly.
  window_.ListGuess("t", {[&] {
                      Candidate c;
                      c.text = line + "\n" + line;
                      return c;
                    }()});
  const std::wstring shown = ItemText(window_.List(), 0, 0);
  // Only the first of the two 300-character lines is shown, cut to 200 units with an ellipsis
  // added.
  EXPECT_EQ(shown, std::wstring(200, L'x') + L"…");
}

}  // namespace
}  // namespace quillet::win32
