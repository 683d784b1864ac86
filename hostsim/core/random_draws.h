// The random numbers of the loaded module. The host process owns the C run-time's
// generator, and msvcrt's sequence is not glibc's, so the simulated host answers the
// module's rand() and srand() itself: a trace that depends on draws is then the same
// in both builds, and a scenario can choose the values that drive a rule.
//
// A draw is the next queued value (scenario step `draws`) or else the next value of
// hostsim's own generator, the plain linear congruential one:
//     state = state * 1103515245 + 12345 (mod 2^32);  draw = (state >> 16) & 0x7FFF
// from the seed 1 (scenario step `seed`). Every draw is 0..32767, the range the
// modules scale by.
#pragma once

#include <cstddef>
#include <deque>

namespace hostsim {

class RandomDraws {
public:
    static const int MAX = 32767;
    static const unsigned DEFAULT_SEED = 1;

    // False (nothing queued) for a value outside 0..MAX.
    bool queue(int value);
    void seed(unsigned s) { state_ = s; }
    int next();
    size_t queued() const { return queued_.size(); }

private:
    std::deque<int> queued_;
    unsigned state_ = DEFAULT_SEED;
};

}  // namespace hostsim
