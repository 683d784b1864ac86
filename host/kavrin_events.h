// Module contract: the module-init record, the event info record with every
// per-event record, the event codes the modules answer and the timer record.
#pragma once

#include <cstddef>

#include "kavrin_types.h"

// Handler result: bit 0 and bit 8 set. The host reads only the low 16 bits.
const short EVT_RESULT_CONTINUE = 0x0101;

// The only event codes any module handles; the host sends others, which a handler
// ignores and answers with EVT_RESULT_CONTINUE.
const int EVT_COLLIDE = 0x103;
const int EVT_LEVELSTART = 0x104;
const int EVT_DESTROY = 0x105;
const int EVT_TIMER = 0x106;
const int EVT_SAVESTATE = 0x117;
const int EVT_RESTORESTATE = 0x118;
const int EVT_PLAYER_RESPAWN = 0x12D;
const int EVT_PLAYER_DIES = 0x12E;

enum script_type { OBJECT_SCRIPT = 0, TRIGGER_SCRIPT = 1, LEVEL_SCRIPT = 2 };

// Filled by the host and read once, during InitializeDLL. Only fp[0..122] and
// script_identifier are read; the module keeps no pointer into the record.
struct tKAVRINModuleInit {
    int* fp[256];
    char** string_table;
    int string_count;
    int module_identifier;
    bool module_is_static;
    char* script_identifier;  // null: the module's built-in message file name
    uint game_checksum;       // never compared
};

// Per-event records. A record without fields is one empty byte.
struct tKAVRINEVTINTERVAL { float frame_time; float game_time; };
struct tKAVRINIEVTAIFRAME { };
struct tKAVRINEVTDAMAGED { float damage; int it_handle; int weapon_handle; int damage_type; };
struct tKAVRINEVTCOLLIDE { int it_handle; };
struct tKAVRINEVTCREATED { };
struct tKAVRINEVTDESTROY { ubyte is_dying; };  // the generated rules act only while dying
struct tKAVRINEVTTIMER { int id; float game_time; };
struct tKAVRINEVTUSE { int it_handle; };
struct tKAVRINEVTAINOTIFY {
    int notify_type;
    int it_handle;
    int goal_num;
    int goal_uid;
    union { int enabler_num; int attack_num; };
};
struct tKAVRINEVTAIINIT { };
struct tKAVRINEVTLEVELSTART { };
struct tKAVRINEVTLEVELEND { };
struct tKAVRINEVTCHANGESEG { int room_num; };
struct tKAVRINEVTSAVESTATE { void* fileptr; };
struct tKAVRINEVTRESTORESTATE { void* fileptr; };
struct tKAVRINEVTMEMRESTORE { int id; void* memory_ptr; };
struct tKAVRINEVTTIMERCANCEL { int handle; ubyte detonated; };
struct tKAVRINEVTCHILDDIED { int it_handle; };
struct tKAVRINEVTMATCENCREATE { int it_handle; int id; };
struct tKAVRINEVTDOORACTIVATE { };
struct tKAVRINEVTDOORCLOSE { };
struct tKAVRINEVTLEVELGOALCOMPLETE { int level_goal_index; };
struct tKAVRINEVTLEVELGOALITEMCOMPLETE { int level_goal_index; };
struct tKAVRINEVTALLLEVELGOALSCOMPLETE { };
struct tKAVRINEVTPLAYERMOVIESTART { };
struct tKAVRINEVTPLAYERMOVIEEND { };
struct tKAVRINEVTPLAYERRESPAWN { int it_handle; };
struct tKAVRINEVTPLAYERDIES { int it_handle; };

