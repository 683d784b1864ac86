// A small script list with one fault planted per build flag: each must stop the
// build with a message that names the row or the script. Built without a flag it
// compiles, so each failing build fails for its planted fault.
#include "script_table.h"

namespace {

constexpr const char* Object_names[] = {"Crate", "Lever", "Gate"};
constexpr const char* Trigger_names[] = {"Tripwire"};

KAVRIN_SCRIPT_CLASS(Level);
KAVRIN_SCRIPT_CLASS(Own);

struct Lever {
    int gate;
};
struct LeverRow {
    ScriptEntry script;
    Lever rule;
};

void LeverRule(int, int, tKAVRINEventInfo*) {}

constexpr LeverRow kLeverRows[] = {
#if defined(PLANT_OUT_OF_STEP)
    {{2, "LeverScript_1", "Crate"}, {2}},
#else
    {{1, "LeverScript_1", "Crate"}, {2}},
#endif
#if defined(PLANT_WRONG_OWNER)
    {{2, "LeverScript_2", "Levr"}, {2}},
#elif defined(PLANT_OUT_OF_STEP)
    {{1, "LeverScript_2", "Lever"}, {2}},
#elif defined(PLANT_DOUBLED_ID)
    {{1, "LeverScript_2", "Lever"}, {2}},
#elif defined(PLANT_MISSING_ID)
    {{5, "LeverScript_2", "Lever"}, {2}},
#else
    {{2, "LeverScript_2", "Lever"}, {2}},
#endif
};
constexpr int LAST_OBJECT = 3;

constexpr auto kScripts = script_list(
    KAVRIN_LEVEL_SCRIPT(Level, "LEVELSTART,SAVESTATE,RESTORESTATE"),
    object_family<LeverRule, kLeverRows, &LeverRow::script, Object_names>("levers", "COLLIDE"),
#if defined(PLANT_OWN_SCRIPT_OWNER)
    KAVRIN_OBJECT_SCRIPT(Own, Object_names, LAST_OBJECT, "Gat", "COLLIDE"),
#elif defined(PLANT_UNKNOWN_EVENT)
    KAVRIN_OBJECT_SCRIPT(Own, Object_names, LAST_OBJECT, "Gate", "COLLIDE,COLIDE"),
#else
    KAVRIN_OBJECT_SCRIPT(Own, Object_names, LAST_OBJECT, "Gate", "COLLIDE"),
#endif
    KAVRIN_TRIGGER_SCRIPT(Own, Trigger_names, LAST_OBJECT + 1, "Tripwire", "COLLIDE"));

constexpr auto rows = script_rows<kScripts>();
static_assert(rows.size() == 5 && rows[3].owner == 2 && rows[4].kind == ScriptOwner::Trigger);

}  // namespace
