#pragma once
// An icon on Windows: USER's own handle.

struct HICON__;
using HICON = HICON__*;
