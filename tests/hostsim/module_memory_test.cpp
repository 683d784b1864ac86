// A module's memory kept and put back: the module then plays on as it did from the
// point it was kept, though it has played past it since, without a reload. The test
// module's beacon counts its touches in a static, "the beacon lights" at the first and
// "the beacon flares" at each after.
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "module_memory.h"
#include "scenario.h"
#include "temporary_file.h"

namespace {

const std::string touch_beacon = "event 4 COLLIDE me=1003 it=100\n";

// The trace written so far into `f`.
std::string read_all(FILE* f) {
    fflush(f);
    const long size = ftell(f);
    std::string text(size_t(size > 0 ? size : 0), '\0');
    rewind(f);
    if (!text.empty() && fread(&text[0], 1, text.size(), f) != text.size()) text.clear();
    fseek(f, 0, SEEK_END);
    return text;
}

// The beacon's words in `trace`, in order: "L" lights, "F" flares.
std::string beacon_words(const std::string& trace) {
    std::string words;
    for (size_t at = 0; (at = trace.find("the beacon ", at)) != std::string::npos; at += 11)
        words += trace.compare(at + 11, 6, "lights") == 0 ? 'L' : 'F';
    return words;
}

TEST(ModuleMemory, PutBackTheModulePlaysOnAsItDidFromThere) {
    FILE* trace = hostsim::temporary_file();
    ASSERT_NE(trace, nullptr);
    {
        hostsim::TraceOptions options;
        options.rules = false;
        hostsim::ScenarioRunner runner(HOSTSIM_TEST_MODULE_DIR, trace, options);
        std::string start = "module explore_faults\ninclude \"" HOSTSIM_SCENARIO_DIR
                            "/../explore/explore_faults/world.inc\"\nload\ninit\n";
        for (int id = 0; id <= 8; ++id) start += "create " + std::to_string(id) + "\n";
        ASSERT_EQ(runner.run_steps(start + "event 0 LEVELSTART\n", "start"), 0);

        hostsim::ModuleMemory kept;
        std::string error;
        ASSERT_TRUE(kept.take(runner.loaded_module(), error)) << error;
        EXPECT_GT(kept.size(), 0u);
        // played on, the static counts on; put back, the next touch is a first again,
        // and again after a second put back
        ASSERT_EQ(runner.run_steps(touch_beacon + touch_beacon, "on"), 0);
        kept.put_back();
        runner.module_memory_put_back();
        ASSERT_EQ(runner.run_steps(touch_beacon, "back"), 0);
        kept.put_back();
        runner.module_memory_put_back();
        ASSERT_EQ(runner.run_steps(touch_beacon + touch_beacon, "back again"), 0);
        EXPECT_EQ(beacon_words(read_all(trace)), "LFLLF");
    }
    fclose(trace);
}

TEST(ModuleMemory, NoModuleLoadedIsRefused) {
    hostsim::LoadedModule none;
    hostsim::ModuleMemory kept;
    std::string error;
    EXPECT_FALSE(kept.take(none, error));
    EXPECT_EQ(error, "no module loaded");
}

}  // namespace
