// veskar's level map: the spews and the fire hazard.
#include "level_map_source.h"
#include "veskar.h"

static void describe_rules(RuleNotes& rules) {
    // The owner is "rauch1" because the spew script hangs on that object, though it starts the
    // spews of all 24. The 35 is plain text and must follow the length of kSpews by hand.
    rules.push_back({&ScriptActionCtr_000, "spews", "rauch1", "level start: 35 endless spews, fire check timer 0 in 180 s"});
    rules.push_back({&ScriptActionCtr_001, "level", "",
                     "timer 0: fire check again in 60 s, the saved player on fire outside rooms \"0\" to \"54\""});
    // This rule and the next run in the same respawn event, in this order.
    rules.push_back({&ScriptActionCtr_002, "level", "", "player respawn: the player saved in handle slot 0"});
    rules.push_back({&ScriptActionCtr_003, "level", "", "player respawn: one more fire check, timer 0 in 60 s"});
}

// Each respawn arms one more self-renewing fire check: like timers 0 pile up, and a
// second one due at once does what the first did.
static void describe_cuts(CutNotes& cuts) {
    cuts.push_back({"timer", "0", 1, "timer 0: each fire check sets the saved player on fire again, however many are due"});
}

KAVRIN_LEVEL_MAP_CUTS(kScripts, VESKAR_ACTION_COUNTERS, describe_rules, describe_cuts);
