#pragma once
// The system's sizes on Qt, as the layer works them out.

int GetSystemMetrics(int index);
