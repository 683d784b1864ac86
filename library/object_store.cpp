// Remembered objects and places: the numbered saved handles and the position
// clipboard. Generated modules have one clipboard, the first.
#include "kavrin_common.h"
#include "kavrin_import.h"
#include "library_state.h"
#include "object_actions.h"

void aObjSaveHandle(int objhandle, int slot) {
    if (valid_index(slot, MAX_SAVED_OBJECT_HANDLES)) Saved_object_handles[slot] = objhandle;
}

void aStoreObjectInPositionClipboard(int Object) {
    msafe_struct mstruct = {};
    mstruct.objhandle = Object;
    MSafe_GetValue(MSAFE_OBJECT_WORLD_POSITION, &mstruct);
    cPositionClipboard& clip = PositionClipboard[0];
    clip.pos = mstruct.pos;
    clip.orient = mstruct.orient;
    clip.room = mstruct.roomnum;
    clip.has_pos = true;
}

void aMoveObjectToPositionClipboard(int Object) {
    const cPositionClipboard& clip = PositionClipboard[0];
    if (!clip.has_pos) return;
    msafe_struct mstruct = {};
    mstruct.objhandle = Object;
    mstruct.pos = clip.pos;
    mstruct.orient = clip.orient;
    mstruct.roomnum = clip.room;
    MSafe_CallFunction(MSAFE_OBJECT_WORLD_POSITION, &mstruct);
}
