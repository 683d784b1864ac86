// Each module's counters in save order, as its level map (written by the build from
// the module's one counter list) gives them, against the save order its level gives:
// a swap in the list changes the saved games, and this is where that shows. Every
// map in the build's module folder is also held against itself: its counter records
// are the first values of its saved block, in the same order.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "level_map.h"

namespace {

std::string listed_counters(const hostsim::LevelMap& map) {
    std::string out;
    for (const hostsim::MapCounter& c : map.counters) out += c.suffix + " ";
    return out;
}

// The order of each level's saved games; Karvel's and zandoric2's counters are named
// by their save positions.
const std::map<std::string, std::string> level_orders = {
    {"obrenna",
     "006 015 003 016 017 002 000 018 001 043 045 004 008 046 005 009 010 011 019 020 021 022 023 024 "
     "025 026 027 028 007 029 030 031 032 033 034 035 036 037 038 039 042 013 014 040 041 012 044 "},
    {"Karvel",
     "001 002 003 004 005 006 007 008 009 010 011 012 013 014 015 016 017 018 019 020 021 022 023 024 "
     "025 026 027 028 029 030 031 032 033 034 035 036 037 038 039 040 041 "},
    {"KarvelSetup", "000 001 "},
    {"quellar1", "000 "},
    {"murn-halde", "000 "},
    {"veskar", "000 001 002 003 "},
    {"zandoric2", "000 001 002 003 004 005 006 007 "},
};

hostsim::LevelMap read_map(const std::string& path) {
    hostsim::LevelMap map;
    std::string error;
    EXPECT_TRUE(hostsim::read_level_map(path, map, error)) << error;
    return map;
}

TEST(CounterOrder, EveryModuleSavesItsCountersInItsLevelsOrder) {
    for (const auto& [module, order] : level_orders) {
        const hostsim::LevelMap map = read_map(std::string(KAVRIN_MODULE_DIR) + "/" + module + ".levelmap");
        EXPECT_EQ(listed_counters(map), order) << module;
    }
}

TEST(CounterOrder, EveryMapSavesItsCountersFirst) {
    int maps = 0;
    for (const char* dir : {KAVRIN_MODULE_DIR, KAVRIN_TEST_MODULE_DIR})
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".levelmap") continue;
        ++maps;
        const hostsim::LevelMap map = read_map(entry.path().string());
        ASSERT_GE(map.saved.size(), map.counters.size()) << entry.path();
        for (size_t i = 0; i < map.counters.size(); ++i) {
            EXPECT_EQ(map.saved[i].name, map.counters[i].name()) << entry.path() << " value " << i + 1;
            EXPECT_EQ(int(map.saved[i].width), int(hostsim::TapeWidth::Int)) << entry.path();
        }
    }
    // the seven deliverables and the sample level, at least
    EXPECT_GE(maps, int(level_orders.size()) + 1) << "the build writes a level map beside every module";
}

}  // namespace
