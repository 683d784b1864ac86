// What the explorer knows of a level before it searches: the scripts and the events
// each listens to (from the level map, or asked of the module itself when it has no
// map), the actors the world holds, and the rules by counter.
#pragma once

#include <string>
#include <vector>

#include "explore.h"

namespace hostsim {

// One kind of actor that can touch a script's owner.
struct Actor {
    std::string kind;  // "player ship", "player shot", "energy shot", "robot", "other player"
    int handle = 0;
    bool player = false;  // does nothing while the player is dead
};

struct ExploreLevel {
    std::vector<ExploreScript> scripts;
    std::vector<Actor> actors;
    std::vector<std::string> counters;  // the rules by name (owner, words, counter), in save order
    std::vector<std::string> families;  // each rule's family, from the map
    std::vector<std::string> goals;     // level goal names, in index order
    int ship = -1;                       // the player's ship
};

// From the map when it has scripts; else from the module's own lists (the level
// script, GetCOScriptList's objects, GetTriggerScriptID of each trigger the world
// names). False with `error` when the module cannot be loaded.
bool read_explore_level(const ExploreOptions& options, const LevelMap& map, const World& world, ExploreLevel& out,
                        std::string& error);

}  // namespace hostsim
