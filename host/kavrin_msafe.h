// The host service record and every operation code a module passes to
// MSafe_CallFunction (call) or MSafe_GetValue (get), plus the smaller records of the
// ray-cast and cinematic host functions. Layouts are the host's, byte for byte.
#pragma once

#include <cstddef>

#include "kavrin_types.h"
#include "vecmat_external.h"

// One large parameter record: the caller fills only the fields its operation reads
// (the "in" fields named beside each code below) and, for a get, reads the answer
// from the same record afterwards.
struct msafe_struct {
    int roomnum;              // negative: outdoor terrain cell; -1: no room
    // Three shorts take bytes 4 to 9, and two bytes of padding follow so that fog_r starts at 12.
    // A fourth short would fit in that padding without moving a later field; a fifth would shift
    // the rest.
    short facenum;
    short texnum;
    short portalnum;
    float fog_r, fog_g, fog_b, fog_depth;
    vector wind;              // direction already scaled by speed
    // One byte of hundredths reaches 2.55 seconds at most: 1.5 seconds is stored as 150, and a
    // longer time does not fit.
    ubyte pulse_time;         // hundredths of a second
    ubyte pulse_offset;
    // Handles are unsigned here but int in tKillObjectItem and the cinematic records. The widths
    // agree, so a copied handle keeps its bits, but convert both sides to one type before
    // comparing them.
    uint objhandle;
    uint ithandle;
    float shields;
    float energy;
    short start_tick, end_tick;
    float cycle_time;
    // A missing object reads as -1 here but as OBJ_NONE, 255, through the OBJV_TYPE accessor, so a
    // test written for one route does not work for the other.
    int type;                 // -1 when the handle names no live object
    int id;
    int aux_type, aux_id;
    uint checksum;
    int path_id;
    float amount;
    ubyte damage_type;
    uint killer_handle;
    float ammo;
    ubyte playsound;
    ubyte remove;
    ubyte do_powerup;
    vector velocity;
    vector rot_velocity;
    float rot_drag;
    vector thrust;
    vector rot_thrust;
    char control_type;
    char movement_type;
    float creation_time;
    int physics_flags;
    vector pos;
    matrix orient;
    float anim_frame;
    ubyte is_real;
    ubyte random;             // 22 or 0
    // Keeps byte 230 occupied. Without it gunpoint, effect_type and phys_info would each move down
    // one byte, while drag would still be aligned to 236.
    ubyte unused2;
    sbyte gunpoint;
    ubyte effect_type;
    ubyte phys_info;
    float drag;
    float mass;
    // Occupies bytes 244 and 245, after which randval aligns to 248. Dropping it would pull
    // randval to 244 and move every later field down by four.
    ushort unused;
    int randval;              // probability scaled to 0..32767
    // An index above 255 wraps: 300 is stored as 300 - 256 = 44, so two triggers whose indexes
    // differ by 256 look the same in this record.
    ubyte trigger_num;        // low 8 bits of the caller's trigger index
    int sound_handle;
    float volume;
    int index;
    float scalar;
    float interval;
    ubyte state;
    sbyte slot;
    char message[255];        // at most 254 characters, byte 254 always 0
    char name[32];            // at most 31 characters, byte 31 always 0
    int color;
    float longevity;
    float lifetime;
    float size;
    float speed;
    int count;
    int flags;
    void* list;               // tKillObjectItem array, still the caller's after the call
    uint control_mask;
    unsigned char control_val;
    float light_distance;
    float r1, g1, b1;
    float r2, g2, b2;
    float time_interval;
    float flicker_distance;
    float directional_dot;
    int timebits;
    vector pos2;
    char message2[255];
};

// Filled by FVI_RayCast; fate is also its result.
struct ray_info {
    // Test this before the object fields: HIT_OBJECT (2) is the value that makes hit_object
    // meaningful, and HIT_NONE is 0.
    int fate;
    int hit_room;
    vector hit_point;
    int hit_object;           // valid when fate is HIT_OBJECT
    int hit_subobject;
    int hit_face;
    vector hit_face_pnt;
    int hit_face_room;
    vector hit_wallnorm;
};

