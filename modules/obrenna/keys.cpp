// The twelve keys: a player's ship that touches a key picks it up, and the key
// unlocks its doors. The first four keys count towards "Gain access to Level 2",
// the next four towards "Gain access to Level 3"; PK_09 to PK_12 count nothing.
#include <iterator>

#include "obrenna.h"
#include "row_list.h"
#include "trellanfuncs.h"

namespace {

const int NONE = -1;

// A wall face that takes a new texture: Room_indexes and Texture_indexes positions
// (room 4 is "R-Inicio"; texture 0 "Goal Blue Bulzeye", 1 "CED Platform Glass").
struct Face {
    int room, face, texture;
};

struct Key {
    const char* key;  // the owner, for the reader
    int wakes_first;  // Object_handles position woken before anything else, or NONE
    int message;      // Message_strings position of the game message; the HUD message follows it
    RowList<int, 2> doors;
    RowList<Face, 5> faces;
    float view_time;   // seconds of the pop-up view from "Camara"
    void (*extra)();   // the key's own further actions, or null
    int goal_var;      // user variable counting this key's group, or NONE
    int* counter;
};

void Reveal(int first, int last) {
    for (int i = first; i <= last; ++i) aObjGhostSet(0, Object_handles[i]);
}

const Jet flame = {8, 0.75f, 0.01f, 1.25f, 36.0f};

constexpr Key keys[] = {
    // id   key, wakes first, a, doors, faces room:face:texture, view seconds, extra actions, goal variable, counter
    /* 23 */ {"PK_01", NONE, 13, {0}, {{4, 96, 0}, {5, 8, 0}}, 7.0f, nullptr, 0, &ScriptActionCtr_007},
    /* 24 */ {"PK_02", NONE, 15, {1}, {{4, 87, 0}, {6, 8, 0}}, 7.0f,
              [] {
                  aRoomSetLightingFlicker(1, Room_indexes[7]);  // "R-fluorescente"
                  aRoomSetLightingFlicker(1, Room_indexes[8]);  // "R-fluorescente-P"
              },
              0, &ScriptActionCtr_029},
    /* 25 */ {"PK_03", NONE, 17, {2}, {{4, 78, 0}, {9, 8, 0}}, 7.0f, nullptr, 0, &ScriptActionCtr_030},
    /* 26 */ {"PK_04", NONE, 19, {3, 4}, {{4, 69, 0}, {10, 8, 0}, {11, 8, 0}, {12, 498, 1}, {12, 514, 1}}, 7.0f,
              nullptr, 0, &ScriptActionCtr_031},
    /* 27 */ {"PK_05", NONE, 21, {5}, {{4, 173, 0}, {13, 8, 0}, {14, 8, 0}, {14, 17, 0}}, 7.0f, nullptr, 1,
              &ScriptActionCtr_032},
    /* 28 */ {"PK_06", 93 /* "Guardian5" */, 23, {6}, {{4, 164, 0}, {15, 8, 0}}, 7.0f, nullptr, 1,
              &ScriptActionCtr_033},
    /* 29 */ {"PK_07", NONE, 25, {7, 8}, {{4, 155, 0}, {16, 13, 0}, {16, 22, 0}}, 7.0f,
              [] {
                  Reveal(48, 56);                       // "ZZZ01" .. "ZZZ09"
                  StartJet(Object_handles[95], flame);  // "M-Llama01"
                  StartJet(Object_handles[96], flame);  // "M-Llama02"
              },
              1, &ScriptActionCtr_034},
    /* 30 */ {"PK_08", NONE, 27, {9}, {{4, 146, 0}, {17, 8, 0}}, 7.0f,
              [] { Reveal(42, 47); /* "Dormilon1" .. "Dormilon6" */ }, 1, &ScriptActionCtr_035},
    /* 31 */ {"PK_09", NONE, 29, {10}, {{4, 134, 0}, {18, 17, 0}}, 7.0f, [] { Reveal(31, 36); /* "PH-1" .. "PH-6" */ },
              NONE, &ScriptActionCtr_036},
    /* 32 */ {"PK_10", NONE, 31, {11}, {{4, 125, 0}, {19, 8, 0}}, 7.0f, [] { Reveal(37, 38); /* "SG-01", "SG-02" */ },
              NONE, &ScriptActionCtr_037},
    /* 33 */ {"PK_11", NONE, 33, {12}, {{4, 116, 0}, {18, 8, 0}}, 7.0f,
              [] {
                  Reveal(39, 41);  // "SG-03" .. "SG-05"
                  Reveal(57, 58);  // "Black1", "Black2"
              },
              NONE, &ScriptActionCtr_038},
    /* 34 */ {"PK_12", NONE, 35, {13}, {{4, 107, 0}, {20, 8, 0}}, 10.0f, nullptr, NONE, &ScriptActionCtr_039},
};
static_assert(std::size(keys) == KEY_ROWS);

// The key is gone once picked up (deleted), so the pickup runs once per key.
void PickUpKey(const Key& key, int me, int player) {
    if (key.wakes_first != NONE) aAISetState(1, Object_handles[key.wakes_first]);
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
        if (qUserVarValue(key.goal_var) == 4.0f) aGoalCompleted(Goal_indexes[key.goal_var], 1);
    }
    StepActionCounter(*key.counter);
}

}  // namespace

void KeyRule(int row, int event, tKAVRINEventInfo* data) {
    if (event == EVT_COLLIDE && qObjIsPlayer(data->evt_collide.it_handle))
        PickUpKey(keys[row], data->me_handle, data->evt_collide.it_handle);
}
