#pragma once
// Ctrl-C, a closed terminal and a plain kill (SIGINT, SIGHUP, SIGTERM) must
// not leave a half-made save behind.

#include <signal.h>

// While one lives in any thread, those signals wait, whichever thread
// receives them; they take effect when the last one ends.
class SignalsHeld {
public:
    SignalsHeld();
    ~SignalsHeld();
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;
};

// A named temporary file that one of those signals removes before it ends
// the program. path must stay valid until it is forgotten.
void RemoveOnSignal(const char* path);
void ForgetOnSignal(const char* path);

// A folder a save made, which one of those signals removes, when empty,
// before it ends the program. path must stay valid until it is forgotten.
void RemoveFolderOnSignal(const char* path);
void ForgetFolderOnSignal(const char* path);