// One exception of a destroy-all-robots request.
struct tKillObjectItem {
    // Picks which of the two numbers below counts. With info_type 0 and id 7, every object with id
    // 7 is spared; with info_type 1, the one object named by objhandle is.
    ubyte info_type;          // 0: spare every object with this id; 1: spare objhandle
    int id;
    int objhandle;
};

// A span of a cinematic's running time, as fractions 0.0 to 1.0 of it.
struct PercentageRange {
    // Both ends are fractions, not seconds: 0.25 to 0.75 of an 8-second cinematic covers seconds 2
    // to 6.
    float min;
    float max;
};

// A cinematic described field by field, with five time ranges measured against its running time.
// The flags word of a new one is GCF_NEW, 0x104: 0x04 lies in the GCF_TEXT_MODE bits and 0x100 in
// the GCF_EXTRA_FLAGS bits. To change one setting, clear its mask first and then or in the new
// value, or old and new bits mix.
struct tGameCinematic {
    uint flags;
    int target_objhandle;
    // The end transition comes before the start one. Both are ints holding GCTT_ values, so a
    // brace initialiser with the two swapped would compile without complaint.
    int end_transition;
    int start_transition;
    int pathid;
    vector position;
    matrix* orient;           // never filled by a module
    int room;
    float max_time_play;
    void (*callback)();       // always null
    PercentageRange text_display;
    PercentageRange track_target;
    PercentageRange player_disabled;
    PercentageRange in_camera_view;
    PercentageRange quick_exit;
};

// A cinematic picked by type number, one of the CANNED_ values 1 to 5, in place of the flags and
// ranges of tGameCinematic. Position and orientation are held by value, so text_to_display is the
// one pointer whose target has to outlive the call.
struct tCannedCinematicInfo {
    int type;
    int camera_pathid;
    int target_pathid;
    char* text_to_display;    // kept alive by the caller for the call
    int target_objhandle;
    int room;
    float time;
    int object_to_use_for_point;
    vector pos;
    matrix orient;
};

// One node of a path. Two direction vectors are carried and no third axis, so code that needs a
// whole matrix has to build it from fvec and uvec.
struct kavrin_path_node_info {
    vector pos;
    int roomnum;
    int flags;
    vector fvec;
    vector uvec;
};

