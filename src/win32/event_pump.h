#pragma once

// Binds PumpEvents to the program's message loop while it lives, as the Qt window binds it to
// Qt's: the window repaints during a run, and a click then runs a nested report.

#include <cstdint>
#include <functional>

#include "text/pump_events.h"
#include "win32/message_loop.h"

namespace quillet::win32 {

class EventPump {
 public:
  // before_processing runs each time messages are really handled, just before: the window
  // brings its result box up to date there.
  EventPump(MessageLoop& loop, std::function<void()> before_processing);
  ~EventPump();
  EventPump(const EventPump&) = delete;
  EventPump& operator=(const EventPump&) = delete;

 private:
  static void Pump(void* self);

  MessageLoop& loop_;
  std::function<void()> before_processing_;
  std::uint64_t last_processing_ = 0;  // in milliseconds since the system started
  bool quitting_ = false;              // once told to quit, a run handles no more messages
  PumpEventsHook previous_;
};

}  // namespace quillet::win32
