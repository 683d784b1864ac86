/*
 * Collects a scenario run step by step and renders it as one HTML page. step must be called in
 * running order: a note waits in pending_notes_ for the next export call, an export call opens an
 * entry with its trace and a snapshot of the world, and other output is appended to the newest
 * entry. html then walks the entries once, comparing each snapshot with the one before through
 * index_of and state_table, and fills the timeline and the event list together. The saves are
 * compared in a similar way, from the world's tapes.
 */
#include "report.h"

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

// Keys an item by section and name, so the same name in two sections stays apart. If an attribute
// occurs twice in one item, the later text wins.
FactIndex index_of(const std::vector<StateSection>& state) {
    FactIndex index;
    for (const StateSection& s : state)
        for (const StateItem& item : s.items)
            for (const Fact& f : item.facts) index[{int(s.section), item.name}][f.attribute] = f.text;
    return index;
}

// One table of a state: a row per item, its facts in order; a fact that is new or
// different from `before` is marked, and with `only_changed` only the items with a
// change are shown, with the facts they lost struck through.
std::string state_table(const std::vector<StateSection>& state, const FactIndex& before, bool only_changed,
                        int* changes) {
    // Needed for the last loop, which looks for items of `before` that this state no longer has.
    const FactIndex now = index_of(state);
    std::string rows;
    int changed_count = 0;
    for (const StateSection& s : state) {
        for (const StateItem& item : s.items) {
            const auto was = before.find({int(s.section), item.name});
            std::string cells;
            bool changed = false;
            for (const Fact& f : item.facts) {
                // The order of the tests matters: the iterator must not be read when the item is
                // unknown, and at() throws for an attribute that is missing.
                const bool is_new = was == before.end() || !was->second.count(f.attribute) ||
                                    was->second.at(f.attribute) != f.text;
                changed = changed || is_new;
                if (is_new) ++changed_count;
                cells += (cells.empty() ? "" : ", ") +
                         (is_new ? "<mark>" + html_escape(f.text) + "</mark>" : html_escape(f.text));
            }
            if (was != before.end()) {
                for (const auto& old : was->second) {
                    // An attribute that is still there was handled above, even if its text
                    // changed; the ones left are lost facts and are shown with their old text. An
                    // item with one changed and one lost fact counts 2.
                    bool kept = false;
                    for (const Fact& f : item.facts) kept = kept || f.attribute == old.first;
                    if (kept) continue;
                    changed = true;
                    ++changed_count;
                    cells += (cells.empty() ? "" : ", ") + std::string("<del>") + html_escape(old.second) + "</del>";
                }
            }
            if (only_changed && !changed) continue;
            rows += "<tr><th>" + std::string(section_title(s.section)) + "</th><td>" + html_escape(item.name) +
                    "</td><td>" + cells + "</td></tr>\n";
        }
    }
    // items that are gone altogether
    for (const auto& old : before) {
        if (now.count(old.first)) continue;
        std::string cells;
        for (const auto& f : old.second) cells += std::string(cells.empty() ? "" : ", ") + "<del>" + html_escape(f.second) + "</del>";
        // A lost item counts as one change however many facts it had, and its row comes after
        // those of the present items.
        ++changed_count;
        rows += "<tr><th>" + std::string(section_title(Section(old.first.first))) + "</th><td>" +
                html_escape(old.first.second) + "</td><td>" + cells + "</td></tr>\n";
    }
    if (changes) *changes = changed_count;
    if (rows.empty()) return "<p class=\"quiet\">nothing changed</p>\n";
    return "<table class=\"state\">\n" + rows + "</table>\n";
}

// Goes into the page's head as it is, so the page needs no other file. The class names must match
// those written by html and state_table.
const char style[] =
    "body{font-family:sans-serif;margin:2em;color:#222;max-width:80em}"
    "h1{font-size:1.6em}h2{border-bottom:2px solid #888;margin-top:2em}"
    "ol.timeline{list-style:none;padding-left:1.2em;border-left:3px solid #6a8caf}"
    "ol.timeline>li{position:relative;margin:0 0 1.2em 0;padding-left:.8em}"
    "ol.timeline>li::before{content:'';position:absolute;left:-1.65em;top:.35em;width:.8em;height:.8em;"
    "border-radius:50%;background:#6a8caf}"
    ".where{color:#777;font-size:.85em;margin-right:.6em}"
    ".call{font-family:monospace;font-weight:bold}"
    ".note{font-style:italic;margin:.2em 0}"
    ".rules{color:#05648a;margin:.2em 0}"
    "pre{background:#f4f4f4;padding:.5em;overflow-x:auto;font-size:.85em}"
    "table{border-collapse:collapse;margin:.3em 0}td,th{border:1px solid #ccc;padding:.15em .5em;"
    "text-align:left;vertical-align:top;font-size:.9em}th{background:#eef}"
    "mark{background:#ffe28a}del{color:#a33}.quiet{color:#888;margin:.2em 0}"
    "summary{cursor:pointer;color:#345}";

}  // namespace

