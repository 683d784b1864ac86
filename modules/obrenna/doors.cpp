// The door notices (doors.h).
#include "doors.h"

#include "trellanfuncs.h"

static void ShowDoorNotice(const Door& door) {
    aShowColoredHUDMessage(220, 220, 0, Message_strings[door.notice]);
    // Only the "D_01" row sets this. Each accepted touch of that door runs the block again, not
    // just the first one.
    if (door.opens_matcen) {
        aSetLevelTimer(15.0f, 0);
        aMatcenSetState(1, Matcen_indexes[0]);  // "Matcen 3"
    }
    StepActionCounter(*door.counter);
}

void DoorRule(int row, int event, tKAVRINEventInfo* data) {
    // The event test guards the read of evt_collide.
    if (event == EVT_COLLIDE && qObjIsPlayerOrPlayerWeapon(data->evt_collide.it_handle)) ShowDoorNotice(kDoors[row]);
}
