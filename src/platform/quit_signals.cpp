#include "platform/quit_signals.h"

#include <atomic>
#include <csignal>

namespace kb {
namespace {

std::atomic<bool> signalled = false;
static_assert(decltype(signalled)::is_always_lock_free, "a signal handler may not take a lock");

}  // namespace

void CatchQuitSignals() {
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
    std::signal(number, [](int) { signalled = true; });
  }
  // When the terminal goes, so may whatever reads the log. Writing to it must not cut the save short.
  std::signal(SIGPIPE, SIG_IGN);
}

bool QuitSignalled() { return signalled; }

}  // namespace kb
