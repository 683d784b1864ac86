// zandoric2's level map: the power-up, the stargates, respawn and death.
#include "level_map_source.h"
#include "zandoric2.h"

static void describe_rules(RuleNotes& rules) {
    // Timer 1 brings Vohrhead back and timer 0 ends the powers. They take turns: return, pickup,
    // fade after 60 s, then return again.
    rules.push_back({&ScriptActionCtr_000, "level", "",
                     "level start: Vohrhead hidden, player 0 invulnerable 5 s, return timer 1 in 120..150 s"});
    rules.push_back({&ScriptActionCtr_001, "power-up", "Vohrhead",
                     "a player picks up the powers for 60 s: flag, scalars, fade timer 0"});
    rules.push_back({&ScriptActionCtr_002, "level", "", "timer 0: the powers fade, return timer 1 in 120..150 s"});
    rules.push_back({&ScriptActionCtr_003, "level", "", "timer 1: Vohrhead shows itself again"});
    // Counter 004 steps on every death, and the ammo drops each time. The loss of powers applies
    // only if the dead player is the saved holder and the powers are still held.
    rules.push_back({&ScriptActionCtr_004, "level", "",
                     "player dies: the holder loses the powers (return in 150..300 s), ammo dropped"});
    rules.push_back({&ScriptActionCtr_005, "level", "", "player respawn: invulnerable 5 s"});
    // The owner is the trigger that is touched, while the destination is the object at the other
    // gate, so the two rows name the gates crosswise.
    rules.push_back({&ScriptActionCtr_006, "stargates", "Stargate 1", "anything passing comes out at Stargate 2"});
    rules.push_back({&ScriptActionCtr_007, "stargates", "Stargate 2", "anything passing comes out at Stargate 1"});
}

// Every death drops one more "MassDriverAmmo" where the ship was, and every flag the
// holder loses stays behind destroyed; no rule reads either back. The stargates set
// whatever passes at the other gate, and only a player's ship is ever asked where it is
// (a death keeps its place for the drop). A pickup raises the
// holder's scalar E by 0.3 and a fade lowers it again, each from what it was, and a
// holder who dies keeps the raise: no rule compares it.
static void describe_cuts(CutNotes& cuts) {
    // first, so that the dropped objects the next cut keeps one of are alike wherever they fell
    cuts.push_back({"value", "place", 0, "stargates move a passing robot or shot, and ammo and flags drop where a player died: no rule reads where any of them is"});
    cuts.push_back({"created", "7", 1, "player dies: one more ammo dropped, and a lost flag destroyed; no rule reads them"});
    cuts.push_back({"value", "scalar_e", 0, "pickup and fade: scalar E raised and lowered by 0.3 from what it was, never compared"});
}

KAVRIN_LEVEL_MAP_CUTS(kScripts, ZANDORIC2_ACTION_COUNTERS, describe_rules, describe_cuts);
