// The two force fields: a player's ship or shot switches a field off, and the
// second touch in total, whichever fields were touched, wakes "Guardian4".
#include <iterator>

#include "obrenna.h"
#include "trellanfuncs.h"

namespace {

const int TOUCHES = 2;  // user variable: force-field touches so far

struct ForceField {
    const char* field;  // the owner, for the reader
    int portal;         // its portal in "Forcefields"
    int* counter;
};

const ForceField force_fields[] = {
    // id   field, portal, counter
    /* 1 */ {"Forcefield_Rojo", 0, &ScriptActionCtr_016},
    /* 2 */ {"Forcefield_Verde", 1, &ScriptActionCtr_017},
};
static_assert(std::size(force_fields) == FORCE_FIELD_ROWS);

void TouchForceField(const ForceField& field, int me) {
    aObjPlayAnim(me, 0, 6, 3.0f, false);
    aSoundPlayObject(Sound_indexes[0], me, 0.6f);  // "ThunderA"
    aMiscViewerShake(16.0f);
    aPortalRenderSet(0, field.portal, Room_indexes[3], true);  // "Forcefields"
    aShowColoredHUDMessage(255, 255, 255, Message_strings[0]);  // "FueraForceField"
    aUserVarInc(TOUCHES);
    if (qUserVarValue(TOUCHES) == 2.0f) aAISetState(1, Object_handles[1]);  // "Guardian4"
    StepActionCounter(*field.counter);
}

}  // namespace

void ForceFieldRule(int row, int event, tKAVRINEventInfo* data) {
    if (event != EVT_COLLIDE || !qObjIsPlayerOrPlayerWeapon(data->evt_collide.it_handle)) return;
    TouchForceField(force_fields[row], data->me_handle);
}
