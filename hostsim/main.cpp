// hostsim: runs a scenario against a module and writes the trace to stdout, or checks
// it against an expected trace; `hostsim inventory` and `hostsim check-messages` look
// at a module and a message file. Data goes to stdout, the verdict to stderr.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <csignal>
#include <cstring>
#include <iterator>
#include <string>

#if !defined(_WIN32)
#include <dlfcn.h>
#include <unistd.h>
#endif

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

#include "compat.h"
#include "diff.h"
#include "explore.h"
#include "inventory.h"
#include "message_check.h"
#include "number_format.h"
#include "recording_host.h"
#include "report.h"
#include "scenario.h"
#include "temporary_file.h"
#include "trace_diff.h"
#include "write_file.h"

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
    "                       [--report FILE.html] [--modules DIR] [--map FILE] [--draws V,V,...] [--reach FILE]\n"
    "                       (-j N: N worker threads, 1 to 64; the result is the same for any N)\n"
    "       hostsim compat OLD.levelmap NEW.levelmap [--json FILE|-]\n"
    "       hostsim diff OLD_DIR NEW_DIR MODULE [WORLD.inc] [--expected FILE] [--depth N] [--max-states N]\n"
    "                    [--findings DIR] [--json FILE|-] [--report FILE.html]\n"
    "exit codes of a scenario run:\n"
    "  0  it ran to its end without an ERROR line; with --expect, its trace (ERROR lines and all) matches\n"
    "  1  the trace differs from the --expect trace\n"
    "  2  a bad command line, a bad step or a failed expectation (file:line on stderr)\n"
    "  3  the module cannot be loaded\n"
    "  4  the module faulted (the step's file:line and the export on stderr)\n"
    "  5  it ran to its end, but the module or the host reported errors (ERROR lines, counted on stderr)\n";

int usage(const std::string& problem) {
    fprintf(stderr, "hostsim: %s\n%s", problem.c_str(), usage_text);
    return 2;
}

// A module that faults: name the step and the export instead of the system's dump,
// and leave with the code that says so. A fault outside an export call is hostsim's
// own and is left to the system (and to the sanitizers in the native build).
const int MODULE_FAULTED = 4;

#if defined(_WIN32)
LONG WINAPI report_crash(EXCEPTION_POINTERS* e) {
    const char* where = hostsim::ScenarioRunner::export_in_progress();
    if (where[0] == '\0') return EXCEPTION_CONTINUE_SEARCH;
    fflush(stdout);
    fprintf(stderr, "%s: the module faulted (exception 0x%08lX)\n", where,
            static_cast<unsigned long>(e->ExceptionRecord->ExceptionCode));
    fflush(stderr);
    ExitProcess(MODULE_FAULTED);
    return EXCEPTION_EXECUTE_HANDLER;
}

void catch_module_faults() {
    SetUnhandledExceptionFilter(report_crash);
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
}
#else
const int fault_signals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE};
const char* const fault_names[] = {"SIGSEGV, a bad memory access", "SIGBUS, a bad memory access",
                                   "SIGILL, an illegal instruction", "SIGFPE, an arithmetic fault"};
struct sigaction earlier_actions[std::size(fault_signals)];

// Only async-signal-safe calls here: write and _exit.
void write_text(const char* text) {
    if (write(2, text, strlen(text)) < 0) return;
}

extern "C" void report_fault(int signal) {
    const char* where = hostsim::ScenarioRunner::export_in_progress();
    for (size_t i = 0; i < std::size(fault_signals); ++i) {
        if (fault_signals[i] != signal) continue;
        if (where[0] == '\0') {
            // not the module's: the fault happens again under the handler it had before
            sigaction(signal, &earlier_actions[i], nullptr);
            return;
        }
        write_text(where);
        write_text(": the module faulted (");
        write_text(fault_names[i]);
        write_text(")\n");
        _exit(MODULE_FAULTED);
    }
}

#if defined(__SANITIZE_ADDRESS__)
// A sanitizer's report of a fault in the module's code (a write past a buffer) ends
// the run as a module fault too, with the report above the step's place.
extern "C" void __sanitizer_set_death_callback(void (*callback)(void));
extern "C" void report_sanitizer_death() {
    const char* where = hostsim::ScenarioRunner::export_in_progress();
    if (where[0] == '\0') return;
    write_text(where);
    write_text(": the module faulted (sanitizer report above)\n");
    _exit(MODULE_FAULTED);
}
#endif

