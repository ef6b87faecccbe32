/*
 * Holds the installed hook, which starts empty so that PumpEvents does nothing until
 * SetPumpEventsHook installs one.
 */
#include "text/pump_events.h"

namespace quillet {

namespace internal {
PumpEventsHook installed_hook;
}  // namespace internal

PumpEventsHook SetPumpEventsHook(PumpEventsHook hook) {
  const PumpEventsHook previous = internal::installed_hook;
  internal::installed_hook = hook;
  return previous;
}

}  // namespace quillet
