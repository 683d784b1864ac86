/*
 * Starts the display cycle at level start and answers the level timers when they run out. Switch
 * code elsewhere sets a lock flag and starts a timer; the timer's event arrives here, where a
 * table turns its id into a function that opens the lock or takes the next step of a sequence. A
 * rule's counter is stepped after its function has run.
 */
#include "Karvel.h"
#include "banks.h"
#include "burners.h"
#include "display_cycle.h"
#include "hallway.h"
#include "level_script_steps.h"
#include "random_sequence.h"
#include "trellanfuncs.h"

static void UnlockHallwaySwitches() { aUserFlagSet(FLAG_HALLWAY_SWITCHES_LOCKED, false); }
static void UnlockBankSwitches() { aUserFlagSet(FLAG_BANK_SWITCHES_LOCKED, false); }
static void UnlockRandomSequenceSwitch() { aUserFlagSet(FLAG_RANDSEQ_SWITCH_LOCKED, false); }
static void UnlockBurnerSwitches() { aUserFlagSet(FLAG_BURNER_SWITCHES_LOCKED, false); }

// The timer rules, tested in this order against the timer's id.
struct TimerRule {
    const LevelTimer& timer;
    int* counter;
    void (*run)();
};
// The ids are 3, 0, 1, 2, 6 and 8, without repeats, so one timer event runs at most one row, and
// an id not listed runs none.
static const TimerRule kTimerRules[] = {
    {HALLWAY_LOCK_TIMER, &ScriptActionCtr_004, UnlockHallwaySwitches},
    {BANK_LOCK_TIMER, &ScriptActionCtr_007, UnlockBankSwitches},
    {RANDSEQ_LOCK_TIMER, &ScriptActionCtr_020, UnlockRandomSequenceSwitch},
    {RANDSEQ_STEP_TIMER, &ScriptActionCtr_021, RandomSequenceStep},
    {DISPLAY_TIMER, &ScriptActionCtr_037, DisplayCycleStep},
    {BURNER_LOCK_TIMER, &ScriptActionCtr_039, UnlockBurnerSwitches},
};

short LevelScript_0000::CallEvent(int event, tKAVRINEventInfo* data) {
    LevelScriptSteps(event, data);  // counters and library state first
    switch (event) {
    case EVT_LEVELSTART:
        // hide three of the four displays, "RandHomer" stays; start the display cycle
        aObjGhostSet(1, Object_handles[43]);  // "RandCyclone"
        aObjGhostSet(1, Object_handles[44]);  // "RandMega"
        aObjGhostSet(1, Object_handles[45]);  // "RandSmart"
        // At 0.0 the first display step ghosts "RandHomer", the one left visible here, and shows
        // "RandCyclone".
        aUserVarSet(VAR_DISPLAY, 0.0f);
        StartLevelTimer(DISPLAY_TIMER);
        StepActionCounter(ScriptActionCtr_036);
        aUserFlagSet(FLAG_BURNER_SWITCHES_LOCKED, false);
        StepActionCounter(ScriptActionCtr_038);
        break;
    case EVT_TIMER:
        for (const TimerRule& rule : kTimerRules) {
            if (data->evt_timer.id == rule.timer.id) {
                rule.run();
                StepActionCounter(*rule.counter);
            }
        }
        break;
    }
    return EVT_RESULT_CONTINUE;
}