// Operation codes.
enum {
    // The numbers are an agreement with the host, so each is written out and the gaps (16 to 19,
    // 22, 31 and 32, for example) must stay: letting the enum count on by itself would turn a
    // request into a different one. Codes run in blocks by subject: rooms from 0, objects from 20,
    // weather from 100, sound from 110, miscellaneous from 150, doors from 170, triggers at 190,
    // inventory from 206.
    MSAFE_ROOM_TEXTURE = 0,
    MSAFE_ROOM_WIND = 1,
    MSAFE_ROOM_FOG = 2,
    MSAFE_ROOM_LIGHT_PULSE = 3,
    MSAFE_ROOM_PORTAL_RENDER = 4,
    MSAFE_ROOM_FOG_STATE = 5,
    MSAFE_ROOM_CHANGING_FOG = 6,
    MSAFE_ROOM_CHANGING_WIND = 7,
    MSAFE_ROOM_DAMAGE = 8,
    MSAFE_ROOM_LIGHT_FLICKER = 9,
    MSAFE_ROOM_LIGHT_STROBE = 10,
    MSAFE_ROOM_REFUEL = 11,
    MSAFE_ROOM_HAS_PLAYER = 12,
    MSAFE_ROOM_BREAK_GLASS = 13,
    MSAFE_ROOM_PORTAL_BLOCK = 14,
    MSAFE_ROOM_REMOVE_ALL_POWERUPS = 15,
    MSAFE_OBJECT_SHIELDS = 20,
    MSAFE_OBJECT_ENERGY = 21,
    MSAFE_OBJECT_LIGHT_COLOR = 23,
    MSAFE_OBJECT_SCALAR_A = 24,
    MSAFE_OBJECT_SCALAR_B = 25,
    MSAFE_OBJECT_SCALAR_C = 26,
    MSAFE_OBJECT_SCALAR_D = 27,
    MSAFE_OBJECT_SCALAR_E = 28,
    MSAFE_OBJECT_DAMAGE_OBJECT = 29,
    MSAFE_OBJECT_TYPE = 30,
    MSAFE_OBJECT_START_SPEW = 33,
    MSAFE_OBJECT_STOP_SPEW = 34,
    MSAFE_OBJECT_GHOST = 35,
    MSAFE_OBJECT_UNGHOST = 36,
    MSAFE_OBJECT_REMOVE = 37,
    MSAFE_OBJECT_POS = 38,
    MSAFE_OBJECT_ORIENT = 39,
    MSAFE_OBJECT_ROOMNUM = 40,
    MSAFE_OBJECT_CLOAK_ALL_PLAYERS = 50,
    // For an OBJ_WEAPON object the parent is the object that fired it, which lets a hit be traced
    // from the shot back to the shooter.
    MSAFE_OBJECT_PARENT = 52,
    MSAFE_OBJECT_INVULNERABLE = 54,
    MSAFE_OBJECT_CLOAK = 55,
    MSAFE_OBJECT_PLAYER_HANDLE = 56,
    MSAFE_OBJECT_PLAYER_CONTROLS = 57,
    MSAFE_OBJECT_NO_RENDER = 58,
    MSAFE_OBJECT_LIGHT_DIST = 59,
    MSAFE_OBJECT_DEFORM = 60,
    MSAFE_OBJECT_VIEWER_SHAKE = 61,
    MSAFE_OBJECT_PLAYER_KEY = 62,
    MSAFE_OBJECT_WORLD_POSITION = 64,
    MSAFE_OBJECT_COUNT_TYPE = 65,
    MSAFE_OBJECT_SPARKS = 66,
    MSAFE_OBJECT_SETONFIRE = 67,
    MSAFE_OBJECT_SHAKE_AREA = 68,
    MSAFE_OBJECT_ENERGY_WEAPON = 69,
    MSAFE_OBJECT_DAMAGE_AMOUNT = 70,
    MSAFE_OBJECT_SHIELDS_ORIGINAL = 71,
    MSAFE_OBJECT_FIRE_WEAPON = 73,
    // The exceptions are tKillObjectItem entries reached through the record's list pointer, so the
    // array must stay valid until the call returns.
    MSAFE_OBJECT_DESTROY_ROBOTS_EXCEPT = 74,
    MSAFE_WEATHER_RAIN = 100,
    MSAFE_WEATHER_SNOW = 101,
    MSAFE_WEATHER_LIGHTNING = 102,
    MSAFE_WEATHER_LIGHTNING_BOLT = 103,
    MSAFE_SOUND_2D = 110,
    MSAFE_SOUND_OBJECT = 111,
    MSAFE_SOUND_STREAMING = 112,
    MSAFE_SOUND_STOP_OBJ = 114,
    MSAFE_SOUND_VOLUME_OBJ = 115,
    MSAFE_MISC_HUD_MESSAGE = 150,
    MSAFE_MISC_WAYPOINT = 151,
    MSAFE_MISC_END_LEVEL = 152,
    MSAFE_MISC_POPUP_CAMERA = 153,
    MSAFE_MISC_CLOSE_POPUP = 154,  // passed with a null record
    MSAFE_MISC_GAME_MESSAGE = 155,
    MSAFE_MISC_MUSIC_REGION = 156,
    MSAFE_MISC_SHOW_TIMER = 161,
    MSAFE_DOOR_LOCK_STATE = 170,
    MSAFE_DOOR_ACTIVATE = 171,
    MSAFE_DOOR_POSITION = 172,
    MSAFE_DOOR_STOP = 173,
    MSAFE_DOOR_OPENABLE = 174,
    MSAFE_TRIGGER_SET = 190,
    MSAFE_INVEN_ADD_OBJECT = 206,
    MSAFE_INVEN_CHECK_OBJECT = 207,
    MSAFE_INVEN_REMOVE_OBJECT = 208,
};

