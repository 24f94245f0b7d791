#pragma once
// The system's sizes on Windows: USER's own function, declared as its
// headers declare it, so that the program needs no <windows.h>.

extern "C" __declspec(dllimport) int __stdcall GetSystemMetrics(int index);
