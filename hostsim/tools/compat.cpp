/*
 * Compares the level maps of an old and a new build and reports what an old save would lose in the
 * new one. The command reads both maps, and three passes (saved block, script ids, message names)
 * append to one shared list of findings in that order. The saved pass lays each block out as byte
 * offsets, so a finding can say which bytes a new value would really get. The list is then
 * rendered as lines or JSON, and the exit status depends only on the findings marked as breaking.
 */
#include "compat.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "json_text.h"
#include "write_file.h"
#include "number_format.h"
#include "trace.h"

namespace hostsim {

bool CompatResult::breaks() const {
    for (const CompatFinding& f : findings)
        if (f.breaks) return true;
    return false;
}

namespace {

std::string num(long long v) {
    return format_int(v);
}

// Every width but Byte counts as four bytes. Two different four-byte kinds therefore have the same
// size, which compare_saved reports as a change of kind and not of width.
long width_bytes(TapeWidth w) {
    return w == TapeWidth::Byte ? 1 : 4;
}

// One side's saved block: each value's byte offset in a save, and where each name is.
struct Block {
    // Held by reference, so the map must outlive the Block.
    const LevelMap& map;
    std::vector<long> offset;  // offset[i]: where saved value i starts; offset.back(): the size
    std::map<std::string, size_t> index;
    std::map<long, size_t> starting;  // byte offset -> the value that starts there