// Valid only for the duration of the call that receives it.
struct tKAVRINEventInfo {
    union {
        tKAVRINEVTINTERVAL evt_interval;
        tKAVRINIEVTAIFRAME evt_ai_frame;
        tKAVRINEVTDAMAGED evt_damaged;
        tKAVRINEVTCOLLIDE evt_collide;
        tKAVRINEVTCREATED evt_created;
        tKAVRINEVTDESTROY evt_destroy;
        tKAVRINEVTTIMER evt_timer;
        tKAVRINEVTUSE evt_use;
        tKAVRINEVTAINOTIFY evt_ai_notify;
        tKAVRINEVTAINOTIFY evt_ain_objkilled;
        tKAVRINEVTAINOTIFY evt_ain_seeplayer;
        tKAVRINEVTAINOTIFY evt_ain_whitobject;
        tKAVRINEVTAINOTIFY evt_ain_goalcomplete;
        tKAVRINEVTAINOTIFY evt_ain_goalinvalid;
        tKAVRINEVTAINOTIFY evt_ain_goalfail;
        tKAVRINEVTAINOTIFY evt_ain_goalerror;
        tKAVRINEVTAINOTIFY evt_ain_goalforcedone;
        tKAVRINEVTAINOTIFY evt_ain_melee_hit;
        tKAVRINEVTAINOTIFY evt_ain_melee_attack_frame;
        tKAVRINEVTAINOTIFY evt_ain_movie_start;
        tKAVRINEVTAINOTIFY evt_ain_movie_end;
        tKAVRINEVTAIINIT evt_ai_init;
        tKAVRINEVTLEVELSTART evt_levelstart;
        tKAVRINEVTLEVELEND evt_levelend;
        tKAVRINEVTCHANGESEG evt_changeseg;
        tKAVRINEVTSAVESTATE evt_savestate;
        tKAVRINEVTRESTORESTATE evt_restorestate;
        tKAVRINEVTMEMRESTORE evt_memrestore;
        tKAVRINEVTTIMERCANCEL evt_timercancel;
        tKAVRINEVTMATCENCREATE evt_matcen_create;
        tKAVRINEVTDOORACTIVATE evt_door_activate;
        tKAVRINEVTDOORCLOSE evt_door_close;
        tKAVRINEVTCHILDDIED evt_child_died;
        tKAVRINEVTLEVELGOALCOMPLETE evt_level_goal_complete;
        tKAVRINEVTALLLEVELGOALSCOMPLETE evt_all_level_goals_complete;
        tKAVRINEVTLEVELGOALITEMCOMPLETE evt_level_goal_item_complete;
        tKAVRINEVTPLAYERMOVIESTART evt_player_movie_start;
        tKAVRINEVTPLAYERMOVIEEND evt_player_movie_end;
        tKAVRINEVTPLAYERRESPAWN evt_player_respawn;
        tKAVRINEVTPLAYERDIES evt_player_dies;
    };
    int me_handle;     // the script's owner
    void* extra_info;  // never read
};

// Timer flags: 0 = owned by object_handle; TF_LEVEL = the level script receives it.
const ushort TF_LEVEL = 0x0004;

// Built on the stack and copied by Scrpt_CreateTimer.
struct tKAVRINTIMER {
    ushort flags;
    int id;
    int repeat_count;
    union { int object_handle; int trigger_number; };  // not filled for a level timer
    int object_handle_detonator;                        // -1 in every timer the modules make
    float timer_interval;                               // seconds from now
};

static_assert(sizeof(tKAVRINModuleInit) == 1048, "module-init record");
static_assert(offsetof(tKAVRINModuleInit, fp) == 0, "");
static_assert(offsetof(tKAVRINModuleInit, string_table) == 1024, "");
static_assert(offsetof(tKAVRINModuleInit, string_count) == 1028, "");
static_assert(offsetof(tKAVRINModuleInit, module_identifier) == 1032, "");
static_assert(offsetof(tKAVRINModuleInit, module_is_static) == 1036, "");
static_assert(offsetof(tKAVRINModuleInit, script_identifier) == 1040, "");
static_assert(offsetof(tKAVRINModuleInit, game_checksum) == 1044, "");

static_assert(sizeof(tKAVRINEventInfo) == 28, "event info record");
static_assert(offsetof(tKAVRINEventInfo, me_handle) == 20, "");
static_assert(offsetof(tKAVRINEventInfo, extra_info) == 24, "");

