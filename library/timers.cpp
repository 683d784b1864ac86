// Host timers and the timer display.
#include "kavrin_import.h"
#include "messaging_actions.h"

// Every timer the modules make fires once and has no detonator object.
static const int NO_DETONATOR = -1;

void aSetObjectTimer(int objref, float time, int id) {
    tKAVRINTIMER timer = {};
    timer.flags = 0;
    timer.id = id;
    timer.repeat_count = 0;
    timer.object_handle = objref;
    timer.object_handle_detonator = NO_DETONATOR;
    timer.timer_interval = time;
    Scrpt_CreateTimer(&timer);
}

void aSetLevelTimer(float time, int id) {
    tKAVRINTIMER timer = {};
    timer.flags = TF_LEVEL;
    timer.id = id;
    // A level timer hands the host the flags value (4) in repeat_count as well; an
    // object timer passes 0. Kept exactly so: it is what the host is given today.
    timer.repeat_count = TF_LEVEL;
    timer.object_handle_detonator = NO_DETONATOR;
    timer.timer_interval = time;
    Scrpt_CreateTimer(&timer);
}

void aCancelTimer(int id) { Scrpt_CancelTimerID(id); }

void aTimerShow(int id) {
    msafe_struct mstruct = {};
    mstruct.index = id;
    mstruct.color = GR_RGB(0, 255, 0);
    MSafe_CallFunction(MSAFE_MISC_SHOW_TIMER, &mstruct);
}