void catch_module_faults() {
    for (size_t i = 0; i < std::size(fault_signals); ++i) {
        struct sigaction action;
        memset(&action, 0, sizeof action);
        action.sa_handler = report_fault;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_NODEFER;
        sigaction(fault_signals[i], &action, &earlier_actions[i]);
    }
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(report_sanitizer_death);
    // GCC's undefined-behaviour checker is a library of its own, with its own callback
    using SetCallback = void (*)(void (*)(void));
    if (void* ubsan = dlopen("libubsan.so.1", RTLD_LAZY | RTLD_NOLOAD))
        if (void* set = dlsym(ubsan, "__sanitizer_set_death_callback"))
            reinterpret_cast<SetCallback>(set)(report_sanitizer_death);
#endif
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

// What the command line asks for.
struct CommandLine {
    std::string here;        // the program's folder
    std::string module_dir;  // --modules, else `modules` beside the program's folder
    std::vector<std::string> words;
    std::string expect, reference, report_file;
    bool summary = false, update = false;
    hostsim::TraceOptions options;
};

// The options with a value: the flag, where its value goes, and what a missing value needs.
struct ValueOption {
    const char* flag;
    std::string CommandLine::*value;
    const char* needs;
};

const ValueOption value_options[] = {
    {"--modules", &CommandLine::module_dir, "a folder"},
    {"--expect", &CommandLine::expect, "a trace file"},
    {"--report", &CommandLine::report_file, "the name of the page to write (e.g. out.html)"},
    {"--reference", &CommandLine::reference, "a message file"},
};

// A switch of the trace's form: on sets the option, --no-... clears it.
bool trace_switch(const std::string& a, hostsim::TraceOptions& o) {
    struct Switch {
        const char* name;
        bool hostsim::TraceOptions::*on;
    };
    static const Switch switches[] = {{"file-values", &hostsim::TraceOptions::file_values},
                                      {"names", &hostsim::TraceOptions::names},
                                      {"rules", &hostsim::TraceOptions::rules}};
    for (const Switch& s : switches) {
        if (a == std::string("--") + s.name) o.*s.on = true;
        else if (a == std::string("--no-") + s.name) o.*s.on = false;
        else continue;
        return true;
    }
    if (a != "--plain") return false;
    o.file_values = true;
    o.names = false;
    o.rules = false;
    return true;
}

// Reads the options into `c`; false with the exit code in `rc` when the program ends
// here (a bad option, or --help).
bool read_command_line(int argc, char** argv, CommandLine& c, int& rc) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const ValueOption* with_value = nullptr;
        for (const ValueOption& v : value_options)
            if (a == v.flag) with_value = &v;
        if (with_value != nullptr) {
            if (i + 1 >= argc) return rc = usage(a + " needs " + with_value->needs), false;
            c.*(with_value->value) = argv[++i];
        } else if (a == "--map") {
            if (i + 1 >= argc) return rc = usage("--map needs a level map file"), false;
            c.options.level_map = argv[++i];
        } else if (a == "--update" || a == "--summary") {
            (a == "--update" ? c.update : c.summary) = true;
        } else if (a == "--warn-map-mismatch") {
            c.options.map_mismatch_warns = true;
        } else if (a == "--help" || a == "-h") {
            fputs(usage_text, stdout);
            return rc = 0, false;
        } else if (!trace_switch(a, c.options)) {
            if (!a.empty() && a[0] == '-') return rc = usage("unknown option " + a), false;
            c.words.push_back(a);
        }
    }
    if (c.words.empty()) return rc = usage("no scenario file given"), false;
    return true;
}

int inventory_command(const CommandLine& c) {
    if (c.words.size() != 2) return usage("inventory needs one module name");
    return hostsim::print_inventory(c.words[1], c.module_dir, stdout, c.options.map_mismatch_warns);
}

int check_messages_command(const CommandLine& c) {
    if (c.words.size() != 3) return usage("check-messages needs a module name and a message file");
    hostsim::MessageCheckOptions check{c.words[1], c.module_dir, c.options.level_map, c.reference, !c.reference.empty(),
                                       c.options.map_mismatch_warns};
    if (c.reference.empty())
        // the module's sample file in the source tree, when hostsim runs from a build in it
        check.reference = parent_folder(parent_folder(parent_folder(c.here))) + "/modules/" + c.words[1] + "/" + c.words[1] + ".msg";
    return hostsim::check_message_file(c.words[2], check, stdout);
}

// The scenario's text; false after saying why it cannot be read.
bool read_scenario(const std::string& scenario, std::string& text) {
    hostsim::FileProblem problem;
    if (hostsim::read_file(scenario, text, problem)) return true;
    fprintf(stderr, "%s: FAILED: %s\n", scenario.c_str(),
            problem.missing ? "no such scenario file" : ("cannot read the scenario: " + problem.why).c_str());
    return false;
}

