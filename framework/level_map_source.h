// What a module's level map says beyond its descriptor: every script with its class
// and owner, and each action counter's rule in the level's own words. A module gives
// this once, in its level_map.cpp, which only the map writer links (never the DLL):
//     KAVRIN_LEVEL_MAP(kScripts, OBRENNA_ACTION_COUNTERS, describe_rules);
// The writer (level_map_writer.cpp) adds the name tables, the counter order and the
// saved block, and stops the build when a counter has no rule or two.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "action_counters.h"
#include "script_table.h"

struct RuleNote {
    const int* counter;
    const char* family;  // the rule's family, "level" for the level script's own rules
    std::string owner;   // the owner's level name; "" for the level
    std::string what;    // the rule in a few words: "notice, timer 0, Matcen 3 on"
};

using RuleNotes = std::vector<RuleNote>;

// A value that only counts, cut off for the explorer at `at`: above it, every next move
// plays as it does at `at` (the explorer checks that). `kind` "saved": a saved value by
// its map name ("User_vars[2]"); "timer": the like pending timers of that id (same
// owner, interval and time left), `what` the id; "created": the like objects of that
// type the module created (alike in all but their handle), `what` the type; "value": an
// object value no rule compares (`what` scalar_e, energy or shields, `at` 0), taken as
// it was in the level's first world, or (`what` place) where every object but the
// players' ships is, when no rule reads it.
struct CutNote {
    const char* kind;
    std::string what;
    int at;
    std::string why;  // the rule that compares or acts on the value, in a few words
};

using CutNotes = std::vector<CutNote>;

struct LevelMapSource {
    const ScriptInfo* scripts;
    int script_count;
    const char* counter_names;  // "006 015 003 ", in save order
    void (*describe_rules)(RuleNotes& notes);
    void (*describe_cuts)(CutNotes& notes);  // null for a level with no counting value
};

extern const LevelMapSource kavrin_level_map;

#define KAVRIN_LEVEL_MAP(script_list, counter_list, describe) KAVRIN_LEVEL_MAP_CUTS(script_list, counter_list, describe, nullptr)

// The same for a level whose counting values are cut: `cuts` fills its CutNotes.
#define KAVRIN_LEVEL_MAP_CUTS(script_list, counter_list, describe, cuts)                          \
    const LevelMapSource kavrin_level_map = {script_list.data(), int(script_list.size()),        \
                                             KAVRIN_ACTION_COUNTER_NAMES(counter_list), describe, cuts}

// Words joined by ", ", empty ones left out: words({"notice", opens ? "timer 0" : ""}).
inline std::string words(std::initializer_list<std::string> parts) {
    std::string out;
    for (const std::string& p : parts)
        if (!p.empty()) out += (out.empty() ? "" : ", ") + p;
    return out;
}
