// compat on small level maps: one case per rule, each saying what an old save makes of
// the change, and the command's exit codes.
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "compat.h"

namespace {

// A level map's records without their positions: text() numbers them.
struct Level {
    std::vector<std::string> messages{"KeyTaken", "DoorOpen"};
    std::vector<std::string> scripts{"LevelScript_0000 level -1 \"\" - -1 LEVELSTART,SAVESTATE,RESTORESTATE",
                                     "KeyScript object 0 \"Key\" - -1 COLLIDE",
                                     "DoorScript object 1 \"Door\" - -1 COLLIDE"};
    std::vector<std::string> counters{"000 level \"\" \"level start\"", "001 - \"Key\" \"picked up\""};
    // The widths set the offsets the cases rely on: five 4-byte values fill bytes 0 to 19, has_pos
    // takes byte 20 and room bytes 21 to 24, with no padding. The vector counts from 0 and text()
    // from 1, so saved[4] is saved 5 in the findings.
    std::vector<std::string> saved{"int ScriptActionCtr_000",
                                   "int ScriptActionCtr_001",
                                   "int Spew_handles[0] Spew_handles 0",
                                   "int Spew_handles[1] Spew_handles 1",
                                   "float User_vars[0] User_vars 0",
                                   "byte PositionClipboard[0].has_pos",
                                   "int PositionClipboard[0].room"};

