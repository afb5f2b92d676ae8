// SIGINT and SIGTERM end a run through its normal exit: the handler only notes
// the signal, and the event pump and the benchmark loop end the run when they see
// it. The handler is reset as it runs, so a second signal ends the process at once.

#include <signal.h>

#include <atomic>
#include <initializer_list>

#include "platform.h"

namespace {

std::atomic<int> g_exit_signal{0};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler may only touch a lock-free atomic");

void note_exit_signal(int signal) { g_exit_signal.store(signal, std::memory_order_relaxed); }

}  // namespace

void qv_platform_catch_exit_signals() {
  struct sigaction action = {};
  action.sa_handler = note_exit_signal;
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

int qv_platform_exit_signal() { return g_exit_signal.load(std::memory_order_relaxed); }
