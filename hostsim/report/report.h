// The report of a scenario for people: one self-contained HTML page (no script, no
// network). Its verdict comes first: a failure with its reason and a link to its
// step, or the expectations that held; then a picture of the level over time (a lane
// per item the scenario touches, coloured by its state, a column per block of the
// timeline, game time under it and a legend of the colours); then the timeline: the
// set-up folded into one block, each event (a timer that a `wait` fires included)
// with the scenario's notes, its handles by name, the rules that ran, its
// expectations, what it changed in the compact form of `state`, and its host calls
// folded; the world at the end; the saved blocks by name with the differences
// between saves.
#pragma once

#include <string>
#include <vector>

#include "level_map.h"
#include "report_entry.h"
#include "step_listener.h"

namespace hostsim {

class World;

class Report : public StepListener {
public:
    // pages false: keep only which step wrote which trace lines (for the reason of a
    // trace that differs), not the world after each step.
    explicit Report(bool pages = true) : pages_(pages) {}

    // One scenario step: where it is, its step word, the trace it wrote, and the
    // world after it.
    void step(const std::string& location, const std::string& word, const std::string& trace, World& w) override;

    // The run stopped at the last step told: its reason ("file:line: what").
    void failed(const std::string& reason);

    // The location of the step that wrote trace line `line` (from 1), "" past the end.
    std::string step_of_line(size_t line) const;

    // The page. `module` names the save layout of the tapes; `outcome` is a line about
    // how the run ended ("" when it ran to its end).
    std::string html(const std::string& scenario, const std::string& module, const LevelMap& map, const World& w,
                     const std::string& outcome) const;

    const std::vector<ReportEntry>& entries() const { return entries_; }

private:
    struct Span {
        size_t first_line;  // from 1
        std::string location;
    };
    void add_entry(const std::string& location, const std::string& call_line, World& w, std::vector<std::string>& when);
    bool pages_;
    std::vector<Span> spans_;
    size_t lines_ = 0;
    std::string failure_;
    std::vector<ReportEntry> entries_;
    std::string pending_notes_;
};


}  // namespace hostsim
