// hostsim SCENARIO_FILE [--modules DIR]: runs a scenario against a module and writes
// the trace to stdout.
#include <cstdio>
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

static bool read_file(const char* path, std::string& text) {
    FILE* f = fopen(path, "rb");
    if (f == nullptr) return false;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    fclose(f);
    return true;
}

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
    if (!read_file(scenario, text)) {
        fprintf(stderr, "hostsim: cannot read %s\n", scenario);
        return 2;
    }
    hostsim::ScenarioRunner runner(module_dir, stdout);
    return runner.run(text, scenario);
}
