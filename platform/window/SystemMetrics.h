#pragma once
// The sizes the system gives windows and their parts.

#include "backend/SystemMetrics.h"

inline constexpr int SM_CXICON = 11;
inline constexpr int SM_CYICON = 12;
