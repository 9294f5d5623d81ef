// SIGTERM and SIGINT as the close request of the program: the handler only
// notes the signal; the main loop and every modal loop look at it on each
// pass and end the program in order (the user's play saved, the window
// closed). A second signal while closing ends the process at once.
#pragma once

namespace plat {

void InstallQuitSignals();
// The signal that asked the program to close, once; 0 when none came.
int TakeQuitSignal();

namespace testing {
// As if the signal had come, for tests of the loops.
void RaiseQuitSignal(int signo);
}  // namespace testing

}  // namespace plat
