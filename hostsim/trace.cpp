/*
 * Gathers lines in one buffer, which take hands over and empties.
 */
#include "trace.h"

namespace hostsim {

void Trace::line(const std::string& text) {
    text_ += text;
    text_ += '\n';
}

std::string Trace::take() {
    std::string out;
    out.swap(text_);
    return out;
}

}  // namespace hostsim
