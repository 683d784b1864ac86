// A recording host bound the way InitializeDLL binds it, with an empty world.
#pragma once

#include <string>
#include <vector>

#include "recording_host_test.h"

class HostFixture : public RecordingHostTest {
protected:
    void SetUp() override { bind("C:\\levels\\testmod.dll"); }

    // The recorded host calls since the last look, one string per line.
    static std::vector<std::string> calls() {
        std::vector<std::string> out;
        std::string text = hostsim::take_trace();
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            out.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        return out;
    }

    // Just the function names of the recorded calls.
    static std::vector<std::string> call_names() {
        std::vector<std::string> names;
        for (const std::string& line : calls()) names.push_back(line.substr(0, line.find_first_of("( ")));
        return names;
    }
};
