// murn-halde's level map: its one rule.
#include "level_map_source.h"
#include "murn-halde.h"

static void describe_rules(RuleNotes& rules) {
    rules.push_back({&ScriptActionCtr_000, "level", "", "level start: the winds of the eight tunnels, speed 30"});
}

KAVRIN_LEVEL_MAP(kScripts, MURN_HALDE_ACTION_COUNTERS, describe_rules);
