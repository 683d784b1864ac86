// The timeline of the report: one block per event, the runs of other export calls
// folded, each with what it changed in the world.
#include <cstdlib>
#include <map>
#include <set>

#include "report_parts.h"
#include "trace.h"

namespace hostsim {

namespace {

// An item's facts by attribute, for telling what changed between two states.
typedef std::map<std::pair<int, std::string>, std::map<std::string, std::string>> FactIndex;

FactIndex index_of(const std::vector<StateSection>& state) {
    FactIndex index;
    for (const StateSection& s : state)
        for (const StateItem& item : s.items)
            for (const Fact& f : item.facts) index[{int(s.section), item.name}][f.attribute] = f.text;
    return index;
}

// One item's new or different facts, and "no longer ..." for the facts it lost.
StateItem item_changes(const StateItem& item, const std::map<std::string, std::string>* was) {
    StateItem c = item;
    c.facts.clear();
    for (const Fact& f : item.facts)
        if (was == nullptr || !was->count(f.attribute) || was->at(f.attribute) != f.text) c.facts.push_back(f);
    if (was != nullptr)
        for (const auto& old : *was) {
            bool kept = false;
            for (const Fact& f : item.facts) kept = kept || f.attribute == old.first;
            if (!kept) c.facts.push_back(Fact{old.first, "no longer " + old.second, "", "", ""});
        }
    return c;
}

// What changed from `before` to `state`, as a state of its own, so that the compact
// lines of `state` (ranges of neighbours, one line per section) show it.
std::vector<StateSection> changes_of(const std::vector<StateSection>& state, const FactIndex& before) {
    std::vector<StateSection> out;
    std::set<std::pair<int, std::string>> present;
    for (const StateSection& s : state) {
        StateSection changed{s.section, {}};
        for (const StateItem& item : s.items) {
            present.insert({int(s.section), item.name});
            const auto was = before.find({int(s.section), item.name});
            const StateItem c = item_changes(item, was == before.end() ? nullptr : &was->second);
            if (!c.facts.empty()) changed.items.push_back(c);
        }
        out.push_back(changed);
    }
    // items that are gone altogether
    for (const auto& old : before) {
        if (present.count(old.first)) continue;
        StateItem gone;
        gone.name = old.first.second;
        for (const auto& f : old.second) gone.facts.push_back(Fact{f.first, "no longer " + f.second, "", "", ""});
        out[old.first.first].items.push_back(gone);
    }
    return out;
}

// The world's changes since `before` (which becomes the world after `e`), in line.
std::string changes_line(const ReportEntry& e, FactIndex& before) {
    std::string changed = state_list(changes_of(e.state, before), true, true);
    before = index_of(e.state);
    if (e.shared_by > 1 && !changed.empty())
        changed = "<div class=\"quiet\">by the end of its step, after " + num(e.shared_by) + " export calls:</div>" + changed;
    return changed;
}

std::string expectations_html(const std::vector<std::string>& held) {
    std::string out;
    for (const std::string& text : held)
        out += "<div class=\"expect\"><span class=\"held\">held</span>" + html_escape(text) + "</div>\n";
    return out;
}

// A run of export calls that are no events, folded: what kinds of calls, and each
// with its host notes under the fold.
std::string folded_block(const std::vector<ReportEntry>& entries, const ReportBlock& b, FactIndex& before) {
    std::string calls, what;
    std::map<std::string, int> kinds;
    std::vector<std::string> kind_order, held;
    for (size_t j = b.first; j <= b.last; ++j) {
        const ReportEntry& e = entries[j];
        const std::string kind = e.call.substr(0, e.call.find('('));
        if (kinds[kind]++ == 0) kind_order.push_back(kind);
        calls += html_escape(e.location + "  " + e.call) + "\n";
        for (const std::string& line : split_lines(e.trace))
            if (starts_with(line, "= ")) calls += "    " + html_escape(line) + "\n";
        for (const std::string& h : held_expectations(e.trace)) held.push_back(h);
    }
    for (const std::string& k : kind_order)
        what += (what.empty() ? "" : ", ") + (kinds[k] > 1 ? num(kinds[k]) + " &times; " : std::string()) + html_escape(k);
    const size_t n = b.last - b.first + 1;
    return "<li id=\"e" + num((long long)b.first + 1) + "\"><details><summary><span class=\"where\">" +
           html_escape(entries[b.first].location) + (n > 1 ? ".." + html_escape(entries[b.last].location) : "") +
           "</span>" + (b.first == 0 ? "set-up: " : "") + num((long long)n) +
           (n == 1 ? " export call: " : " export calls: ") + what + "</summary><pre>" + calls + "</pre></details>" +
           expectations_html(held) + changes_line(entries[b.last], before) + "</li>\n";
}

// The host's own lines of an event: a few in line, a longer listing (a tape, a
// state) folded under its first.
std::string host_notes_html(const std::vector<std::string>& notes) {
    if (notes.empty()) return "";
    std::string out;
    for (size_t k = 0; k < notes.size() && k < 3; ++k) out += (k ? " &middot; " : "") + notes[k];
    if (notes.size() > 3) {
        out = "<details><summary>" + notes[0] + " <span class=\"quiet\">(" + num((long long)notes.size()) +
              " lines)</span></summary><pre>";
        for (const std::string& n : notes) out += n + "\n";
        out += "</pre></details>";
    }
    return "<div class=\"host\">" + out + "</div>\n";
}

std::string event_block(const ReportEntry& e, size_t index, FactIndex& before) {
    const std::vector<std::string> lines = split_lines(e.trace);
    std::string calls, rules, result;
    std::vector<std::string> host_notes;  // the host's own lines: a save, a tape, a state
    int host_calls = 0;
    for (size_t k = 1; k < lines.size(); ++k) {
        const std::string& line = lines[k];
        if (starts_with(line, "  ")) {
            calls += html_escape(line.substr(2)) + "\n";
            ++host_calls;
        } else if (starts_with(line, "> ")) {
            result = line.substr(2);
        } else if (starts_with(line, "= rules ran: ")) {
            rules = line.substr(13);
        } else if (held_expectations(line).empty()) {
            host_notes.push_back(html_escape(line.substr(line.find_first_not_of("= "))));
        }
    }
    const std::string head = "<span class=\"where\">" + html_escape(e.location) + "</span><span class=\"call\">" +
                             html_escape(e.call) + "</span>" +
                             (rules.empty() || rules == "none" ? "" : "<span class=\"rules\">rules ran: " + html_escape(rules) + "</span>");
    std::string out = "<li id=\"e" + num((long long)index + 1) + "\"" + (e.failure.empty() ? "" : " class=\"failed\"") + ">";
    // kept on the block's first line with its call, as one line of the page per event
    for (const std::string& line : split_lines(e.when)) out += "<div class=\"when\">" + html_escape(line) + "</div>";
    out += host_calls == 0 ? "<div>" + head + "</div>"
                           : "<details><summary>" + head + " <span class=\"quiet\">" + num(host_calls) +
                                 (host_calls == 1 ? " host call" : " host calls") +
                                 (result.empty() ? "" : ", " + html_escape(result)) + "</span></summary><pre>" + calls +
                                 "</pre></details>";
    out += "\n";
    for (const std::string& note : split_lines(e.notes)) out += "<div class=\"note\">" + html_escape(note) + "</div>\n";
    if (!e.failure.empty()) out += "<p class=\"reason\">" + html_escape(e.failure) + "</p>\n";
    return out + expectations_html(held_expectations(e.trace)) + changes_line(e, before) + host_notes_html(host_notes) +
           "</li>\n";
}

}  // namespace

std::string state_list(const std::vector<StateSection>& state, bool marked, bool in_line) {
    std::string out;
    int n = 0;
    for (const std::string& line : state_lines(state)) {
        const std::string text = html_escape(line.substr(line.find_first_not_of("= ")));
        const std::string shown = marked ? "<mark>" + text + "</mark>" : text;
        out += in_line ? (n ? " &middot; " : "") + shown : "<li>" + shown + "</li>";
        ++n;
    }
    if (n == 0) return "";
    return in_line ? "<div class=\"changes\">" + out + "</div>\n" : "<ul class=\"state\">" + out + "</ul>\n";
}

std::string timeline_section(const std::vector<ReportEntry>& entries, const std::vector<ReportBlock>& blocks) {
    std::string timeline;
    FactIndex before;
    for (const ReportBlock& b : blocks)
        timeline += b.event ? event_block(entries[b.first], b.first, before) : folded_block(entries, b, before);
    return timeline;
}

}  // namespace hostsim
