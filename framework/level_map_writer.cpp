// Writes a module's level map (docs/level-map.md) from the module's own tables: its
// descriptor (name tables, counter order), its level-map source (scripts, rules) and
// the library's saved block. Built and run by the build once per module:
//     <module>_levelmap_writer OUT.levelmap
// A counter without a rule, or with two, stops the build with the counter's name.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "level_map_source.h"
#include "saved_block.h"
#include "module_descriptor.h"

#ifndef KAVRIN_MAP_MODULE
#error "the build names the module (KAVRIN_MAP_MODULE)"
#endif
#ifndef KAVRIN_MAP_VARIANT
#error "the build names the settings variant (KAVRIN_MAP_VARIANT)"
#endif

namespace {

// A text as a map field: quoted, with \" \\ and \xNN for every byte outside
// printable ASCII.
std::string quoted(const std::string& text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out = "\"";
    // The byte is unsigned so that accented letters compare as 128 and above and index the hex
    // digits correctly: 0xE9 gives digits 14 and 9, written \xE9.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') out += '\\', out += char(c);
        else if (c < 0x20 || c >= 0x7f) out += "\\x", out += hex[c >> 4], out += hex[c & 15];
        else out += char(c);
    }
    return out + "\"";
}

std::string number(long long n) { return std::to_string(n); }

// The number i is the position in the table, the same numbering a script record's owner index
// uses. With a count of 0 the loop never reads names, which may then be null.
void name_table(std::string& out, const char* kind, const char* const* names, int count) {
    for (int i = 0; i < count; ++i) out += std::string("name ") + kind + " " + number(i) + " " + quoted(names[i]) + "\n";
}

const char* kind_word(ScriptOwner kind) {
    return kind == ScriptOwner::Level ? "level" : kind == ScriptOwner::Object ? "object" : "trigger";
}

// Cuts at spaces. The empty test swallows leading, doubled and trailing ones, so "006 015 003 "
// gives three words; the push after the loop serves a list that ends without a space.
std::vector<std::string> split_names(const char* text) {
    std::vector<std::string> out;
    std::string word;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p == ' ') {
            if (!word.empty()) out.push_back(word);
            word.clear();
        } else {
            word += *p;
        }
    }
    if (!word.empty()) out.push_back(word);
    return out;
}

// The saved records gathered so far. One position count runs through the action counters and the
// library block, and the names are kept so that cut_records can look a saved value up.
struct SavedLines {
    std::string text;
    int position = 0;
    std::vector<std::string> names;  // in save order
};

// Positions start at 1, as the count is raised before it is written. An empty group leaves out
// both the group and the index.
void add_saved(SavedLines& s, const char* width, const std::string& name, const std::string& group = "", int index = -1) {
    s.text += "saved " + number(++s.position) + " " + width + " " + name;
    s.names.push_back(name);
    if (!group.empty()) s.text += " " + group + " " + number(index);
    s.text += "\n";
}

// "name[i]", appended in steps: GCC 12 misreads "[" + string as an overlapping copy.
std::string indexed(const std::string& name, int i) {
    std::string out = name;
    out += '[';
    out += number(i);
    out += ']';
    return out;
}

// Turns one entry of the saved block into a record per stored value. An array's records also carry
// the base name and index as their group; a scalar gives one record whatever its count.
void saved_field(SavedLines& s, const SavedName& n, SavedWidth width, int count) {
    const char* w = width == SavedWidth::Int32 ? "int" : width == SavedWidth::Float32 ? "float" : "byte";
    const std::string base = n.name;
    if (n.element == SavedName::ARRAY) {
        for (int i = 0; i < count; ++i) add_saved(s, w, indexed(base, i), base, i);
    } else if (n.element == SavedName::SCALAR) {
        add_saved(s, w, base);
    } else {
        // Part of one array element: the member text, if there is one, follows the index as it
        // stands. With base "a", element 2, no member and count 3 the records are a[2].x, a[2].y
        // and a[2].z; a fourth value would be a[2][3].
        const std::string element = indexed(base, n.element) + (n.member ? n.member : "");
        static const char* const axes[] = {".x", ".y", ".z"};
        if (count == 1) add_saved(s, w, element);
        else
            for (int i = 0; i < count; ++i) add_saved(s, w, i < 3 ? element + axes[i] : indexed(element, i));
    }
}

// The level's cuts, each held to what it names: a saved value of the block, a timer id.
bool cut_records(const LevelMapSource& source, const SavedLines& saved, std::string& out) {
    // A bad cut is reported and skipped rather than ending the loop, so one run names them all. By
    // then out may hold the good ones, so the caller must drop it when the result is false.
    CutNotes cuts;
    if (source.describe_cuts != nullptr) source.describe_cuts(cuts);
    bool sound = true;
    for (const CutNote& c : cuts) {
        const std::string kind = c.kind;
        // Digits only, so "-1" fails. The empty text needs its own test because find_first_not_of
        // finds nothing in it either.
        const bool numeric = !c.what.empty() && c.what.find_first_not_of("0123456789") == std::string::npos;
        const bool field = c.what == "scalar_e" || c.what == "energy" || c.what == "shields" || c.what == "place";
        // Each kind has its own test, and an unknown kind falls through to the last one and fails.
        // A timer "3" at 2 passes; the same timer at 0 does not.
        const bool known = kind == "saved"   ? std::find(saved.names.begin(), saved.names.end(), c.what) != saved.names.end()
                           : kind == "value" ? field && c.at == 0
                                             : (kind == "timer" || kind == "created") && numeric && c.at >= 1;
        if (!known || c.why.empty()) {
            fprintf(stderr, "%s: the cut %s %s at %d names no %s (or is not at 1 or more, 0 for a value, with a reason)\n",
                    KAVRIN_MAP_MODULE, c.kind, c.what.c_str(), c.at,
                    kind == "saved"     ? "saved value"
                    : kind == "timer"   ? "timer id"
                    : kind == "created" ? "object type"
                    : kind == "value"   ? "object value scalar_e, energy, shields or place"
                                        : "kind saved, timer, created or value");
            sound = false;
            continue;
        }
        out += "cut " + kind + " " + c.what + " " + number(c.at) + " " + quoted(c.why) + "\n";
    }
    return sound;
}

}  // namespace

