// compat_level's level map: each counter's rule.
#include "compat_level.h"
#include "level_map_source.h"

// Each note is tied to its counter by address, not by position, so the words stay with their rule
// when COMPAT_LEVEL_MOVED swaps the save order.
static void describe_rules(RuleNotes& rules) {
    rules.push_back({&ScriptActionCtr_000, "level", "", "level start: the door locked"});
    rules.push_back({&ScriptActionCtr_001, "-", "Key", "picked up: a message, the key counted in User_vars[0]"});
    rules.push_back({&ScriptActionCtr_002, "-", "Door", "touched with the key counted: unlocked, the goal completed"});
}

KAVRIN_LEVEL_MAP(kScripts, COMPAT_LEVEL_ACTION_COUNTERS, describe_rules);
