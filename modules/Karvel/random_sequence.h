// The random sequence: while it runs, every 5 seconds one random bank of B1 to B6
// is lit, and perhaps one of each pair C2/C3, M2/M3 and S1/S2.
#pragma once

#include "Karvel.h"

// Level timer 2: light off the last picks, pick anew, and while the sequence runs
// light the new picks and re-arm.
void RandomSequenceStep();

KAVRIN_SCRIPT_CLASS(CustomObjectScript_0010);  // 16 "RandSeqSwitch": start and stop