// A page of the run (--report); a page that cannot be written makes a passing run fail.
int write_report(const CommandLine& c, const std::string& scenario, hostsim::ScenarioRunner& runner,
                 hostsim::Report& report, int rc) {
    const std::string failure = runner.failure();
    const std::string outcome = rc == 0 ? "" : failure.empty() ? "stopped with exit code " + hostsim::format_int(rc) : failure;
    const std::string page = report.html(scenario, runner.module(), runner.level_map(), hostsim::world(), outcome);
    if (!hostsim::write_file(c.report_file, page)) {
        fprintf(stderr, "hostsim: cannot write the report %s\n", c.report_file.c_str());
        return rc == 0 ? 2 : rc;
    }
    fprintf(stderr, "%s: report written to %s\n", scenario.c_str(), c.report_file.c_str());
    return rc;
}

// "118 errors (118 from the host, 0 from the module)", "no errors".
std::string errors_text(const hostsim::ScenarioRunner::Counts& c) {
    const int all = c.host_errors + c.module_errors;
    if (all == 0) return "no errors";
    return hostsim::format_int(all) + (all == 1 ? " error (" : " errors (") + hostsim::format_int(c.host_errors) +
           " from the host, " + hostsim::format_int(c.module_errors) + " from the module)";
}

// `ran`: what the run itself ended with, before any comparison of its trace.
void print_summary(const std::string& scenario, const hostsim::ScenarioRunner& runner, int ran) {
    const hostsim::ScenarioRunner::Counts& c = runner.counts();
    fprintf(stderr, "%s: module %s, %d events, %ld host calls, %d expectations held, %s%s\n", scenario.c_str(),
            runner.module().empty() ? "(none)" : runner.module().c_str(), c.events, c.host_calls, c.expectations,
            errors_text(c).c_str(), ran == 0 ? "" : ", stopped early");
}

// --update: the expected trace rewritten from this run, unless the run stopped.
int update_trace(const std::string& scenario, const std::string& expect, const std::string& expected,
                 const std::string& actual, const std::string& failure, int rc) {
    const std::string diff = hostsim::unified_diff(expected, actual, expect + " (old)", expect + " (new)");
    if (rc != 0) {
        fprintf(stderr, "%s: FAILED: %s; %s left as it was\n", scenario.c_str(), failure.c_str(), expect.c_str());
    } else if (diff.empty()) {
        fprintf(stderr, "%s: %s already matches\n", scenario.c_str(), expect.c_str());
    } else if (!hostsim::write_file(expect, actual)) {
        fprintf(stderr, "%s: FAILED: cannot write %s\n", scenario.c_str(), expect.c_str());
        return 2;
    } else {
        fwrite(diff.data(), 1, diff.size(), stdout);
        fprintf(stderr, "%s: %s rewritten (%ld lines, was %ld)\n", scenario.c_str(), expect.c_str(),
                long(hostsim::line_count(actual)), long(hostsim::line_count(expected)));
    }
    return rc;
}

// --expect: the reason first (stderr, before any diff on stdout), then the diff, then
// one verdict. A run that stopped is held only against as many lines of the expected
// trace as it wrote: the steps it never ran are no difference.
int compare_trace(const CommandLine& c, const std::string& scenario, const std::string& expected, FILE* out,
                  const hostsim::ScenarioRunner& runner, const hostsim::Report& report, int rc) {
    const std::string actual = read_back(out);
    const std::string failure = runner.failure();
    const bool stopped = rc != 0;
    const std::string held = stopped ? hostsim::first_lines(expected, hostsim::line_count(actual)) : expected;
    const hostsim::TraceDifference d = hostsim::first_difference(held, actual);
    const std::string reason = d.differs ? difference_reason(d, c.expect, report) : "";
    const char* name = scenario.c_str();
    if (!reason.empty() && !stopped) fprintf(stderr, "%s: %s\n", name, reason.c_str());
    fflush(stderr);
    if (c.update) return update_trace(scenario, c.expect, expected, actual, failure, rc);
    const std::string diff = hostsim::unified_diff(held, actual, c.expect + (stopped ? " (as far as the run got)" : ""),
                                                   scenario + " (actual)");
    fwrite(diff.data(), 1, diff.size(), stdout);
    fflush(stdout);
    if (stopped) {
        const std::string matched = "the trace up to there matches " + c.expect + "'s first " +
                                    hostsim::format_int((long long)hostsim::line_count(actual)) + " lines";
        fprintf(stderr, "%s: FAILED: %s; %s\n", name, failure.c_str(), d.differs ? reason.c_str() : matched.c_str());
        return rc;
    }
    if (d.differs) {
        fprintf(stderr, "%s: FAILED: %s\n", name, reason.c_str());
        return 1;
    }
    fprintf(stderr, "%s: the trace matches %s\n", name, c.expect.c_str());
    return 0;
}

