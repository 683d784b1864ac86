// Thin exports: each checks its id, finds the instance, calls CallEvent, and maps
// what is not handled to the defined result.
#include "exports.h"

#include "action_counters.h"
#include "kavrin_import.h"
#include "level_data.h"
#include "message_file.h"
#include "message_table.h"
#include "module_descriptor.h"
#include "trellanfuncs.h"

static bool has_message_table() { return kavrin_module.message_file.builtin_name != nullptr; }

static void report_illegal_id(int id) {
    if (kavrin_module.reports_illegal_ids) mprintf(0, "SCRIPT: Illegal ID (%d)\n", id);
}

// A valid id names a script of this module; others are reported (unless the
// module is silent) and answered with the defined result. Inlined: it is on the
// path of every event the host delivers.
[[gnu::always_inline]] static inline bool valid_id(int id) {
    // one unsigned compare: a negative id wraps above every count
    if (unsigned(id) < unsigned(kavrin_module.scripts.count)) return true;
    report_illegal_id(id);
    return false;
}

char KAVRIN_STDCALL InitializeDLL(tKAVRINModuleInit* func_list) {
    kavcommon_Initialize(func_list);
    ClearGlobalActionCtrs();
    tfInit();
    if (has_message_table()) {
        InitMessageList();
        LoadMessageFile(kavrin_module.message_file, func_list->script_identifier);
    }
    BindLevelData(kavrin_module.level_data);
    return 1;
}

void KAVRIN_STDCALL ShutdownDLL() {
    if (has_message_table()) ClearMessageList();
}

int KAVRIN_STDCALL GetGOScriptID(char*, ubyte) { return -1; }

void* KAVRIN_STDCALL CreateInstance(int id) {
    if (!valid_id(id)) return nullptr;
    return kavrin_module.scripts.rows[id].script.create();
}

void KAVRIN_STDCALL DestroyInstance(int id, void* ptr) {
    if (!valid_id(id) || ptr == nullptr) return;
    release_script(static_cast<BaseScript*>(ptr));
}

short KAVRIN_STDCALL CallInstanceEvent(int id, void* ptr, int event, tKAVRINEventInfo* data) {
    if (!valid_id(id) || data == nullptr) return EVT_RESULT_CONTINUE;
    return static_cast<BaseScript*>(ptr)->CallEvent(event, data);
}

int KAVRIN_STDCALL GetTriggerScriptID(int trigger_room, int trigger_face) {
    const ScriptTable& scripts = kavrin_module.scripts;
    const LevelData& data = kavrin_module.level_data;
    for (int t = 0; t < scripts.trigger_count; ++t)
        if (trigger_room == data.trigger_rooms[t] && trigger_face == data.trigger_faces[t])
            return scripts.object_count + 1 + t;
    return -1;
}

int KAVRIN_STDCALL GetCOScriptList(int** list, int** id_list) {
    const ScriptTable& scripts = kavrin_module.scripts;
    for (int i = 0; i < scripts.object_count; ++i)
        scripts.cust_handle_list[i] = kavrin_module.level_data.objects.resolved[scripts.rows[1 + i].owner];
    *list = scripts.cust_handle_list;
    *id_list = const_cast<int*>(scripts.cust_id_list);
    return scripts.object_count;
}

int KAVRIN_STDCALL SaveRestoreState(void*, ubyte) { return 0; }
