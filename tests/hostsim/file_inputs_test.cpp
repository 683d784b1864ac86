// The files a person hands the host, refused cleanly: what is not a regular file or
// is too large, a level map that is another module's or another build's, and
// check-messages given a module or a reference it cannot find.
#include <cstdio>
#include <filesystem>
#include <string>

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

#include <gtest/gtest.h>

#include "inventory.h"
#include "level_map.h"
#include "message_check.h"
#include "module_loader.h"
#include "read_file.h"
#include "recording_host.h"
#include "scenario.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Hands absent, oversized, foreign or malformed files to read_file, the scenario runner,
// print_inventory and check_message_file, and holds each to its result and the words of its
// refusal. The fixture keeps a temporary folder, where module_with_map sets up a module whose map
// a test can leave out or swap; runs that need only the built modules use HOSTSIM_MODULE_DIR
// directly. Stderr is captured just around the call under test and collected before the next
// capture starts, since gtest holds one stderr capture at a time.
class FileInputs : public hostsim_test::TempFolder {
protected:
    FileInputs() : TempFolder("hostsim_file_inputs_test") {}

    // A module of this build copied into the folder, with `map_text` beside it as its map.
    void module_with_map(const std::string& module, const std::string& map_text) {
        // copy_file is called without options, so it throws when the module is already there: a
        // test that calls this twice has to empty the folder in between.
        fs::copy_file(std::string(HOSTSIM_MODULE_DIR) + "/" + hostsim::module_file_name(module),
                      path(hostsim::module_file_name(module)));
        if (!map_text.empty()) write(module + ".levelmap", map_text);
    }
};

// Reports an unreadable map with EXPECT, because gtest's ASSERT macros return without a value and
// cannot stand in a function that returns a string.
std::string map_of(const std::string& module) {
    std::string text;
    EXPECT_TRUE(hostsim::read_file(std::string(HOSTSIM_MODULE_DIR) + "/" + module + ".levelmap", text));
    return text;
}

struct Outcome {
    int rc;
    std::string errors;
};