// Stops the build when a field is not at the given byte offset. The adjacent string literals join
// into a message such as "msafe_struct.fog_r", which names the first field to look at. The closing
// semicolon comes from the place of use.
#define KAVRIN_CHECK_FIELD(rec, field, off) static_assert(offsetof(rec, field) == off, #rec "." #field)

// The size guards the tail, which no later offset covers: message2 ends at 664 + 255 = 919, and
// 4-byte alignment rounds the total up to 920.
static_assert(sizeof(msafe_struct) == 920, "service record");
KAVRIN_CHECK_FIELD(msafe_struct, roomnum, 0);
KAVRIN_CHECK_FIELD(msafe_struct, facenum, 4);
KAVRIN_CHECK_FIELD(msafe_struct, texnum, 6);
KAVRIN_CHECK_FIELD(msafe_struct, portalnum, 8);
KAVRIN_CHECK_FIELD(msafe_struct, fog_r, 12);
KAVRIN_CHECK_FIELD(msafe_struct, fog_g, 16);
KAVRIN_CHECK_FIELD(msafe_struct, fog_b, 20);
KAVRIN_CHECK_FIELD(msafe_struct, fog_depth, 24);
KAVRIN_CHECK_FIELD(msafe_struct, wind, 28);
// Also pins the size of vector: wind starts at 28, and three 4-byte floats end exactly at 40.
KAVRIN_CHECK_FIELD(msafe_struct, pulse_time, 40);
KAVRIN_CHECK_FIELD(msafe_struct, pulse_offset, 41);
KAVRIN_CHECK_FIELD(msafe_struct, objhandle, 44);
KAVRIN_CHECK_FIELD(msafe_struct, ithandle, 48);
KAVRIN_CHECK_FIELD(msafe_struct, shields, 52);
KAVRIN_CHECK_FIELD(msafe_struct, energy, 56);
KAVRIN_CHECK_FIELD(msafe_struct, start_tick, 60);
KAVRIN_CHECK_FIELD(msafe_struct, end_tick, 62);
KAVRIN_CHECK_FIELD(msafe_struct, cycle_time, 64);
KAVRIN_CHECK_FIELD(msafe_struct, type, 68);
KAVRIN_CHECK_FIELD(msafe_struct, id, 72);
KAVRIN_CHECK_FIELD(msafe_struct, aux_type, 76);
KAVRIN_CHECK_FIELD(msafe_struct, aux_id, 80);
KAVRIN_CHECK_FIELD(msafe_struct, checksum, 84);
KAVRIN_CHECK_FIELD(msafe_struct, path_id, 88);
KAVRIN_CHECK_FIELD(msafe_struct, amount, 92);
KAVRIN_CHECK_FIELD(msafe_struct, damage_type, 96);
KAVRIN_CHECK_FIELD(msafe_struct, killer_handle, 100);
KAVRIN_CHECK_FIELD(msafe_struct, ammo, 104);
KAVRIN_CHECK_FIELD(msafe_struct, playsound, 108);
KAVRIN_CHECK_FIELD(msafe_struct, remove, 109);
KAVRIN_CHECK_FIELD(msafe_struct, do_powerup, 110);
KAVRIN_CHECK_FIELD(msafe_struct, velocity, 112);
KAVRIN_CHECK_FIELD(msafe_struct, rot_velocity, 124);
KAVRIN_CHECK_FIELD(msafe_struct, rot_drag, 136);
KAVRIN_CHECK_FIELD(msafe_struct, thrust, 140);
KAVRIN_CHECK_FIELD(msafe_struct, rot_thrust, 152);
KAVRIN_CHECK_FIELD(msafe_struct, control_type, 164);
KAVRIN_CHECK_FIELD(msafe_struct, movement_type, 165);
KAVRIN_CHECK_FIELD(msafe_struct, creation_time, 168);
KAVRIN_CHECK_FIELD(msafe_struct, physics_flags, 172);
KAVRIN_CHECK_FIELD(msafe_struct, pos, 176);
KAVRIN_CHECK_FIELD(msafe_struct, orient, 188);
// Pins the size of matrix in the same way: 224 - 188 = 36 bytes, or nine floats.
KAVRIN_CHECK_FIELD(msafe_struct, anim_frame, 224);
KAVRIN_CHECK_FIELD(msafe_struct, is_real, 228);
KAVRIN_CHECK_FIELD(msafe_struct, random, 229);
KAVRIN_CHECK_FIELD(msafe_struct, unused2, 230);
KAVRIN_CHECK_FIELD(msafe_struct, gunpoint, 231);
KAVRIN_CHECK_FIELD(msafe_struct, effect_type, 232);
KAVRIN_CHECK_FIELD(msafe_struct, phys_info, 233);
KAVRIN_CHECK_FIELD(msafe_struct, drag, 236);
KAVRIN_CHECK_FIELD(msafe_struct, mass, 240);
KAVRIN_CHECK_FIELD(msafe_struct, unused, 244);
KAVRIN_CHECK_FIELD(msafe_struct, randval, 248);
KAVRIN_CHECK_FIELD(msafe_struct, trigger_num, 252);
KAVRIN_CHECK_FIELD(msafe_struct, sound_handle, 256);
KAVRIN_CHECK_FIELD(msafe_struct, volume, 260);
KAVRIN_CHECK_FIELD(msafe_struct, index, 264);
KAVRIN_CHECK_FIELD(msafe_struct, scalar, 268);
KAVRIN_CHECK_FIELD(msafe_struct, interval, 272);
KAVRIN_CHECK_FIELD(msafe_struct, state, 276);
KAVRIN_CHECK_FIELD(msafe_struct, slot, 277);
KAVRIN_CHECK_FIELD(msafe_struct, message, 278);
// An odd offset is right here, because char arrays need no alignment: message starts at 278
// directly after slot, and 278 + 255 = 533.
KAVRIN_CHECK_FIELD(msafe_struct, name, 533);
// name ends at 533 + 32 = 565, and an int needs a multiple of four, so three bytes of padding come
// first.
KAVRIN_CHECK_FIELD(msafe_struct, color, 568);
KAVRIN_CHECK_FIELD(msafe_struct, longevity, 572);
KAVRIN_CHECK_FIELD(msafe_struct, lifetime, 576);
KAVRIN_CHECK_FIELD(msafe_struct, size, 580);
KAVRIN_CHECK_FIELD(msafe_struct, speed, 584);
KAVRIN_CHECK_FIELD(msafe_struct, count, 588);
KAVRIN_CHECK_FIELD(msafe_struct, flags, 592);
KAVRIN_CHECK_FIELD(msafe_struct, list, 596);
// Holds only with 4-byte pointers, since list starts at 596.
KAVRIN_CHECK_FIELD(msafe_struct, control_mask, 600);
KAVRIN_CHECK_FIELD(msafe_struct, control_val, 604);
KAVRIN_CHECK_FIELD(msafe_struct, light_distance, 608);
KAVRIN_CHECK_FIELD(msafe_struct, r1, 612);
KAVRIN_CHECK_FIELD(msafe_struct, g1, 616);
KAVRIN_CHECK_FIELD(msafe_struct, b1, 620);
KAVRIN_CHECK_FIELD(msafe_struct, r2, 624);
KAVRIN_CHECK_FIELD(msafe_struct, g2, 628);
KAVRIN_CHECK_FIELD(msafe_struct, b2, 632);
KAVRIN_CHECK_FIELD(msafe_struct, time_interval, 636);
KAVRIN_CHECK_FIELD(msafe_struct, flicker_distance, 640);
KAVRIN_CHECK_FIELD(msafe_struct, directional_dot, 644);
KAVRIN_CHECK_FIELD(msafe_struct, timebits, 648);
KAVRIN_CHECK_FIELD(msafe_struct, pos2, 652);
KAVRIN_CHECK_FIELD(msafe_struct, message2, 664);

