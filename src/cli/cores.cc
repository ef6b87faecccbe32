/*
 * Counts the cores this process may use, from the Linux affinity mask when it gives one, else the
 * hardware count or 1, and says whether this build can start threads.
 */
#include "cli/cores.h"

#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

namespace quillet {

std::size_t CoreCount() {
#if defined(__linux__)
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) {
    return static_cast<std::size_t>(CPU_COUNT(&set));
  }
#endif
  const unsigned cores = std::thread::hardware_concurrency();
  return cores > 0 ? cores : 1;
}

bool CanStartThreads() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  return false;
#else
  return true;
#endif
}

}  // namespace quillet
