// The fourteen door notices: a player's ship or shot touching a door shows its
// notice, locked or not. "D_01" also starts the level timer 0 (15 seconds) and
// switches "Matcen 3" on; the level script switches it off when the timer fires.
#include <iterator>

#include "obrenna.h"
#include "trellanfuncs.h"

namespace {

struct Door {
    const char* door;  // the owner, for the reader
    int notice;        // Message_strings position
    bool opens_matcen;
    int* counter;
};

const Door doors[] = {
    // id   door, notice, timer and matcen, counter
    /*  9 */ {"D_01", 1, true, &ScriptActionCtr_005},
    /* 10 */ {"D_02", 2, false, &ScriptActionCtr_009},
    /* 11 */ {"D_03", 3, false, &ScriptActionCtr_010},
    /* 12 */ {"D_04-a", 4, false, &ScriptActionCtr_011},
    /* 13 */ {"D_04-b", 4, false, &ScriptActionCtr_019},
    /* 14 */ {"D_05", 5, false, &ScriptActionCtr_020},
    /* 15 */ {"D_06", 6, false, &ScriptActionCtr_021},
    /* 16 */ {"D_07-a", 7, false, &ScriptActionCtr_022},
    /* 17 */ {"D_07-b", 7, false, &ScriptActionCtr_023},
    /* 18 */ {"D_08", 8, false, &ScriptActionCtr_024},
    /* 19 */ {"D_09", 9, false, &ScriptActionCtr_025},
    /* 20 */ {"D_10", 10, false, &ScriptActionCtr_026},
    /* 21 */ {"D_11", 11, false, &ScriptActionCtr_027},
    /* 22 */ {"D_12", 12, false, &ScriptActionCtr_028},
};
static_assert(std::size(doors) == DOOR_ROWS);

void ShowDoorNotice(const Door& door) {
    aShowColoredHUDMessage(220, 220, 0, Message_strings[door.notice]);
    if (door.opens_matcen) {
        aSetLevelTimer(15.0f, 0);
        aMatcenSetState(1, Matcen_indexes[0]);  // "Matcen 3"
    }
    StepActionCounter(*door.counter);
}

}  // namespace

void DoorRule(int row, int event, tKAVRINEventInfo* data) {
    if (event == EVT_COLLIDE && qObjIsPlayerOrPlayerWeapon(data->evt_collide.it_handle)) ShowDoorNotice(doors[row]);
}
