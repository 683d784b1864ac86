#include "library_state.h"

#include "allocation.h"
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
    if (node == nullptr) return;
    node->item = *item;
    node->next = nullptr;
    if (list == nullptr) {
        list = node;
        return;
    }
    tKillRobotListNode* last = list;
    while (last->next != nullptr) last = last->next;
    last->next = node;
}

void CKillRobotList::clear() {
    while (list != nullptr) {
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
    fill(Spew_handles, -1);
    fill(Sound_handles, -1);
    fill(Saved_object_handles, -1);
    if (MAX_STORED_OBJECTS > 0) {
        fill(Stored_object_types, -1);
        fill(Stored_object_ids, -1);
    }
}

// The saved block as one ordered list of fields that save and restore both walk,
// so the two can never disagree; the level map's writer walks it for the names.
template <class Visit>
static void walk_saved_block(Visit visit) {
    visit(SavedName{"Spew_handles"}, SavedWidth::Int32, Spew_handles, MAX_SPEW_HANDLES);
    visit(SavedName{"Sound_handles"}, SavedWidth::Int32, Sound_handles, MAX_SOUND_HANDLES);
    visit(SavedName{"User_vars"}, SavedWidth::Float32, User_vars, MAX_USER_VARS);
    visit(SavedName{"Saved_object_handles"}, SavedWidth::Int32, Saved_object_handles, MAX_SAVED_OBJECT_HANDLES);
    visit(SavedName{"User_flags", SavedName::SCALAR}, SavedWidth::Int32, &User_flags, 1);
    for (int i = 0; i < MAX_STORED_OBJECTS; ++i) {
        visit(SavedName{"Stored_object_types", i}, SavedWidth::Int32, &Stored_object_types[i], 1);
        visit(SavedName{"Stored_object_ids", i}, SavedWidth::Int32, &Stored_object_ids[i], 1);
    }
    for (int c = 0; c < MAX_POSITION_CLIPBOARDS; ++c) {
        cPositionClipboard& clip = PositionClipboard[c];
        visit(SavedName{"PositionClipboard", c, ".has_pos"}, SavedWidth::Bool8, &clip.has_pos, 1);
        visit(SavedName{"PositionClipboard", c, ".room"}, SavedWidth::Int32, &clip.room, 1);
        visit(SavedName{"PositionClipboard", c, ".pos"}, SavedWidth::Float32, &clip.pos, 3);
        // the orientation goes out forward, up, right: the reverse of the matrix rows
        visit(SavedName{"PositionClipboard", c, ".orient.fvec"}, SavedWidth::Float32, &clip.orient.fvec, 3);
        visit(SavedName{"PositionClipboard", c, ".orient.uvec"}, SavedWidth::Float32, &clip.orient.uvec, 3);
        visit(SavedName{"PositionClipboard", c, ".orient.rvec"}, SavedWidth::Float32, &clip.orient.rvec, 3);
    }
}

void tfNameSavedBlock(SavedNameVisit visit, void* context) {
    walk_saved_block([visit, context](const SavedName& name, SavedWidth width, void*, int count) {
        visit(context, name, width, count);
    });
}

void tfSave(void* fileptr) {
    walk_saved_block([fileptr](const SavedName&, SavedWidth width, void* at, int count) {
        for (int i = 0; i < count; ++i) {
            switch (width) {
            case SavedWidth::Int32: File_WriteInt(static_cast<int*>(at)[i], fileptr); break;
            case SavedWidth::Float32: File_WriteFloat(static_cast<float*>(at)[i], fileptr); break;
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
        return not_a_player(objhandle);
    }
    // a module that does not report takes any other object as it is
    if (!TF_GET_PLAYER_REPORTS || is_player_type(mstruct.type)) return objhandle;
    return not_a_player(objhandle);
}