// Plays a scenario given as text; t.scn is only the name its messages carry, so trouble in the
// second line is reported at t.scn:2. The runner's own output goes to a temporary file that is not
// read back.
Outcome run_scenario(const std::string& text, const std::string& module_dir, const hostsim::TraceOptions& options) {
    hostsim::reset();
    FILE* out = tmpfile();
    Outcome r;
    {
        // The runner is given out, so the inner block ends its life before fclose closes that
        // file.
        hostsim::ScenarioRunner runner(module_dir, out, options);
        testing::internal::CaptureStderr();
        r.rc = runner.run(text, "t.scn");
        r.errors = testing::internal::GetCapturedStderr();
    }
    fclose(out);
    return r;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST_F(FileInputs, OnlyARegularFileOfAtMostTheLimitIsRead) {
    std::string big_path = path("big.trace");
    FILE* f = fopen(big_path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // The byte lands at offset MOST_FILE_BYTES, so with the 67108864 that the message below names,
    // the file is 67108865 bytes long. The seek skips the rest without writing it.
    fseek(f, long(hostsim::MOST_FILE_BYTES), SEEK_SET);  // one byte past the limit
    fputc('x', f);
    fclose(f);
    write("exactly.trace", "a\nb\n");
    struct Case {
        std::string path, why;
        bool missing;
    };
    // missing is true only where nothing exists at the path, and that includes a path that goes on
    // through a regular file as if it were a folder (exactly.trace/x).
    std::vector<Case> cases = {
        {root_.generic_string(), "is a folder, not a file", false},
        {path("."), "is a folder, not a file", false},
        {path("none.scn"), "no such file", true},
        {path("exactly.trace/x"), "no such file", true},
        {big_path, "larger than the 64 MiB (67108864 bytes) a file read may hold", false},
    };
#if !defined(_WIN32)
    // the win32 build refuses these the same way; its test of them is the both-builds table
    ASSERT_EQ(mkfifo(path("pipe").c_str(), 0600), 0);
    // Nothing writes to the pipe and /dev/zero has no end, so a reader that opened them like plain
    // files could hang or run on to the limit; the kind has to be found out first.
    cases.push_back({path("pipe"), "is not a regular file (a device, a pipe or a socket)", false});
    cases.push_back({"/dev/zero", "is not a regular file (a device, a pipe or a socket)", false});
#endif
    for (const Case& c : cases) {
        // A refused read must leave the caller's string as it was; a reader that cleared it first
        // would fail here.
        std::string text = "kept";
        hostsim::FileProblem problem;
        EXPECT_FALSE(hostsim::read_file(c.path, text, problem)) << c.path;
        EXPECT_EQ(problem.why, c.why) << c.path;
        EXPECT_EQ(problem.missing, c.missing) << c.path;
        EXPECT_EQ(text, "kept") << c.path;
    }
    std::string text;
    hostsim::FileProblem problem;
    EXPECT_TRUE(hostsim::read_file(path("exactly.trace"), text, problem));
    EXPECT_EQ(text, "a\nb\n");
    EXPECT_EQ(problem.why, "");
}

// quellar1's map taken for obrenna would name obrenna's rules in quellar1's trace.
TEST_F(FileInputs, AMapOfAnotherModuleIsRefusedByNameOrUsedWithAWarning) {
    hostsim::TraceOptions options;
    options.level_map = std::string(HOSTSIM_MODULE_DIR) + "/quellar1.levelmap";
    const std::string mismatch = options.level_map + ": the level map of module quellar1, not of obrenna, the module loaded";
    Outcome refused = run_scenario("module obrenna\nload\n", HOSTSIM_MODULE_DIR, options);
    EXPECT_EQ(refused.rc, 2);
    EXPECT_EQ(refused.errors, "t.scn:2: " + mismatch + " (--warn-map-mismatch uses it all the same)\n");
    options.map_mismatch_warns = true;
    Outcome warned = run_scenario("module obrenna\nload\n", HOSTSIM_MODULE_DIR, options);
    EXPECT_EQ(warned.rc, 0) << warned.errors;
    EXPECT_EQ(warned.errors, "t.scn:2: warning: " + mismatch + "; used all the same (--warn-map-mismatch): its names may be wrong\n");
    // its own map, and a map of the right name in another case (a Windows file name)
    options = hostsim::TraceOptions();
    EXPECT_EQ(run_scenario("module obrenna\nload\n", HOSTSIM_MODULE_DIR, options).errors, "");
    hostsim::LevelMap map;
    std::string error;
    ASSERT_TRUE(hostsim::parse_level_map(map_of("obrenna"), "o.levelmap", map, error)) << error;
    EXPECT_EQ(hostsim::map_mismatch(map, "OBRENNA", 167), "");
    // The count a save writes is passed in by hand here: 167 agrees with obrenna's map, while 166
    // plays a build that saves one value fewer and is refused though the module name fits.
    EXPECT_EQ(hostsim::map_mismatch(map, "obrenna", 166),
              "o.levelmap: the level map lays out 167 saved values, but obrenna's save writes 166: it was written for "
              "another build of obrenna");
}

TEST_F(FileInputs, AModuleWithoutAMapIsToldOncePerRun) {
    module_with_map("obrenna", "");
    Outcome r = run_scenario("module obrenna\nload\nreload\n", root_.generic_string(), hostsim::TraceOptions());
    EXPECT_EQ(r.rc, 0) << r.errors;
    EXPECT_EQ(r.errors, "t.scn:2: warning: no level map for obrenna (" + path("obrenna.levelmap") +
                            " is missing): its scripts, rules, saved values and level names are shown as numbers\n");
}

// inventory holds the map against a real save: a map of another build of the module
// (one saved value fewer) is refused as well as another module's.
TEST_F(FileInputs, InventoryRefusesAMapThatIsNotTheModules) {
    std::string shorter = map_of("obrenna");
    const size_t last = shorter.rfind("\nsaved ");
    // Takes out the last saved record with its newline, leaving the records before it untouched.
    // last is the newline in front of it: with that at 100 and the record's own at 112, erase(101,
    // 12) removes 101 to 112.
    shorter.erase(last + 1, shorter.find('\n', last + 1) - last);
    struct Case {
        std::string map, error;
        bool warn;
        int rc;
    } cases[] = {
        {shorter, "the level map lays out 166 saved values, but obrenna's save writes 167", false, 2},
        {map_of("quellar1"), "the level map of module quellar1, not of obrenna, the module loaded", false, 2},
        {map_of("quellar1"), "warning: " + path("obrenna.levelmap") + ": the level map of module quellar1", true, 0},
        {"levelmap 1\n \nend\n", path("obrenna.levelmap") + ":2: one space between fields", false, 2},
    };
    for (const Case& c : cases) {
        fs::remove_all(root_);
        fs::create_directories(root_);
        module_with_map("obrenna", c.map);
        FILE* out = tmpfile();
        testing::internal::CaptureStderr();
        const int rc = hostsim::print_inventory("obrenna", root_.generic_string(), out, c.warn);
        const std::string errors = testing::internal::GetCapturedStderr();
        fclose(out);
        EXPECT_EQ(rc, c.rc) << c.error;
        EXPECT_TRUE(contains(errors, c.error)) << errors;
    }
}

// check-messages stops (exit 2) where it cannot hold the file against the module.
TEST_F(FileInputs, CheckMessagesStopsWhenItCannotFindWhatItIsGiven) {
    const std::string msg = write("t.msg", "Door=shut\n");
    const std::string modules = HOSTSIM_MODULE_DIR;
    const std::string quellar1_map = modules + "/quellar1.levelmap";
    // The third row has neither module nor reference and expects the complaint about the module;
    // the fourth has a module with a map and still stops at the reference, since the flag marks it
    // as asked for.
    struct Case {
        std::string file;
        hostsim::MessageCheckOptions o;
        int rc;
        std::string error;
    } cases[] = {
        {msg, {"obrena", modules, "", "", false, false}, 2, "hostsim check-messages: no module obrena in " + modules},
        {msg, {"", modules, "", "", false, false}, 2, "hostsim check-messages: no module named (the module name is empty)"},
        {msg, {"obrenna", path("none"), "", path("none.msg"), true, false}, 2, "hostsim check-messages: no module obrenna"},
        {msg, {"obrenna", modules, "", path("none.msg"), true, false}, 2,  // though the map beside it would serve
         "hostsim check-messages: " + path("none.msg") + ": cannot read the reference message file: no such file"},
        {root_.generic_string(), {"obrenna", modules, "", "", false, false}, 2,
         "hostsim check-messages: " + root_.generic_string() + ": cannot read the message file: is a folder, not a file"},
        {msg, {"obrenna", modules, quellar1_map, "", false, false}, 2,
         "hostsim check-messages: " + quellar1_map + ": the level map of module quellar1, not of obrenna"},
        {msg, {"obrenna", modules, root_.generic_string(), "", false, false}, 2,
         "hostsim check-messages: " + root_.generic_string() + ": cannot read the level map: is a folder, not a file"},
    };
    for (const Case& c : cases) {
        FILE* out = tmpfile();
        testing::internal::CaptureStderr();
        const int rc = hostsim::check_message_file(c.file, c.o, out);
        const std::string errors = testing::internal::GetCapturedStderr();
        fclose(out);
        EXPECT_EQ(rc, c.rc) << c.error << "\n" << errors;
        EXPECT_TRUE(contains(errors, c.error)) << errors;
    }
}

// A module without a map: an unreadable --reference stops the check; the default
// sample file, when missing, leaves the names unchecked and says so.
TEST_F(FileInputs, AnUnreadableReferenceStopsTheCheck) {
    module_with_map("obrenna", "");
    const std::string msg = write("t.msg", "Door=shut\n");
    hostsim::MessageCheckOptions o{"obrenna", root_.generic_string(), "", path("none.msg"), true, false};
    FILE* out = tmpfile();
    testing::internal::CaptureStderr();
    EXPECT_EQ(hostsim::check_message_file(msg, o, out), 2);
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(contains(errors, "hostsim check-messages: " + path("none.msg") +
                                     ": cannot read the reference message file: no such file\n"))
        << errors;
    // Only the flag changes, not the path, so the two calls show that it alone turns an absent
    // reference from exit 2 into a warning and exit 0.
    o.reference_given = false;
    testing::internal::CaptureStderr();
    EXPECT_EQ(hostsim::check_message_file(msg, o, out), 0);
    errors = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(contains(errors, "hostsim check-messages: warning: no level map for obrenna")) << errors;
    EXPECT_TRUE(contains(errors, "t.msg: 1 messages, 0 problems (no level map nor sample file to hold the names against)"))
        << errors;
    fclose(out);
}

}  // namespace
