// A recording host bound the way InitializeDLL binds it, with an empty world.
#pragma once

#include <string>
#include <vector>

#include "recording_host_test.h"
#include "trace.h"

class HostFixture : public RecordingHostTest {
protected:
    void SetUp() override { bind("C:\\levels\\testmod.dll"); }

    // The recorded host calls since the last look, one string per line.
    static std::vector<std::string> calls() {
        return hostsim::split_lines(hostsim::take_trace());
    }

    // Just the function names of the recorded calls.
    static std::vector<std::string> call_names() {
        std::vector<std::string> names;
        for (const std::string& line : calls()) names.push_back(line.substr(0, line.find_first_of("( ")));
        return names;
    }
};