static_assert(sizeof(ray_info) == 60, "ray_info");
// fate has no check of its own, as the first member of a standard-layout struct is at offset 0.
// The records below leave out their first member for the same reason.
KAVRIN_CHECK_FIELD(ray_info, hit_room, 4);
KAVRIN_CHECK_FIELD(ray_info, hit_point, 8);
KAVRIN_CHECK_FIELD(ray_info, hit_object, 20);
KAVRIN_CHECK_FIELD(ray_info, hit_subobject, 24);
KAVRIN_CHECK_FIELD(ray_info, hit_face, 28);
KAVRIN_CHECK_FIELD(ray_info, hit_face_pnt, 32);
KAVRIN_CHECK_FIELD(ray_info, hit_face_room, 44);
KAVRIN_CHECK_FIELD(ray_info, hit_wallnorm, 48);

static_assert(sizeof(tKillObjectItem) == 12, "tKillObjectItem");
KAVRIN_CHECK_FIELD(tKillObjectItem, id, 4);
KAVRIN_CHECK_FIELD(tKillObjectItem, objhandle, 8);

static_assert(sizeof(PercentageRange) == 8, "PercentageRange");
KAVRIN_CHECK_FIELD(PercentageRange, max, 4);

static_assert(sizeof(tGameCinematic) == 88, "tGameCinematic");
KAVRIN_CHECK_FIELD(tGameCinematic, target_objhandle, 4);
KAVRIN_CHECK_FIELD(tGameCinematic, end_transition, 8);
KAVRIN_CHECK_FIELD(tGameCinematic, start_transition, 12);
KAVRIN_CHECK_FIELD(tGameCinematic, pathid, 16);
KAVRIN_CHECK_FIELD(tGameCinematic, position, 20);
KAVRIN_CHECK_FIELD(tGameCinematic, orient, 32);
// orient is a 4-byte pointer, so room follows at 36. A matrix held by value, as in
// tCannedCinematicInfo, would push room to 68.
KAVRIN_CHECK_FIELD(tGameCinematic, room, 36);
KAVRIN_CHECK_FIELD(tGameCinematic, max_time_play, 40);
KAVRIN_CHECK_FIELD(tGameCinematic, callback, 44);
// Five ranges of 8 bytes run from here to the end: 48 + 40 = 88, the size asserted above.
KAVRIN_CHECK_FIELD(tGameCinematic, text_display, 48);
KAVRIN_CHECK_FIELD(tGameCinematic, track_target, 56);
KAVRIN_CHECK_FIELD(tGameCinematic, player_disabled, 64);
KAVRIN_CHECK_FIELD(tGameCinematic, in_camera_view, 72);
KAVRIN_CHECK_FIELD(tGameCinematic, quick_exit, 80);

