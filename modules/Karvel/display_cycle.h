// The four display objects: "RandCyclone", "RandSmart", "RandMega" and "RandHomer"
// take turns being visible, two seconds each.
#pragma once

#include "Karvel.h"

// Level start and each display step arm the next step in 2 seconds.
inline constexpr LevelTimer DISPLAY_TIMER{6, 2.0f};

// Level timer 6: the next turn by user variable 4, and re-arm.
void DisplayCycleStep();
