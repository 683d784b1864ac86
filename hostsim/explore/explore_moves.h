// The moves the game could make from one state, for every search that drives a module
// (the explorer's and diff's): the events the game could send (from the scripts and
// the events they listen to, the actors the world holds) and time passing to each
// pending timer. No event comes from or goes to a handle the world does not hold or
// that has left play, a dead player touches nothing, a touch waits for every door on
// the way (the reach file), and nothing moves once the level has ended.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "explore_level.h"
#include "world.h"

namespace hostsim {

struct LevelMove {
    std::string label;  // for people: "\"Key\" touched by player ship"
    std::string steps;  // scenario lines
    int destroys = -1;  // the handle a destroy takes out of play, dying or not
    int dies = 0;       // 1: the player dies, -1: respawns
    int script = -1;    // the script it is sent to; -1 for the player's death and time passing
};

// Where play stands, as the moves need it.
struct PlayState {
    const World& world;
    const std::set<int>& gone;
    bool dead;
};

// A second level start is not among them: the game starts a level again only by
// loading it again from its start (a fresh module in the level's first world), which is
// a search's own start state.
std::vector<LevelMove> level_moves(const ExploreLevel& level, const PlayState& s);

// The scenario lines that create every script's instance, and those of a level start
// (an object the world does not hold has no instance in the game to start).
std::string create_steps(const ExploreLevel& level);
std::string level_start_steps(const ExploreLevel& level);

}  // namespace hostsim
