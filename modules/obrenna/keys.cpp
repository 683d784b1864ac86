// The keys (keys.h).
#include "keys.h"

namespace {

// The key is gone once picked up (deleted), so the pickup runs once per key.
void PickUpKey(const Key& key, int me, int player) {
    // NONE is no position, so it must be ruled out before indexing.
    if (key.wakes_first != NONE) aAISetState(1, Object_handles[key.wakes_first]);
    // The two texts are neighbours: "PK_01" has message 13, so it shows 13 and 14.
    aAddGameMessage(Message_strings[key.message], Message_strings[key.message + 1]);
    aObjDelete(me);
    aSoundPlay2DObj(Sound_indexes[2], player, 1.0f);  // "GBotAfraidB1"
    for (int door : key.doors) aDoorLockUnlock(0, Door_handles[door]);
    for (const Face& face : key.faces)
        aRoomSetFaceTexture(Room_indexes[face.room], face.face, Texture_indexes[face.texture]);
    aCreatePopupView(0, Object_handles[8], key.view_time, 3.7f);  // "Camara"
    if (key.extra != nullptr) key.extra();
    if (key.goal_var != NONE) {
        aUserVarInc(key.goal_var);
        // goal_var is both the user variable and the position in Goal_indexes. Equality completes
        // the goal once, on the group's fourth key, in whatever order the keys are taken.
        if (qUserVarValue(key.goal_var) == 4.0f) aGoalCompleted(Goal_indexes[key.goal_var], 1);
    }
    StepActionCounter(*key.counter);
}

}  // namespace

void KeyRule(int row, int event, tKAVRINEventInfo* data) {
    if (event == EVT_COLLIDE && qObjIsPlayer(data->evt_collide.it_handle))
        PickUpKey(kKeys[row], data->me_handle, data->evt_collide.it_handle);
}