// Returns 2 for a wrong call, 1 for a failed check or write, 0 when the map is written. The whole
// text is built in memory and the file opened only after every check, so a failed check leaves an
// existing map as it was.
int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: %s OUT.levelmap\n", argv[0]);
        return 2;
    }
    const ModuleDescriptor& m = kavrin_module;
    const LevelMapSource& source = kavrin_level_map;
    std::string out = "# " KAVRIN_MAP_MODULE ".levelmap: written by the build from the module's tables (docs/level-map.md)\n";
    out += "levelmap 1\nmodule " KAVRIN_MAP_MODULE "\nvariant " KAVRIN_MAP_VARIANT "\n";

    const LevelData& d = m.level_data;
    name_table(out, "door", d.doors.names, d.doors.count);
    name_table(out, "object", d.objects.names, d.objects.count);
    name_table(out, "room", d.rooms.names, d.rooms.count);
    name_table(out, "trigger", d.triggers.names, d.triggers.count);
    name_table(out, "sound", d.sounds.names, d.sounds.count);
    name_table(out, "texture", d.textures.names, d.textures.count);
    name_table(out, "path", d.paths.names, d.paths.count);
    name_table(out, "matcen", d.matcens.names, d.matcens.count);
    name_table(out, "goal", d.goals.names, d.goals.count);
    name_table(out, "message", d.message_names, d.message_count);

    if (source.script_count != m.scripts.count) {
        fprintf(stderr, "%s: the level map lists %d scripts, the module's table %d\n", KAVRIN_MAP_MODULE,
                source.script_count, m.scripts.count);
        return 1;
    }
    for (int i = 0; i < source.script_count; ++i) {
        const ScriptInfo& s = source.scripts[i];
        // Only the owner and its like free texts are quoted; the other fields stand bare between
        // spaces. A level script starts: script 0, its class, level, -1, "", -, -1, then its
        // events.
        out += "script " + number(s.entry.id) + " " + s.entry.class_name + " " + kind_word(s.kind) + " " +
               number(s.owner_index) + " " + quoted(s.entry.owner) + " " + s.family + " " + number(s.row) + " " +
               s.events + "\n";
    }

    // every counter's rule, exactly once, in save order
    const std::vector<std::string> names = split_names(source.counter_names);
    // Names and counters are paired by position alone, so the counts must agree before names[c] is
    // used below.
    if (int(names.size()) != m.action_counter_count) {
        fprintf(stderr, "%s: %d counter names for %d counters\n", KAVRIN_MAP_MODULE, int(names.size()),
                m.action_counter_count);
        return 1;
    }
    RuleNotes notes;
    if (source.describe_rules != nullptr) source.describe_rules(notes);
    // Problems are counted, not returned at once, so that both loops report everything. The first
    // finds notes for unlisted counters, the second counters with no note or several; both match
    // by the counter's address, not its value.
    int problems = 0;
    for (const RuleNote& note : notes) {
        bool known = false;
        for (int c = 0; c < m.action_counter_count; ++c) known = known || m.action_counters[c] == note.counter;
        if (!known) {
            fprintf(stderr, "%s: the rule \"%s\" of %s %s steps a counter that is not in the counter list\n",
                    KAVRIN_MAP_MODULE, note.what.c_str(), note.family, note.owner.c_str());
            ++problems;
        }
    }
    for (int c = 0; c < m.action_counter_count; ++c) {
        const RuleNote* rule = nullptr;
        int found = 0;
        for (const RuleNote& note : notes)
            if (note.counter == m.action_counters[c]) rule = &note, ++found;
        if (found != 1) {
            fprintf(stderr, "%s: ScriptActionCtr_%s has %s\n", KAVRIN_MAP_MODULE, names[c].c_str(),
                    found == 0 ? "no rule in the level map" : "more than one rule in the level map");
            ++problems;
            continue;
        }
        // Counter c + 1 is also its position among the saved records, since the counters are added
        // there first.
        out += "counter " + number(c + 1) + " " + names[c] + " " + rule->family + " " + quoted(rule->owner) + " " +
               quoted(rule->what) + "\n";
    }
    if (problems > 0) return 1;

    SavedLines saved;
    // Counters go before the library block, the order in which the level script saves them: with
    // three counters the block's first value is position 4.
    for (const std::string& name : names) add_saved(saved, "int", "ScriptActionCtr_" + name);
    // The pointer to the value is ignored: the map needs names, widths and counts, not contents.
    walk_saved_block([&saved](const SavedName& name, SavedWidth width, void*, int count) {
        saved_field(saved, name, width, count);
    });
    out += saved.text;
    // Has to follow the walk, because a "saved" cut is looked up among the names it collected.
    if (!cut_records(source, saved, out)) return 1;
    out += "end\n";

    // Binary mode keeps each line end a single newline on Windows too. The result of fclose counts
    // as well, since buffered bytes may fail to reach the disk only then.
    FILE* f = fopen(argv[1], "wb");
    if (f == nullptr || fwrite(out.data(), 1, out.size(), f) != out.size() || fclose(f) != 0) {
        fprintf(stderr, "%s: cannot write %s\n", KAVRIN_MAP_MODULE, argv[1]);
        return 1;
    }
    return 0;
}
