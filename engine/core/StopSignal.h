// A stop asked from outside the game (Ctrl-C, SIGTERM): a signal handler records it, and the
// engine's next frame quits as at any other end of the run, so the run saves and lets go of its
// profile as usual.
#pragma once

namespace engine::stop_signal {

void Request(int signal);  // async-signal-safe: only records the signal
int Received();            // the signal recorded, 0 while none

}  // namespace engine::stop_signal
