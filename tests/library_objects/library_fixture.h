// A fresh recording host bound to the library, with the library state as a level
// start leaves it, and helpers to state the host calls an action must make.
#pragma once

#include "recording_host_test.h"
#include "trellanfuncs.h"

class LibraryTest : public RecordingHostTest {
protected:
    void SetUp() override {
        RecordingHostTest::SetUp();
        tfInit();
        // state that tfInit leaves alone, as a module load leaves it
        PositionClipboard[0] = cPositionClipboard();
        ccinematic = complex_cinematic();
        KillRobotList.clear();
    }
    void TearDown() override { KillRobotList.clear(); }

    static hostsim::WorldObject& add_object(int handle, int type) {
        hostsim::WorldObject& o = hostsim::world().add_object(handle);
        o.type = type;
        return o;
    }
};

using ActionCase = HostCallCase;

class ActionTable : public LibraryTest, public ::testing::WithParamInterface<ActionCase> {};
