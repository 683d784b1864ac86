// explore_moves' level map: each counter's rule.
#include "explore_moves.h"
#include "level_map_source.h"

// Gives each counter that scripts.cpp steps a hand-written text, tied to it by the counter's
// address. Rules of the level script carry an empty name, rules of an object that object's name.
// Nothing here compares the texts with the scripts, so change both together.
static void describe_rules(RuleNotes& rules) {
    rules.push_back({&ScriptActionCtr_000, "level", "", "level start"});
    rules.push_back({&ScriptActionCtr_001, "level", "", "never: level start with the bin gone"});
    // Stepped on top of 000 in the same level start, not instead of it, so both counters can rise
    // from one event.
    rules.push_back({&ScriptActionCtr_002, "-", "Exit", "touched by a player: goal Get out, the level ends"});
    rules.push_back({&ScriptActionCtr_003, "-", "Bin", "touched by a player: deleted"});
    rules.push_back({&ScriptActionCtr_004, "-", "Bin", "never: touched after the level ended"});
    rules.push_back({&ScriptActionCtr_005, "-", "Bin", "never: touched by a handle that names no object"});
    rules.push_back({&ScriptActionCtr_006, "-", "Crate", "destroyed, dying"});
    rules.push_back({&ScriptActionCtr_007, "-", "Crate", "destroyed, not dying"});
    rules.push_back({&ScriptActionCtr_008, "-", "Crate", "never: touched after it was destroyed"});
    rules.push_back({&ScriptActionCtr_009, "-", "Lamp", "touched at energy 0: energy 1"});
    rules.push_back({&ScriptActionCtr_010, "-", "Lamp", "touched at energy 1: energy 2"});
    rules.push_back({&ScriptActionCtr_011, "-", "Lamp", "touched at energy 2"});
}

KAVRIN_LEVEL_MAP(kScripts, EXPLORE_MOVES_ACTION_COUNTERS, describe_rules);
