// Modules built only to prove that the storm finds faults. The level script is a
// plain generated level script with one planted fault, chosen at compile time:
//  FAULT_OVERRUN: a timer with id 13 writes one element past a table;
//  FAULT_SAVE:    every save appends the number of saves made so far, so a round
//                 trip's second block differs from its first.
// The storm must stop on the fault and name the shortest failing prefix.
#include "action_counters.h"
#include "base_script.h"
#include "kavrin_import.h"
#include "level_script_steps.h"
#include "module_descriptor.h"

#define FAULTY_ACTION_COUNTERS(C) C(000)
KAVRIN_DECLARE_ACTION_COUNTERS(FAULTY_ACTION_COUNTERS)
KAVRIN_DEFINE_ACTION_COUNTERS(FAULTY_ACTION_COUNTERS);

KAVRIN_SCRIPT_CLASS(FaultyLevelScript);

#if defined(FAULT_OVERRUN)
static int timer_marks[13];
#elif defined(FAULT_SAVE)
static int saves_made;
#else
#error "a faulty module needs FAULT_OVERRUN or FAULT_SAVE"
#endif

short FaultyLevelScript::CallEvent(int event, tKAVRINEventInfo* data) {
    LevelScriptSteps(event, data);
#if defined(FAULT_OVERRUN)
    if (event == EVT_TIMER && data->evt_timer.id >= 0 && data->evt_timer.id <= 13)
        timer_marks[data->evt_timer.id] = 1;  // the fault: id 13 is one past the end
#else
    if (event == EVT_SAVESTATE) File_WriteInt(saves_made++, data->evt_savestate.fileptr);
    if (event == EVT_RESTORESTATE) File_ReadInt(data->evt_restorestate.fileptr);
#endif
    return EVT_RESULT_CONTINUE;
}

static constexpr auto script_list_ = script_list(KAVRIN_LEVEL_SCRIPT(FaultyLevelScript, "LEVELSTART,TIMER,SAVESTATE,RESTORESTATE"));
static constexpr auto scripts = script_rows<script_list_>();

const ModuleDescriptor kavrin_module = {
    .scripts = script_table<scripts>(),
    .reports_illegal_ids = true,
    .message_file = {.builtin_name = nullptr, .last_suffix_language = 0, .english_fallback = false},
    .level_data = {},
    KAVRIN_ACTION_COUNTER_ORDER,
};
