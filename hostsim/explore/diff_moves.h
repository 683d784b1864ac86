// The moves of a level from one state, for a search that drives a module: the events
// the game could send (from the scripts and the events they listen to, the actors the
// world holds) and time passing to each pending timer. Nothing moves an object that has
// left play, and a dead player touches nothing.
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
    int destroys = -1;  // the handle a dying destroy takes out of play
    int dies = 0;       // 1: the player dies, -1: respawns
};

// Where play stands, as the moves need it.
struct PlayState {
    const World& world;
    const std::set<int>& gone;
    bool dead;
};

std::vector<LevelMove> level_moves(const ExploreLevel& level, const PlayState& s, const std::string& level_start);

// The scenario lines that create every script's instance, and those of a level start.
std::string create_steps(const ExploreLevel& level);
std::string level_start_steps(const ExploreLevel& level);

}  // namespace hostsim
