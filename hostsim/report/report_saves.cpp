// The saved blocks of the report: each save by name, against the save before it.
#include <cstdlib>
#include <map>

#include "report_parts.h"
#include "save_layout.h"
#include "tape.h"
#include "trace.h"
#include "world.h"

namespace hostsim {

namespace {

// tape number -> the step that wrote it, from the "= save#N ... written: " lines
std::map<int, std::string> save_places(const std::vector<ReportEntry>& entries) {
    std::map<int, std::string> places;
    // The number starts after the 7 characters of "= save#", and atoi stops at the first character
    // that is no digit. If two lines carry the same number, the later one's location stays.
    for (const ReportEntry& e : entries)
        for (const std::string& line : split_lines(e.trace))
            if (starts_with(line, "= save#") && line.find(" written: ") != std::string::npos)
                places[atoi(line.c_str() + 7)] = e.location;
    return places;
}

// Compares the tapes position by position, with no attempt to realign them: a value inserted early
// can make every later position a difference. `number` is that of `tape`, and `prev` is taken to
// be the save numbered one less.
std::string differences_from(const Tape& prev, const Tape& tape, int number, const std::vector<SavedField>& fields) {
    std::string rows;
    int differences = 0;
    // Runs to the end of the longer tape; a position that only one of them has is a difference,
    // with an empty cell for the other.
    for (size_t k = 0; k < tape.values.size() || k < prev.values.size(); ++k) {
        const bool here = k < tape.values.size(), there = k < prev.values.size();
        // Width counts as well as bits, so the same bits stored at another width are a difference.
        if (here && there && tape.values[k].width == prev.values[k].width && tape.values[k].bits == prev.values[k].bits)
            continue;
        ++differences;
        // `fields` was made for the newer tape's length, so a position past its end is named by
        // its number from 1: k = 5 gives "value 6".
        rows += "<tr><td>" + html_escape(k < fields.size() ? fields[k].name : "value " + num((long long)k + 1)) +
                "</td><td>" + (there ? html_escape(format_tape_value(prev.values[k])) : "") + "</td><td><mark>" +
                (here ? html_escape(format_tape_value(tape.values[k])) : "") + "</mark></td></tr>\n";
    }
    const std::string earlier = "save#" + num(number - 1);
    if (differences == 0) return "<p class=\"quiet\">the same values as " + earlier + "</p>\n";
    return "<p>" + num(differences) + (differences == 1 ? " difference" : " differences") + " from " + earlier +
           ":</p>\n<table><tr><th>value</th><th>" + earlier + "</th><th>save#" + num(number) + "</th></tr>\n" + rows +
           "</table>\n";
}

}  // namespace

std::string saves_section(const LevelMap& map, const World& w, const std::vector<ReportEntry>& entries) {
    std::map<int, std::string> places = save_places(entries);
    std::string saves;
    const SaveLayout layout = save_layout(map);
    for (size_t t = 0; t < w.tapes.size(); ++t) {
        const Tape& tape = w.tapes[t];
        const std::vector<SavedField> fields = saved_fields(layout, tape.values.size());
        // Saves are numbered from 1, as in the trace lines, so tape index 0 looks up the place of
        // save#1.
        const int number = int(t) + 1;
        saves += "<h3 id=\"save" + num(number) + "\">save#" + num(number) + ": " + num((long long)tape.values.size()) +
                 " values" + (places.count(number) ? ", written at " + html_escape(places[number]) : "") + "</h3>\n";
        // The first save has nothing before it to compare with, and t - 1 would wrap around at 0.
        if (t > 0) saves += differences_from(w.tapes[t - 1], tape, number, fields);
        std::string rows;
        // Needs a field for each value of this tape, which is why `fields` is asked for by the
        // tape's own length.
        for (size_t k = 0; k < tape.values.size(); ++k)
            rows += "<tr><td>" + num((long long)k + 1) + "</td><td>" + html_escape(fields[k].name) + "</td><td>" +
                    html_escape(format_tape_value(tape.values[k])) + "</td></tr>\n";
        saves += "<details><summary>every value of save#" + num(number) + "</summary>\n<table>\n" + rows +
                 "</table></details>\n";
    }
    // Each tape adds at least its heading, even one without values, so the text is empty only when
    // there are no tapes.
    return saves.empty() ? "<p class=\"quiet\">the scenario saved no game</p>\n" : saves;
}

}  // namespace hostsim
