// The event storm: one module driven by a seeded generator of everything a host may
// do within the module contract (init with any script identifier, language and
// message files, every script id instanced, events of every code with random
// records, saves and restores of real, short and junk blocks, destroy, shutdown,
// reload), with save round trips checked on the way. The sanitizers catch crashes,
// overruns, leaks and undefined behaviour; the storm itself checks the results the
// contract fixes and the host calls a module must never make.
#pragma once

#include <cstdint>
#include <string>

namespace storm {

// splitmix64: small, fast and the same everywhere, so a seed names one storm.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n-1; 0 for n == 0.
    uint32_t below(uint32_t n) { return n == 0 ? 0 : uint32_t(next() % n); }
    // True in `per_mille` of 1000 draws.
    bool chance(uint32_t per_mille) { return below(1000) < per_mille; }
    int any_int() { return int(uint32_t(next())); }
    float any_float() { return float(int(below(20001)) - 10000) / 8.0f; }

private:
    uint64_t state_;
};

struct Options {
    std::string module_path;  // the module's .so
    std::string samples_dir;  // the module's source folder: its sample .msg files
    uint64_t seed = 1;
    long steps = 20000;  // host actions (export calls and world changes) before the teardown
};

struct Totals {
    long steps = 0;
    long events = 0;  // CallInstanceEvent calls
    long sessions = 0;  // load .. unload
    long round_trips = 0;  // save, restore into a fresh module, save again: checked identical
    long restores_real = 0, restores_short = 0, restores_junk = 0;
    long host_calls = 0;  // trace lines the module's calls wrote
    int script_ids = 0, level_names = 0;  // what the storm learned of the module
};

// Runs one storm to its end; false with the failure on stderr (step number, seed and
// what went wrong). A crash or a sanitizer report ends the process instead.
bool run(const Options& options, Totals& totals);

}  // namespace storm
