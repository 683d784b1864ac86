// What a search keeps of a state's world, shared by the explorer and diff: the world
// settled as a state holds it, the hash of what makes it, the draws as a scenario
// queues them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "world.h"

namespace hostsim {

// A 64-bit hash over what makes a state, free of formatting: eight bytes a step, each
// folded in by a multiply whose high half is then mixed down, so that every input bit
// reaches every output bit within two steps. (Byte by byte, as FNV-1a goes, it was a
// third of a search's time: the worlds hashed hold every object's position and matrix.)
struct Hasher {
    uint64_t h = 14695981039346656037ull;
    void word(uint64_t w) {
        h = (h ^ w) * 0x9e3779b97f4a7c15ull;
        h ^= h >> 32;
    }
    void bytes(const void* p, size_t n) {
        const unsigned char* b = static_cast<const unsigned char*>(p);
        for (; n >= 8; b += 8, n -= 8) {
            uint64_t w;
            std::memcpy(&w, b, 8);
            word(w);
        }
        if (n == 0) return;
        uint64_t tail = 0;
        std::memcpy(&tail, b, n);
        word(tail ^ uint64_t(n) << 56);  // the length too, so "a" and "a\0" differ
    }
    template <typename T>
    void value(const T& v) {
        if (sizeof v <= 8) {
            uint64_t w = 0;
            std::memcpy(&w, &v, sizeof v);
            word(w);
        } else {
            bytes(&v, sizeof v);
        }
    }
    void text(const std::string& s) {
        value(s.size());
        bytes(s.data(), s.size());
    }
};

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
