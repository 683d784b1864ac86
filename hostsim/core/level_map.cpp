#include "level_map.h"

#include <cstdio>

#include "number_format.h"
#include "parsing.h"
#include "read_file.h"
#include "trace.h"

namespace hostsim {

const MapScript* LevelMap::script(int id) const {
    for (const MapScript& s : scripts)
        if (s.id == id) return &s;
    return nullptr;
}

const std::vector<std::string>& LevelMap::names_of(const std::string& kind) const {
    static const std::vector<std::string> none;
    auto it = names.find(kind);
    return it == names.end() ? none : it->second;
}

const MapCounter* LevelMap::counter(const std::string& name) const {
    for (const MapCounter& c : counters)
        if (c.name() == name) return &c;
    return nullptr;
}

namespace {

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

// One line's fields; false with the reason for a broken quote.
bool split_fields(const std::string& line, std::vector<Field>& out, std::string& why) {
    out.clear();
    size_t p = 0;
    while (p < line.size()) {
        if (line[p] == ' ') {
            ++p;
            continue;
        }
        Field f;
        if (line[p] != '"') {
            const size_t e = line.find(' ', p);
            f.text = line.substr(p, e == std::string::npos ? std::string::npos : e - p);
            p = e == std::string::npos ? line.size() : e;
            out.push_back(f);
            continue;
        }
        f.quoted = true;
        ++p;
        bool closed = false;
        while (p < line.size()) {
            const char c = line[p++];
            if (c == '"') {
                closed = true;
                break;
            }
            if (c != '\\') {
                f.text += c;
                continue;
            }
            if (p >= line.size()) break;
            const char e = line[p++];
            if (e == '"' || e == '\\') f.text += e;
            else if (e == 'n') f.text += '\n';
            else if (e == 'r') f.text += '\r';
            else if (e == 't') f.text += '\t';
            else if (e == 'x' && p + 1 < line.size() && hex_digit(line[p]) >= 0 && hex_digit(line[p + 1]) >= 0) {
                f.text += char(hex_digit(line[p]) * 16 + hex_digit(line[p + 1]));
                p += 2;
            } else {
                why = "an unknown escape \\" + std::string(1, e);
                return false;
            }
        }
        if (!closed) {
            why = "a quoted text without its closing quote";
            return false;
        }
        out.push_back(f);
    }
    return true;
}

bool to_int(const Field& f, int& v) { return !f.quoted && parse_int(f.text, v); }

bool to_width(const std::string& s, TapeWidth& w) {
    if (s == "int") w = TapeWidth::Int;
    else if (s == "float") w = TapeWidth::Float;
    else if (s == "byte") w = TapeWidth::Byte;
    else return false;
    return true;
}

std::vector<std::string> split_commas(const std::string& s) {
    std::vector<std::string> out;
    for (size_t p = 0; p <= s.size();) {
        size_t e = s.find(',', p);
        if (e == std::string::npos) e = s.size();
        if (e > p) out.push_back(s.substr(p, e - p));
        p = e + 1;
    }
    return out;
}

}  // namespace

bool parse_level_map(const std::string& text, const std::string& path, LevelMap& out, std::string& error) {
    out = LevelMap{};
    out.path = path;
    int number = 0;
    bool versioned = false, ended = false;
    std::vector<Field> f;
    auto fail = [&](const std::string& expected) {
        error = path + ":" + format_int(number) + ": " + expected;
        out = LevelMap{};
        return false;
    };
    for (std::string line : split_lines(text)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::string why;
        if (!split_fields(line, f, why)) return fail(why);
        if (ended) return fail("nothing after `end`");
        const std::string& record = f[0].text;
        if (!versioned) {
            if (record != "levelmap" || f.size() != 2 || f[1].text != "1")
                return fail("`levelmap 1` as the first record (a level map of this format)");
            versioned = true;
            continue;
        }
        if (record == "module" && f.size() == 2) {
            out.module = f[1].text;
        } else if (record == "variant" && f.size() == 2) {
            out.variant = f[1].text;
        } else if (record == "name") {
            int index;
            if (f.size() != 4 || !to_int(f[2], index) || !f[3].quoted) return fail("name KIND INDEX \"TEXT\"");
            std::vector<std::string>& table = out.names[f[1].text];
            if (index != int(table.size()))
                return fail("name " + f[1].text + " " + format_int((long long)table.size()) + " next (table order)");
            table.push_back(f[3].text);
        } else if (record == "script") {
            MapScript s;
            if (f.size() != 9 || !to_int(f[1], s.id) || !to_int(f[4], s.owner_index) || !f[5].quoted ||
                !to_int(f[7], s.row))
                return fail("script ID CLASS KIND OWNER_INDEX \"OWNER\" FAMILY ROW EVENTS");
            if (s.id != int(out.scripts.size()))
                return fail("script " + format_int((long long)out.scripts.size()) + " next (id order)");
            s.class_name = f[2].text;
            s.kind = f[3].text;
            s.owner = f[5].text;
            s.family = f[6].text;
            s.events = split_commas(f[8].text);
            out.scripts.push_back(s);
        } else if (record == "counter") {
            MapCounter c;
            if (f.size() != 6 || !to_int(f[1], c.position) || !f[4].quoted || !f[5].quoted)
                return fail("counter POSITION SUFFIX FAMILY \"OWNER\" \"WHAT\"");
            if (c.position != int(out.counters.size()) + 1)
                return fail("counter " + format_int((long long)out.counters.size() + 1) + " next (save order)");
            c.suffix = f[2].text;
            c.family = f[3].text;
            c.owner = f[4].text;
            c.what = f[5].text;
            out.counters.push_back(c);
        } else if (record == "saved") {
            MapSavedValue v;
            if ((f.size() != 4 && f.size() != 6) || !to_int(f[1], v.position) || !to_width(f[2].text, v.width) ||
                (f.size() == 6 && !to_int(f[5], v.index)))
                return fail("saved POSITION int|float|byte NAME [GROUP INDEX]");
            if (v.position != int(out.saved.size()) + 1)
                return fail("saved " + format_int((long long)out.saved.size() + 1) + " next (save order)");
            v.name = f[3].text;
            if (f.size() == 6) v.group = f[4].text;
            out.saved.push_back(v);
        } else if (record == "end" && f.size() == 1) {
            ended = true;
        } else {
            return fail("a record: module, variant, name, script, counter, saved or end");
        }
    }
    if (!versioned) return fail("`levelmap 1` as the first record (a level map of this format)");
    if (!ended) return fail("`end` as the last record (the map is cut short)");
    out.present = true;
    return true;
}

bool read_level_map(const std::string& path, LevelMap& out, std::string& error) {
    std::string text;
    if (!read_file(path, text)) {
        out = LevelMap{};
        error = path + ": cannot read the level map";
        return false;
    }
    return parse_level_map(text, path, out, error);
}

std::string level_map_path(const std::string& module_path) {
    const size_t slash = module_path.find_last_of("/\\");
    const size_t dot = module_path.rfind('.');
    const bool has_extension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (has_extension ? module_path.substr(0, dot) : module_path) + ".levelmap";
}

}  // namespace hostsim
