// Karvel's level map: each counter's rule, in words taken from the family rows.
#include <string>

#include "display_cycle.h"
#include "level_map_source.h"
#include "scripts.h"

namespace {

std::string timer(const LevelTimer& t) { return "timer " + std::to_string(t.id); }

// b must be a valid BankId, since the names keep the enum's order: 7 gives "C2". A name left out
// would leave a null entry at the end, from which no string can be built.
std::string bank_name(int b) {
    static const char* const names[BANK_COUNT] = {"B1", "B2", "B3", "B4", "B5", "B6", "S1", "C2", "C3", "S2", "M2", "M3"};
    return names[b];
}

// Each note joins a counter's address to a family, an owner name and the rule in words. For rules
// kept in a table, the loops take counter and owner from the row and so follow the table; the
// single rules are written out and must be changed together with their code.
void describe_rules(RuleNotes& rules) {
    rules.push_back({&ScriptActionCtr_001, "-", "HallBattery1", "level start: both hallway pairs hard to kill, homers on"});
    for (const HallwayRow& row : kHallwayRows)
        rules.push_back({row.rule.switch_counter, "hallway", row.toggle.owner,
                         "a player's shot while unlocked: homers and megas swapped, " + timer(HALLWAY_LOCK_TIMER) +
                             " locks"});
    // An empty owner goes with the family "level": these rules run in the level script, not on a
    // named object.
    rules.push_back({&ScriptActionCtr_004, "level", "", timer(HALLWAY_LOCK_TIMER) + ": hallway switches unlocked"});
    rules.push_back({&ScriptActionCtr_007, "level", "", timer(BANK_LOCK_TIMER) + ": bank switches unlocked"});
    // Two notes per bank, 24 in all, with the counters taken from the row: B1 gives 005 and 006.
    // The words tell the common rule and leave out a row's quirks.
    for (int b = 0; b < BANK_COUNT; ++b) {
        const BankRow& row = kBankRows[b];
        rules.push_back({row.rule.setup_counter, "bank_setup", row.setup.owner,
                         "level start: bank " + bank_name(b) + " set up inactive"});
        rules.push_back({row.rule.switch_counter, "bank_switches", row.toggle.owner,
                         "a player's shot while unlocked: bank " + bank_name(b) + " toggled, " +
                             timer(BANK_LOCK_TIMER) + " locks"});
    }
    rules.push_back({&ScriptActionCtr_018, "-", "RandSeqSwitch", "level start: the random sequence stopped"});
    rules.push_back({&ScriptActionCtr_019, "-", "RandSeqSwitch",
                     "a player's shot while unlocked: the random sequence started or stopped, " +
                         timer(RANDSEQ_LOCK_TIMER) + " locks"});
    rules.push_back({&ScriptActionCtr_020, "level", "", timer(RANDSEQ_LOCK_TIMER) + ": random-sequence switch unlocked"});
    rules.push_back({&ScriptActionCtr_021, "level", "", timer(RANDSEQ_STEP_TIMER) + ": random sequence step"});
    rules.push_back({&ScriptActionCtr_034, "-", "MasterKillSwitch",
                     "a player's shot while unlocked: every active bank off, " + timer(BANK_LOCK_TIMER) + " locks"});
    rules.push_back({&ScriptActionCtr_035, "-", "MasterStartSwitch",
                     "a player's shot while unlocked: every inactive bank on, " + timer(BANK_LOCK_TIMER) + " locks"});
    // Level start steps two counters in the level script, 036 and 038, so it has two notes.
    rules.push_back({&ScriptActionCtr_036, "level", "",
                     "level start: RandHomer shown, the display cycle, " + timer(DISPLAY_TIMER)});
    rules.push_back({&ScriptActionCtr_037, "level", "", timer(DISPLAY_TIMER) + ": display cycle step"});
    rules.push_back({&ScriptActionCtr_038, "level", "", "level start: burner switches unlocked"});
    rules.push_back({&ScriptActionCtr_039, "level", "", timer(BURNER_LOCK_TIMER) + ": burner switches unlocked"});
    // With enable 0 the text reads "taken away", with 1 "given back". The std::string is needed
    // because a literal and a plain character pointer cannot be added.
    for (const BurnerRow& row : kBurnerRows)
        rules.push_back({row.rule.counter, "burners", row.toggle.owner,
                         std::string("touched while unlocked: a player ship's afterburner ") +
                             (row.rule.enable ? "given back" : "taken away") + ", " + timer(BURNER_LOCK_TIMER) +
                             " locks"});
}

}  // namespace

KAVRIN_LEVEL_MAP(kScripts, KARVEL_ACTION_COUNTERS, describe_rules);
