// Remembered objects and places: the numbered saved handles and the position
// clipboard. Generated modules have one clipboard, the first.
#include "kavrin_common.h"
#include "kavrin_import.h"
#include "library_state.h"
#include "object_actions.h"

// A slot outside the table is ignored and nothing is stored. qObjSavedHandle reads the value back.
void aObjSaveHandle(int objhandle, int slot) {
    if (valid_index(slot, MAX_SAVED_OBJECT_HANDLES)) Saved_object_handles[slot] = objhandle;
}

// One read supplies position, orientation and room, so the three belong to the same moment.
// has_pos then unlocks MoveObjectToPosition for this clipboard.
void StoreObjectPosition(cPositionClipboard& clip, int objhandle) {
    msafe_struct mstruct = {};
    mstruct.objhandle = objhandle;
    MSafe_GetValue(MSAFE_OBJECT_WORLD_POSITION, &mstruct);
    clip.pos = mstruct.pos;
    clip.orient = mstruct.orient;
    clip.room = mstruct.roomnum;
    clip.has_pos = true;
}

void MoveObjectToPosition(const cPositionClipboard& clip, int objhandle) {
    // With nothing stored yet, the object stays where it is.
    if (!clip.has_pos) return;
    msafe_struct mstruct = {};
    mstruct.objhandle = objhandle;
    mstruct.pos = clip.pos;
    mstruct.orient = clip.orient;
    mstruct.roomnum = clip.room;
    MSafe_CallFunction(MSAFE_OBJECT_WORLD_POSITION, &mstruct);
}

void aStoreObjectInPositionClipboard(int Object) { StoreObjectPosition(PositionClipboard[0], Object); }

// The move leaves the clipboard filled, so several objects can be sent to one stored place.
void aMoveObjectToPositionClipboard(int Object) { MoveObjectToPosition(PositionClipboard[0], Object); }