    // Offsets are running sums with no padding: int, byte, int start at 0, 4 and 5, and the
    // closing entry is 9. If a name occurs twice, emplace keeps the first position.
    explicit Block(const LevelMap& m) : map(m) {
        long at = 0;
        for (size_t i = 0; i < m.saved.size(); ++i) {
            offset.push_back(at);
            index.emplace(m.saved[i].name, i);
            starting[at] = i;
            at += width_bytes(m.saved[i].width);
        }
        // Pushed even for an empty block, so offset.back() is always valid and is then 0.
        offset.push_back(at);
    }
    const MapSavedValue& operator[](size_t i) const { return map.saved[i]; }
    size_t size() const { return map.saved.size(); }
    bool has(const std::string& name) const { return index.count(name) != 0; }
    bool is_counter(size_t i) const { return map.counter(map.saved[i].name) != nullptr; }
};

// "saved 3 int ScriptActionCtr_002 (Key: picked up)"
std::string label(const Block& b, size_t i) {
    const MapSavedValue& v = b[i];
    std::string s = "saved " + num(v.position) + " " + tape_width_name(v.width) + " " + v.name;
    // A counter whose owner is empty is shown as belonging to the level.
    if (const MapCounter* c = b.map.counter(v.name))
        s += " (" + (c->owner.empty() ? std::string("level") : c->owner) + ": " + c->what + ")";
    return s;
}

// What an old save gives the new build's value i: "" when it is that value's own.
std::string what_is_read(const Block& before, const Block& now, size_t i) {
    // The new build reads value i at the offset its own layout gives, whatever the old save holds
    // there, so the old block is searched by offset and not by name.
    const long at = now.offset[i];
    if (at >= before.offset.back()) return "nothing: an old save ends before it";
    auto k = before.starting.find(at);
    if (k == before.starting.end()) {
        // Stepping back is valid here: the offset lies below the old block's end, so the old block
        // has a value starting at 0 and upper_bound cannot return the first entry.
        auto inside = std::prev(before.starting.upper_bound(at));
        return "bytes from the middle of the old save's " + before[inside->second].name;
    }
    const MapSavedValue& old_value = before[k->second];
    // Both name and width must agree. The same name at the same offset with another width still
    // counts as a misread.
    if (old_value.name == now[i].name && old_value.width == now[i].width) return "";
    return "the old save's " + old_value.name + " (" + tape_width_name(old_value.width) + ")";
}

// From which value on, at `from` or after, an old save is read off its places; ""
// when every value from there on reads its own.
std::string read_off_from(const Block& before, const Block& now, size_t from) {
    // Only the first misread value is described in detail; later ones just extend the stretch.
    // With `from` equal to now.size() the loop does not run and the closing text is returned.
    for (size_t i = from; i < now.size(); ++i) {
        const std::string got = what_is_read(before, now, i);
        if (got.empty()) continue;
        std::string s = "; from saved " + num(now[i].position) + " on an old save is read off its places: " +
                        now[i].name + " gets " + got;
        auto own = before.index.find(now[i].name);
        if (own != before.index.end() && before.offset[own->second] != now.offset[i]) {
            // Positive when the old save holds the value later than the new build looks for it.
            // With ints a, b, c saved before and a, c now, c is read at 4 but lies at 8: 4 bytes
            // further on.
            const long d = before.offset[own->second] - now.offset[i];
            s += ", its own value lying " + num(d < 0 ? -d : d) + " bytes " + (d > 0 ? "further on" : "earlier");
        }
        size_t last = i;  // the last value read off its place
        // Scans to the end because a value that happens to fit may be followed by another misfit.
        // If ints a, b, c become b, a, c, the misread stretch is b and a, and c is back in place.
        for (size_t k = i + 1; k < now.size(); ++k)
            if (!what_is_read(before, now, k).empty()) last = k;
        if (last + 1 < now.size())
            s += "; from saved " + num(now[last + 1].position) + " on every value is read from its own place again";
        return s;
    }
    return "; every later value is read from its own place";
}

// The names both blocks keep in the same order (a longest common subsequence).
void kept_in_order(const Block& before, const Block& now, std::vector<bool>& old_kept, std::vector<bool>& new_kept) {
    const size_t n = before.size(), m = now.size();
    // longest[i][j] is the longest common run of names, gaps allowed, between the old values from
    // i on and the new ones from j on. It is filled backwards because each cell needs its i + 1
    // and j + 1 neighbours; the extra row and column of zeros end the recursion.
    std::vector<std::vector<int>> longest(n + 1, std::vector<int>(m + 1, 0));
    for (size_t i = n; i-- > 0;)
        for (size_t j = m; j-- > 0;)
            longest[i][j] = before[i].name == now[j].name ? longest[i + 1][j + 1] + 1
                                                          : std::max(longest[i + 1][j], longest[i][j + 1]);
    old_kept.assign(n, false);
    new_kept.assign(m, false);
    for (size_t i = 0, j = 0; i < n && j < m;) {
        if (before[i].name == now[j].name) {
            old_kept[i++] = new_kept[j++] = true;
        } else if (longest[i + 1][j] >= longest[i][j + 1]) {
            ++i;
        } else {
            ++j;
        }
    }
}

// Removed names are told first, in old order, then inserted, moved and resized ones in new order.
// Names decide what was removed, added or moved; offsets decide what is said about the values
// after it.
void compare_saved(const Block& before, const Block& now, std::vector<CompatFinding>& out) {
    std::vector<bool> old_kept, new_kept;
    kept_in_order(before, now, old_kept, new_kept);
    for (size_t i = 0; i < before.size(); ++i) {
        if (now.has(before[i].name)) continue;
        // the new build reads, in its place, the next value the old block kept
        size_t from = now.size();
        // now.size() stands for "none found", so the loop stops at the first later old value that
        // survives. With a, b, c becoming a, c, the loss of b is described from c, new index 1. If
        // nothing later survives, no value is scanned.
        for (size_t k = i + 1; k < before.size() && from == now.size(); ++k)
            if (now.has(before[k].name)) from = now.index.at(before[k].name);
        out.push_back({"SAVED_VALUE_REMOVED", true,
                       label(before, i) + " is no longer saved" + read_off_from(before, now, std::min(from, now.size()))});
    }
    for (size_t j = 0; j < now.size(); ++j) {
        const std::string& name = now[j].name;
        if (!before.has(name)) {
            out.push_back({"SAVED_VALUE_INSERTED", true,
                           label(now, j) + " is new: an old save does not hold it" + read_off_from(before, now, j)});
            // Leaves before the lookup below, where at() would throw for a name the old block
            // lacks.
            continue;
        }
        const size_t i = before.index.at(name);
        if (!new_kept[j]) {
            const bool counter = now.is_counter(j);
            // A value is reported only when it falls outside the common order, not when it merely
            // shifted because of a neighbour. The scan starts at the earlier of its two positions,
            // since a value moved from 1 to 4 disturbs places from 1 on.
            out.push_back({counter ? "COUNTER_ORDER_CHANGED" : "SAVED_VALUE_MOVED", true,
                           label(now, j) + " was saved " + num(before[i].position) +
                               (counter ? " in the old counter order" : "") +
                               read_off_from(before, now, std::min(i, j))});
        }
        // Reached for moved values too, so one value can give both a move and a width finding.
        if (before[i].width == now[j].width) continue;
        const bool same_size = width_bytes(before[i].width) == width_bytes(now[j].width);
        // With equal size the later offsets do not shift through this change, so only the value
        // itself is described. With another size the scan starts after it: an int at 0 turned into
        // a byte makes the next value read at 1 instead of 4.
        out.push_back({same_size ? "SAVED_VALUE_KIND_CHANGED" : "SAVED_VALUE_WIDTH_CHANGED", true,
                       label(now, j) + " was " + tape_width_name(before[i].width) +
                           (same_size ? ": an old save's bits are read as the other kind"
                                      : read_off_from(before, now, j + 1))});
    }
}

std::string owner_of(const MapScript& s) {
    return s.kind == "level" ? std::string("the level") : s.kind + " " + quote_bytes(s.owner);
}

// Scripts are paired by id alone, so a script that keeps its class and owner but gets another id
// shows up as changes at the ids involved.
void compare_scripts(const LevelMap& before, const LevelMap& now, std::vector<CompatFinding>& out) {
    for (const MapScript& was : before.scripts) {
        const MapScript* is = now.script(was.id);
        const std::string id = "script id " + num(was.id);
        if (is == nullptr) {
            out.push_back({"SCRIPT_ID_REMOVED", true,
                           id + " (" + was.class_name + " of " + owner_of(was) + ") is gone: an old save's " +
                               owner_of(was) + " keeps an id the new build calls illegal"});
            continue;
        }
        // The owner is tested first, and a class change is told only when the owner stayed the
        // same, so an id gives at most one finding here.
        if (is->kind != was.kind || is->owner != was.owner)
            out.push_back({"SCRIPT_ID_OWNER_CHANGED", true,
                           id + " served " + owner_of(was) + " and now serves " + owner_of(*is) +
                               ": an old save's " + owner_of(was) + " runs the new owner's script"});
        else if (is->class_name != was.class_name)
            out.push_back({"SCRIPT_ID_CLASS_CHANGED", true,
                           id + " of " + owner_of(was) + " was " + was.class_name + " and is now " + is->class_name});
    }
    // Positions in the script table are used as ids: 5 old and 7 new scripts report ids 5 and 6.
    // These are the only findings that do not count as breaking.
    for (size_t id = before.scripts.size(); id < now.scripts.size(); ++id)
        out.push_back({"SCRIPT_ID_ADDED", false,
                       "script id " + num((long long)id) + " (" + now.scripts[id].class_name + " of " +
                           owner_of(now.scripts[id]) + ") is new, past the old ids: an old save names none of it"});
}

// Checked in one direction only: a message name that just the new level looks up gives no finding.
void compare_messages(const LevelMap& before, const LevelMap& now, std::vector<CompatFinding>& out) {
    const std::vector<std::string>& looked_up = now.names_of("message");
    const std::set<std::string> kept(looked_up.begin(), looked_up.end());
    for (const std::string& name : before.names_of("message"))
        if (!kept.count(name))
            out.push_back({"MESSAGE_NAME_MISSING", true,
                           "message " + quote_bytes(name) +
                               " was looked up by the old level and the new one does not look it up: where an old "
                               "game showed its text the new build shows \"*Message Not Found*\" or nothing"});
}

}  // namespace

CompatResult compare_level_maps(const LevelMap& before, const LevelMap& now) {
    CompatResult r;
    r.old_values = before.saved.size();
    r.new_values = now.saved.size();
    r.old_scripts = before.scripts.size();
    r.new_scripts = now.scripts.size();
    // The temporary Blocks last until this call returns, and the findings hold their own strings,
    // so the result does not depend on the maps afterwards.
    compare_saved(Block(before), Block(now), r.findings);
    compare_scripts(before, now, r.findings);
    compare_messages(before, now, r.findings);
    return r;
}

std::string compat_lines(const CompatResult& r) {
    std::string s;
    for (const CompatFinding& f : r.findings) s += f.rule + (f.breaks ? "" : " (compatible)") + ": " + f.text + "\n";
    return s;
}

std::string compat_json(const LevelMap& before, const LevelMap& now, const CompatResult& r) {
    std::string s = "{\n  \"old\": " + json_text(before.path) + ",\n  \"new\": " + json_text(now.path) +
                    ",\n  \"old_values\": " + num((long long)r.old_values) + ",\n  \"new_values\": " +
                    num((long long)r.new_values) + ",\n  \"loads\": " + (r.breaks() ? "false" : "true") +
                    ",\n  \"findings\": [";
    for (size_t i = 0; i < r.findings.size(); ++i)
        s += std::string(i ? "," : "") + "\n    {\"rule\": " + json_text(r.findings[i].rule) + ", \"breaks\": " +
             (r.findings[i].breaks ? "true" : "false") + ", \"text\": " + json_text(r.findings[i].text) + "}";
    // An empty list closes on the same line as "[]"; otherwise the bracket gets its own line after
    // the last finding.
    return s + (r.findings.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

int compat_command(const std::vector<std::string>& args, FILE* out, FILE* log) {
    std::vector<std::string> maps;
    std::string json;
    for (size_t i = 0; i < args.size(); ++i) {
        // When --json is the last argument this test fails and the next branch rejects it as an
        // option. The value is taken as it stands, so "-" is accepted here but refused elsewhere.
        if (args[i] == "--json" && i + 1 < args.size()) {
            json = args[++i];
        } else if (!args[i].empty() && args[i][0] == '-') {
            fprintf(log, "hostsim compat: unknown option %s (or --json without its file)\n", args[i].c_str());
            return 2;
        } else {
            maps.push_back(args[i]);
        }
    }
    if (maps.size() != 2) {
        fprintf(log, "usage: hostsim compat OLD.levelmap NEW.levelmap [--json FILE|-]\n");
        return 2;
    }
    LevelMap before, now;
    std::string error;
    // The second map is not read if the first fails, so the error printed belongs to the map that
    // stopped the run.
    if (!read_level_map(maps[0], before, error) || !read_level_map(maps[1], now, error)) {
        fprintf(log, "hostsim compat: %s\n", error.c_str());
        return 2;
    }
    const CompatResult r = compare_level_maps(before, now);
    const std::string text = json.empty() ? compat_lines(r) : compat_json(before, now, r);
    if (json.empty() || json == "-") {
        fputs(text.c_str(), out);
    } else {
        // The file is written before anything goes to `out`, so a failed write returns 2 with no
        // findings printed.
        if (!write_file(json, text)) {
            fprintf(log, "hostsim compat: cannot write %s\n", json.c_str());
            return 2;
        }
        // With a JSON file the readable lines still go to `out`; with "-" the JSON goes there
        // alone, and the summary below goes to `log` either way.
        fputs(compat_lines(r).c_str(), out);
    }
    const size_t breaking = size_t(std::count_if(r.findings.begin(), r.findings.end(),
                                                 [](const CompatFinding& f) { return f.breaks; }));
    if (breaking == 0)
        fprintf(log, "compat: an old save loads into the new build value for value (%zu saved values, %zu script ids%s)\n",
                r.new_values, r.old_scripts, r.findings.empty() ? "" : "; compatible changes listed");
    else
        fprintf(log, "compat: an old save does NOT load into the new build value for value: %zu breaking difference%s\n",
                breaking, breaking == 1 ? "" : "s");
    return breaking == 0 ? 0 : 1;
}

}  // namespace hostsim
