#pragma once

// The window "猜测原文": the candidates for what a text was before it was encoded, best first,
// each with its result (shown from where it parts from a result that starts alike), the steps
// that led to it and its score, in a list view. 打开… opens the chosen one whole, with its bytes
// in hexadecimal; 用于其他文本… takes its steps to another text. 复制结果 (or
// Ctrl+C, or a double click) copies the chosen result, 用作测试文本 makes it the test text,
// Escape closes the window. However long the text, the window fits the screen.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "guess/guess.h"
#include "guess/view/guess_words.h"
#include "win32/content_window.h"
#include "win32/handles.h"
#include "win32/message_loop.h"
#include "win32/steps_window.h"

namespace quillet::win32 {

class GuessWindow {
 public:
  // The window belongs to owner, which it stays in front of; loop gives it a dialog's keys.
  GuessWindow(const GuessContext& context, WindowHandle owner, MessageLoop& loop);
  ~GuessWindow();
  GuessWindow(const GuessWindow&) = delete;
  GuessWindow& operator=(const GuessWindow&) = delete;

  // Guesses the text (UTF-8), lists the candidates, and shows the window in front.
  void ShowGuess(const std::string& text);
  // Lists the candidates of text (as GuessOriginal gave them) without bringing the window
  // forward: for a window that follows what the user does elsewhere.
  void ListGuess(const std::string& text, const std::vector<Candidate>& candidates);
  // Puts the window beside another, where the screen has room, so that it covers neither.
  void PlaceBeside(WindowHandle other);
  // The limits of the guesses the window makes itself: the RC4 key of the main window's.
  void SetLimits(GuessLimits limits) { limits_ = std::move(limits); }
  // What 用作测试文本 does with the chosen result (UTF-8).
  void SetOnUseAsTestText(std::function<void(const std::string&)> use);

  bool Visible() const;
  WindowHandle Handle() const { return window_; }
  WindowHandle List() const { return list_; }
  WindowHandle CopyButton() const { return copy_button_; }
  WindowHandle UseButton() const { return use_button_; }
  WindowHandle OpenButton() const { return open_button_; }
  WindowHandle StepsButton() const { return steps_button_; }
  // What 打开… and 用于其他文本… opened; null before.
  ContentWindow* Content() const { return content_.get(); }
  StepsWindow* Steps() const { return steps_.get(); }
  // The text that was guessed, as the line above the list shows it whole.
  const std::string& Guessed() const { return guessed_; }
  // The line that says a result was copied; empty when there is nothing to say.
  std::wstring Notice() const;

 private:
  struct Messages;
  friend struct Messages;

  void LayOut();
  void MakeFonts();
  void FitTheScreen();
  int Chosen() const;
  void CopyChosenResult();
  void UseChosenResult();
  void OpenChosen();
  void ApplyChosenSteps();
  void UpdateButtons();

  const GuessContext& context_;
  GuessLimits limits_;
  MessageLoop& loop_;
  WindowHandle window_ = nullptr;
  WindowHandle guessed_line_ = nullptr;
  WindowHandle list_ = nullptr;
  WindowHandle notice_ = nullptr;
  WindowHandle use_button_ = nullptr;
  WindowHandle copy_button_ = nullptr;
  WindowHandle open_button_ = nullptr;
  WindowHandle steps_button_ = nullptr;
  FontHandle font_ = nullptr;
  int dpi_ = 96;
  std::string guessed_;
  std::vector<CandidateRow> rows_;
  std::vector<Candidate> candidates_;
  std::unique_ptr<ContentWindow> content_;
  std::unique_ptr<StepsWindow> steps_;
  std::function<void(const std::string&)> use_;
};

}  // namespace quillet::win32
