// The four display objects: "RandCyclone", "RandSmart", "RandMega" and "RandHomer"
// take turns being visible, two seconds each.
#pragma once

// Level timer 6: the next turn by user variable 4, and re-arm.
void DisplayCycleStep();
