// Runs a scenario in a fresh world and collects what it wrote: the exit code, the
// trace and the error text on stderr.
#pragma once

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "recording_host.h"
#include "scenario.h"

namespace hostsim_test {

struct ScenarioRun {
    int rc = 0;
    std::string trace;
    std::string errors;
};

// name is the scenario's file name: files it includes are found beside it.
inline ScenarioRun run_scenario(const std::string& text, const std::string& name = "test.scn",
                                const std::string& module_dir = "no-such-module-directory") {
    hostsim::reset();
    ScenarioRun r;
    FILE* out = tmpfile();
    hostsim::ScenarioRunner runner(module_dir, out);
    testing::internal::CaptureStderr();
    r.rc = runner.run(text, name);
    r.errors = testing::internal::GetCapturedStderr();
    rewind(out);
    char buf[256];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, out)) > 0) r.trace.append(buf, n);
    fclose(out);
    return r;
}

}  // namespace hostsim_test
