/*
 * Turns the text of a level map into a LevelMap and holds that map against a loaded module.
 * read_module_map reads the file and passes its text to parse_level_map, which has split_fields
 * cut each line into fields and read_record check and append one record at a time. Records build
 * on earlier ones: ids and positions must run on without a gap, and a cut of a saved value looks
 * among the values already read. The first fault empties the map and becomes the error, so a
 * caller gets a whole map or none. map_mismatch and hold_map_to_module then compare the map's
 * module name and count of saved values with the module's.
 */
#include "level_map.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "number_format.h"
#include "parsing.h"
#include "read_file.h"
#include "trace.h"

namespace hostsim {

// The pointer looks into `scripts`, so it holds only until that vector changes; an id the map does
// not have gives nullptr.
const MapScript* LevelMap::script(int id) const {
    for (const MapScript& s : scripts)
        if (s.id == id) return &s;
    return nullptr;
}

const std::vector<std::string>& LevelMap::names_of(const std::string& kind) const {
    // Static, so that the reference returned for an unknown kind outlives the call.
    static const std::vector<std::string> none;
    auto it = names.find(kind);
    return it == names.end() ? none : it->second;
}

// The whole name is compared, so "ScriptActionCtr_006" finds a counter and "006" alone does not.
// Were a suffix listed twice, the first in save order would be returned.
const MapCounter* LevelMap::counter(const std::string& name) const {
    for (const MapCounter& c : counters)
        if (c.name() == name) return &c;
    return nullptr;
}

namespace {

// `quoted` is kept beside the text because the text alone cannot tell "12" in quotes from the bare
// number 12, and shaped() decides on that difference.
struct Field {
    std::string text;
    bool quoted = false;
};

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A quoted text from line[p] (its opening quote) to its closing quote; p ends after it.
bool quoted_text(const std::string& line, size_t& p, std::string& text, std::string& why) {
    // Steps over the opening quote, which split_fields has already seen. The text is appended to,
    // not cleared, so the caller passes an empty one.
    ++p;
    while (p < line.size()) {
        const char c = line[p++];
        if (c == '"') return true;
        if (c != '\\') {
            text += c;
            continue;
        }
        // A backslash as the line's last character escapes nothing; the line then fails for its
        // missing closing quote.
        if (p >= line.size()) break;
        const char e = line[p++];
        if (e == '"' || e == '\\') text += e;
        else if (e == 'n') text += '\n';
        else if (e == 'r') text += '\r';
        else if (e == 't') text += '\t';
        else if (e == 'x' && p + 1 < line.size() && hex_digit(line[p]) >= 0 && hex_digit(line[p + 1]) >= 0) {
            // "\x41" gives 4 * 16 + 1 = 65, an 'A'. Exactly two digits are taken, so "\x412" is
            // 'A' and then '2'; with fewer than two the escape counts as unknown.
            text += char(hex_digit(line[p]) * 16 + hex_digit(line[p + 1]));
            p += 2;
        } else {
            why = "an unknown escape " + quote_bytes(std::string("\\") + e);
            return false;
        }
    }
    why = "a quoted text without its closing quote";
    return false;
}

// A bare word from line[p] to the next space; p ends at that space or the line's end.
bool bare_word(const std::string& line, size_t& p, std::string& word, std::string& why) {
    // Without a further space find gives npos, the largest size_t, and min brings it back to the
    // line's end.
    const size_t e = std::min(line.find(' ', p), line.size());
    word = line.substr(p, e - p);
    p = e;
    // Bytes from 0x80 up are negative where char is signed and fail the first test; where it is
    // unsigned they fail the second. Text beyond ASCII therefore has to be quoted.
    for (const char c : word)
        if (c <= ' ' || c >= 0x7F || c == '"' || c == '\\') {
            // the word is shown escaped: a NUL or a control byte in it must not cut the message
            why = "a bare word of printable ASCII without quotes or backslashes, not " + quote_bytes(word);
            return false;
        }
    return true;
}

// One line's fields, one space between each and none at either end; false with the
// reason for a blank line, a stray space, a broken quote or a bad bare word.
bool split_fields(const std::string& line, std::vector<Field>& out, std::string& why) {
    out.clear();
    if (line.empty()) {
        why = "a record, not a blank line (a comment starts with #)";
        return false;
    }
    size_t p = 0;
    for (;;) {
        // The loop comes back here only after taking a space, so standing at the line's end means
        // a trailing space. The character is counted from 1: "a " reports 2, and "a  b" reports 3,
        // its second space.
        if (p == line.size() || line[p] == ' ') {
            why = "one space between fields and none at either end (a stray space at character " +
                  format_int((long long)(p == line.size() ? p : p + 1)) + ")";
            return false;
        }
        Field f;
        f.quoted = line[p] == '"';
        if (!(f.quoted ? quoted_text(line, p, f.text, why) : bare_word(line, p, f.text, why))) return false;
        out.push_back(f);
        if (p == line.size()) return true;
        // A bare word stops at a space or the line's end, so only a quoted text can get here, as
        // in "abc"def.
        if (line[p] != ' ') {
            why = "a space after a quoted text's closing quote (at character " + format_int((long long)p + 1) + ")";
            return false;
        }
        ++p;
    }
}

// Numbers in a map are decimal; indexes and positions stay within an int, so that no
// 4294967295 comes back as -1.
bool to_int(const Field& f, int lo, int& v) {
    return !f.quoted && parse_decimal(f.text, lo, 2147483647, v);
}

bool to_width(const std::string& s, TapeWidth& w) {
    if (s == "int") w = TapeWidth::Int;
    else if (s == "float") w = TapeWidth::Float;
    else if (s == "byte") w = TapeWidth::Byte;
    else return false;
    return true;
}

std::vector<std::string> split_commas(const std::string& s) {
    std::vector<std::string> out;
    // The bound is <= because p ends one past the size: for "A,B" it goes 0, 2, 4. Empty pieces
    // are dropped, so "A,,B" gives two events and "," alone gives none.
    for (size_t p = 0; p <= s.size();) {
        size_t e = s.find(',', p);
        if (e == std::string::npos) e = s.size();
        if (e > p) out.push_back(s.substr(p, e - p));
        p = e + 1;
    }
    return out;
}

// Whether a record's fields have the shape `form` gives, one letter a field: 'q' a
// quoted text, any other a bare word.
bool shaped(const std::vector<Field>& f, const std::string& form) {
    // The count is compared first, and read_record leans on it: with shaped() ahead of to_int in a
    // condition, a field is read only once it is known to exist.
    if (f.size() != form.size()) return false;
    for (size_t i = 0; i < f.size(); ++i)
        if (f[i].quoted != (form[i] == 'q')) return false;
    return true;
}

// One record after the version line into `out`; "" when it is sound, else what was
// expected there.
std::string read_record(const std::vector<Field>& f, LevelMap& out) {
    // There is a first field, since split_fields refuses a blank line, and parse_level_map has
    // turned away a quoted one.
    const std::string& record = f[0].text;
    // With the wrong shape, such as `module` alone, the line matches no branch and gets the
    // message at the end, which gives its count of fields. A repeated record replaces the earlier
    // value.
    if ((record == "module" || record == "variant") && shaped(f, "bb")) {
        (record == "module" ? out.module : out.variant) = f[1].text;
    } else if (record == "name") {
        int index;
        if (!shaped(f, "bbbq") || !to_int(f[2], 0, index)) return "name KIND INDEX \"TEXT\"";
        // A kind seen for the first time gets an empty table here, so its first index must be 0.
        // After indexes 0 and 1 only 2 is accepted, which rules out both gaps and repeats and lets
        // an index address the table directly.
        std::vector<std::string>& table = out.names[f[1].text];
        if (index != int(table.size())) return "name " + f[1].text + " " + format_int((long long)table.size()) + " next (table order)";
        table.push_back(f[3].text);
    } else if (record == "script") {
        MapScript s;
        // OWNER_INDEX and ROW may be -1, the value MapScript starts with; the id may not.
        if (!shaped(f, "bbbbbqbbb") || !to_int(f[1], 0, s.id) || !to_int(f[4], -1, s.owner_index) ||
            !to_int(f[7], -1, s.row))
            return "script ID CLASS KIND OWNER_INDEX \"OWNER\" FAMILY ROW EVENTS";
        // Keeps scripts[i].id equal to i.
        if (s.id != int(out.scripts.size())) return "script " + format_int((long long)out.scripts.size()) + " next (id order)";
        s.class_name = f[2].text;
        s.kind = f[3].text;
        s.owner = f[5].text;
        s.family = f[6].text;
        s.events = split_commas(f[8].text);
        out.scripts.push_back(s);
    } else if (record == "counter") {
        MapCounter c;
        if (!shaped(f, "bbbbqq") || !to_int(f[1], 1, c.position)) return "counter POSITION SUFFIX FAMILY \"OWNER\" \"WHAT\"";
        // Positions start at 1: with two counters read, the next must say 3, and counter n lies at
        // counters[n - 1].
        if (c.position != int(out.counters.size()) + 1)
            return "counter " + format_int((long long)out.counters.size() + 1) + " next (save order)";
        c.suffix = f[2].text;
        c.family = f[3].text;
        c.owner = f[4].text;
        c.what = f[5].text;
        out.counters.push_back(c);
    } else if (record == "saved") {
        MapSavedValue v;
        // Four fields or six, never five. f[5] is read only when there are six; otherwise `group`
        // stays empty and `index` stays -1.
        if ((!shaped(f, "bbbb") && !shaped(f, "bbbbbb")) || !to_int(f[1], 1, v.position) ||
            !to_width(f[2].text, v.width) || (f.size() == 6 && !to_int(f[5], 0, v.index)))
            return "saved POSITION int|float|byte NAME [GROUP INDEX]";
        if (v.position != int(out.saved.size()) + 1)
            return "saved " + format_int((long long)out.saved.size() + 1) + " next (save order)";
        v.name = f[3].text;
        if (f.size() == 6) v.group = f[4].text;
        out.saved.push_back(v);
    } else if (record == "cut") {
        MapCut c;
        // A line with nothing after `cut` has no f[1]. The record word then takes its place, which
        // is no known kind, so the line is refused below.
        const std::string& kind = f.size() > 1 ? f[1].text : record;
        const bool known = kind == "saved" || kind == "timer" || kind == "created" || kind == "value";
        // For a value the lower bound drops to 0 and the last test then allows nothing else; the
        // other kinds must keep at least 1.
        if (!shaped(f, "bbbbq") || !known || !to_int(f[3], kind == "value" ? 0 : 1, c.at) || (kind == "value" && c.at != 0))
            return "cut saved|timer|created WHAT AT \"WHY\" (AT 1 or more), or cut value FIELD 0 \"WHY\"";
        c.kind = kind;
        c.what = f[2].text;
        c.why = f[4].text;
        // WHAT is a number for timers and created objects only. `what` keeps its text as well, and
        // the id fields of the other kinds stay -1.
        if (c.kind == "timer" && !to_int(f[2], 0, c.timer_id)) return "cut timer ID AT \"WHY\" (ID a timer id)";
        if (c.kind == "created" && !to_int(f[2], 0, c.object_type))
            return "cut created TYPE AT \"WHY\" (TYPE an object type)";
        if (c.kind == "value" && c.what != "scalar_e" && c.what != "energy" && c.what != "shields" && c.what != "place")
            return "cut value scalar_e|energy|shields|place 0 \"WHY\" (not " + quote_bytes(c.what) + ")";
        // Only values read so far are searched, so a cut must follow the saved value it names.
        // Positions start at 1, which leaves 0 to mean that none matched.
        for (const MapSavedValue& v : out.saved)
            if (c.kind == "saved" && v.name == c.what) c.position = v.position;
        if (c.kind == "saved" && c.position == 0)
            return "cut saved NAME AT \"WHY\" with NAME a saved value listed before it (not " + quote_bytes(c.what) + ")";
        out.cuts.push_back(c);
    } else {
        return "a record: module, variant, name, script, counter, saved, cut or end (not " + quote_bytes(record) +
               (f.size() > 1 ? " with " + format_int((long long)f.size() - 1) + " fields" : "") + ")";
    }
    return "";
}

}  // namespace

bool parse_level_map(const std::string& text, const std::string& path, LevelMap& out, std::string& error) {
    // Starting from an empty map matters to the order checks, which compare each index with the
    // size of what has been read.
    out = LevelMap{};
    out.path = path;
    int number = 0;
    bool versioned = false, ended = false;
    std::vector<Field> f;
    // Takes `number` by reference, so the message gives the line being read when it is called.
    // Returning false lets each check fail in one statement.
    auto fail = [&](const std::string& expected) {
        error = path + ":" + format_int(number) + ": " + expected;
        out = LevelMap{};
        return false;
    };
    for (std::string line : split_lines(text)) {
        // Counted before comments are skipped, so that the number in an error is the line in the
        // file.
        ++number;
        // Lets a file with CRLF line ends read like one with LF.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Only a # in the first column starts a comment; after a space the line is refused for the
        // stray space. Comments may also stand before the version and after `end`.
        if (!line.empty() && line[0] == '#') continue;
        std::string why;
        if (!split_fields(line, f, why)) return fail(why);
        if (ended) return fail("nothing after `end`");
        if (!versioned) {
            // Compared as text, so `levelmap 01` is refused too.
            if (!shaped(f, "bb") || f[0].text != "levelmap" || f[1].text != "1")
                return fail("`levelmap 1` as the first record (a level map of this format)");
            versioned = true;
        } else if (f[0].text == "end" && shaped(f, "b")) {
            // An `end` with more fields goes to read_record instead, which refuses it.
            ended = true;
        } else {
            why = f[0].quoted ? "a record word, not the quoted text " + quote_bytes(f[0].text) : read_record(f, out);
            if (!why.empty()) return fail(why);
        }
    }
    if (!versioned) {
        // If the loop saw no line, the number is still 0; errors count lines from 1.
        number = std::max(number, 1);
        return fail("`levelmap 1` as the first record (the file has " +
                    std::string(text.empty() ? "nothing in it)" : "no records)"));
    }
    if (!ended) return fail("`end` as the last record (the map is cut short)");
    // Set last, once `end` has been seen, so a map cut short is never taken as present.
    out.present = true;
    return true;
}

bool read_level_map(const std::string& path, LevelMap& out, std::string& error) {
    bool missing = false;
    // A missing file is an error here, so `missing` has nothing to tell the caller.
    return read_module_map(path, true, out, missing, error);
}

bool read_module_map(const std::string& path, bool required, LevelMap& out, bool& missing, std::string& error) {
    out = LevelMap{};
    std::string text;
    FileProblem problem;
    missing = false;
    // From here on the file was there: a malformed map fails even when `required` is false.
    if (read_file(path, text, problem)) return parse_level_map(text, path, out, error);
    missing = problem.missing;
    // `out` was emptied above, so the caller gets true with out.present false and `error`
    // untouched.
    if (missing && !required) return true;
    error = path + ": cannot read the level map: " + problem.why;
    return false;
}

namespace {

bool same_name(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    // The casts are needed because tolower is defined only for EOF and unsigned char values, and a
    // plain char may be negative.
    for (size_t i = 0; i < a.size(); ++i)
        if (tolower(static_cast<unsigned char>(a[i])) != tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

}  // namespace

std::string map_mismatch(const LevelMap& map, const std::string& module, long saved_values) {
    if (!map.present) return "";
    if (!same_name(map.module, module))
        return map.path + ": the level map of " + (map.module.empty() ? "no module (no module record)" : "module " + map.module) +
               ", not of " + module + ", the module loaded";
    // The sign is tested before the cast, since -1 as a size_t would be a huge count and match no
    // map.
    if (saved_values >= 0 && size_t(saved_values) != map.saved.size())
        return map.path + ": the level map lays out " + format_int((long long)map.saved.size()) + " saved values, but " +
               module + "'s save writes " + format_int(saved_values) + ": it was written for another build of " + module;
    return "";
}

std::string hold_map_to_module(const LevelMap& map, const std::string& module, long saved_values, bool warn,
                               const std::string& who) {
    // "" tells the caller to go on, whether the map fits, is absent, or is used after a warning; a
    // text is the error to stop with.
    const std::string mismatch = map_mismatch(map, module, saved_values);
    if (mismatch.empty()) return "";
    if (!warn) return mismatch + " (--warn-map-mismatch uses it all the same)";
    fprintf(stderr, "%s: warning: %s; used all the same (--warn-map-mismatch): its names may be wrong\n", who.c_str(),
            mismatch.c_str());
    return "";
}

std::string missing_map_warning(const std::string& module, const std::string& path) {
    return "warning: no level map for " + module + " (" + path +
           " is missing): its scripts, rules, saved values and level names are shown as numbers";
}

std::string level_map_path(const std::string& module_path) {
    const size_t slash = module_path.find_last_of("/\\");
    const size_t dot = module_path.rfind('.');
    // A dot counts only after the last slash: "build.d/obrenna" becomes
    // "build.d/obrenna.levelmap", not "build.levelmap".
    const bool has_extension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (has_extension ? module_path.substr(0, dot) : module_path) + ".levelmap";
}

}  // namespace hostsim
