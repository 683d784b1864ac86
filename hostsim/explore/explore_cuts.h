// The explorer's cuts: values that only count (a touch tally in a saved value, like
// pending timers piling up) taken, above the cut the level map declares, as the value at
// the cut, so that a level's space is finite. A state is cut where its next state is
// made; the search then checks, once for each state a cut made, that the state above
// the cut plays every next move as the state at the cut does (explore_cut_check.cpp).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "level_map.h"
#include "tape.h"
#include "world.h"

namespace hostsim {

class Cuts {
public:
    Cuts() = default;
    // From the map's `cut` records (their saved positions were checked when it was
    // read); `first` is the level's first world, whose object values a `value` cut keeps.
    Cuts(const LevelMap& map, const World& first);
    bool empty() const { return cuts_.empty(); }
    // Cuts the block and the world in place; what it cut, as people read it
    // ("User_vars[2] 4 taken as 3"), "" when nothing was above its cut.
    std::string apply(Tape& block, World& world) const;
    // Is anything in them above its cut (what apply() would cut)?
    bool above(const Tape& block, const World& world) const;

private:
    std::vector<MapCut> cuts_;
    std::map<int, WorldObject> first_objects_;
};

}  // namespace hostsim
