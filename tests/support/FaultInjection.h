#pragma once
// strace's fault injection, for the tests that meet a save at its narrowest
// system call: an error, a delay or a signal at the n-th call.

#include <cstdlib>

// Whether strace is here and may trace (a container may forbid ptrace).
inline bool CanInjectFaults() { return std::system("strace -f -o /dev/null true >/dev/null 2>&1") == 0; }
