// The words zandoric2's rules are written in: where the level keeps its state in the
// library, its two timers, and the players it talks about.
#pragma once

#include "zandoric2.h"
#include "zandoric2_library.h"

namespace zandoric2 {

const int POWERS_HELD = 0;  // user flag: a player holds the powers
const int HOLDER = 0;       // saved object slot: the player who picked them up
const int AMMO = 0;         // stored type slot: "MassDriverAmmo"
const int DEATH_PLACE = 0;  // position clipboard: where a player died
const int JUMP_TARGET = 1;  // position clipboard: the far stargate

const int FADE_TIMER = 0;    // the powers fade
const int RETURN_TIMER = 1;  // the power-up comes back

const int CONTROL_BIT = 0x4000;  // the player control the powers take away
const int FLAG_POINT = 0;        // the attach point of the flag object on the holder

// P0: the ship in player slot 0.
inline int P0() { return qPlayerObject(0); }
// S0: the holder of the powers, or the last one.
inline int S0() { return qObjSavedHandle(HOLDER); }

// Level timer n goes off after t seconds.
inline void arm_timer(int n, float t) { aSetLevelTimerEx(t, n, 0, -1); }

}  // namespace zandoric2
