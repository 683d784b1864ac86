// The sample level's rules, names and descriptor.
#include "sample_level.h"

#include <iterator>

#include "level_script_steps.h"
#include "module_descriptor.h"
#include "trellanfuncs.h"

int Object_handles[4];
int Goal_indexes[1];

KAVRIN_DEFINE_ACTION_COUNTERS(SAMPLE_LEVEL_ACTION_COUNTERS);

// A player's ship opens the switch's door; the second door opened completes the goal.
void SwitchRule(int row, int event, tKAVRINEventInfo* data) {
    // The event code is tested first, since the record holds a collide handle only for
    // EVT_COLLIDE; a collision with anything but a player leaves doors, count and counters alone.
    if (event != EVT_COLLIDE || !qObjIsPlayer(data->evt_collide.it_handle)) return;
    const Switch& s = kSwitches[row];
    aObjGhostSet(1, Object_handles[s.door]);
    aUserVarInc(0);
    // The count is a float, but small whole numbers are exact in it, so the equality holds when
    // the count reaches two.
    if (qUserVarValue(0) == 2.0f) aGoalCompleted(Goal_indexes[0], 1);
    StepActionCounter(*s.counter);
}

short SampleLevelScript::CallEvent(int event, tKAVRINEventInfo* data) {
    LevelScriptSteps(event, data);
    if (event == EVT_LEVELSTART) {
        // The count of opened doors starts from zero here; a value left over would make
        // SwitchRule's test for two come out wrong.
        aUserVarSet(0, 0.0f);
        StepActionCounter(ScriptActionCtr_002);
    }
    return EVT_RESULT_CONTINUE;
}

static constexpr auto scripts = script_rows<kScripts>();

const ModuleDescriptor kavrin_module = {
    .scripts = script_table<scripts>(),
    .reports_illegal_ids = true,
    .message_file = {.builtin_name = nullptr, .last_suffix_language = 0, .english_fallback = false},
    .level_data =
        {
            .objects = KAVRIN_NAME_TABLE(Object_names, Object_handles),
            .goals = KAVRIN_NAME_TABLE(Goal_names, Goal_indexes),
        },
    KAVRIN_ACTION_COUNTER_ORDER,
};
