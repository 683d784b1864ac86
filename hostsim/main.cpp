// hostsim SCENARIO_FILE [--modules DIR]: runs a scenario against a module and writes
// the trace to stdout.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

#include "scenario.h"

#ifndef HOSTSIM_DEFAULT_MODULE_DIR
#define HOSTSIM_DEFAULT_MODULE_DIR "modules"
#endif

int main(int argc, char** argv) {
#if defined(_WIN32)
    _setmode(_fileno(stdout), _O_BINARY);  // "\n" stays "\n": the trace is identical in both builds
#endif
    const char* scenario = nullptr;
    std::string module_dir = HOSTSIM_DEFAULT_MODULE_DIR;
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--modules") == 0 && i + 1 < argc) {
            module_dir = argv[++i];
        } else if (scenario == nullptr && argv[i][0] != '-') {
            scenario = argv[i];
        } else {
            scenario = nullptr;
            break;
        }
    }
    if (scenario == nullptr) {
        fprintf(stderr, "usage: hostsim SCENARIO_FILE [--modules DIR]\n");
        return 2;
    }
    std::string text;
    if (!hostsim::read_file(scenario, text)) {
        fprintf(stderr, "hostsim: cannot read %s\n", scenario);
        return 2;
    }
    hostsim::ScenarioRunner runner(module_dir, stdout);
    int rc = runner.run(text, scenario);
    if (rc != 0) {
        // A scenario that stopped early leaves the module's instances and tables alive;
        // leave without the exit-time leak check, so the exit code stays the scenario's.
        fflush(stdout);
        fflush(stderr);
        std::_Exit(rc);
    }
    return 0;
}
