#include "display_cycle.h"

#include "Karvel.h"
#include "trellanfuncs.h"

// At position v the first object is ghosted and the second shown.
struct DisplayTurn {
    float position;
    int hide, show;  // Object_handles positions
};
static const DisplayTurn kTurns[] = {
    {0.0f, 46, 43},  // "RandHomer" -> "RandCyclone"
    {1.0f, 43, 45},  // "RandCyclone" -> "RandSmart"
    {2.0f, 45, 44},  // "RandSmart" -> "RandMega"
    {3.0f, 44, 46},  // "RandMega" -> "RandHomer"
};

void DisplayCycleStep() {
    for (const DisplayTurn& turn : kTurns) {
        if (qUserVarValue(VAR_DISPLAY) == turn.position) {
            aObjGhostSet(1, Object_handles[turn.hide]);
            aObjGhostSet(0, Object_handles[turn.show]);
        }
    }
    if (qUserVarValue(VAR_DISPLAY) < 3.0f)
        aUserVarAdd(1.0f, VAR_DISPLAY);
    else
        aUserVarSet(VAR_DISPLAY, 0.0f);
    StartLevelTimer(DISPLAY_TIMER);
}
