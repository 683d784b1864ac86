// What a search keeps of a state's world, shared by the explorer and diff: the world
// settled as a state holds it, the hash of what makes it, the draws as a scenario
// queues them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "world.h"

namespace hostsim {

// FNV-1a over what makes a state: small, and free of formatting.
struct Hasher {
    uint64_t h = 14695981039346656037ull;
    void bytes(const void* p, size_t n) {
        const unsigned char* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    template <typename T>
    void value(const T& v) {
        bytes(&v, sizeof v);
    }
    void text(const std::string& s) {
        value(s.size());
        bytes(s.data(), s.size());
    }
};

// The world as a state keeps it: what the module can read back, without the files and
// tapes, the timers' history (for reports; the pending timers stay) and draws left queued.
void settle(World& w);
// The world's part of a state: what the module changed in it and can read back.
uint64_t world_identity(const World& w);

// "draws 0 16384\n": the values as a scenario queues them; "" for none.
std::string draws_line(const std::vector<int>& values);
// How many draws a traced run's lines took (its "rand() -> N" calls).
long draws_taken(const std::vector<std::string>& calls);

}  // namespace hostsim
