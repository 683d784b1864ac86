// The force fields (force_fields.h).
#include "force_fields.h"

#include "trellanfuncs.h"

namespace {

// Handles a collision with a field in two steps: ForceFieldRule drops other events and colliders
// that are not a player or a player's weapon, then TouchForceField plays the effects, switches off
// the row's portal and counts the touch.
void TouchForceField(const ForceField& field, int me) {
    aObjPlayAnim(me, 0, 6, 3.0f, false);
    aSoundPlayObject(Sound_indexes[0], me, 0.6f);  // "ThunderA"
    aMiscViewerShake(16.0f);
    aPortalRenderSet(0, field.portal, Room_indexes[3], true);  // "Forcefields"
    aShowColoredHUDMessage(255, 255, 255, Message_strings[0]);  // "FueraForceField"
    aUserVarInc(kForceFieldTouches);
    // The increment has to come first: the second touch makes the count 2 and matches, while a
    // third makes it 3 and wakes nothing.
    if (qUserVarValue(kForceFieldTouches) == float(kGuardianWakingTouch)) aAISetState(1, Object_handles[1]);  // "Guardian4"
    StepActionCounter(*field.counter);
}

}  // namespace

void ForceFieldRule(int row, int event, tKAVRINEventInfo* data) {
    if (event != EVT_COLLIDE || !qObjIsPlayerOrPlayerWeapon(data->evt_collide.it_handle)) return;
    TouchForceField(kForceFields[row], data->me_handle);
}
