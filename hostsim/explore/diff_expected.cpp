/*
 * Holds the differences declared as meant and takes them out of what the diff compares. read()
 * makes one entry of each line: a kind, a part of a move's label, the declared texts, and the
 * place in the file. compared() and value_declared() then match against those entries and mark the
 * ones that applied as seen, so read() has to come first.
 */
#include "diff_expected.h"

#include "number_format.h"
#include "read_file.h"
#include "trace.h"

namespace hostsim {

namespace {

// A line's fields: bare words and "quoted texts" (with \" and \\); false for a quote
// left open.
bool fields_of(const std::string& line, std::vector<std::string>& out) {
    out.clear();
    for (size_t p = 0; p < line.size();) {
        if (line[p] == ' ' || line[p] == '\t') {
            ++p;
        } else if (line[p] != '"') {
            size_t e = line.find_first_of(" \t", p);
            if (e == std::string::npos) e = line.size();
            out.push_back(line.substr(p, e - p));
            p = e;
        } else {
            std::string text;
            for (++p; p < line.size() && line[p] != '"'; ++p) {
                // A backslash makes the next character plain text, so "a\"b" reads as a"b and its
                // inner quote does not end the field.
                if (line[p] == '\\' && p + 1 < line.size()) ++p;
                text += line[p];
            }
            if (p >= line.size()) return false;
            ++p;
            out.push_back(text);
        }
    }
    return true;
}

}  // namespace

bool ExpectedDifferences::read(const std::string& path, std::string& error) {
    std::string text;
    if (!read_file(path, text)) {
        error = path + ": cannot read the expected differences";
        return false;
    }
    int number = 0;
    for (std::string line : split_lines(text)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> f;
        const bool ok = fields_of(line, f);
        // Blank lines and # lines are skipped but still counted, so an error names the line an
        // editor shows.
        if (ok && (f.empty() || f[0][0] == '#')) continue;
        if (!ok || f.size() < 3 || (f[0] != "calls" && f[0] != "saved" && f[0] != "restore")) {
            error = path + ":" + format_int(number) +
                    ": calls|saved|restore \"MOVE\" followed by what is declared (texts, or saved value names)";
            return false;
        }
        items_.push_back({f[0], f[1], std::vector<std::string>(f.begin() + 2, f.end()),
                          path + ":" + format_int(number), false});
    }
    return true;
}

// Returns the lines no declaration covers, in their order. Both the move and the text match as
// parts: "lock 3" also drops a line with "lock 31". The loop runs on after a match, so that each
// declaration covering the line is marked seen.
std::vector<std::string> ExpectedDifferences::compared(const std::string& kind, const std::string& move,
                                                       const std::vector<std::string>& lines) {
    std::vector<std::string> kept;
    for (const std::string& line : lines) {
        bool dropped = false;
        for (Declared& d : items_) {
            if (d.kind != kind || move.find(d.move) == std::string::npos) continue;
            for (const std::string& t : d.texts)
                if (line.find(t) != std::string::npos) dropped = d.seen = true;
        }
        if (!dropped) kept.push_back(line);
    }
    return kept;
}

// Here a text must equal the whole value name or its group, though the move still matches by a
// part. An empty group is ruled out, so a declared "" cannot match a value without one.
bool ExpectedDifferences::value_declared(const std::string& move, const std::string& name, const std::string& group) {
    for (Declared& d : items_) {
        if (d.kind != "saved" || move.find(d.move) == std::string::npos) continue;
        for (const std::string& t : d.texts)
            if (t == name || (!group.empty() && t == group)) return d.seen = true;
    }
    return false;
}

}  // namespace hostsim
