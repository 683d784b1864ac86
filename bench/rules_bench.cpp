// A module's event mix run through the scenario runner inside bench_measured, with or
// without the rules-ran lines, for bench/count_rules_cost.sh to count under callgrind.
//
//     rules_bench MODULE_DIR MIX.scn EVENTS rules|no-rules
//
// MIX.scn (bench/mixes/) is a scenario in two parts: its set-up (the world, the load,
// the level start), then, after a line "# round", the round of events repeated until
// EVENTS events have been delivered (EVENTS 0: the set-up alone). The scenario is
// named as MIX.scn, so its includes are found beside it. The trace goes to /dev/null;
// the last line says what was run.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "read_file.h"
#include "scenario.h"

namespace {

bool is_event(const std::string& line) { return line.compare(0, 6, "event ") == 0; }

// The set-up, then rounds cut off at EVENTS events; empty when the mix has no round
// with an event in it.
std::string bench_scenario(const std::string& mix, int events) {
    const std::string marker = "\n# round\n";
    const size_t split = mix.find(marker);
    if (split == std::string::npos) return std::string();
    std::string s = mix.substr(0, split + 1);
    std::vector<std::string> round;
    size_t start = split + marker.size();
    while (start < mix.size()) {
        size_t end = mix.find('\n', start);
        if (end == std::string::npos) end = mix.size();
        round.push_back(mix.substr(start, end - start));
        start = end + 1;
    }
    bool any_event = false;
    for (const std::string& line : round) any_event = any_event || is_event(line);
    if (!any_event) return std::string();
    for (int delivered = 0; delivered < events;)
        for (size_t i = 0; i < round.size() && delivered < events; ++i) {
            s += round[i] + "\n";
            if (is_event(round[i])) ++delivered;
        }
    return s;
}

}  // namespace

// Everything callgrind counts: the whole run of the scenario, module code included.
extern "C" __attribute__((noinline)) int bench_measured(hostsim::ScenarioRunner& runner, const std::string& text,
                                                        const std::string& name) {
    return runner.run(text, name);
}

int main(int argc, char** argv) {
    if (argc != 5 || (strcmp(argv[4], "rules") != 0 && strcmp(argv[4], "no-rules") != 0)) {
        fprintf(stderr, "usage: rules_bench MODULE_DIR MIX.scn EVENTS rules|no-rules\n");
        return 2;
    }
    const int events = atoi(argv[3]);
    std::string mix;
    if (!hostsim::read_file(argv[2], mix)) {
        fprintf(stderr, "rules_bench: cannot read %s\n", argv[2]);
        return 2;
    }
    const std::string scenario = bench_scenario(mix, events);
    if (scenario.empty() || events < 0) {
        fprintf(stderr, "rules_bench: %s has no line \"# round\" followed by events\n", argv[2]);
        return 2;
    }
    hostsim::TraceOptions options;
    options.rules = strcmp(argv[4], "rules") == 0;
    FILE* out = fopen("/dev/null", "wb");
    if (out == nullptr) return 2;
    hostsim::ScenarioRunner runner(argv[1], out, options);
    const int rc = bench_measured(runner, scenario, argv[2]);
    fclose(out);
    if (rc != 0) {
        fprintf(stderr, "rules_bench: %s stopped (exit %d)\n", argv[2], rc);
        return rc;
    }
    printf("events %d rules %s host_calls %ld\n", runner.counts().events, argv[4], runner.counts().host_calls);
    return 0;
}