// A run that ended while the module or the host reported errors. Against an expected
// trace that holds the same ERROR lines (it matched) they were expected, and the run
// passes; else the run says how many there were and where the first one came.
int errors_verdict(const std::string& scenario, const hostsim::ScenarioRunner& runner, bool matched_expected, int rc) {
    const hostsim::ScenarioRunner::Counts& c = runner.counts();
    if (rc != 0 || matched_expected || c.host_errors + c.module_errors == 0) return rc;
    fprintf(stderr, "%s: FAILED: the run ended with %s; the first at %s\n", scenario.c_str(), errors_text(c).c_str(),
            c.first_error.c_str());
    return 5;
}

int scenario_command(const CommandLine& c) {
    if (c.words.size() != 1) return usage("one scenario file at a time, got " + c.words[1] + " too");
    const std::string& scenario = c.words[0];
    std::string text;
    if (!read_scenario(scenario, text)) return 2;
    CommandLine o = c;
    if (o.update && o.expect.empty()) o.expect = trace_beside(scenario);
    std::string expected;
    if (!o.expect.empty() && !hostsim::read_file(o.expect, expected) && !o.update) {
        fprintf(stderr, "hostsim: cannot read the expected trace %s\n", o.expect.c_str());
        return 2;
    }
    FILE* out = o.expect.empty() ? stdout : hostsim::temporary_file();
    if (out == nullptr) {
        fprintf(stderr, "hostsim: cannot make a temporary file for the trace\n");
        return 2;
    }
    hostsim::ScenarioRunner runner(o.module_dir, out, o.options);
    // the report also tells which step wrote which line, for the reason of a difference
    hostsim::Report report(!o.report_file.empty());
    if (!o.report_file.empty() || !o.expect.empty()) runner.set_listener(&report);
    const int ran = runner.run(text, scenario);
    const std::string failure = runner.failure();
    if (!failure.empty()) report.failed(failure);
    int rc = o.report_file.empty() ? ran : write_report(o, scenario, runner, report, ran);
    // the counts first, then the reason, then the one verdict
    if (o.summary) print_summary(scenario, runner, ran);
    if (!o.expect.empty()) rc = compare_trace(o, scenario, expected, out, runner, report, rc);
    else if (rc != 0 && !failure.empty()) fprintf(stderr, "%s: FAILED: %s\n", scenario.c_str(), failure.c_str());
    return errors_verdict(scenario, runner, rc == 0 && !o.expect.empty(), rc);
}

}  // namespace

int main(int argc, char** argv) {
#if defined(_WIN32)
    _setmode(_fileno(stdout), _O_BINARY);  // "\n" stays "\n": the trace is identical in both builds
#endif
    catch_module_faults();
    // The modules lie in the folder `modules` beside the program's own folder, in the
    // build (build/win32/hostsim/, build/win32/modules/) as in the package (hostsim/,
    // modules/): the program holds no path of the machine that built it, so two
    // builds of one commit give the same bytes.
    CommandLine c;
    c.here = program_folder(argc > 0 ? argv[0] : nullptr);
    c.module_dir = parent_folder(c.here) + "/modules";
    // the commands that read their own words
    const std::string command = argc > 1 ? argv[1] : "";
    const std::vector<std::string> rest(argv + std::min(argc, 2), argv + argc);
    if (command == "explore") return hostsim::explore_command(rest, c.module_dir);
    if (command == "compat") return hostsim::compat_command(rest, stdout, stderr);
    if (command == "diff") return hostsim::diff_command(rest);
    int rc = 0;
    if (!read_command_line(argc, argv, c, rc)) return rc;
    if (c.words[0] == "inventory") return inventory_command(c);
    if (c.words[0] == "check-messages") return check_messages_command(c);
    rc = scenario_command(c);
    fflush(stdout);
    fflush(stderr);
    // A scenario that stopped early may leave the module's instances and tables alive:
    // leave without the exit-time leak check, so that the exit code stays the
    // scenario's. A finished scenario has had its module shut down and unloaded.
    if (rc != 0) std::_Exit(rc);
    return 0;
}
