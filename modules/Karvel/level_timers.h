// The level timers: every one is a level timer, handled by the level script.
#pragma once

#include "trellanfuncs.h"

struct LevelTimer {
    int id;
    float seconds;
};

inline constexpr LevelTimer BANK_LOCK_TIMER{0, 3.0f};         // bank and master switch hits
inline constexpr LevelTimer RANDSEQ_LOCK_TIMER{1, 3.0f};      // random-sequence switch hits
inline constexpr LevelTimer RANDSEQ_STEP_TIMER{2, 5.0f};      // random sequence start and each running step
inline constexpr LevelTimer HALLWAY_LOCK_TIMER{3, 3.0f};      // hallway switch hits
inline constexpr LevelTimer DISPLAY_TIMER{6, 2.0f};           // level start and each display step
inline constexpr LevelTimer BURNER_LOCK_TIMER{8, 2.0f};       // burner switch touches

inline void StartLevelTimer(const LevelTimer& timer) { aSetLevelTimer(timer.seconds, timer.id); }
