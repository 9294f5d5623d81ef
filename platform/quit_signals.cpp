#include "platform/quit_signals.h"

#include <signal.h>

#include <atomic>

namespace plat {

namespace {
std::atomic<int> g_signal{0};

extern "C" void NoteQuitSignal(int signo) { g_signal.store(signo); }
}  // namespace

void InstallQuitSignals() {
  struct sigaction action {};
  action.sa_handler = NoteQuitSignal;
  sigemptyset(&action.sa_mask);
  // The first signal asks for an orderly end; the handler is then the
  // default again, so a second one ends a program that does not respond.
  action.sa_flags = SA_RESETHAND;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

int TakeQuitSignal() { return g_signal.exchange(0); }

namespace testing {
void RaiseQuitSignal(int signo) { g_signal.store(signo); }
}  // namespace testing

}  // namespace plat
