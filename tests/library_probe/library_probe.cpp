// The probe's one level script: each level timer id runs one group of calls on the
// event's owner (me) and object 20.
#include <cstdlib>

#include "base_script.h"
#include "kavrin_vector.h"
#include "level_script_steps.h"
#include "module_descriptor.h"
#include "trellanfuncs.h"

namespace {

KAVRIN_SCRIPT_CLASS(LevelScript_0000);

const int OTHER = 20;

// Formatted texts with int and float arguments, to all and to one player.
void messages(int me) {
    aShowHUDMessage("%d and %d", 3, 7);
    aShowHUDMessage("shields %.2f of %d", qObjShields(me), 100);
    aShowColoredHUDMessageObj(255, 200, 0, "%s scores %d", me, "Blue", 42);
    aAddGameMessage("game", "hud");
}

// The variadic goal adders: ints as words, the radius as a double, a position pointer.
void ai_goals(int me) {
    aAIGoalGotoObject(me, OTHER, 3, 0x10, 7);
    aAIGoalPickUpObjectRad(me, 1, OTHER, 2.5f, 4, 0, 8);
    aAIGoalFollowPath(me, 5, 0, 9, 2, 1, 0, 9);
    aAIGoalGotoRoom(me, 6, 200, 0, 10);
    aAIGoalSetCircleDistance(me, 200, 12.5f);
}

// Float arguments of host functions and of service records.
void float_arguments(int me) {
    aObjPlayAnim(me, 2, 10, 1.5f, true);
    aObjKill(me, 2, 3, 0, 1.5f, 3.0f);
    aSetObjectTimer(me, 2.5f, 11);
    aRoomSetFog(6, 0.25f, 0.5f, 0.75f, 300.0f);
    aObjSetVelocity(me, 0.0f, 1.0f, 0.0f, 5.0f);
    aLightningCreate(me, OTHER, 1.5f, 2.0f, 3, 4, 0.5f, 2, 255, 128, 0, true);
}

// Float and signed-byte results coming back from the host.
void results(int me) {
    float frame = qFrametime();
    int difficulty = qGetDifficulty();
    aShowHUDMessage("frame %.3f difficulty %d", frame, difficulty);
    int closest = qPlayerClosest(me, 2);
    aShowHUDMessage("closest %d at %.1f", closest, qUserVarValue(2));
}

// Random draws, each to be seen in a host call: a timer length, two chances (a zero
// chance must not draw) and a random vector given as a velocity.
void draws(int me) {
    aSetLevelTimer(qRandomValue(120.0f, 150.0f), 7);
    if (qRandomChance(0.0f)) aShowHUDMessage("zero chance held");
    if (qRandomChance(0.5f)) aShowHUDMessage("even chance held");
    vector v;
    vm_MakeRandomVector(&v);
    aObjSetVelocity(me, v.x, v.y, v.z, 1.0f);
}

// A module that seeds the generator: the host records the seed and draws on as before.
void seeded_draw(int me) {
    srand(5);
    vector v;
    vm_MakeRandomVector(&v);
    aObjSetVelocity(me, v.x, v.y, v.z, 1.0f);
}

// Faults on purpose, so the host's report of a module that faults can be tested: a
// write through a pointer that the compiler cannot see is null (the checker of the
// native build reports it first), and one to an address no program maps.
void fault(int* null_or_not) {
    int* volatile nowhere = null_or_not;
    *nowhere = 7;
}

short LevelScript_0000::CallEvent(int event, tKAVRINEventInfo* data) {
    LevelScriptSteps(event, data);
    if (event != EVT_TIMER) return EVT_RESULT_CONTINUE;
    switch (data->evt_timer.id) {
    case 1: messages(data->me_handle); break;
    case 2: ai_goals(data->me_handle); break;
    case 3: float_arguments(data->me_handle); break;
    case 4: results(data->me_handle); break;
    case 5: draws(data->me_handle); break;
    case 6: seeded_draw(data->me_handle); break;
    case 98: fault(reinterpret_cast<int*>(16)); break;
    case 99: fault(nullptr); break;
    }
    return EVT_RESULT_CONTINUE;
}

constexpr auto script_list_ = script_list(KAVRIN_LEVEL_SCRIPT(LevelScript_0000, "LEVELSTART,TIMER,SAVESTATE,RESTORESTATE"));
static constexpr auto scripts = script_rows<script_list_>();

}  // namespace

const ModuleDescriptor kavrin_module = {
    .scripts = script_table<scripts>(),
    .reports_illegal_ids = true,
    .message_file = {.builtin_name = "library_probe.msg", .last_suffix_language = LANGUAGE_FRENCH,
                     .english_fallback = false},
    .level_data = {},
    .action_counters = nullptr,
    .action_counter_count = 0,
};