static_assert(sizeof(tCannedCinematicInfo) == 80, "tCannedCinematicInfo");
KAVRIN_CHECK_FIELD(tCannedCinematicInfo, camera_pathid, 4);
KAVRIN_CHECK_FIELD(tCannedCinematicInfo, target_pathid, 8);
KAVRIN_CHECK_FIELD(tCannedCinematicInfo, text_to_display, 12);
KAVRIN_CHECK_FIELD(tCannedCinematicInfo, target_objhandle, 16);
KAVRIN_CHECK_FIELD(tCannedCinematicInfo, room, 20);
KAVRIN_CHECK_FIELD(tCannedCinematicInfo, time, 24);
KAVRIN_CHECK_FIELD(tCannedCinematicInfo, object_to_use_for_point, 28);
KAVRIN_CHECK_FIELD(tCannedCinematicInfo, pos, 32);
// The matrix is inside the record: 44 + 36 = 80, its full size.
KAVRIN_CHECK_FIELD(tCannedCinematicInfo, orient, 44);

static_assert(sizeof(kavrin_path_node_info) == 44, "kavrin_path_node_info");
KAVRIN_CHECK_FIELD(kavrin_path_node_info, roomnum, 12);
KAVRIN_CHECK_FIELD(kavrin_path_node_info, flags, 16);
KAVRIN_CHECK_FIELD(kavrin_path_node_info, fvec, 20);
KAVRIN_CHECK_FIELD(kavrin_path_node_info, uvec, 32);
