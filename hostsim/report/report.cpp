/*
 * Splits the trace of a scenario run into entries, one for each export call, and puts the page
 * together from them. step is called in running order; it records which trace lines the step wrote
 * and, when pages_ is set, hands call lines to add_entry and other lines to the newest entry.
 * failed marks the newest entry with the reason. html groups the entries into blocks once and
 * passes the same blocks to the verdict, picture and timeline sections, so they agree on the
 * grouping. step_of_line needs the recorded spans alone.
 */
#include "report.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>

#include "number_format.h"
#include "report_parts.h"
#include "trace.h"
#include "world.h"

namespace hostsim {

namespace {

// A line that starts an export call, "> CallInstanceEvent(...", not its result line
// "> CallInstanceEvent -> 0x0101".
bool is_call_line(const std::string& line) {
    if (!starts_with(line, "> ")) return false;
    size_t i = 2;
    while (i < line.size() && (isalnum(static_cast<unsigned char>(line[i])) || line[i] == '_')) ++i;
    return i > 2 && i < line.size() && line[i] == '(';
}

// "me=1073" -> "me=1073 (D_01)" for the handles the world knows by name.
std::string named_call(const std::string& call, const World& w) {
    std::map<int, std::string> by_handle;
    // The table is turned round to look up by handle; emplace keeps the first name when two share
    // a handle.
    for (const auto& entry : w.names[int(NameKind::Object)]) by_handle.emplace(entry.second, entry.first);
    std::string out;
    for (size_t i = 0; i < call.size();) {
        // The field must start the text or follow a space or "(", so the "me=" inside "name=5" is
        // not taken for a handle.
        const bool handle_field = (call.compare(i, 3, "me=") == 0 || call.compare(i, 3, "it=") == 0) &&
                                  (i == 0 || call[i - 1] == ' ' || call[i - 1] == '(');
        if (!handle_field) {
            out += call[i++];
            continue;
        }
        size_t e = i + 3;
        while (e < call.size() && (isdigit(static_cast<unsigned char>(call[e])) || call[e] == '-')) ++e;
        out += call.substr(i, e - i);
        const auto name = by_handle.find(atoi(call.c_str() + i + 3));
        // a trace with names on has them already
        const bool named = call.compare(e, 2, " (") == 0;
        // e > i + 3 asks for a number after the equals sign: with none, atoi gives 0, which could
        // be looked up as a handle.
        if (e > i + 3 && name != by_handle.end() && !named) out += " (" + shown_name(name->second) + ")";
        i = e;
    }
    return out;
}

const char style[] =
    "body{font-family:sans-serif;margin:1.5em;color:#222;max-width:84em;font-size:14px}"
    "h1{font-size:1.4em;margin:.2em 0}h2{font-size:1.15em;border-bottom:2px solid #888;margin:1.2em 0 .4em}"
    ".failure{border:2px solid #c33;background:#fdecec;padding:.4em .8em;margin:.6em 0}"
    ".failure h2{border:0;margin:0;color:#c33}"
    ".passed{border:2px solid #3a8a3a;background:#eaf6ea;padding:.4em .8em;margin:.6em 0}"
    ".passed h2{border:0;margin:0;color:#2a6a2a}"
    "ol.timeline{list-style:none;padding-left:.8em;border-left:3px solid #6a8caf;margin:0}"
    "ol.timeline>li{margin:0 0 .3em 0;padding-left:.5em;line-height:1.3}"
    ".changes,.host{font-size:.85em}.host{color:#555}"
    "li.failed{border-left:4px solid #c33;background:#fdecec}"
    ".where{color:#777;font-size:.85em;margin-right:.5em}"
    ".call{font-family:monospace;font-weight:bold}"
    ".note{font-style:italic;color:#444}.when{color:#6a4a8a;font-size:.9em}"
    ".rules{color:#05648a;margin-left:.6em}"
    ".reason{color:#c33;font-weight:bold;margin:.1em 0}"
    ".expect{font-size:.9em}.held{color:#fff;background:#3a8a3a;border-radius:3px;padding:0 .3em;margin-right:.4em}"
    "ul.state{margin:.1em 0;padding-left:1.2em}ul.state li{font-size:.9em}"
    "pre{background:#f4f4f4;padding:.4em;overflow-x:auto;font-size:.85em;margin:.1em 0}"
    "table{border-collapse:collapse;margin:.3em 0}td,th{border:1px solid #ccc;padding:.1em .4em;"
    "text-align:left;vertical-align:top;font-size:.9em}th{background:#eef}"
    "mark{background:#ffe28a}.quiet{color:#888;margin:.2em 0}"
    "details{margin:.1em 0}summary{cursor:pointer;color:#345;font-size:.9em}"
    "svg text{font-family:sans-serif;font-size:10px}"
    "ul.legend{list-style:none;padding:0;margin:.2em 0 0 0;font-size:.85em}"
    "ul.legend li{display:inline-block;margin:0 1em .2em 0}"
    ".swatch{display:inline-block;width:1.6em;height:.9em;vertical-align:middle;margin-right:.3em;border:1px solid #999}";

// The heading, what ran, and the verdict: the failure with a link to its step, or
// that it ran to its end with the expectations that held.
std::string verdict_section(const std::string& scenario, const std::string& module, const World& w,
                            const std::vector<ReportEntry>& entries, const std::vector<ReportBlock>& blocks,
                            const std::string& outcome) {
    std::string page = "<h1>hostsim report: " + html_escape(scenario) + "</h1>\n<p>module " + html_escape(module) +
                       ", " + num((long long)entries.size()) + " export calls, " + num((long long)w.tapes.size()) +
                       (w.tapes.size() == 1 ? " save" : " saves") + (outcome.empty() ? ", ran to its end" : "") + "</p>\n";
    if (!outcome.empty()) {
        // The entry at index k has the id "e" with k + 1. If no block's first entry carries a
        // failure, as when the run stopped before an export call, the box has no link.
        std::string failed_at;
        for (const ReportBlock& b : blocks)
            if (!entries[b.first].failure.empty()) failed_at = std::string("e").append(num((long long)b.first + 1));
        return page + "<div class=\"failure\" id=\"failure\"><h2>Failed</h2><p class=\"reason\">" + html_escape(outcome) +
               "</p>" + (failed_at.empty() ? "" : "<p><a href=\"#" + failed_at + "\">to the step where it stopped</a></p>") +
               "</div>\n";
    }
    size_t held = 0;
    for (const ReportEntry& e : entries) held += held_expectations(e.trace).size();
    return page + "<div class=\"passed\" id=\"verdict\"><h2>Passed</h2><p>ran to its end; " +
           (held == 0 ? std::string("it checks no expectation") :
                        num((long long)held) + (held == 1 ? " expectation held" : " expectations held")) +
           "</p></div>\n";
}

}  // namespace

// An export call's line starts an entry; the "= time ..." lines just before it (a
// timer that a wait fires) tell what brought it about. The world after the step goes
// to the step's last call, so a wait's earlier timers show the world before it.
void Report::add_entry(const std::string& location, const std::string& call_line, World& w,
                       std::vector<std::string>& when) {
    ReportEntry e;
    e.location = location.substr(location.find_last_of("/\\") + 1);  // the file's own name and line
    e.call = named_call(call_line.substr(2), w);
    e.notes = pending_notes_;
    e.trace = call_line + "\n";
    // The clock of w is the fallback; a "= time 120: ..." line gives 120 instead, read after its
    // first seven characters, and the last such line wins.
    e.game_time = w.game_time;
    for (const std::string& line : when) {
        if (!e.when.empty()) e.when += "\n";
        e.when += line.substr(2);
        double at = 0;
        if (parse_number(line.c_str() + 7, &at) > 0) e.game_time = at;  // "= time 120: ..."
    }
    // Emptied so that step does not also file these lines as ordinary trace.
    when.clear();
    // Starts as a copy of the state before; step replaces it for the last call it added.
    if (!entries_.empty()) e.state = entries_.back().state;
    pending_notes_.clear();
    entries_.push_back(e);
}

void Report::step(const std::string& location, const std::string& word, const std::string& trace, World& w) {
    const std::vector<std::string> lines = split_lines(trace);
    if (!trace.empty()) {
        // Lines are counted from 1 over the whole trace: steps of 3 and 2 lines get first_line 1
        // and 4 and leave lines_ at 5. This comes before the pages_ test, so step_of_line works
        // without pages. A step with no output gets no span, as it would share its first_line with
        // the next.
        spans_.push_back(Span{lines_ + 1, location});
        lines_ += lines.size();
    }
    if (!pages_) return;
    if (word == "note") {
        for (const std::string& line : lines) pending_notes_ += (starts_with(line, "= ") ? line.substr(2) : line) + "\n";
        return;
    }
    const size_t before = entries_.size();
    std::vector<std::string> when;
    // the host's own lines between export calls (a tape, an expectation, a state)
    // belong to the export call before them
    auto keep = [&](const std::string& line) {
        if (!entries_.empty()) entries_.back().trace += line + "\n";
    };
    for (const std::string& line : lines) {
        if (is_call_line(line)) {
            add_entry(location, line, w, when);
        } else if (starts_with(line, "= time ")) {
            when.push_back(line);
        } else {
            // No call followed directly, so the held lines are ordinary ones and go in first,
            // which keeps the order of the trace.
            for (const std::string& held : when) keep(held);
            when.clear();
            keep(line);
        }
    }
    for (const std::string& held : when) keep(held);
    if (entries_.empty()) return;
    // Also done for a step that made no call of its own, so the newest entry shows the world after
    // it.
    entries_.back().state = world_state(w);
    // A step with three calls sets shared_by to 3 on its last entry, the one that has the state
    // after them; a step with one call leaves it alone.
    if (entries_.size() - before > 1) entries_.back().shared_by = int(entries_.size() - before);
}

void Report::failed(const std::string& reason) {
    // Kept apart from the entries too, because a run can fail before its first export call.
    failure_ = reason;
    if (!entries_.empty()) entries_.back().failure = reason;
}

std::string Report::step_of_line(size_t line) const {
    if (line == 0 || line > lines_) return "";
    size_t k = spans_.size();
    while (k > 0 && spans_[k - 1].first_line > line) --k;
    return k == 0 ? "" : spans_[k - 1].location;
}

std::string Report::html(const std::string& scenario, const std::string& module, const LevelMap& map, const World& w,
                         const std::string& outcome) const {
    const std::vector<ReportBlock> blocks = report_blocks(entries_);
    const std::string end_list = entries_.empty() ? "" : state_list(entries_.back().state, false);
    // The sections return finished HTML and are joined as they are; escaping them again would show
    // their tags as text.
    return "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n<title>hostsim report: " +
           html_escape(scenario) + "</title>\n<style>" + style + "</style></head><body>\n" +
           verdict_section(scenario, module, w, entries_, blocks, outcome) + picture_section(entries_, blocks) +
           "<h2>Timeline</h2>\n<ol class=\"timeline\">\n" + timeline_section(entries_, blocks) + "</ol>\n" +
           "<h2>World state at the end</h2>\n" +
           (end_list.empty() ? "<p class=\"quiet\">nothing was changed</p>\n" : end_list) + "<h2>Saved blocks</h2>\n" +
           saves_section(map, w, entries_) + "</body></html>\n";
}

}  // namespace hostsim
