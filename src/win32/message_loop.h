#pragma once

// The program's message loop: the one that waits for messages and the one a run calls from
// PumpEvents both treat a message the same way.

#include <vector>

#include "win32/handles.h"

namespace quillet::win32 {

class MessageLoop {
 public:
  MessageLoop() = default;
  MessageLoop(const MessageLoop&) = delete;
  MessageLoop& operator=(const MessageLoop&) = delete;
  ~MessageLoop();

  // A window whose keys work as a dialog's: Tab between its controls, Enter for its default
  // button, Escape to cancel.
  void AddDialog(WindowHandle window);
  void RemoveDialog(WindowHandle window);
  // Ctrl+letter sends window the command id, whichever of the program's windows has the focus.
  void AddShortcut(WindowHandle window, char letter, int command);

  // Handles the messages that are waiting, without waiting for more. False once the program was
  // told to quit: the message that says so stays for Run to see.
  bool HandleWaiting();
  // Waits for messages and handles them until the program is told to quit; returns its exit
  // status.
  int Run();

 private:
  struct Shortcut {
    WindowHandle window;
    char letter;
    int command;
  };

  // Sends a message where it goes; true when a shortcut or a dialog's key took it.
  bool Translate(const void* message) const;

  std::vector<WindowHandle> dialogs_;
  std::vector<Shortcut> shortcuts_;
};

}  // namespace quillet::win32
