// What the unit tests of the shared module code have in common: a recording host
// bound the way InitializeDLL binds it, the trace it records, and tables of calls
// with the exact host calls each must make.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>

#include "kavrin_import.h"
#include "recording_host.h"

// An expected trace: one line per host call, each ended by "\n".
inline std::string lines(std::initializer_list<std::string> list) {
    std::string text;
    for (const std::string& line : list) text += line + "\n";
    return text;
}

class RecordingHostTest : public ::testing::Test {
protected:
    void SetUp() override { bind("testmod.dll"); }

    // A fresh world and trace, the host functions bound to the recording host.
    void bind(const char* script_identifier) {
        hostsim::reset();
        hostsim::fill_module_init(&module_init_, script_identifier);
        kavcommon_Initialize(&module_init_);
        hostsim::take_trace();
    }

    // The host calls made since the last look.
    static std::string trace() { return hostsim::take_trace(); }

    tKAVRINModuleInit module_init_{};
};

// One call of the library and the exact host calls it must make.
struct HostCallCase {
    const char* name;
    std::function<void()> run;
    std::string expected;
};

inline void PrintTo(const HostCallCase& c, std::ostream* os) { *os << c.name; }
inline std::string case_name(const ::testing::TestParamInfo<HostCallCase>& info) { return info.param.name; }
