// The state scripts keep across events and saved games: numbered user variables
// and flags, running spews, sound handles, saved object handles, stored object
// types, the position clipboard(s), the cinematic being built and the robots to
// spare. One set per module, sized by the module's settings.
#pragma once

#include "kavrin_common.h"
#include "module_settings.h"

struct cPositionClipboard {
    bool has_pos = false;  // the other fields mean something only once this is set
    int room = 0;
    vector pos = {0.0f, 0.0f, 0.0f};
    matrix orient = {};
};

struct complex_cinematic {
    tGameCinematic info = {};
    bool being_made = false;
};

struct tKillRobotListNode {
    tKillObjectItem item;
    tKillRobotListNode* next;
};

// Exceptions of a destroy-all-robots request, in insertion order. Owns its nodes.
class CKillRobotList {
public:
    tKillRobotListNode* list = nullptr;

    CKillRobotList() {}
    ~CKillRobotList() { clear(); }
    CKillRobotList(const CKillRobotList&) = delete;
    CKillRobotList& operator=(const CKillRobotList&) = delete;

    // Appends a copy of the item; a failed allocation drops it silently.
    void add(const tKillObjectItem* item);
    void clear();
};

// Arrays of size 0 are not allowed; a module without stored objects keeps one unused slot.
const int STORED_OBJECT_SLOTS = MAX_STORED_OBJECTS > 0 ? MAX_STORED_OBJECTS : 1;

extern float User_vars[MAX_USER_VARS];
extern int User_flags;  // bit n is flag n
extern int Spew_handles[MAX_SPEW_HANDLES];
extern int Sound_handles[MAX_SOUND_HANDLES];
extern int Saved_object_handles[MAX_SAVED_OBJECT_HANDLES];
extern int Stored_object_types[STORED_OBJECT_SLOTS];
extern int Stored_object_ids[STORED_OBJECT_SLOTS];
extern cPositionClipboard PositionClipboard[MAX_POSITION_CLIPBOARDS];
extern complex_cinematic ccinematic;
extern CKillRobotList KillRobotList;

// Index checks: every access to indexed state tests the index first.
inline bool valid_index(int index, int size) { return index >= 0 && index < size; }

// Resets the arrays and the flags; the clipboards, the cinematic and the robot list stay.
void tfInit();
// The library's saved-game block: written and read in one fixed order, one host
// file call per value.
void tfSave(void* fileptr);
void tfRestore(void* fileptr);

// The player behind an object: the object itself if a player, the firing player
// for a player's weapon, otherwise the object itself.
int tfGetPlayer(int objhandle);
