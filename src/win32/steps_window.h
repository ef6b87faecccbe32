#pragma once

// A candidate's steps taken to another text: what is typed or pasted into the upper box comes
// out of the chain in the lower one as it is typed. Escape or 关闭 hides it.

#include <optional>
#include <string>

#include "guess/guess.h"
#include "guess/search/apply_steps.h"
#include "win32/handles.h"
#include "win32/message_loop.h"

namespace quillet::win32 {

class StepsWindow {
 public:
  StepsWindow(const GuessContext& context, WindowHandle owner, MessageLoop& loop);
  ~StepsWindow();
  StepsWindow(const StepsWindow&) = delete;
  StepsWindow& operator=(const StepsWindow&) = delete;

  // steps: as the candidate names them (UTF-8); chain: what they stand for.
  void Show(const std::string& steps, StepChain chain);

  bool Visible() const;
  WindowHandle Handle() const { return window_; }
  WindowHandle Input() const { return input_; }
  WindowHandle Output() const { return output_; }

 private:
  struct Messages;
  friend struct Messages;

  void LayOut();
  void Apply();

  const GuessContext& context_;
  MessageLoop& loop_;
  std::optional<StepChain> chain_;
  WindowHandle window_ = nullptr;
  WindowHandle steps_line_ = nullptr;
  WindowHandle input_ = nullptr;
  WindowHandle output_ = nullptr;
  WindowHandle copy_button_ = nullptr;
  WindowHandle close_button_ = nullptr;
  FontHandle font_ = nullptr;
  FontHandle box_font_ = nullptr;
  int dpi_ = 96;
};

}  // namespace quillet::win32
