/*
 * Hands out queued values in order, then generated ones.
 */
#include "random_draws.h"

namespace hostsim {

bool RandomDraws::queue(int value) {
    if (value < 0 || value > MAX) return false;
    queued_.push_back(value);
    return true;
}

int RandomDraws::next() {
    // A queued draw leaves state_ where it was.
    if (!queued_.empty()) {
        int v = queued_.front();
        queued_.pop_front();
        return v;
    }
    // From state 1: 1103527590, so the draw is 16838.
    state_ = state_ * 1103515245u + 12345u;
    return int((state_ >> 16) & 0x7FFF);
}

}  // namespace hostsim
