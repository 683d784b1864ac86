// What a search keeps of a state's world, shared by the explorer and diff: the world
// settled as a state holds it, the hash of what makes it, the draws as a scenario
// queues them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state_hash.h"
#include "world.h"

namespace hostsim {

// The world as a state keeps it: what the module can read back, without the files and
// tapes, the timers' history (for reports; the pending timers stay) and draws left queued.
void settle(World& w);
// The world's part of a state: what the module changed in it and can read back. With
// `start` (the world every state of a search comes from), an object whose values are
// as they are there is hashed by its handle alone, which tells the same worlds apart
// for less.
uint64_t world_identity(const World& w, const World* start = nullptr);

// "draws 0 16384\n": the values as a scenario queues them; "" for none.
std::string draws_line(const std::vector<int>& values);
// How many draws a traced run's lines took (its "rand() -> N" calls).
long draws_taken(const std::vector<std::string>& calls);

}  // namespace hostsim
