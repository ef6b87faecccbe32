#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include "win32/event_pump.h"

namespace quillet::win32 {
namespace {

// Often enough for the window to repaint and take a click at once, seldom enough to cost
// nothing next to the transforms (as the Qt window's pump, which measured it).
constexpr std::uint64_t kQuietMilliseconds = 5;

}  // namespace

EventPump::EventPump(MessageLoop& loop, std::function<void()> before_processing)
    : loop_(loop),
      before_processing_(std::move(before_processing)),
      previous_(SetPumpEventsHook({&EventPump::Pump, this})) {}

EventPump::~EventPump() { SetPumpEventsHook(previous_); }

void EventPump::Pump(void* self) {
  auto* pump = static_cast<EventPump*>(self);
  if (pump->quitting_) return;
  if (GetTickCount64() - pump->last_processing_ < kQuietMilliseconds) return;
  // Timed from the start too: a click handled here runs a whole nested report, whose own calls
  // then count from this processing.
  pump->last_processing_ = GetTickCount64();
  if (pump->before_processing_) pump->before_processing_();
  pump->quitting_ = !pump->loop_.HandleWaiting();
  pump->last_processing_ = GetTickCount64();
}

}  // namespace quillet::win32
