/*
 * Holds the library's shared state as globals, with the code that resets, saves and restores it,
 * the robot list, and the lookup of the player behind an object. tfSave and tfRestore both run
 * through walk_saved_block, which gives them the same order and widths; a width added to one
 * switch must be added to the other, or the values after it are read from the wrong place.
 */
#include "library_state.h"

#include "allocation.h"
#include "saved_block.h"
#include "kavrin_import.h"

float User_vars[MAX_USER_VARS];
int User_flags;
int Spew_handles[MAX_SPEW_HANDLES];
int Sound_handles[MAX_SOUND_HANDLES];
int Saved_object_handles[MAX_SAVED_OBJECT_HANDLES];
int Stored_object_types[STORED_OBJECT_SLOTS];
int Stored_object_ids[STORED_OBJECT_SLOTS];
cPositionClipboard PositionClipboard[MAX_POSITION_CLIPBOARDS];
complex_cinematic ccinematic;
CKillRobotList KillRobotList;

void CKillRobotList::add(const tKillObjectItem* item) {
    tKillRobotListNode* node = kavrin_new<tKillRobotListNode>();
    // When memory runs out the item is dropped, the list stays as it was and the caller is not
    // told.
    if (node == nullptr) return;
    node->item = *item;
    node->next = nullptr;
    if (list == nullptr) {
        list = node;
        return;
    }
    // Appending at the tail keeps the items in the order they were added.
    tKillRobotListNode* last = list;
    while (last->next != nullptr) last = last->next;
    last->next = node;
}

void CKillRobotList::clear() {
    while (list != nullptr) {
        // Read before the delete, as the node is gone afterwards; list ends up null, so add can
        // start afresh.
        tKillRobotListNode* next = list->next;
        delete list;
        list = next;
    }
}

template <class T, int N>
static void fill(T (&array)[N], T value) {
    for (int i = 0; i < N; ++i) array[i] = value;
}

void tfInit() {
    fill(User_vars, 0.0f);
    User_flags = 0;
    // Static storage starts at 0, so the handle arrays read -1 only once tfInit has run.
    fill(Spew_handles, -1);
    fill(Sound_handles, -1);
    fill(Saved_object_handles, -1);
    if (MAX_STORED_OBJECTS > 0) {
        fill(Stored_object_types, -1);
        fill(Stored_object_ids, -1);
    }
}

void tfSave(void* fileptr) {
    walk_saved_block([fileptr](const SavedName&, SavedWidth width, void* at, int count) {
        for (int i = 0; i < count; ++i) {
            switch (width) {
            case SavedWidth::Int32: File_WriteInt(static_cast<int*>(at)[i], fileptr); break;
            case SavedWidth::Float32: File_WriteFloat(static_cast<float*>(at)[i], fileptr); break;
            // A bool takes one byte in the file, 1 or 0; tfRestore reads any nonzero byte as true.
            case SavedWidth::Bool8: File_WriteByte(static_cast<bool*>(at)[i] ? 1 : 0, fileptr); break;
            }
        }
    });
}

void tfRestore(void* fileptr) {
    walk_saved_block([fileptr](const SavedName&, SavedWidth width, void* at, int count) {
        for (int i = 0; i < count; ++i) {
            switch (width) {
            case SavedWidth::Int32: static_cast<int*>(at)[i] = File_ReadInt(fileptr); break;
            case SavedWidth::Float32: static_cast<float*>(at)[i] = File_ReadFloat(fileptr); break;
            case SavedWidth::Bool8: static_cast<bool*>(at)[i] = File_ReadByte(fileptr) != 0; break;
            }
        }
    });
}

static bool is_player_type(int type) {
    return type == OBJ_PLAYER || type == OBJ_PLAYER_ALT2 || type == OBJ_PLAYER_ALT1;
}

static int not_a_player(int objhandle) {
    if (TF_GET_PLAYER_REPORTS)
        mprintf(0, "---------------------NOT A PLAYER OR PLAYER WEAPON!!!!!!!!!-------------\n");
    return objhandle;
}

int tfGetPlayer(int objhandle) {
    msafe_struct mstruct = {};
    mstruct.objhandle = objhandle;
    MSafe_GetValue(MSAFE_OBJECT_TYPE, &mstruct);
    if (mstruct.type == OBJ_WEAPON) {
        MSafe_GetValue(MSAFE_OBJECT_PARENT, &mstruct);  // the parent replaces objhandle
        MSafe_GetValue(MSAFE_OBJECT_TYPE, &mstruct);
        if (is_player_type(mstruct.type)) return int(mstruct.objhandle);
        // The weapon's own handle goes back, not its parent's: weapon 50 with player 7 as parent
        // gives 7, with robot 8 as parent it gives 50.
        return not_a_player(objhandle);
    }
    // a module that does not report takes any other object as it is
    if (!TF_GET_PLAYER_REPORTS || is_player_type(mstruct.type)) return objhandle;
    return not_a_player(objhandle);
}
