// What the explorer knows of a level before it searches: the scripts and the events
// each listens to (from the level map, or asked of the module itself when it has no
// map), the actors the world holds, and the rules by counter.
#pragma once

#include <set>

#include <map>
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
    // The doors between the player and a script's owner (by the owner's name), from the
    // reach file: a touch of the owner is offered only while every one is unlocked.
    std::map<std::string, std::vector<int>> behind;
};

// The reach file: a line a place, "reach NAME through DOOR [DOOR ...]", NAME an object
// or trigger a script serves, each DOOR a door the world names (a name with spaces in
// double quotes); "#" starts a comment. False with `error` naming FILE:LINE.
bool read_reach(const std::string& file, const World& w, ExploreLevel& level, std::string& error);

// Is the door locked in `w` (the module locked it and has not unlocked it since)?
bool door_locked(const World& w, int handle);

// Is the object in play: not destroyed by a dying DESTROY (`gone`), nor ghosted,
// removed or killed in `w`?
bool object_in_play(const World& w, const std::set<int>& gone, int handle);

// A search's starting world: the recording host reset, then `world_file` included as a
// scenario would (nothing for ""); false when the include stops (it says why on stderr).
bool load_start_world(const std::string& module_dir, const std::string& world_file, const char* who);

// From the map when it has scripts; else from the module's own lists (the level
// script, GetCOScriptList's objects, GetTriggerScriptID of each trigger the world
// names). False with `error` when the module cannot be loaded.
bool read_explore_level(const ExploreOptions& options, const LevelMap& map, const World& world, ExploreLevel& out,
                        std::string& error);

}  // namespace hostsim
