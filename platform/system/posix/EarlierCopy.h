#pragma once
// While a save writes a file in place, the file is for a moment neither its
// earlier self nor the new one. The earlier content waits meanwhile in the
// user's state folder, $XDG_STATE_HOME/vesk/earlier (~/.local/state/vesk/
// earlier by default), as NAME.earlier-XXXXXX: a kill -9 or a power cut
// leaves it there for the user; a save that ends, well or not, removes it,
// and a later save removes old ones whose file is whole again.
//
// Only a state folder of the user's own, which no one else may write, takes
// a copy; elsewhere the content is kept in memory for the save alone.

#include <sys/types.h>

#include <string>
#include <vector>

struct EarlierCopy {
    int fd = -1;       // the earlier content, to read back; -1: it could not be read
    std::string path;  // its name in the state folder; empty where it lives in memory
};

// The earlier content of the file open as from (at target), streamed to a
// copy before next is written over it.
EarlierCopy KeepEarlierCopy(int from, const std::string& target, const std::vector<char>& next);

// The copy's content back in the file open as to, over which a save wrote
// its first written bytes: whether the file is whole again.
bool PutBackEarlierCopy(const EarlierCopy& copy, int to, off_t written);

// Closes the copy and removes its name.
void RemoveEarlierCopy(EarlierCopy& copy);

// The copy's name for a target's name: cut to 200 bytes, at a letter's boundary.
std::string EarlierCopyName(const std::string& target);
