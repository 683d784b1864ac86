// Value accessors' operations, property codes and the small host enumerations the
// library passes as arguments. The numbers are the host's.
#pragma once

// Operation argument of every accessor (one 32-bit argument word).
enum { VF_SET = 0, VF_GET = 1, VF_SET_FLAGS = 2, VF_CLEAR_FLAGS = 3 };

// Object types.
enum {
    OBJ_PLAYER = 4,
    OBJ_WEAPON = 5,       // its MSAFE_OBJECT_PARENT is the object that fired it
    OBJ_PLAYER_ALT1 = 12,
    OBJ_PLAYER_ALT2 = 22,
    OBJ_NONE = 255,       // OBJV_TYPE answer for a handle that names no object
};

// Control types (OBJV_CONTROL_TYPE, one byte).
enum { CT_AI = 1 };

// Flag bits.
const int OF_SCRIPTED_DEATH = 0x800000;
const int PF_GRAVITY = 0x80;
const int AIF_TEAM_MASK = 0x30000;
const int AIF_TEAM_CLEAR = 0x8000;  // a request bit of aAIFlags; never sent to the host
const int MCF_DISABLED = 0x1;
const int MCF_ACTIVE = 0x2;
const int LGF_ENABLED = 0x04;
const int LGF_COMPLETED = 0x08;
const int LGF_NO_GB_KNOWLEDGE = 0x20;
const int LGF_FAILED = 0x80;
const int LGS_PRIMARIES_COMPLETE = 0x2;
const int AIS_CLOSE_TO_TARGET = 0x4;

// AI goal types (second argument of AI_AddGoal).
const int AIG_GOTO_OBJECT = 4;
const int AIG_ATTACH_TO_OBJECT = 8;
const int AIG_PLACE_OBJECT_ON_OBJECT = 0x100;
const int AIG_FOLLOW_PATH = 0x4000;
const int AIG_GOTO_POSITION = 0x100000;

const int AIGF_LAND_ON_OBJECT = 1 << 26;

// Obj_Kill death flags.
const int DEATH_DELAY_MODE_2 = 0x2;
const int DEATH_EXPL_SIZE_SHIFT = 10;

// Obj_SetCustomAnim flags (one signed byte).
const char AIAF_LOOPING = 0x1;

// Canned cinematic types.
enum {
    CANNED_LEVEL_INTRO = 1,
    CANNED_LEVEL_END_PATH = 2,
    CANNED_LEVEL_END_POINT = 3,
    CANNED_MOVE_PLAYER_FADE = 4,
    CANNED_LEVEL_END_FADE_WHITE = 5,
};

// Game cinematic flags; a new cinematic starts with GCF_NEW (text mode 0x04, extra flags 0x100).
const unsigned GCF_SCREEN_MODE = 0x1;
const unsigned GCF_CAMERA_AT_POINT = 0x2;
const unsigned GCF_TEXT_MODE = 0x0C;
const unsigned GCF_TEXT_LAYOUT = 0x70;
const unsigned GCF_EXTRA_FLAGS = 0x300;
const unsigned GCF_NEW = 0x104;

// Cinematic transitions.
enum { GCTT_NONE = 0, GCTT_FADE_IN = 2, GCTT_DEFAULT_END = 3 };

// Ray casts.
const int RCF_BASE = 0x1;
const int RCF_PLAYER_TEST = 0x400;
enum { HIT_NONE = 0, HIT_OBJECT = 2 };

// Obj_Value property codes.
enum {
    OBJV_TYPE = 1,
    OBJV_POS = 3,
    OBJV_ROOMNUM = 5,
    OBJV_VELOCITY = 6,
    OBJV_FLAGS = 10,
    OBJV_CONTROL_TYPE = 12,
    OBJV_MOVEMENT_TYPE = 13,
    OBJV_PHYSICS_FLAGS = 16,
    OBJV_ANIM_FRAME = 18,
    OBJV_VIRUS_INFECTED = 25,
    OBJV_NEGATIVE_LIGHT = 26,
};

// AI_Value property codes.
enum {
    AIV_MAX_SPEED = 0,
    AIV_TARGET_HANDLE = 19,
    AIV_FOV = 32,         // cosine of half the field-of-view angle
    AIV_AWARENESS = 50,
    AIV_FLAGS = 51,
    AIV_STATUS = 52,
};

// AI_GoalValue, Room_Value property codes.
enum { AIGV_CIRCLE_DIST = 26 };
enum { RMV_POS = 4 };

// Matcen_Value property codes.
enum { MTNV_MAX_PRODUCED = 6, MTNV_MULTIPLIER = 7, MTNV_CONTROL_FLAGS = 8, MTNV_MAX_ALIVE = 10 };

// LGoal_Value property codes; goal -1 is the level as a whole, item -1 none.
enum {
    LGV_LEVEL_STATUS = 0,
    LGV_COMPLETION_MESSAGE = 9,  // the text itself is passed as the value pointer
    LGV_PRIORITY = 10,
    LGV_FLAGS = 12,
    LGV_ITEM_COMPLETE = 16,
};

// Player_Value property codes.
enum { PLYV_STRIP_WEAPONS_ENERGY = 15 };
