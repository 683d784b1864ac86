// A fresh recording host bound to the library, with the library state as a level
// start leaves it, and helpers to state the host calls an action must make.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "kavrin_import.h"
#include "recording_host.h"
#include "trellanfuncs.h"

// The expected trace: one line per host call, each ended by "\n".
inline std::string calls(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\n";
    return text;
}

class LibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        hostsim::reset();
        hostsim::fill_module_init(&module_init_, "testmod.dll");
        kavcommon_Initialize(&module_init_);
        tfInit();
        // state that tfInit leaves alone, as a module load leaves it
        PositionClipboard[0] = cPositionClipboard();
        ccinematic = complex_cinematic();
        KillRobotList.clear();
    }
    void TearDown() override { KillRobotList.clear(); }

    // The host calls made since the last look.
    static std::string trace() { return hostsim::take_trace(); }

    static hostsim::WorldObject& add_object(int handle, int type) {
        hostsim::WorldObject& o = hostsim::world().add_object(handle);
        o.type = type;
        return o;
    }

private:
    tKAVRINModuleInit module_init_;
};

// One action and the exact host calls it must make, for table-driven tests.
struct ActionCase {
    const char* name;
    std::function<void()> action;
    std::string expected;
};

inline std::string case_name(const ::testing::TestParamInfo<ActionCase>& info) { return info.param.name; }

class ActionTable : public LibraryTest, public ::testing::WithParamInterface<ActionCase> {};
