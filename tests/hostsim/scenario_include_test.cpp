// include "PATH": another file's steps in place, relative to the including file's
// folder, nested; a missing file, a cycle and an error inside an included file are
// reported at the right file and line.
#include <string>

#include <gtest/gtest.h>

#include "recording_host.h"
#include "scenario_runs.h"
#include "temp_folder.h"

namespace {

// A folder of scenario files of this test, removed afterwards.
class Include : public hostsim_test::TempFolder {
protected:
    Include() : TempFolder("hostsim_include_test") {}

    hostsim_test::ScenarioRun run(const std::string& relative) {
        std::string text;
        EXPECT_TRUE(hostsim::read_file(path(relative), text));
        return hostsim_test::run_scenario(text, path(relative));
    }
};

TEST_F(Include, StepsOfNestedFilesRunInPlaceRelativeToTheirOwnFolder) {
    write("main.scn", "note main\ninclude \"world/objects.inc\"   # the level's set-up\nnote after\n");
    write("world/objects.inc",
          "object \"Door\" handle=7\n"
          "include \"../shared.inc\"\n"
          "message_file \"m.msg\" from \"m.txt\"\n");  // beside objects.inc, not beside main.scn
    write("world/m.txt", "M=x");
    write("shared.inc", "note shared\nroom \"Hall\" 3\n");
    hostsim_test::ScenarioRun r = run("main.scn");
    ASSERT_EQ(r.rc, 0) << r.errors;
    EXPECT_EQ(r.trace, "= main\n= shared\n= after\n");
    hostsim::World& w = hostsim::world();
    EXPECT_EQ(w.find_name(hostsim::NameKind::Object, "Door"), 7);
    EXPECT_EQ(w.find_name(hostsim::NameKind::Room, "Hall"), 3);
    EXPECT_EQ(w.message_files["m.msg"], "M=x");
}

TEST_F(Include, AnErrorInAnIncludedFileNamesThatFileAndEveryIncludeOnTheWay) {
    write("bad.scn", "note a\ninclude \"parts/middle.inc\"\nnote never\n");
    write("parts/middle.inc", "\ninclude \"bad.inc\"\n");
    write("parts/bad.inc", "note b\nfrobnicate 1\n");
    hostsim_test::ScenarioRun r = run("bad.scn");
    EXPECT_EQ(r.rc, 2);
    EXPECT_EQ(r.trace, "= a\n= b\n");  // the trace up to the failing step
    EXPECT_EQ(r.errors, path("parts/bad.inc") + ":2: unknown step frobnicate\n" +  //
                            "  included from " + path("parts/middle.inc") + ":2\n" +
                            "  included from " + path("bad.scn") + ":2\n");
}

TEST_F(Include, AMissingFileOrACycleIsAnErrorAtTheIncludeStep) {
    write("missing.scn", "note a\ninclude \"none.inc\"\n");
    hostsim_test::ScenarioRun r = run("missing.scn");
    EXPECT_EQ(r.rc, 2);
    EXPECT_EQ(r.errors, path("missing.scn") + ":2: include: cannot read " + path("none.inc") + "\n");

    write("a.scn", "include \"loop/b.inc\"\n");
    write("loop/b.inc", "note b\ninclude \"../a.scn\"\n");  // the same file by another name
    r = run("a.scn");
    EXPECT_EQ(r.rc, 2);
    EXPECT_EQ(r.trace, "= b\n");
    const std::string where = path("loop/b.inc") + ":2: include: " + path("loop/../a.scn") + " is already being read (";
    EXPECT_EQ(r.errors.rfind(where, 0), 0u) << r.errors;
    EXPECT_NE(r.errors.find("  included from " + path("a.scn") + ":1\n"), std::string::npos) << r.errors;

    write("self.scn", "include \"./self.scn\"\n");
    r = run("self.scn");
    EXPECT_EQ(r.rc, 2);
    EXPECT_NE(r.errors.find("self.scn is already being read"), std::string::npos) << r.errors;

    EXPECT_EQ(hostsim_test::run_scenario("include\n").errors, "test.scn:1: include \"PATH\"\n");
}

// Files that each include the next eight times read eight to the power of their depth
// files (nine of them: 8^8, hours): within the depth limit, and stopped by the limit on
// the lines read in all. Six such files read about 300000 lines.
TEST_F(Include, AnIncludeTreeThatFansOutStopsAtTheLimitOfLinesRead) {
    const int files = 6;
    for (int level = 0; level < files; ++level) {
        // appended in steps: GCC 12 misreads "..." + string here as an overlapping copy
        std::string name = "f", next = "include \"f";
        name += std::to_string(level);
        name += ".inc";
        next += std::to_string(level + 1);
        next += ".inc\"\n";
        std::string text;
        for (int i = 0; i < 8; ++i) text += level + 1 < files ? next : std::string("note leaf\n");
        write(name, text);
    }
    write("fan.scn", "include \"f0.inc\"\n");
    hostsim_test::ScenarioRun r = run("fan.scn");
    EXPECT_EQ(r.rc, 2);
    // the innermost include that would pass the limit names its place and the limit
    EXPECT_EQ(r.errors.rfind(path("f"), 0), 0u) << r.errors.substr(0, 400);
    EXPECT_NE(r.errors.find(".inc would take the lines the includes read past 100000 ("), std::string::npos)
        << r.errors.substr(0, 400);
    EXPECT_NE(r.errors.find("  included from " + path("fan.scn") + ":1\n"), std::string::npos);
}

}  // namespace
