#pragma once

namespace quillet {

// What PumpEvents calls: the window installs one that hands pending events to Qt. It may run a
// whole nested report before it returns.
struct PumpEventsHook {
  void (*function)(void* context) = nullptr;
  void* context = nullptr;
};

// Installs hook and returns the one it replaces. The default hook does nothing.
PumpEventsHook SetPumpEventsHook(PumpEventsHook hook);

namespace internal {
// The one piece of mutable global state: the event loop is global to the program too. Only
// SetPumpEventsHook changes it.
extern PumpEventsHook installed_hook;
}  // namespace internal

// Whether a hook is installed: without one PumpEvents does nothing, and nothing can install one
// while a transform runs, so a loop may leave its calls out.
inline bool PumpEventsHookInstalled() { return internal::installed_hook.function != nullptr; }

// Lets the user-interface thread handle its pending events. Inline: the transforms call it once
// per byte or group, and without a window it is a test and nothing more.
inline void PumpEvents() {
  // Copied first: the hook may install another one while it runs.
  const PumpEventsHook hook = internal::installed_hook;
  if (hook.function != nullptr) hook.function(hook.context);
}

}  // namespace quillet
