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

struct LevelMapSource {
    const ScriptInfo* scripts;
    int script_count;
    const char* counter_names;  // "006 015 003 ", in save order
    void (*describe_rules)(RuleNotes& notes);
};

extern const LevelMapSource kavrin_level_map;

#define KAVRIN_LEVEL_MAP(script_list, counter_list, describe)                                     \
    const LevelMapSource kavrin_level_map = {script_list.data(), int(script_list.size()),        \
                                             KAVRIN_ACTION_COUNTER_NAMES(counter_list), describe}

// Words joined by ", ", empty ones left out: words({"notice", opens ? "timer 0" : ""}).
inline std::string words(std::initializer_list<std::string> parts) {
    std::string out;
    for (const std::string& p : parts)
        if (!p.empty()) out += (out.empty() ? "" : ", ") + p;
    return out;
}
