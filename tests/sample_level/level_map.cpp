// The sample level's map: each counter's rule.
#include "level_map_source.h"
#include "sample_level.h"

static void describe_rules(RuleNotes& rules) {
    rules.push_back({&ScriptActionCtr_002, "level", "", "level start: no door open yet"});
    // A rule's door is a position in Object_names, so the row for Switch A, whose door is 2, is
    // noted as a player ship opening Door A.
    for (const SwitchRow& row : kSwitchRows)
        rules.push_back({row.rule.counter, "switches", row.script.owner,
                         std::string("a player ship opens ") + Object_names[row.rule.door] +
                             "; the second door completes the goal"});
}

KAVRIN_LEVEL_MAP(kScripts, SAMPLE_LEVEL_ACTION_COUNTERS, describe_rules);
