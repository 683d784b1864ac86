#include "report.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>

#include "number_format.h"
#include "save_layout.h"
#include "trace.h"
#include "world.h"

namespace hostsim {

namespace {

bool starts_with(const std::string& s, const char* head) {
    return s.compare(0, strlen(head), head) == 0;
}

std::string num(long long v) {
    return format_int(v);
}

// An item's facts by attribute, for telling what changed between two states.
typedef std::map<std::pair<int, std::string>, std::map<std::string, std::string>> FactIndex;

FactIndex index_of(const std::vector<StateSection>& state) {
    FactIndex index;
    for (const StateSection& s : state)
        for (const StateItem& item : s.items)
            for (const Fact& f : item.facts) index[{int(s.section), item.name}][f.attribute] = f.text;
    return index;
}

// What changed from `before` to `state`, as a state of its own: each item with only
// its new or different facts, and "no longer ..." for the facts it lost, so that the
// compact lines of `state` (ranges of neighbours, one line per section) show it.
std::vector<StateSection> changes_of(const std::vector<StateSection>& state, const FactIndex& before) {
    std::vector<StateSection> out;
    std::set<std::pair<int, std::string>> present;
    for (const StateSection& s : state) {
        StateSection changed{s.section, {}};
        for (const StateItem& item : s.items) {
            present.insert({int(s.section), item.name});
            const auto was = before.find({int(s.section), item.name});
            StateItem c = item;
            c.facts.clear();
            for (const Fact& f : item.facts)
                if (was == before.end() || !was->second.count(f.attribute) || was->second.at(f.attribute) != f.text)
                    c.facts.push_back(f);
            if (was != before.end())
                for (const auto& old : was->second) {
                    bool kept = false;
                    for (const Fact& f : item.facts) kept = kept || f.attribute == old.first;
                    if (!kept) c.facts.push_back(Fact{old.first, "no longer " + old.second, "", "", ""});
                }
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

// The compact lines of a state, "doors: D_01..D_12 locked", each a list item; with
// `marked` every line is a change and is marked so.
// With `in_line` the sections follow each other in one paragraph.
std::string state_list(const std::vector<StateSection>& state, bool marked, int* count, bool in_line = false) {
    std::string out;
    int n = 0;
    for (const std::string& line : state_lines(state)) {
        const std::string text = html_escape(line.substr(line.find_first_not_of("= ")));
        const std::string shown = marked ? "<mark>" + text + "</mark>" : text;
        out += in_line ? (n ? " &middot; " : "") + shown : "<li>" + shown + "</li>";
        ++n;
    }
    if (count) *count = n;
    if (n == 0) return "";
    return in_line ? "<div class=\"changes\">" + out + "</div>\n" : "<ul class=\"state\">" + out + "</ul>\n";
}

// "me=1073" -> "me=1073 (D_01)" for the handles the world knows by name.
std::string named_call(const std::string& call, const World& w) {
    std::map<int, std::string> by_handle;
    for (const auto& entry : w.names[int(NameKind::Object)]) by_handle.emplace(entry.second, entry.first);
    std::string out;
    for (size_t i = 0; i < call.size();) {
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
        if (e > i + 3 && name != by_handle.end() && !named) out += " (" + shown_name(name->second) + ")";
        i = e;
    }
    return out;
}

// One colour per state text, in the order the texts first appear, so the same state
// has the same colour in every lane.
class Palette {
public:
    const char* colour(const std::string& text) {
        // the states a reader looks for first: shut, hidden or gone reddish and grey,
        // open, shown or done green
        static const struct {
            const char* text;
            const char* colour;
        } fixed[] = {{"locked", "#f4a6a6"},   {"unlocked", "#8fd19e"}, {"ghosted", "#c8c8c8"},
                     {"unghosted", "#a8e0a8"}, {"removed", "#9a9a9a"}, {"completed", "#5cb85c"},
                     {"failed", "#d9534f"},    {"AI off", "#e0c8a0"},   {"AI on", "#f7d58b"}};
        for (const auto& f : fixed)
            if (text == f.text) return f.colour;
        static const char* const colours[] = {"#8fd19e", "#f4a6a6", "#9cc3e6", "#f7d58b", "#c9b3e6",
                                              "#a8e0e0", "#f2b8d8", "#d0d88f", "#e6c3a0", "#b8c4d0"};
        auto it = index_.find(text);
        if (it == index_.end()) it = index_.emplace(text, index_.size()).first;
        return colours[it->second % (sizeof colours / sizeof colours[0])];
    }

private:
    std::map<std::string, size_t> index_;
};

const char style[] =
    "body{font-family:sans-serif;margin:1.5em;color:#222;max-width:84em;font-size:14px}"
    "h1{font-size:1.4em;margin:.2em 0}h2{font-size:1.15em;border-bottom:2px solid #888;margin:1.2em 0 .4em}"
    ".failure{border:2px solid #c33;background:#fdecec;padding:.4em .8em;margin:.6em 0}"
    ".failure h2{border:0;margin:0;color:#c33}"
    "ol.timeline{list-style:none;padding-left:.8em;border-left:3px solid #6a8caf;margin:0}"
    "ol.timeline>li{margin:0 0 .3em 0;padding-left:.5em;line-height:1.3}"
    ".changes,.host{font-size:.85em}.host{color:#555}"
    "li.failed{border-left:4px solid #c33;background:#fdecec}"
    ".where{color:#777;font-size:.85em;margin-right:.5em}"
    ".call{font-family:monospace;font-weight:bold}"
    ".note{font-style:italic;color:#444}"
    ".rules{color:#05648a;margin-left:.6em}"
    ".reason{color:#c33;font-weight:bold;margin:.1em 0}"
    "ul.state{margin:.1em 0;padding-left:1.2em}ul.state li{font-size:.9em}"
    "pre{background:#f4f4f4;padding:.4em;overflow-x:auto;font-size:.85em;margin:.1em 0}"
    "table{border-collapse:collapse;margin:.3em 0}td,th{border:1px solid #ccc;padding:.1em .4em;"
    "text-align:left;vertical-align:top;font-size:.9em}th{background:#eef}"
    "mark{background:#ffe28a}.quiet{color:#888;margin:.2em 0}"
    "details{margin:.1em 0}summary{cursor:pointer;color:#345;font-size:.9em}"
    "svg text{font-family:sans-serif;font-size:10px}";

}  // namespace

std::string html_escape(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default:
            if (c < 0x20 && c != '\n' && c != '\t') out += "&#" + num(c) + ";";
            else out += char(c);
        }
    }
    return out;
}

void Report::step(const std::string& location, const std::string& word, const std::string& trace, World& w) {
    if (!trace.empty()) {
        spans_.push_back(Span{lines_ + 1, location});
        lines_ += split_lines(trace).size();
    }
    if (!pages_) return;
    if (word == "note") {
        for (const std::string& line : split_lines(trace)) pending_notes_ += (starts_with(line, "= ") ? line.substr(2) : line) + "\n";
        return;
    }
    if (starts_with(trace, "> ")) {
        Entry e;
        e.location = location.substr(location.find_last_of("/\\") + 1);  // the file's own name and line
        e.call = named_call(split_lines(trace)[0].substr(2), w);
        e.notes = pending_notes_;
        e.trace = trace;
        e.state = world_state(w);
        pending_notes_.clear();
        entries_.push_back(e);
        return;
    }
    // the host's own lines of a step between export calls (a tape, an expectation, a
    // state) belong to the export call before them
    if (!entries_.empty()) {
        entries_.back().trace += trace;
        entries_.back().state = world_state(w);
    }
}

void Report::failed(const std::string& reason) {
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
    // A run of export calls that are no events (the set-up, a reload, the closing
    // destroys) is one folded block; each event is a line of its own.
    auto is_event = [&](size_t i) {
        return starts_with(entries_[i].call, "CallInstanceEvent") || !entries_[i].failure.empty();
    };
    size_t first_event = 0;
    while (first_event < entries_.size() && !is_event(first_event)) ++first_event;
    std::map<int, std::string> save_places;  // tape -> the step that wrote it
    std::string timeline, failed_at;
    FactIndex before;
    for (size_t i = 0; i < entries_.size();) {
        if (!is_event(i)) {
            size_t j = i;
            std::string calls;
            std::map<std::string, int> kinds;
            std::vector<std::string> kind_order;
            while (j < entries_.size() && !is_event(j)) {
                const Entry& e = entries_[j];
                const std::string kind = e.call.substr(0, e.call.find('('));
                if (kinds[kind]++ == 0) kind_order.push_back(kind);
                calls += html_escape(e.location + "  " + e.call) + "\n";
                for (const std::string& line : split_lines(e.trace))
                    if (starts_with(line, "= ")) calls += "    " + html_escape(line) + "\n";
                ++j;
            }
            std::string what;
            for (const std::string& k : kind_order)
                what += (what.empty() ? "" : ", ") + (kinds[k] > 1 ? num(kinds[k]) + " &times; " : std::string()) + html_escape(k);
            const std::string changed = state_list(changes_of(entries_[j - 1].state, before), true, nullptr, true);
            before = index_of(entries_[j - 1].state);
            timeline += "<li id=\"e" + num((long long)i + 1) + "\"><details><summary><span class=\"where\">" +
                        html_escape(entries_[i].location) + (j - i > 1 ? ".." + html_escape(entries_[j - 1].location) : "") +
                        "</span>" + (i == 0 ? "set-up: " : "") + num((long long)(j - i)) +
                        (j - i == 1 ? " export call: " : " export calls: ") + what + "</summary><pre>" + calls +
                        "</pre></details>" + changed + "</li>\n";
            i = j;
            continue;
        }
        const Entry& e = entries_[i];
        const std::string id = "e" + num((long long)i + 1);
        const std::vector<std::string> lines = split_lines(e.trace);
        std::string calls, rules, result;
        std::vector<std::string> host_notes;  // the host's own lines: a save, a tape, an expectation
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
            } else {
                host_notes.push_back(html_escape(line.substr(line.find_first_not_of("= "))));
                if (starts_with(line, "= save#") && line.find(" written: ") != std::string::npos)
                    save_places[atoi(line.c_str() + 7)] = e.location;
            }
        }
        const std::string changed = state_list(changes_of(e.state, before), true, nullptr, true);
        before = index_of(e.state);
        if (!e.failure.empty()) failed_at = id;
        const std::string head = "<span class=\"where\">" + html_escape(e.location) + "</span><span class=\"call\">" +
                                 html_escape(e.call) + "</span>" +
                                 (rules.empty() || rules == "none" ? "" : "<span class=\"rules\">rules ran: " + html_escape(rules) + "</span>");
        timeline += "<li id=\"" + id + "\"" + (e.failure.empty() ? "" : " class=\"failed\"") + ">" +
                    (host_calls == 0 ? "<div>" + head + "</div>"
                                     : "<details><summary>" + head + " <span class=\"quiet\">" + num(host_calls) +
                                           (host_calls == 1 ? " host call" : " host calls") +
                                           (result.empty() ? "" : ", " + html_escape(result)) + "</span></summary><pre>" +
                                           calls + "</pre></details>") +
                    "\n";
        for (const std::string& note : split_lines(e.notes)) timeline += "<div class=\"note\">" + html_escape(note) + "</div>\n";
        if (!e.failure.empty()) timeline += "<p class=\"reason\">" + html_escape(e.failure) + "</p>\n";
        // a few host lines in line, a longer listing (a tape, a state) folded under its first
        std::string notes;
        for (size_t k = 0; k < host_notes.size() && k < 3; ++k) notes += (k ? " &middot; " : "") + host_notes[k];
        if (host_notes.size() > 3) {
            notes = "<details><summary>" + host_notes[0] + " <span class=\"quiet\">(" + num((long long)host_notes.size()) +
                    " lines)</span></summary><pre>";
            for (const std::string& n : host_notes) notes += n + "\n";
            notes += "</pre></details>";
        }
        timeline += changed + (notes.empty() ? "" : "<div class=\"host\">" + notes + "</div>\n") + "</li>\n";
        ++i;
    }

