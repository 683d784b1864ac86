// quellar1's level map: its one rule.
#include "level_map_source.h"
#include "quellar1.h"

static void describe_rules(RuleNotes& rules) {
    rules.push_back({&ScriptActionCtr_000, "level", "", "level start: four endless jets, steam2, steam, water2, water"});
}

KAVRIN_LEVEL_MAP(kScripts, QUELLAR1_ACTION_COUNTERS, describe_rules);
