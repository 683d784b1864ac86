// The level map reader: a good map, and a malformed one refused with the line and
// what was expected there.
#include <string>

#include <gtest/gtest.h>

#include "level_map.h"

namespace {

const std::string good =
    "# a comment\n"
    "levelmap 1\n"
    "module sample\n"
    "variant generated\n"
    "name object 0 \"Switch A\"\n"
    "name object 1 \"Caf\\xC3\\xA9 \\\"1\\\"\"\n"
    "name goal 0 \"Open both doors\"\n"
    "script 0 SampleLevelScript level -1 \"\" - -1 LEVELSTART,SAVESTATE\n"
    "script 1 SwitchScript_A object 0 \"Switch A\" switches 0 COLLIDE\n"
    "counter 1 001 switches \"Switch A\" \"opens Door A\"\n"
    "saved 1 int ScriptActionCtr_001\n"
    "saved 2 int Spew_handles[0] Spew_handles 0\n"
    "saved 3 byte PositionClipboard[0].has_pos\n"
    "cut saved Spew_handles[0] 3 \"compared with 2\"\n"
    "cut timer 7 1 \"each firing does the same\"\n"
    "end\n";

TEST(LevelMap, ReadsEveryRecord) {
    hostsim::LevelMap map;
    std::string error;
    ASSERT_TRUE(hostsim::parse_level_map(good, "s.levelmap", map, error)) << error;
    EXPECT_TRUE(map.present);
    EXPECT_EQ(map.module, "sample");
    EXPECT_EQ(map.variant, "generated");
    ASSERT_EQ(map.names_of("object").size(), 2u);
    // The map's text holds the escapes themselves, since the C++ source doubles their backslashes;
    // the reader turns \xC3\xA9 into the two bytes of one UTF-8 letter and \" into a plain quote.
    EXPECT_EQ(map.names_of("object")[1], "Caf\xC3\xA9 \"1\"");
    EXPECT_TRUE(map.names_of("door").empty());
    ASSERT_NE(map.script(1), nullptr);
    EXPECT_EQ(map.script(1)->class_name, "SwitchScript_A");
    EXPECT_EQ(map.script(1)->owner_index, 0);
    EXPECT_EQ(map.script(1)->family, "switches");
    EXPECT_EQ(map.script(0)->events, (std::vector<std::string>{"LEVELSTART", "SAVESTATE"}));
    // The record holds 001, but the lookup takes the saved variable's full name. ASSERT stops the
    // test before a null would be dereferenced on the next line.
    ASSERT_NE(map.counter("ScriptActionCtr_001"), nullptr);
    EXPECT_EQ(map.counter("ScriptActionCtr_001")->what, "opens Door A");
    ASSERT_EQ(map.saved.size(), 3u);
    // The list starts at index 0 and positions at 1, so saved[1] is position 2, the record with
    // the optional GROUP and INDEX.
    EXPECT_EQ(map.saved[1].group, "Spew_handles");
    EXPECT_EQ(map.saved[2].width, hostsim::TapeWidth::Byte);
    ASSERT_EQ(map.cuts.size(), 2u);
    // The cut names its value as Spew_handles[0]; the reader has looked that up among the saved
    // records and kept its position, 2.
    EXPECT_EQ(map.cuts[0].position, 2);
    EXPECT_EQ(map.cuts[0].at, 3);
    EXPECT_EQ(map.cuts[0].why, "compared with 2");
    EXPECT_EQ(map.cuts[1].kind, "timer");
    EXPECT_EQ(map.cuts[1].timer_id, 7);
}

TEST(LevelMap, RefusesAMalformedMapWithItsLine) {
    struct Case {
        std::string from, to;  // replaced in the good map; with `from` empty, `to` is the whole map
        std::string error;
    };
    // Characters are counted from 1: in the doubled space after module, the word fills 1 to 6, the
    // proper space is 7 and the stray one 8. 4294967299 is 2^32 + 3, which cut to 32 bits would be
    // the very position 3 that belongs there, so a reader that wrapped would let it pass. The
    // texts with a NUL are built with their length, 18, because a plain literal would end at the
    // NUL.
    const Case cases[] = {
        // a blank line, a line of spaces, a stray space: the format has one space between fields
        {"variant generated\n", "\n", "s.levelmap:4: a record, not a blank line"},
        {"variant generated\n", "   \n", "s.levelmap:4: one space between fields and none at either end (a stray space at character 1)"},
        {"module sample", "module  sample", "s.levelmap:3: one space between fields and none at either end (a stray space at character 8)"},
        {"end\n", "end \n", "s.levelmap:16: one space between fields and none at either end (a stray space at character 4)"},
        {"\"Switch A\" switches", "\"Switch A\"x switches", "s.levelmap:9: a space after a quoted text's closing quote (at character 44)"},
        // numbers are decimal, within an int: no hex, octal or '+', and 2^32 - 1 is not -1
        {"name object 1", "name object 0x1", "s.levelmap:6: name KIND INDEX \"TEXT\""},
        {"name object 1", "name object 01", "s.levelmap:6: name KIND INDEX \"TEXT\""},
        {"name object 1", "name object +1", "s.levelmap:6: name KIND INDEX \"TEXT\""},
        {"level -1 \"\" - -1", "level 4294967295 \"\" - -1", "s.levelmap:8: script ID CLASS KIND OWNER_INDEX"},
        {"Spew_handles 0", "Spew_handles 4294967295", "s.levelmap:12: saved POSITION int|float|byte NAME [GROUP INDEX]"},
        {"saved 3 byte", "saved 4294967299 byte", "s.levelmap:13: saved POSITION int|float|byte NAME [GROUP INDEX]"},
        // a NUL or a quote in a bare word is refused and shown escaped, not cut short
        {"variant generated", std::string("variant gen\0erated", 18),
         "s.levelmap:4: a bare word of printable ASCII without quotes or backslashes, not \"gen\\x00erated\""},
        {"variant generated", std::string("vari\0ant generated", 18),
         "s.levelmap:4: a bare word of printable ASCII without quotes or backslashes, not \"vari\\x00ant\""},
        {"module sample", "\"module\" sample", "s.levelmap:3: a record word, not the quoted text \"module\""},
        {"module sample", "module \"sample\"", "s.levelmap:3: a record: module, variant, name, script, counter, saved, cut or end (not \"module\" with 1 fields)"},
        // an empty map, or one of comments only, is refused at its first line
        {"", "", "s.levelmap:1: `levelmap 1` as the first record (the file has nothing in it)"},
        {"", "# only a comment\n", "s.levelmap:1: `levelmap 1` as the first record (the file has no records)"},
        {"levelmap 1\n", "levelmap 2\n", "s.levelmap:2: `levelmap 1` as the first record"},
        {"name object 1", "name object 2", "s.levelmap:6: name object 1 next (table order)"},
        {"script 1 SwitchScript_A", "script 2 SwitchScript_A", "s.levelmap:9: script 1 next (id order)"},
        {"saved 3 byte", "saved 3 word", "s.levelmap:13: saved POSITION int|float|byte NAME [GROUP INDEX]"},
        {"\"opens Door A\"", "\"opens Door A", "s.levelmap:10: a quoted text without its closing quote"},
        {"end\n", "", "s.levelmap:15: `end` as the last record (the map is cut short)"},
        // a cut names a saved value listed before it, or a timer id, at 1 or more
        {"cut saved Spew_handles[0]", "cut saved Spew_handles[9]", "s.levelmap:14: cut saved NAME AT \"WHY\" with NAME a saved value listed before it (not \"Spew_handles[9]\")"},
        {"Spew_handles[0] 3", "Spew_handles[0] 0", "s.levelmap:14: cut saved|timer|created WHAT AT \"WHY\" (AT 1 or more), or cut value FIELD 0 \"WHY\""},
        {"cut timer 7", "cut timer seven", "s.levelmap:15: cut timer ID AT \"WHY\" (ID a timer id)"},
        {"cut timer 7 1", "cut value scalar_e 1", "s.levelmap:15: cut saved|timer|created WHAT AT \"WHY\" (AT 1 or more), or cut value FIELD 0"},
        {"cut timer 7 1", "cut value colour 0", "s.levelmap:15: cut value scalar_e|energy|shields|place 0 \"WHY\" (not \"colour\")"},
        {"cut timer 7", "cut created ammo", "s.levelmap:15: cut created TYPE AT \"WHY\" (TYPE an object type)"},
        {"cut timer 7", "cut spews 7", "s.levelmap:15: cut saved|timer|created WHAT AT \"WHY\" (AT 1 or more), or cut value FIELD 0 \"WHY\""},
        {"variant generated\n", "version generated\n", "s.levelmap:4: a record: module, variant, name"},
    };
    for (const Case& c : cases) {
        std::string text = c.from.empty() ? c.to : good;
        if (!c.from.empty()) text.replace(text.find(c.from), c.from.size(), c.to);
        hostsim::LevelMap map;
        std::string error;
        EXPECT_FALSE(hostsim::parse_level_map(text, "s.levelmap", map, error)) << c.to;
        // The expected error is compared as a prefix, so a case may stop before the end of the
        // message.
        EXPECT_EQ(error.substr(0, c.error.size()), c.error) << error;
        // present stays false even when good records came before the bad one, so a caller can tell
        // a refused map from a whole one.
        EXPECT_FALSE(map.present);
    }
}

// Only an ending in the last part of the path is replaced: cutting dir.v2/obrenna at its last dot
// would give dir.levelmap, so there the ending is added instead.
TEST(LevelMap, LiesBesideTheModule) {
    EXPECT_EQ(hostsim::level_map_path("build/native/modules/obrenna.so"), "build/native/modules/obrenna.levelmap");
    EXPECT_EQ(hostsim::level_map_path("C:\\levels\\obrenna.dll"), "C:\\levels\\obrenna.levelmap");
    EXPECT_EQ(hostsim::level_map_path("dir.v2/obrenna"), "dir.v2/obrenna.levelmap");
}

}  // namespace
