// check-messages: one small file per kind of fault, each with the words its report
// must hold (and a clean file that must give none).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "level_map.h"
#include "message_check.h"

namespace {

// Builds the list of names that message_problems checks a file against. The source text comes back
// word for word in the expected reports, as in "(the level map t.levelmap asks for it)", so a
// change here must be made there too.
hostsim::MessageNames names(std::vector<std::string> list) {
    hostsim::MessageNames n;
    n.known = true;
    n.names = std::move(list);
    n.source = "the level map t.levelmap";
    return n;
}

std::string joined(const std::vector<std::string>& problems) {
    std::string s;
    for (const std::string& p : problems) s += p + "\n";
    return s;
}

struct Fault {
    const char* what;
    // A std::string and not a const char*, because the zero-byte case carries a \0 inside its text
    // and a C string would end there.
    std::string text;
    std::vector<std::string> report;  // each must be in the report; none: the file is clean
};

TEST(MessageCheck, EachKindOfFaultIsReportedAtItsLine) {
    // 5 characters of "Door=" and 1019 of filler make 1024, so "Bell=ring" starts right after the
    // limit; with its 9 characters the line has the 1033 that the report names.
    const std::string long_line = "Door=" + std::string(1019, 'a') + "Bell=ring";  // "Bell=ring" from 1025 on
    const std::string long_text = "Door=" + std::string(254, 'x') + "LOST";
    std::string full;
    for (int i = 0; i < 257; ++i) full.append("M").append(std::to_string(i)).append("=t\n");  // not "M" + ...: GCC 12 warns falsely
    // The byte positions count from 1 at the start of the line: the seven characters of "Door=sh"
    // put the control byte at 8. The byte-order mark stands in a literal of its own, as the D of
    // "Door" is a hex digit and would join the escape before it. The zero-byte text is given its
    // length, 25, or the string would end at the zero.
    const Fault faults[] = {
        {"clean, with % as text", "// comment\n\n  Door=100% shut  \r\nBell=ring\n", {}},
        {"a line without =", "Door=shut\nBell ring\n", {"t.msg:2: no \"=\"", "\"Bell ring\""}},
        {"an empty name", "Door=shut\n=lost text\nBell=ring\n", {"t.msg:2: an empty name", "\"lost text\""}},
        {"a duplicate name", "Door=shut\nBell=ring\nDoor=open\n",
         {"t.msg:3: \"Door\" is named already on line 1", "finds line 1's text"}},
        {"a byte-order mark", "\xEF\xBB\xBF" "Door=shut\nBell=ring\n",
         {"t.msg:1: the file starts with a byte-order mark", "t.msg:1: \"\\xEF\\xBB\\xBFDoor\" is not a message",
          "no message \"Door\""}},
        {"a control byte", "Door=sh\x07ut\nBell=ring\n", {"t.msg:1: byte \"\\x07\" at character 8"}},
        {"UTF-8", "Door=T\xC3\xBCr zu\nBell=ring\n", {"t.msg:1: UTF-8 at character 7 (\"\\xC3\\xBC\")"}},
        {"a zero byte", std::string("Door=shut\0tail\nBell=ring\n", 25), {"t.msg:1: a zero byte at character 10"}},
        {"a line over 1024 characters", long_line + "\n",
         {"t.msg:1: the line is 1033 characters", "from character 1025 on (\"Bell=ring\")"}},
        {"the rest of a long line without =", "Bell=ring\nDoor=" + std::string(1019, 'a') + "tail\n",
         {"t.msg:2: no \"=\": the module ignores the line \"tail\" (in the part from character 1025)"}},
        {"a text over 254 characters", long_text + "\nBell=ring\n",
         {"t.msg:1: the text is 258 characters", "cuts it before \"LOST\""}},
        // the limit's both sides: 254 characters are shown whole, 255 are cut
        {"a text of 254 characters", "Door=" + std::string(254, 'x') + "\nBell=ring\n", {}},
        {"a text of 255 characters", "Door=" + std::string(254, 'x') + "Y\nBell=ring\n",
         {"t.msg:1: the text is 255 characters: a heads-up or game message shows the first 254 and cuts it before \"Y\""}},
        {"more than 256 messages", full, {"t.msg:257: message 257: a module keeps only the first 256 and drops this and 0 more"}},
        {"a name the map does not know", "Door=shut\nBell=ring\nGong=bang\n",
         {"t.msg:3: \"Gong\" is not a message the module looks up (the level map t.levelmap)"}},
        {"a blank before =", "Door =shut\nBell=ring\n",
         {"\"Door \" is not a message", "\"Door\" is: the blanks around \"=\" belong to the name", "no message \"Door\""}},
        {"a name the map expects", "Door=shut\n", {"t.msg: no message \"Bell\" (the level map t.levelmap asks for it)"}},
    };
    for (const Fault& f : faults) {
        std::vector<std::string> want_names = {"Door", "Bell"};
        // Picked by the label, so the two must be changed together. The long file holds neither
        // Door nor Bell, but it does hold M0.
        if (std::string(f.what) == "more than 256 messages") want_names = {"M0"};
        const std::string report = joined(hostsim::message_problems(f.text, "t.msg", names(want_names)));
        // The loop below has nothing to look for in a clean case and would pass whatever was
        // reported, so the empty report is checked here.
        if (f.report.empty()) {
            EXPECT_EQ(report, "") << f.what;
        }
        for (const std::string& w : f.report)
            EXPECT_NE(report.find(w), std::string::npos) << f.what << ": wants " << w << "\n" << report;
    }
}

// The names come from the level map's message records, in the map's own format.
TEST(MessageCheck, NamesFromALevelMap) {
    const std::string map_text =
        "levelmap 1\nmodule t\nvariant generated\nname message 0 \"Door\"\nname message 1 \"Bell\"\n"
        "name door 0 \"D_01\"\nend\n";
    hostsim::LevelMap map;
    std::string error;
    ASSERT_TRUE(hostsim::parse_level_map(map_text, "t.levelmap", map, error)) << error;
    hostsim::MessageNames n = names(map.names_of("message"));
    int messages = 0;
    EXPECT_EQ(joined(hostsim::message_problems("Bell=ring\nDoor=shut\n", "t.msg", n, &messages)), "");
    EXPECT_EQ(messages, 2);
    EXPECT_EQ(joined(hostsim::message_problems("Bell=ring\nD_01=door\n", "t.msg", n)),
              "t.msg:2: \"D_01\" is not a message the module looks up (the level map t.levelmap)\n"
              "t.msg: no message \"Door\" (the level map t.levelmap asks for it): the module shows "
              "\"*Message Not Found*\" in its place\n");
}

}  // namespace
