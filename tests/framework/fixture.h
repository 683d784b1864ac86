// A recording host bound the way InitializeDLL binds it, with an empty world.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kavrin_import.h"
#include "recording_host.h"

class HostFixture : public ::testing::Test {
protected:
    void SetUp() override { bind("C:\\levels\\testmod.dll"); }

    void bind(const char* script_identifier) {
        hostsim::reset();
        hostsim::fill_module_init(&init, script_identifier);
        kavcommon_Initialize(&init);
        hostsim::take_trace();
    }

    // The recorded host calls since the last look, one string per line.
    static std::vector<std::string> calls() {
        std::vector<std::string> lines;
        std::string text = hostsim::take_trace();
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            lines.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        return lines;
    }

    // Just the function names of the recorded calls.
    static std::vector<std::string> call_names() {
        std::vector<std::string> names;
        for (const std::string& line : calls()) names.push_back(line.substr(0, line.find_first_of("( ")));
        return names;
    }

    tKAVRINModuleInit init{};
};