    // the picture: a lane per item whose state the scenario set, a column per export
    // call after the set-up; neighbours in the level's order with the same history
    // share a lane, as `state` writes them as one range
    const size_t from = std::min(first_event, entries_.empty() ? 0 : entries_.size() - 1);
    struct Lane {
        int section, ordinal;
        std::string name, last;
        std::vector<std::string> history;  // the item's state after each column
    };
    std::map<std::pair<int, std::string>, Lane> by_item;
    for (size_t k = from; k < entries_.size(); ++k)
        for (const StateSection& s : entries_[k].state) {
            if (s.section == Section::Level || s.section == Section::Messages || s.section == Section::Sounds ||
                s.section == Section::Timers)
                continue;
            for (const StateItem& item : s.items) {
                Lane& lane = by_item[{int(s.section), item.name}];
                lane.section = int(s.section);
                lane.ordinal = item.ordinal;
                lane.name = item.name;
                lane.history.resize(entries_.size() - from);
                lane.history[k - from] = item_text(item);
            }
        }
    std::vector<Lane> items;
    for (auto& entry : by_item) items.push_back(entry.second);
    std::sort(items.begin(), items.end(), [](const Lane& x, const Lane& y) {
        return x.section != y.section ? x.section < y.section
               : x.ordinal != y.ordinal ? x.ordinal < y.ordinal : x.name < y.name;
    });
    std::vector<Lane> lanes;
    for (const Lane& item : items) {
        if (!lanes.empty() && lanes.back().section == item.section && item.ordinal >= 0 &&
            item.ordinal == lanes.back().ordinal + 1 && lanes.back().history == item.history) {
            lanes.back().last = item.name;
            lanes.back().ordinal = item.ordinal;
            continue;
        }
        lanes.push_back(item);
    }
    const size_t columns = entries_.size() - from;
    const int label = 230, width = 960, lane_h = 12, top = 14;
    const double step_w = columns ? double(width) / double(columns) : 0;
    const int bottom = top + lane_h * int(lanes.size());
    Palette palette;
    std::string svg;
    auto x_at = [&](size_t column) { return label + step_w * double(column); };
    for (size_t c = 0; c < columns && columns > 1 && !lanes.empty(); ++c) {
        const Entry& e = entries_[from + c];
        if (!starts_with(e.call, "CallInstanceEvent") && e.failure.empty()) continue;
        const std::string x = num((long long)(x_at(c) + 0.5));
        svg += "<a href=\"#e" + num((long long)(from + c) + 1) + "\"><path d=\"M" + x + " 2V" +
               num(e.failure.empty() ? top - 2 : bottom) + "\" stroke=\"" + (e.failure.empty() ? "#6a8caf" : "#c33") +
               "\" stroke-width=\"" + (e.failure.empty() ? "1.5" : "3") + "\"><title>" +
               html_escape(e.location + " " + e.call) + (e.notes.empty() ? "" : "\n" + html_escape(e.notes)) +
               "</title></path></a>\n";
    }
    for (size_t l = 0; l < lanes.size() && columns > 1; ++l) {
        const Lane& lane = lanes[l];
        const std::string who = lane.name + (lane.last.empty() ? "" : ".." + lane.last);
        const int y = top + lane_h * int(l);
        svg += "<text x=\"" + num(label - 4) + "\" y=\"" + num(y + 10) + "\" text-anchor=\"end\">" +
               html_escape(std::string(section_title(Section(lane.section))) + " " + who) + "</text>\n";
        // runs of equal state, one rectangle each
        for (size_t k = 0; k < columns;) {
            size_t j = k + 1;
            while (j < columns && lane.history[j] == lane.history[k]) ++j;
            const std::string& text = lane.history[k];
            if (!text.empty()) {
                const double x0 = x_at(k), x1 = x_at(j);
                svg += "<rect x=\"" + num((long long)x0) + "\" y=\"" + num(y + 1) + "\" width=\"" +
                       num((long long)(x1 - x0 < 1 ? 1 : x1 - x0 + 0.5)) + "\" height=\"" + num(lane_h - 2) + "\" fill=\"" +
                       palette.colour(text) + "\"><title>" + html_escape(who + ": " + text) + "</title></rect>\n";
                if (x1 - x0 > 6.5 * double(text.size()))
                    svg += "<text x=\"" + num((long long)x0 + 3) + "\" y=\"" + num(y + 10) + "\">" + html_escape(text) +
                           "</text>\n";
            }
            k = j;
        }
    }
    std::string picture;
    if (!svg.empty())
        picture = "<h2>The level over time</h2>\n<svg width=\"" + num(label + width + 10) +
                  "\" height=\"" + num(bottom + 4) + "\" role=\"img\">\n" + svg + "</svg>\n";
    // the saved blocks by name, each save against the one before it
    std::string saves;
    const SaveLayout layout = save_layout(map);
    for (size_t t = 0; t < w.tapes.size(); ++t) {
        const Tape& tape = w.tapes[t];
        const std::vector<SavedField> fields = saved_fields(layout, tape.values.size());
        const int number = int(t) + 1;
        saves += "<h3 id=\"save" + num(number) + "\">save#" + num(number) + ": " + num((long long)tape.values.size()) +
                 " values" + (save_places.count(number) ? ", written at " + html_escape(save_places[number]) : "") +
                 "</h3>\n";
        if (t > 0) {
            const Tape& prev = w.tapes[t - 1];
            std::string rows;
            int differences = 0;
            for (size_t k = 0; k < tape.values.size() || k < prev.values.size(); ++k) {
                const bool here = k < tape.values.size(), there = k < prev.values.size();
                if (here && there && tape.values[k].width == prev.values[k].width &&
                    tape.values[k].bits == prev.values[k].bits)
                    continue;
                ++differences;
                rows += "<tr><td>" + html_escape(k < fields.size() ? fields[k].name : "value " + num((long long)k + 1)) +
                        "</td><td>" + (there ? html_escape(format_tape_value(prev.values[k])) : "") + "</td><td><mark>" +
                        (here ? html_escape(format_tape_value(tape.values[k])) : "") + "</mark></td></tr>\n";
            }
            saves += differences == 0 ? "<p class=\"quiet\">the same values as save#" + num(number - 1) + "</p>\n"
                                      : "<p>" + num(differences) + (differences == 1 ? " difference" : " differences") +
                                            " from save#" + num(number - 1) + ":</p>\n<table><tr><th>value</th><th>save#" +
                                            num(number - 1) + "</th><th>save#" + num(number) + "</th></tr>\n" + rows +
                                            "</table>\n";
        }
        std::string rows;
        for (size_t k = 0; k < tape.values.size(); ++k)
            rows += "<tr><td>" + num((long long)k + 1) + "</td><td>" + html_escape(fields[k].name) + "</td><td>" +
                    html_escape(format_tape_value(tape.values[k])) + "</td></tr>\n";
        saves += "<details><summary>every value of save#" + num(number) + "</summary>\n<table>\n" + rows +
                 "</table></details>\n";
    }
    if (saves.empty()) saves = "<p class=\"quiet\">the scenario saved no game</p>\n";

