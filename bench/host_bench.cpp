// The simulated host's own cost: runs one long obrenna scenario through the scenario
// runner inside bench_measured, for bench/count_host_cost.sh to count under callgrind.
//
//     host_bench MODULE_DIR SOURCE_DIR SAVES
//
// The scenario is the level of tests/scenarios/obrenna/world.inc, a level start, then
// SAVES rounds of: a save, a restore of that save, a door touched by the player's ship
// (service gets) and a level start (door locks, portals: call-and-get operations the
// host remembers as answers). Every round opens two more save files and adds answers,
// so a host whose file or answer lookups scan grows worse than linearly. The trace goes
// to /dev/null; the last line names what was run, its events and its host calls.
//
//     host_bench MODULE_DIR SOURCE_DIR SAVES file-values
//
// runs the same scenario, unmeasured, with every file value of the saves in the trace
// and prints how many of the host calls those are (File_Write* and File_Read* of
// ints, bytes and floats): the saves' summary lines hide them, but they are calls.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "scenario.h"

namespace {

std::string bench_scenario(int saves) {
    std::string s = "include \"world.inc\"\nload\ninit\ncreate 0\ncreate 9\nevent 0 LEVELSTART\n";
    for (int i = 1; i <= saves; ++i) {
        s += "event 0 SAVE\nevent 0 RESTORE " + std::to_string(i) + "\n";
        s += "event 9 COLLIDE it=200 me=1073\nevent 0 LEVELSTART\n";
    }
    return s;
}

}  // namespace

// Everything callgrind counts: the whole run of the scenario, module code included
// (count_host_cost.sh takes the module's own instructions off).
extern "C" __attribute__((noinline)) int bench_measured(hostsim::ScenarioRunner& runner, const std::string& text,
                                                        const std::string& name) {
    return runner.run(text, name);
}

// The host calls among a trace's lines that are file values of a save.
long count_file_values(FILE* trace) {
    long count = 0;
    char line[4096];
    rewind(trace);
    while (fgets(line, sizeof line, trace) != nullptr)
        if (strncmp(line, "  File_Write", 12) == 0 || strncmp(line, "  File_ReadInt(", 15) == 0 ||
            strncmp(line, "  File_ReadByte(", 16) == 0 || strncmp(line, "  File_ReadFloat(", 17) == 0)
            ++count;
    return count;
}

int main(int argc, char** argv) {
    const bool file_values = argc == 5 && strcmp(argv[4], "file-values") == 0;
    if (argc != 4 && !file_values) {
        fprintf(stderr, "usage: host_bench MODULE_DIR SOURCE_DIR SAVES [file-values]\n");
        return 2;
    }
    const int saves = atoi(argv[3]);
    // named as if it lay beside world.inc, which it includes
    const std::string name = std::string(argv[2]) + "/tests/scenarios/obrenna/host_bench.scn";
    if (file_values) {
        FILE* trace = tmpfile();
        if (trace == nullptr || saves < 1) return 2;
        hostsim::TraceOptions options;
        options.file_values = true;
        hostsim::ScenarioRunner runner(argv[1], trace, options);
        const int rc = runner.run(bench_scenario(saves), name);
        if (rc != 0) return rc;
        printf("saves %d host_calls %ld file_value_calls %ld\n", saves, runner.counts().host_calls,
               count_file_values(trace));
        fclose(trace);
        return 0;
    }
    FILE* out = fopen("/dev/null", "wb");
    if (out == nullptr || saves < 1) return 2;
    hostsim::ScenarioRunner runner(argv[1], out);
    const int rc = bench_measured(runner, bench_scenario(saves), name);
    fclose(out);
    if (rc != 0) return rc;
    const hostsim::ScenarioRunner::Counts& c = runner.counts();
    printf("saves %d events %d host_calls %ld\n", saves, c.events, c.host_calls);
    return 0;
}
