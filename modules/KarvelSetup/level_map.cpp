// KarvelSetup's level map: its two rules.
#include "KarvelSetup.h"
#include "level_map_source.h"

static void describe_rules(RuleNotes& rules) {
    // The text is kept in step by hand: 5 s repeats the 5.0f passed to aSetLevelTimer in the level
    // script.
    rules.push_back({&ScriptActionCtr_000, "level", "", "level start: Welcome, three ships, a level timer of 5 s"});
    rules.push_back({&ScriptActionCtr_001, "level", "", "any level timer: end the level"});
}

KAVRIN_LEVEL_MAP(kScripts, KARVELSETUP_ACTION_COUNTERS, describe_rules);
