#pragma once
// Asks the system for the pages of a block about to be written whole, in one
// request instead of one page fault per page; a fresh process writing a
// 2 MiB image otherwise spends longer on the faults than on the writing.
// Nothing happens where the system has no such request.

#include <cstddef>

void PrefaultForWriting(void* data, std::size_t size) noexcept;
