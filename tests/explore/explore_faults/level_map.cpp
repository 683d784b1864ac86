// explore_faults' level map: each counter's rule.
#include "explore_faults.h"
#include "level_map_source.h"

// Ties each action counter to a hand-written text about its rule, by the counter's address. An
// empty object name marks a rule run by the level script. A rule changed in scripts.cpp needs its
// text changed here too.
static void describe_rules(RuleNotes& rules) {
    rules.push_back({&ScriptActionCtr_000, "level", "", "level start: the door locked"});
    rules.push_back({&ScriptActionCtr_001, "level", "", "timer 7: the vault hums"});
    rules.push_back({&ScriptActionCtr_002, "-", "Key", "picked up: the door unlocked, flag 0, the key deleted"});
    rules.push_back({&ScriptActionCtr_003, "-", "Door", "touched with flag 0: the goal completed"});
    rules.push_back({&ScriptActionCtr_004, "-", "Lever", "touched: the key deleted"});
    rules.push_back({&ScriptActionCtr_005, "-", "Beacon", "touched: lights, then flares"});
    rules.push_back({&ScriptActionCtr_006, "-", "Tally", "touched: user variable 0 counts the touches"});
    // CrankScript assigns the counter instead of stepping it, so repeated touches leave it
    // unchanged, and a ship's touch after a shot takes it from 100001 back to 100000.
    rules.push_back({&ScriptActionCtr_007, "-", "Crank", "touched: its counter set to 100000 by the ship, 100001 by a shot"});
    rules.push_back({&ScriptActionCtr_009, "-", "Alarm", "touched while not armed: armed, timer 9 in 20 s"});
    rules.push_back({&ScriptActionCtr_010, "level", "", "timer 9: the ring recorded, the alarm disarmed"});
    // BellScript never resets variable 1, so the equality test passes once as the count climbs;
    // variable 2 becomes 1 minus itself, 0 turning to 1.
    rules.push_back({&ScriptActionCtr_008, "-", "Bell", "touched: user variable 1 counts, the third touch turns variable 2 over"});
}

// planted: the bell's count cut below the touch its rule compares it with
static void describe_cuts(CutNotes& cuts) {
    cuts.push_back({"saved", "User_vars[1]", kBellCut, "the bell's touches (planted: cut below the turning touch)"});
}

KAVRIN_LEVEL_MAP_CUTS(kScripts, EXPLORE_FAULTS_ACTION_COUNTERS, describe_rules, describe_cuts);
