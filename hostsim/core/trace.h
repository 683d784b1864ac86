// The trace: one line per event the host sees, in order. Lines are joined with "\n"
// only; the runner writes them to a binary stream so Windows adds no "\r".
#pragma once

#include <string>
#include <vector>

namespace hostsim {

class Trace {
public:
    void line(const std::string& text);
    // Returns the text written since the last take (each line ends with "\n") and clears it.
    std::string take();
    bool empty() const { return text_.empty(); }

private:
    std::string text_;
};

// The lines of a trace text, without their "\n"; a last line without one counts too.
std::vector<std::string> split_lines(const std::string& text);

}  // namespace hostsim
