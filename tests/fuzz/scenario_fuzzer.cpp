// libFuzzer target of the scenario runner. The input's first line names a folder of
// tests/scenarios (Karvel, obrenna, ...) that the scenario is read as lying in, so that
// its includes find that folder's world and shared steps; the rest is the scenario,
// run against the seven modules built for the fuzzers, with their level maps.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "recording_host.h"
#include "scenario.h"

#ifndef FUZZ_MODULE_DIR
#error "FUZZ_MODULE_DIR names the folder of the modules built for the fuzzers"
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FILE* nowhere = fopen("/dev/null", "w");
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t end = input.find('\n');
    std::string folder = input.substr(0, end == std::string::npos ? input.size() : end);
    // a folder name only: no path of the fuzzer's choosing
    if (folder.empty() || folder.find_first_of("/\\.") != std::string::npos || folder.find('\0') != std::string::npos)
        folder = "obrenna";
    const std::string scenario = end == std::string::npos ? "" : input.substr(end + 1);
    hostsim::reset();
    {
        hostsim::ScenarioRunner runner(FUZZ_MODULE_DIR, nowhere);
        runner.run(scenario, std::string(FUZZ_SCENARIO_DIR) + "/" + folder + "/fuzz.scn");
    }
    hostsim::take_trace();
    return 0;
}