// Works in one pass, so the & of an entity it has just written is not escaped again. A single
// quote is left alone, so an attribute holding the result must use double quotes.
std::string html_escape(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default:
            // Control characters become numeric references. c is unsigned, so bytes from 0x80 up,
            // as in UTF-8 text, do not count as negative and pass unchanged.
            if (c < 0x20 && c != '\n' && c != '\t') out += "&#" + num(c) + ";";
            else out += char(c);
        }
    }
    return out;
}

void Report::step(const std::string& location, const std::string& word, const std::string& trace, World& w) {
    if (word == "note") {
        // One note step can hold several lines; they gather here until an export call takes them.
        for (const std::string& line : split_lines(trace)) pending_notes_ += (starts_with(line, "= ") ? line.substr(2) : line) + "\n";
        return;
    }
    if (starts_with(trace, "> ")) {
        Entry e;
        // Without a separator find_last_of gives npos, and npos + 1 is 0, so the whole text is
        // kept. "dir/a.txt:12" gives "a.txt:12".
        e.location = location.substr(location.find_last_of("/\\") + 1);  // the file's own name and line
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
        // Output before the first export call has no entry to go to and is dropped. The snapshot
        // is renewed, so it covers what this step did too.
        entries_.back().trace += trace;
        entries_.back().state = world_state(w);
    }
}

