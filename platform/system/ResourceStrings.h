#pragma once

#include <string>

// The string resource with this id, or an empty string if there is none.
std::string LoadResourceString(int id);
