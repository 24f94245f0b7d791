#pragma once
// While a save writes a file in place, the file is for a moment neither its
// earlier self nor the new one. The earlier content waits meanwhile in the
// user's state folder, $XDG_STATE_HOME/vesk/earlier (~/.local/state/vesk/
// earlier by default), as NAME.earlier-XXXXXX: a kill -9 or a power cut
// leaves it there for the user; a save that ends, well or not, removes it.

#include <string>
#include <vector>

// The copy's path, or empty where no copy could be made (no home folder,
// a full disk): the save then goes on without one.
std::string KeepEarlierCopy(const std::string& target, const std::vector<char>& bytes);