    const std::vector<StateSection> end_state = entries_.empty() ? std::vector<StateSection>() : entries_.back().state;
    std::string page = "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n<title>hostsim report: " +
                       html_escape(scenario) + "</title>\n<style>" + style + "</style></head><body>\n";
    page += "<h1>hostsim report: " + html_escape(scenario) + "</h1>\n<p>module " + html_escape(module) + ", " +
            num((long long)entries_.size()) + " export calls, " + num((long long)w.tapes.size()) +
            (w.tapes.size() == 1 ? " save" : " saves") + (outcome.empty() ? ", ran to its end" : "") + "</p>\n";
    if (!outcome.empty())
        page += "<div class=\"failure\" id=\"failure\"><h2>Failed</h2><p class=\"reason\">" + html_escape(outcome) + "</p>" +
                (failed_at.empty() ? "" : "<p><a href=\"#" + failed_at + "\">to the step where it stopped</a></p>") +
                "</div>\n";
    page += picture;
    page += "<h2>Timeline</h2>\n<ol class=\"timeline\">\n" + timeline + "</ol>\n";
    const std::string end_list = state_list(end_state, false, nullptr);
    page += "<h2>World state at the end</h2>\n" + (end_list.empty() ? "<p class=\"quiet\">nothing was changed</p>\n" : end_list);
    page += "<h2>Saved blocks</h2>\n" + saves;
    page += "</body></html>\n";
    return page;
}

}  // namespace hostsim
