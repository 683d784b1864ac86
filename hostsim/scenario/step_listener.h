// Who hears of each step the scenario runner takes (the report, a trace's reason when
// it differs): the runner tells a listener and knows nothing of what it does with it.
#pragma once

#include <string>

namespace hostsim {

class World;

class StepListener {
public:
    virtual ~StepListener() = default;
    // One scenario step: where it is, its step word, the trace it wrote, and the
    // world after it.
    virtual void step(const std::string& location, const std::string& word, const std::string& trace,
                      World& w) = 0;
};

}  // namespace hostsim