std::string Report::html(const std::string& scenario, const std::string& module, const LevelMap& map, const World& w,
                         const std::string& outcome) const {
    std::string body;
    std::string overview;
    std::map<int, std::string> save_places;  // tape -> the step that wrote it
    // Empty at first, so the first entry shows the items in its state as changes.
    FactIndex before;
    int left_out = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        const std::vector<std::string> lines = split_lines(e.trace);
        // step opens an entry only for a trace that begins with "> ", so there are two characters
        // to cut.
        std::string call = lines.empty() ? "" : lines[0].substr(2);
        std::string calls, notes, rules, result;
        int host_calls = 0;
        for (size_t k = 1; k < lines.size(); ++k) {
            const std::string& line = lines[k];
            // The first characters sort the lines: two spaces for a host call, "> " for the result
            // of the export call, "= rules ran: " (13 characters) for the rules, and the rest are
            // notes.
            if (starts_with(line, "  ")) {
                calls += html_escape(line.substr(2)) + "\n";
                ++host_calls;
            } else if (starts_with(line, "> ")) {
                result = line.substr(2);
            } else if (starts_with(line, "= rules ran: ")) {
                rules = line.substr(13);
            } else {
                // A line "= save#3 written: ..." stores this step's location under tape 3, read
                // after the first seven characters. Notes and host calls are escaped as they are
                // gathered, so they are inserted below without another pass.
                notes += html_escape(line) + "\n";
                if (starts_with(line, "= save#") && line.find(" written: ") != std::string::npos)
                    save_places[atoi(line.c_str() + 7)] = e.location;
            }
        }
        int changes = 0;
        const std::string changed = state_table(e.state, before, true, &changes);
        const std::string id = "e" + num((long long)i + 1);
        // the timeline shows the events and whatever changed the world; the other
        // export calls (creating instances, ...) stay in the list of every call below
        const bool on_timeline = starts_with(call, "CallInstanceEvent") || changes > 0 || !e.notes.empty();
        if (!on_timeline) ++left_out;
        if (on_timeline) overview += "<li><a href=\"#" + id + "\"><span class=\"where\">" + html_escape(e.location) + "</span>" +
                    "<span class=\"call\">" + html_escape(call) + "</span></a>" +
                    (rules.empty() || rules == "none" ? "" : " &mdash; rules ran: " + html_escape(rules)) +
                    (changes ? " &mdash; " + num(changes) + (changes == 1 ? " change" : " changes") : "") + "</li>\n";
        body += "<li id=\"" + id + "\">\n<h3><span class=\"where\">" + html_escape(e.location) +
                "</span><span class=\"call\">" + html_escape(call) + "</span></h3>\n";
        for (const std::string& note : split_lines(e.notes)) body += "<p class=\"note\">" + html_escape(note) + "</p>\n";
        if (!rules.empty()) body += "<p class=\"rules\">rules ran: " + html_escape(rules) + "</p>\n";
        // The fold's summary carries the number of host calls and the export call's result, so
        // both are seen without opening it.
        if (host_calls > 0)
            body += "<details><summary>" + num(host_calls) + (host_calls == 1 ? " host call" : " host calls") +
                    (result.empty() ? "" : ", " + html_escape(result)) + "</summary>\n<pre>" + calls +
                    "</pre></details>\n";
        if (!notes.empty()) body += "<pre class=\"host\">" + notes + "</pre>\n";
        body += "<h4>What changed</h4>\n" + changed;
        body += "<details><summary>World state after</summary>\n" + state_table(e.state, FactIndex(), false, nullptr) +
                "</details>\n</li>\n";
        // Moved on for every entry, on the timeline or not, so a change is reported once, at the
        // call after which it first shows.
        before = index_of(e.state);
    }

    // the saved blocks by name, each save against the one before it
    std::string saves;
    const SaveLayout layout = save_layout(map);
    for (size_t t = 0; t < w.tapes.size(); ++t) {
        const Tape& tape = w.tapes[t];
        const std::vector<SavedField> fields = saved_fields(layout, tape.values.size());
        // Tapes are numbered from 1, as in the trace lines that filled save_places.
        const int number = int(t) + 1;
        saves += "<h3 id=\"save" + num(number) + "\">save#" + num(number) + ": " + num((long long)tape.values.size()) +
                 " values" + (save_places.count(number) ? ", written at " + html_escape(save_places[number]) : "") +
                 "</h3>\n";
        if (t > 0) {
            const Tape& prev = w.tapes[t - 1];
            std::string rows;
            int differences = 0;
            // Runs to the longer of the two saves, so a value found in one alone is a difference
            // too: 10 values against the same 10 and 2 more give 2, with one cell of each row
            // empty.
            for (size_t k = 0; k < tape.values.size() || k < prev.values.size(); ++k) {
                const bool here = k < tape.values.size(), there = k < prev.values.size();
                // Width and raw bits are compared, not the printed text, so an equal number stored
                // in another width counts as a difference.
                if (here && there && tape.values[k].width == prev.values[k].width &&
                    tape.values[k].bits == prev.values[k].bits)
                    continue;
                ++differences;
                // The names were made for this save's length, so k can run past them when the save
                // before was longer. The row is then named by its place counted from 1: k = 4
                // gives "value 5".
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

    // The last entry's snapshot stands for the end; a run with no export call has an empty one.
    const std::vector<StateSection> end_state = entries_.empty() ? std::vector<StateSection>() : entries_.back().state;
    std::string page = "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n<title>hostsim report: " +
                       html_escape(scenario) + "</title>\n<style>" + style + "</style></head><body>\n";
    page += "<h1>hostsim report: " + html_escape(scenario) + "</h1>\n<p>module " + html_escape(module) + ", " +
            num((long long)entries_.size()) + " export calls, " + num((long long)w.tapes.size()) +
            (w.tapes.size() == 1 ? " save" : " saves") + (outcome.empty() ? "" : "; " + html_escape(outcome)) + "</p>\n";
    page += "<h2>Timeline</h2>\n<ol class=\"timeline\">\n" + overview + "</ol>\n";
    if (left_out > 0)
        page += "<p class=\"quiet\">" + num(left_out) + " other export calls changed nothing; the events list every call</p>\n";
    page += "<h2>Events</h2>\n<ol class=\"timeline\">\n" + body + "</ol>\n";
    page += "<h2>World state at the end</h2>\n" + state_table(end_state, FactIndex(), false, nullptr);
    page += "<h2>Saved blocks</h2>\n" + saves;
    page += "</body></html>\n";
    return page;
}

}  // namespace hostsim