static_assert(sizeof(tKAVRINEVTINTERVAL) == 8 && offsetof(tKAVRINEVTINTERVAL, game_time) == 4, "");
static_assert(sizeof(tKAVRINIEVTAIFRAME) == 1, "");
static_assert(sizeof(tKAVRINEVTDAMAGED) == 16, "");
static_assert(offsetof(tKAVRINEVTDAMAGED, it_handle) == 4 && offsetof(tKAVRINEVTDAMAGED, weapon_handle) == 8 &&
              offsetof(tKAVRINEVTDAMAGED, damage_type) == 12, "");
static_assert(sizeof(tKAVRINEVTCOLLIDE) == 4, "");
static_assert(sizeof(tKAVRINEVTCREATED) == 1, "");
static_assert(sizeof(tKAVRINEVTDESTROY) == 1, "");
static_assert(sizeof(tKAVRINEVTTIMER) == 8 && offsetof(tKAVRINEVTTIMER, game_time) == 4, "");
static_assert(sizeof(tKAVRINEVTUSE) == 4, "");
static_assert(sizeof(tKAVRINEVTAINOTIFY) == 20, "");
static_assert(offsetof(tKAVRINEVTAINOTIFY, it_handle) == 4 && offsetof(tKAVRINEVTAINOTIFY, goal_num) == 8 &&
              offsetof(tKAVRINEVTAINOTIFY, goal_uid) == 12 && offsetof(tKAVRINEVTAINOTIFY, enabler_num) == 16 &&
              offsetof(tKAVRINEVTAINOTIFY, attack_num) == 16, "");
static_assert(sizeof(tKAVRINEVTAIINIT) == 1 && sizeof(tKAVRINEVTLEVELSTART) == 1 && sizeof(tKAVRINEVTLEVELEND) == 1, "");
static_assert(sizeof(tKAVRINEVTCHANGESEG) == 4, "");
static_assert(sizeof(tKAVRINEVTSAVESTATE) == 4 && sizeof(tKAVRINEVTRESTORESTATE) == 4, "");
static_assert(sizeof(tKAVRINEVTMEMRESTORE) == 8 && offsetof(tKAVRINEVTMEMRESTORE, memory_ptr) == 4, "");
static_assert(sizeof(tKAVRINEVTTIMERCANCEL) == 8 && offsetof(tKAVRINEVTTIMERCANCEL, detonated) == 4, "");
static_assert(sizeof(tKAVRINEVTCHILDDIED) == 4, "");
static_assert(sizeof(tKAVRINEVTMATCENCREATE) == 8 && offsetof(tKAVRINEVTMATCENCREATE, id) == 4, "");
static_assert(sizeof(tKAVRINEVTDOORACTIVATE) == 1 && sizeof(tKAVRINEVTDOORCLOSE) == 1, "");
static_assert(sizeof(tKAVRINEVTLEVELGOALCOMPLETE) == 4 && sizeof(tKAVRINEVTLEVELGOALITEMCOMPLETE) == 4, "");
static_assert(sizeof(tKAVRINEVTALLLEVELGOALSCOMPLETE) == 1, "");
static_assert(sizeof(tKAVRINEVTPLAYERMOVIESTART) == 1 && sizeof(tKAVRINEVTPLAYERMOVIEEND) == 1, "");
static_assert(sizeof(tKAVRINEVTPLAYERRESPAWN) == 4 && sizeof(tKAVRINEVTPLAYERDIES) == 4, "");

static_assert(sizeof(tKAVRINTIMER) == 24, "timer record");
static_assert(offsetof(tKAVRINTIMER, id) == 4 && offsetof(tKAVRINTIMER, repeat_count) == 8 &&
              offsetof(tKAVRINTIMER, object_handle) == 12 && offsetof(tKAVRINTIMER, trigger_number) == 12 &&
              offsetof(tKAVRINTIMER, object_handle_detonator) == 16 &&
              offsetof(tKAVRINTIMER, timer_interval) == 20, "");
