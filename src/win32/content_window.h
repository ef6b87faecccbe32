#pragma once

// A row's result or a candidate opened whole, in a window of its own: its text, or its bytes in
// hexadecimal (十六进制 turns between them), 复制 for what is shown and 保存… for the exact
// bytes. Escape or 关闭 hides it; the next one opened reuses it.

#include <string>

#include "win32/handles.h"
#include "win32/message_loop.h"

namespace quillet::win32 {

class ContentWindow {
 public:
  ContentWindow(WindowHandle owner, MessageLoop& loop);
  ~ContentWindow();
  ContentWindow(const ContentWindow&) = delete;
  ContentWindow& operator=(const ContentWindow&) = delete;

  // Shows the text (UTF-8, as it shows) and keeps the bytes for the hex view and 保存….
  void Show(const std::string& title, const std::string& text, std::string bytes);
  // Between the text and the hex view.
  void Turn();
  // Writes the bytes to the file; false when it cannot.
  bool SaveTo(const std::wstring& path) const;

  bool Visible() const;
  bool ShowsHex() const { return hex_; }
  WindowHandle Handle() const { return window_; }
  // What the box shows, a line break as CR LF.
  std::wstring Shown() const;

 private:
  struct Messages;
  friend struct Messages;

  void LayOut();
  void ShowTheText();
  void Save();

  MessageLoop& loop_;
  WindowHandle window_ = nullptr;
  WindowHandle box_ = nullptr;
  WindowHandle turn_button_ = nullptr;
  WindowHandle copy_button_ = nullptr;
  WindowHandle save_button_ = nullptr;
  WindowHandle close_button_ = nullptr;
  FontHandle font_ = nullptr;
  FontHandle fixed_font_ = nullptr;
  int dpi_ = 96;
  std::string text_;
  std::string bytes_;
  bool hex_ = false;
};

// What a file dialog for saving gives: the path chosen, or empty.
std::wstring ChooseFileToSave(WindowHandle owner);

}  // namespace quillet::win32