    // Script ids and record numbers come from positions in the vectors, so a case that erases or
    // inserts an element renumbers whatever follows it.
    std::string text() const {
        std::string s = "levelmap 1\nmodule compat_sample\nvariant generated\nname object 0 \"Key\"\nname object 1 \"Door\"\n";
        for (size_t i = 0; i < messages.size(); ++i) s += "name message " + std::to_string(i) + " \"" + messages[i] + "\"\n";
        for (size_t i = 0; i < scripts.size(); ++i) s += "script " + std::to_string(i) + " " + scripts[i] + "\n";
        for (size_t i = 0; i < counters.size(); ++i) s += "counter " + std::to_string(i + 1) + " " + counters[i] + "\n";
        for (size_t i = 0; i < saved.size(); ++i) s += "saved " + std::to_string(i + 1) + " " + saved[i] + "\n";
        return s + "end\n";
    }
};

// The parser gets the text itself, so path need not exist as a file. A failed parse is recorded
// without stopping, since a fatal ASSERT cannot be used in a function that returns a value.
hostsim::LevelMap parsed(const Level& l, const std::string& path) {
    hostsim::LevelMap map;
    std::string error;
    EXPECT_TRUE(hostsim::parse_level_map(l.text(), path, map, error)) << error;
    return map;
}

// The rules must match exactly, while says need only occur somewhere in the text; an empty says
// matches any text, so such a case rests on its rules and on loads.
struct Case {
    const char* what;
    std::function<void(Level&)> change;
    std::vector<std::string> rules;  // in the order found
    std::string says;                // a part of the findings' text
    bool loads;
};

TEST(Compat, NamesEachRuleAndWhereAnOldSaveIsReadOffItsPlaces) {
    using V = std::vector<std::string>;
    // Offsets explain the texts. Removing saved[2] moves Spew_handles[1] from byte 12 to byte 8,
    // where the old save has Spew_handles[0]; its own value lies 4 bytes further on. Widening
    // has_pos to an int moves room from byte 21 to byte 24, which is still inside the old room.
    const Case cases[] = {
        {"the same map", [](Level&) {}, V{}, "", true},
        {"a value removed", [](Level& l) { l.saved.erase(l.saved.begin() + 2); }, V{"SAVED_VALUE_REMOVED"},
         "saved 3 int Spew_handles[0] is no longer saved; from saved 3 on an old save is read off its places: "
         "Spew_handles[1] gets the old save's Spew_handles[0] (int), its own value lying 4 bytes further on",
         false},
        {"a value inserted", [](Level& l) { l.saved.insert(l.saved.begin() + 4, "int User_flags"); },
         V{"SAVED_VALUE_INSERTED"},
         "saved 5 int User_flags is new: an old save does not hold it; from saved 5 on an old save is read off its "
         "places: User_flags gets the old save's User_vars[0] (float)",
         false},
        {"a value moved to the end",
         [](Level& l) {
             // Erasing and appending the same value has to come out as one SAVED_VALUE_MOVED, not
             // as a removal plus an insertion. The list still holds seven values, so the old saved
             // 5 ends as saved 7.
             l.saved.erase(l.saved.begin() + 4);
             l.saved.push_back("float User_vars[0] User_vars 0");
         },
         V{"SAVED_VALUE_MOVED"}, "saved 7 float User_vars[0] was saved 5", false},
        {"a byte widened to an int", [](Level& l) { l.saved[5] = "int PositionClipboard[0].has_pos"; },
         V{"SAVED_VALUE_WIDTH_CHANGED"},
         "saved 6 int PositionClipboard[0].has_pos was byte; from saved 7 on an old save is read off its places: "
         "PositionClipboard[0].room gets bytes from the middle of the old save's PositionClipboard[0].room",
         false},
        {"a float read as an int", [](Level& l) { l.saved[4] = "int User_vars[0] User_vars 0"; },
         V{"SAVED_VALUE_KIND_CHANGED"}, "was float: an old save's bits are read as the other kind", false},
        {"the last value dropped", [](Level& l) { l.saved.pop_back(); }, V{"SAVED_VALUE_REMOVED"},
         "PositionClipboard[0].room is no longer saved; every later value is read from its own place", false},
        {"the counter order changed",
         [](Level& l) {
             // The counter order stands in both lists, so both are swapped to keep the map
             // consistent. The counters are 4 bytes each, so only bytes 0 to 7 are crossed and
             // everything from saved 3 on keeps its place.
             std::swap(l.counters[0], l.counters[1]);
             std::swap(l.saved[0], l.saved[1]);
         },
         V{"COUNTER_ORDER_CHANGED"},
         "saved 2 int ScriptActionCtr_000 (level: level start) was saved 1 in the old counter order; from saved 1 on an "
         "old save is read off its places: ScriptActionCtr_001 gets the old save's ScriptActionCtr_000 (int), its own value "
         "lying 4 bytes further on; from saved 3 on every value is read from its own place again",
         false},
        {"a script id that names another owner", [](Level& l) { l.scripts[1] = "KeyScript object 1 \"Door\" - -1 COLLIDE"; },
         V{"SCRIPT_ID_OWNER_CHANGED"}, "script id 1 served object \"Key\" and now serves object \"Door\"", false},
        {"a script id of another class", [](Level& l) { l.scripts[2] = "GateScript object 1 \"Door\" - -1 COLLIDE"; },
         V{"SCRIPT_ID_CLASS_CHANGED"}, "script id 2 of object \"Door\" was DoorScript and is now GateScript", false},
        {"a script id gone", [](Level& l) { l.scripts.pop_back(); }, V{"SCRIPT_ID_REMOVED"},
         "script id 2 (DoorScript of object \"Door\") is gone", false},
        {"a script id added past the old ones",
         [](Level& l) { l.scripts.push_back("LeverScript object 1 \"Door\" - -1 COLLIDE"); }, V{"SCRIPT_ID_ADDED"},
         "script id 3 (LeverScript of object \"Door\") is new", true},
        {"a message the new level no longer looks up", [](Level& l) { l.messages = {"KeyTaken"}; },
         V{"MESSAGE_NAME_MISSING"}, "message \"DoorOpen\" was looked up by the old level", false},
        {"a message the new level looks up besides", [](Level& l) { l.messages.push_back("Vault"); }, V{}, "", true},
    };
    const hostsim::LevelMap before = parsed(Level(), "old.levelmap");
    for (const Case& c : cases) {
        Level changed;
        c.change(changed);
        const hostsim::CompatResult r = hostsim::compare_level_maps(before, parsed(changed, "new.levelmap"));
        std::vector<std::string> rules;
        for (const hostsim::CompatFinding& f : r.findings) rules.push_back(f.rule);
        const std::string lines = hostsim::compat_lines(r);
        EXPECT_EQ(rules, c.rules) << c.what << ":\n" << lines;
        EXPECT_NE(lines.find(c.says), std::string::npos) << c.what << ": wanted \"" << c.says << "\" in:\n" << lines;
        // A finding alone does not mean a break: SCRIPT_ID_ADDED is reported and the save still
        // has to load, so breaks() is checked apart from the rules.
        EXPECT_EQ(r.breaks(), !c.loads) << c.what;
    }
}

// The command: its exit codes, its words on stderr, the JSON.
struct CommandRun {
    int rc;
    std::string out, log;
};

// Takes over the stream and closes it, which also deletes a file made by tmpfile. The rewind is
// needed because the command leaves the position at the end of what it wrote.
std::string read_all(FILE* f) {
    std::string s;
    rewind(f);
    char b[512];
    size_t n;
    while ((n = fread(b, 1, sizeof b, f)) > 0) s.append(b, n);
    fclose(f);
    return s;
}

CommandRun compat(const std::vector<std::string>& args) {
    FILE* out = tmpfile();
    FILE* log = tmpfile();
    const int rc = hostsim::compat_command(args, out, log);
    return {rc, read_all(out), read_all(log)};
}

std::string written(const std::string& name, const std::string& text) {
    const std::string path = testing::TempDir() + name;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the command opens it. Binary mode keeps each newline as one byte on win32 too.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TEST(Compat, CommandExitsByWhetherAnOldSaveLoads) {
    Level moved;
    // Trades an int for a float, both 4 bytes wide, so the other values keep their places and the
    // break comes from these two alone.
    std::swap(moved.saved[2], moved.saved[4]);
    const std::string old_map = written("compat_old.levelmap", Level().text());
    const std::string new_map = written("compat_new.levelmap", moved.text());
    const std::string cut = written("compat_cut.levelmap", "levelmap 1\nmodule x\n");

    CommandRun same = compat({old_map, old_map});
    EXPECT_EQ(same.rc, 0);
    EXPECT_EQ(same.out, "");
    EXPECT_NE(same.log.find("an old save loads into the new build value for value (7 saved values"), std::string::npos)
        << same.log;

    // The dash after --json sends the JSON to the output stream, while the verdict in words stays
    // on the log. Exit code 1 means that the maps were compared and an old save does not load; 2
    // is kept for a comparison that could not be made.
    CommandRun broken = compat({old_map, new_map, "--json", "-"});
    EXPECT_EQ(broken.rc, 1);
    EXPECT_NE(broken.out.find("\"loads\": false"), std::string::npos) << broken.out;
    EXPECT_NE(broken.out.find("{\"rule\": \"SAVED_VALUE_MOVED\", \"breaks\": true"), std::string::npos) << broken.out;
    EXPECT_NE(broken.log.find("does NOT load"), std::string::npos) << broken.log;

    // With no target after it, --json is refused as an unknown option. The cut map is reported at
    // its second and last record, where end was expected.
    const struct {
        std::vector<std::string> args;
        std::string log;
    } bad[] = {
        {{old_map}, "usage: hostsim compat OLD.levelmap NEW.levelmap"},
        {{old_map, new_map, "--json"}, "unknown option --json"},
        {{old_map, cut}, cut + ":2: `end` as the last record"},
        {{old_map, testing::TempDir() + "none.levelmap"}, "none.levelmap: cannot read the level map"},
    };
    for (const auto& b : bad) {
        CommandRun r = compat(b.args);
        EXPECT_EQ(r.rc, 2) << b.log;
        EXPECT_NE(r.log.find(b.log), std::string::npos) << r.log;
    }
}

}  // namespace
