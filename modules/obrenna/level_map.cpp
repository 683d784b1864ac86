// obrenna's level map: each counter's rule, in words taken from the family rows.
#include <string>

#include "level_map_source.h"
#include "scripts.h"

namespace {

// Puts the level's rules into words and runs none of them. describe_rules adds one note per action
// counter: the level script's notes are written out by hand, while the family notes are built by
// looping over the same row tables that the rules use, so a changed row changes its text too.
// describe_cuts adds notes on the touch count and the door timer. The macro at the end takes both
// functions together with the script list and the counters.
std::string quoted(const char* name) { return std::string("\"") + name + "\""; }

// Chooses the separator before each name: nothing before the first, " and " before the last, a
// comma otherwise. PK_04 with doors 3 and 4 gives two names joined by " and "; a single door gives
// its bare name because the first-name test comes before the last-name test.
std::string door_list(const Key& key) {
    std::string out;
    for (int i = 0; i < key.doors.count; ++i)
        out += (i == 0 ? "" : i + 1 == key.doors.count ? " and " : ", ") + std::string(Door_names[key.doors[i]]);
    return out;
}

// The texts for counters 006, 015, 003 and 044 repeat what level_script.cpp does, so a change
// there needs the same change here.
void describe_rules(RuleNotes& rules) {
    rules.push_back({&ScriptActionCtr_006, "level", "",
                     "level start: wind in R-Viento, portals of R-Energia1 and R-Llave06 toggled, goal variables 0, "
                     "force fields on"});
    rules.push_back({&ScriptActionCtr_015, "level", "",
                     "level start: sleepers, Camara hidden, AI modes, SP-torso to OU7 ghosted"});
    rules.push_back({&ScriptActionCtr_003, "level", "", "level start: the two torches lit, every door locked"});
    rules.push_back({&ScriptActionCtr_044, "level", "",
                     "timer 0: a click, " + std::string(Matcen_names[0]) + " off"});
    for (const ForceFieldRow& row : kForceFieldRows)
        rules.push_back({row.rule.counter, "force_fields", row.script.owner,
                         "touched: portal " + std::to_string(row.rule.portal) +
                             " of Forcefields off; the second touch wakes Guardian4"});
    for (const DestructionRow& row : kDestructionRows)
        rules.push_back({row.rule.counter, "destruction", row.script.owner, std::string("dies: ") + row.what});
    for (const DoorRow& row : kDoorRows)
        rules.push_back({row.rule.counter, "doors", row.script.owner,
                         words({"notice", row.rule.opens_matcen ? "timer 0" : "",
                                row.rule.opens_matcen ? std::string(Matcen_names[0]) + " on" : ""})});
    for (const KeyRow& row : kKeyRows) {
        const Key& key = row.rule;
        // NONE is -1, so both positions are tested before they index a name table; a part that
        // does not apply is passed as an empty string, as for PK_09, which wakes nothing and
        // counts towards no goal.
        rules.push_back({key.counter, "keys", row.script.owner,
                         words({"picked up",
                                key.wakes_first != NONE ? "wakes " + std::string(Object_names[key.wakes_first]) : "",
                                "unlocks " + door_list(key), row.extra,
                                key.goal_var != NONE ? "counts towards " + quoted(Goal_names[key.goal_var]) : ""})});
    }
    for (const GlassRow& row : kGlassRows)
        rules.push_back({row.rule.counter, "glass", row.script.owner,
                         "a player's non-energy shot breaks the glass of portal " + std::to_string(row.rule.portal) +
                             " of " + Room_names[row.rule.room]});
}

// The two counting values: the force-field touches, which one rule compares with the
// touch that wakes the guardian, and the timer each touch of D_01 starts again.
void describe_cuts(CutNotes& cuts) {
    // in steps: GCC 12 misreads "..." + string here as an overlapping copy
    std::string touches = "User_vars[";
    touches += std::to_string(kForceFieldTouches);
    touches += ']';
    std::string why = "force-field touches: the touch number ";
    why += std::to_string(kGuardianWakingTouch);
    why += " wakes Guardian4, none counts further";
    // The number passed is 2 + 1 = 3, one past the waking touch: from 3 on, the equality test in
    // TouchForceField can no longer match.
    cuts.push_back({"saved", touches, kGuardianWakingTouch + 1, why});
    // The "0" is the timer id that FirstDoorTimer checks; rows that leave opens_matcen unset add
    // no note.
    for (const DoorRow& row : kDoorRows)
        if (row.rule.opens_matcen)
            cuts.push_back({"timer", "0", 1,
                            std::string("timer 0: each touch of ") + row.script.owner +
                                " starts it again; each firing switches Matcen 3 off, a like one again"});
}

}  // namespace

KAVRIN_LEVEL_MAP_CUTS(kScripts, OBRENNA_ACTION_COUNTERS, describe_rules, describe_cuts);
