// The cost of naming the rules that ran: runs a row of obrenna events through the
// scenario runner inside bench_measured, with or without the rules-ran lines, for
// bench/count_rules_cost.sh to count under callgrind.
//
//     rules_bench MODULE_DIR SOURCE_DIR EVENTS rules|no-rules
//
// The scenario is the level of tests/scenarios/obrenna/world.inc, a level start, then
// EVENTS touches of door D_01 by the player's ship (its notice, a timer, a matcen
// switched on: a rule that runs each time). The trace goes to /dev/null; the last line
// names what was run.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "scenario.h"

namespace {

std::string bench_scenario(int events) {
    std::string s = "include \"world.inc\"\nload\ninit\ncreate 0\ncreate 9\nevent 0 LEVELSTART\n";
    for (int i = 0; i < events; ++i) s += "event 9 COLLIDE it=200 me=1073\n";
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
        fprintf(stderr, "usage: rules_bench MODULE_DIR SOURCE_DIR EVENTS rules|no-rules\n");
        return 2;
    }
    const int events = atoi(argv[3]);
    // named as if it lay beside world.inc, which it includes
    const std::string name = std::string(argv[2]) + "/tests/scenarios/obrenna/rules_bench.scn";
    hostsim::TraceOptions options;
    options.rules = strcmp(argv[4], "rules") == 0;
    FILE* out = fopen("/dev/null", "wb");
    if (out == nullptr || events < 1) return 2;
    hostsim::ScenarioRunner runner(argv[1], out, options);
    const int rc = bench_measured(runner, bench_scenario(events), name);
    fclose(out);
    if (rc != 0) return rc;
    printf("events %d rules %s host_calls %ld\n", runner.counts().events, argv[4], runner.counts().host_calls);
    return 0;
}
