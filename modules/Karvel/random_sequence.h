// The random sequence: while it runs, every 5 seconds one random bank of B1 to B6
// is lit, and perhaps one of each pair C2/C3, M2/M3 and S1/S2.
#pragma once

#include "Karvel.h"

// Level timer 2: light off the last picks, pick anew, and while the sequence runs
// light the new picks and re-arm.
void RandomSequenceStep();

// The random sequence's timers: a switch hit locks that switch for 3 seconds; the
// start and each running step arm the next step in 5 seconds.
inline constexpr LevelTimer RANDSEQ_LOCK_TIMER{1, 3.0f};
inline constexpr LevelTimer RANDSEQ_STEP_TIMER{2, 5.0f};

KAVRIN_SCRIPT_CLASS(RandSeqSwitch);  // id 16, on "RandSeqSwitch": start and stop
