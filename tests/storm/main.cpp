// storm --module PATH.so --samples DIR [--seed N] [--steps N] [--no-search]
//
// Runs one storm in a child process. When it fails (a check, a crash, a sanitizer
// report, a leak at exit), shorter storms of the same seed are run until the shortest
// failing prefix is found; that one is run once more with its report shown, and the
// command that repeats it is printed.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>

#include "storm.h"

namespace {

int usage() {
    fprintf(stderr, "usage: storm --module PATH.so --samples DIR [--seed N] [--steps N] [--no-search]\n");
    return 2;
}

// The storm of `steps` steps in a child; true when it ended well. A quiet child's
// output goes nowhere: the search runs many.
bool storm_passes(storm::Options options, long steps, bool quiet) {
    fflush(stdout);
    fflush(stderr);
    pid_t child = fork();
    if (child < 0) {
        perror("storm: fork");
        exit(2);
    }
    if (child == 0) {
        if (quiet) {
            int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
        }
        options.steps = steps;
        storm::Totals t;
        auto start = std::chrono::steady_clock::now();
        bool ok = storm::run(options, t);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        printf("storm %s seed %llu: %ld steps, %ld events (%.0f events/s), %ld host calls, %ld sessions, "
               "%ld round trips checked, restores %ld real, %ld short, %ld junk; %d script ids, %d level names; "
               "%.1f s: %s\n",
               options.module_path.c_str(), (unsigned long long)options.seed, t.steps, t.events,
               seconds > 0 ? t.events / seconds : 0.0, t.host_calls, t.sessions, t.round_trips, t.restores_real,
               t.restores_short, t.restores_junk, t.script_ids, t.level_names, seconds, ok ? "ok" : "FAILED");
        fflush(stdout);
        exit(ok ? 0 : 1);  // exit, not _exit: the leak check runs at exit
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    storm::Options options;
    bool search = true;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool has_value = i + 1 < argc;
        if (a == "--module" && has_value) options.module_path = argv[++i];
        else if (a == "--samples" && has_value) options.samples_dir = argv[++i];
        else if (a == "--seed" && has_value) options.seed = strtoull(argv[++i], nullptr, 0);
        else if (a == "--steps" && has_value) options.steps = strtol(argv[++i], nullptr, 0);
        else if (a == "--no-search") search = false;
        else return usage();
    }
    if (options.module_path.empty() || options.steps < 0) return usage();

    if (storm_passes(options, options.steps, false)) return 0;
    if (!search) return 1;
    // Every step of a storm is drawn before the next, so a shorter storm of the same
    // seed is a prefix of the longer one; a fault at step k fails every storm of k
    // steps or more.
    long passing = 0, failing = options.steps;
    if (!storm_passes(options, 0, true)) failing = 0;
    while (failing - passing > 1) {
        long mid = passing + (failing - passing) / 2;
        (storm_passes(options, mid, true) ? passing : failing) = mid;
    }
    fprintf(stderr, "\nstorm: the shortest failing prefix of seed %llu is %ld steps; its report:\n",
            (unsigned long long)options.seed, failing);
    storm_passes(options, failing, false);
    fprintf(stderr, "storm: repeat with: %s --module %s --samples %s --seed %llu --steps %ld --no-search\n", argv[0],
            options.module_path.c_str(), options.samples_dir.c_str(), (unsigned long long)options.seed, failing);
    return 1;
}
