// hostsim: runs a scenario against a module and writes the trace to stdout, or checks
// it against an expected trace; `hostsim inventory` and `hostsim check-messages` look
// at a module and a message file. Data goes to stdout, the verdict to stderr.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/stat.h>
#if !defined(_WIN32)
#include <unistd.h>
#endif

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

#include "explore.h"
#include "inventory.h"
#include "message_check.h"
#include "number_format.h"
#include "recording_host.h"
#include "report.h"
#include "scenario.h"
#include "trace_diff.h"

namespace {

// "a/b/c" -> "a/b"; "c" -> ".".
std::string parent_folder(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// The folder of this program, from the system (argv[0] may be a bare name found on
// the path); "." when it cannot be told.
std::string program_folder(const char* argv0) {
    std::string path;
#if defined(_WIN32)
    char buffer[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, buffer, MAX_PATH);
    if (n > 0 && n < MAX_PATH) path.assign(buffer, n);
#else
    char buffer[4096];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer);
    if (n > 0 && size_t(n) < sizeof buffer) path.assign(buffer, size_t(n));
#endif
    if (path.empty() && argv0 != nullptr) path = argv0;
    return parent_folder(path);
}

const char usage_text[] =
    "usage: hostsim SCENARIO.scn [--modules DIR] [--map FILE.levelmap] [--expect TRACE] [--update] [--summary] [--report PAGE.html]\n"
    "               [--file-values | --no-file-values] [--names | --no-names] [--rules | --no-rules] [--plain]\n"
    "               [--warn-map-mismatch]\n"
    "       hostsim inventory MODULE [--modules DIR] [--warn-map-mismatch]\n"
    "       hostsim check-messages MODULE FILE.msg [--modules DIR] [--map FILE.levelmap] [--reference FILE.msg]\n"
    "                       [--warn-map-mismatch]\n"
    "       hostsim explore MODULE [WORLD.inc] [--depth N] [--max-states N] [-j N] [--findings DIR] [--json FILE]\n"
    "                       [--report FILE.html] [--modules DIR] [--map FILE] [--draws V,V,...]\n"
    "                       (one thread: -j N is accepted and changes nothing)\n";

int usage(const std::string& problem) {
    fprintf(stderr, "hostsim: %s\n%s", problem.c_str(), usage_text);
    return 2;
}

bool is_folder(const char* path) {
    struct stat st;
    return stat(path, &st) == 0 && (st.st_mode & S_IFDIR);
}

#if defined(_WIN32)
// A module that faults: name the step and the export instead of the system's dump.
LONG WINAPI report_crash(EXCEPTION_POINTERS* e) {
    const char* where = hostsim::ScenarioRunner::export_in_progress();
    fflush(stdout);
    fprintf(stderr, "%s: the module crashed (exception 0x%08lX)\n", where[0] ? where : "hostsim",
            static_cast<unsigned long>(e->ExceptionRecord->ExceptionCode));
    fflush(stderr);
    ExitProcess(4);
    return EXCEPTION_EXECUTE_HANDLER;
}
#endif

// A trace line as a reason shows it: quoted, or what stands there instead.
std::string shown_line(bool ended, const std::string& line) {
    return ended ? "the end of the trace" : hostsim::quote_bytes(line);
}

// The one-line reason of a trace that differs: where, which step wrote it, what was
// expected and what was seen.
std::string difference_reason(const hostsim::TraceDifference& d, const std::string& expected_name,
                              const hostsim::Report& steps) {
    std::string step = steps.step_of_line(d.line);
    if (step.empty() && d.line > 1) step = steps.step_of_line(d.line - 1);  // past the actual trace's end
    return "the trace differs from " + expected_name + " at line " + hostsim::format_int((long long)d.line) +
           (step.empty() ? "" : " (step " + step + ")") + ": expected " + shown_line(d.expected_ended, d.expected) +
           ", saw " + shown_line(d.actual_ended, d.actual);
}

bool write_file(const std::string& path, const std::string& text) {
    FILE* f = fopen(path.c_str(), "wb");
    bool written = f != nullptr && fwrite(text.data(), 1, text.size(), f) == text.size();
    if (f != nullptr && fclose(f) != 0) written = false;
    return written;
}

std::string trace_beside(const std::string& scenario) {
    const size_t dot = scenario.rfind(".scn");
    return (dot != std::string::npos && dot + 4 == scenario.size() ? scenario.substr(0, dot) : scenario) + ".trace";
}

std::string read_back(FILE* f) {
    std::string text;
    rewind(f);
    char buffer[4096];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, got);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
#if defined(_WIN32)
    _setmode(_fileno(stdout), _O_BINARY);  // "\n" stays "\n": the trace is identical in both builds
    SetUnhandledExceptionFilter(report_crash);
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
#endif
    // The modules lie in the folder `modules` beside the program's own folder, in the
    // build (build/win32/hostsim/, build/win32/modules/) as in the package (hostsim/,
    // modules/): the program holds no path of the machine that built it, so two
    // builds of one commit give the same bytes.
    const std::string here = program_folder(argc > 0 ? argv[0] : nullptr);
    std::string module_dir = parent_folder(here) + "/modules";
    if (argc > 1 && std::string(argv[1]) == "explore")
        return hostsim::explore_command(std::vector<std::string>(argv + 2, argv + argc), module_dir);
    std::vector<std::string> words;
    std::string expect, reference, report_file;
    bool summary = false, update = false;
    hostsim::TraceOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        if (a == "--modules") {
            if (!value(module_dir)) return usage("--modules needs a folder");
        } else if (a == "--expect") {
            if (!value(expect)) return usage("--expect needs a trace file");
        } else if (a == "--update") {
            update = true;
        } else if (a == "--map") {
            if (!value(options.level_map)) return usage("--map needs a level map file");
        } else if (a == "--report") {
            if (!value(report_file)) return usage("--report needs the name of the page to write (e.g. out.html)");
        } else if (a == "--reference") {
            if (!value(reference)) return usage("--reference needs a message file");
        } else if (a == "--warn-map-mismatch") {
            options.map_mismatch_warns = true;
        } else if (a == "--summary") {
            summary = true;
        } else if (a == "--file-values" || a == "--no-file-values") {
            options.file_values = a == "--file-values";
        } else if (a == "--names" || a == "--no-names") {
            options.names = a == "--names";
        } else if (a == "--rules" || a == "--no-rules") {
            options.rules = a == "--rules";
        } else if (a == "--plain") {
            options.file_values = true;
            options.names = false;
            options.rules = false;
        } else if (a == "--help" || a == "-h") {
            fputs(usage_text, stdout);
            return 0;
        } else if (!a.empty() && a[0] == '-') {
            return usage("unknown option " + a);
        } else {
            words.push_back(a);
        }
    }
    if (words.empty()) return usage("no scenario file given");
    if (words[0] == "inventory") {
        if (words.size() != 2) return usage("inventory needs one module name");
        return hostsim::print_inventory(words[1], module_dir, stdout, options.map_mismatch_warns);
    }
    if (words[0] == "check-messages") {
        if (words.size() != 3) return usage("check-messages needs a module name and a message file");
        hostsim::MessageCheckOptions check{words[1], module_dir, options.level_map, reference, !reference.empty(),
                                           options.map_mismatch_warns};
        if (reference.empty())
            // the module's sample file in the source tree, when hostsim runs from a build in it
            check.reference = parent_folder(parent_folder(parent_folder(here))) + "/modules/" + words[1] + "/" + words[1] + ".msg";
        return hostsim::check_message_file(words[2], check, stdout);
    }
    if (words.size() != 1) return usage("one scenario file at a time, got " + words[1] + " too");
    const char* scenario = words[0].c_str();
    if (is_folder(scenario)) {
        fprintf(stderr, "hostsim: %s is a folder; give a scenario file (e.g. %s/NAME.scn)\n", scenario, scenario);
        return 2;
    }
    std::string text;
    if (!hostsim::read_file(scenario, text)) {
        fprintf(stderr, "hostsim: cannot read %s\n", scenario);
        return 2;
    }
    if (update && expect.empty()) expect = trace_beside(scenario);
    std::string expected;
    if (!expect.empty() && !hostsim::read_file(expect, expected) && !update) {
        fprintf(stderr, "hostsim: cannot read the expected trace %s\n", expect.c_str());
        return 2;
    }
    FILE* out = expect.empty() ? stdout : tmpfile();
    if (out == nullptr) {
        fprintf(stderr, "hostsim: cannot make a temporary file for the trace\n");
        return 2;
    }
    hostsim::ScenarioRunner runner(module_dir, out, options);
    // the report also tells which step wrote which line, for the reason of a difference
    hostsim::Report report(!report_file.empty());
    if (!report_file.empty() || !expect.empty()) runner.set_listener(&report);
    int rc = runner.run(text, scenario);
    const std::string failure = runner.failure();
    if (!failure.empty()) report.failed(failure);
    if (!report_file.empty()) {
        const std::string outcome = rc == 0 ? "" : failure.empty() ? "stopped with exit code " + hostsim::format_int(rc) : failure;
        const std::string page = report.html(scenario, runner.module(), runner.level_map(), hostsim::world(), outcome);
        if (!write_file(report_file, page)) {
            fprintf(stderr, "hostsim: cannot write the report %s\n", report_file.c_str());
            if (rc == 0) rc = 2;
        } else {
            fprintf(stderr, "%s: report written to %s\n", scenario, report_file.c_str());
        }
    }
    if (summary) {
        const hostsim::ScenarioRunner::Counts& c = runner.counts();
        fprintf(stderr, "%s: module %s, %d events, %ld host calls, %d expectations held%s\n", scenario,
                runner.module().empty() ? "(none)" : runner.module().c_str(), c.events, c.host_calls,
                c.expectations, rc == 0 ? "" : ", stopped early");
    }
    if (!expect.empty()) {
        // The reason comes first (stderr, before any diff on stdout), then the diff,
        // then one verdict. A run that stopped is held only against as many lines of
        // the expected trace as it wrote: the steps it never ran are no difference.
        const std::string actual = read_back(out);
        const bool stopped = rc != 0;
        const std::string held = stopped ? hostsim::first_lines(expected, hostsim::line_count(actual)) : expected;
        const hostsim::TraceDifference d = hostsim::first_difference(held, actual);
        const std::string reason = d.differs ? difference_reason(d, expect, report) : "";
        if (!reason.empty() && !stopped) fprintf(stderr, "%s: %s\n", scenario, reason.c_str());
        fflush(stderr);
        if (update) {
            const std::string diff = hostsim::unified_diff(expected, actual, expect + " (old)", expect + " (new)");
            if (stopped) {
                fprintf(stderr, "%s: FAILED: %s; %s left as it was\n", scenario, failure.c_str(), expect.c_str());
            } else if (diff.empty()) {
                fprintf(stderr, "%s: %s already matches\n", scenario, expect.c_str());
            } else if (!write_file(expect, actual)) {
                fprintf(stderr, "%s: FAILED: cannot write %s\n", scenario, expect.c_str());
                rc = 2;
            } else {
                fwrite(diff.data(), 1, diff.size(), stdout);
                fprintf(stderr, "%s: %s rewritten (%ld lines, was %ld)\n", scenario, expect.c_str(),
                        long(hostsim::line_count(actual)), long(hostsim::line_count(expected)));
            }
        } else {
            const std::string diff =
                hostsim::unified_diff(held, actual, expect + (stopped ? " (as far as the run got)" : ""),
                                      std::string(scenario) + " (actual)");
            fwrite(diff.data(), 1, diff.size(), stdout);
            fflush(stdout);
            if (stopped) {
                fprintf(stderr, "%s: FAILED: %s; %s\n", scenario, failure.c_str(),
                        d.differs ? reason.c_str()
                                  : ("the trace up to there matches " + expect + "'s first " +
                                     hostsim::format_int((long long)hostsim::line_count(actual)) + " lines").c_str());
            } else if (d.differs) {
                fprintf(stderr, "%s: FAILED: %s\n", scenario, reason.c_str());
                rc = 1;
            } else {
                fprintf(stderr, "%s: the trace matches %s\n", scenario, expect.c_str());
            }
        }
    } else if (rc != 0 && !failure.empty()) {
        fprintf(stderr, "%s: FAILED: %s\n", scenario, failure.c_str());
    }
    fflush(stdout);
    fflush(stderr);
    // A scenario that stopped early may leave the module's instances and tables alive:
    // leave without the exit-time leak check, so that the exit code stays the
    // scenario's. A finished scenario has had its module shut down and unloaded.
    if (rc != 0) std::_Exit(rc);
    return 0;
}
