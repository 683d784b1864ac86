// hostsim: runs a scenario against a module and writes the trace to stdout, or checks
// it against an expected trace; `hostsim inventory` and `hostsim check-messages` look
// at a module and a message file. Data goes to stdout, the verdict to stderr.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/stat.h>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

#include "inventory.h"
#include "number_format.h"
#include "recording_host.h"
#include "report.h"
#include "scenario.h"
#include "trace_diff.h"

#ifndef HOSTSIM_DEFAULT_MODULE_DIR
#define HOSTSIM_DEFAULT_MODULE_DIR "modules"
#endif
#ifndef HOSTSIM_SOURCE_DIR
#define HOSTSIM_SOURCE_DIR "."
#endif

namespace {

const char usage_text[] =
    "usage: hostsim SCENARIO.scn [--modules DIR] [--map FILE.levelmap] [--expect TRACE] [--summary] [--report PAGE.html]\n"
    "               [--file-values | --no-file-values] [--names | --no-names] [--rules | --no-rules] [--plain]\n"
    "       hostsim inventory MODULE [--modules DIR]\n"
    "       hostsim check-messages MODULE FILE.msg [--reference FILE.msg]\n";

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
    std::string module_dir = HOSTSIM_DEFAULT_MODULE_DIR;
    std::vector<std::string> words;
    std::string expect, reference, report_file;
    bool summary = false;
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
        } else if (a == "--map") {
            if (!value(options.level_map)) return usage("--map needs a level map file");
        } else if (a == "--report") {
            if (!value(report_file)) return usage("--report needs the name of the page to write (e.g. out.html)");
        } else if (a == "--reference") {
            if (!value(reference)) return usage("--reference needs a message file");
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
        return hostsim::print_inventory(words[1], module_dir, stdout);
    }
    if (words[0] == "check-messages") {
        if (words.size() != 3) return usage("check-messages needs a module name and a message file");
        if (reference.empty())
            reference = std::string(HOSTSIM_SOURCE_DIR) + "/modules/" + words[1] + "/" + words[1] + ".msg";
        return hostsim::check_message_file(words[2], reference, stdout);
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
    std::string expected;
    if (!expect.empty() && !hostsim::read_file(expect, expected)) {
        fprintf(stderr, "hostsim: cannot read the expected trace %s\n", expect.c_str());
        return 2;
    }
    FILE* out = expect.empty() ? stdout : tmpfile();
    if (out == nullptr) {
        fprintf(stderr, "hostsim: cannot make a temporary file for the trace\n");
        return 2;
    }
    hostsim::ScenarioRunner runner(module_dir, out, options);
    hostsim::Report report;
    if (!report_file.empty()) runner.set_report(&report);
    int rc = runner.run(text, scenario);
    if (!report_file.empty()) {
        const std::string outcome = rc == 0 ? "" : "stopped early with exit code " + hostsim::format_int(rc);
        const std::string page = report.html(scenario, runner.module(), runner.level_map(), hostsim::world(), outcome);
        FILE* f = fopen(report_file.c_str(), "wb");
        bool written = f != nullptr && fwrite(page.data(), 1, page.size(), f) == page.size();
        if (f != nullptr && fclose(f) != 0) written = false;
        if (!written) {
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
        const std::string actual = read_back(out);
        const std::string diff = hostsim::unified_diff(expected, actual, expect, std::string(scenario) + " (actual)");
        fwrite(diff.data(), 1, diff.size(), stdout);
        if (rc == 0 && !diff.empty()) {
            fprintf(stderr, "%s: the trace differs from %s\n", scenario, expect.c_str());
            rc = 1;
        } else if (rc == 0) {
            fprintf(stderr, "%s: the trace matches %s\n", scenario, expect.c_str());
        }
    }
    fflush(stdout);
    fflush(stderr);
    // A scenario that stopped early may leave the module's instances and tables alive:
    // leave without the exit-time leak check, so that the exit code stays the
    // scenario's. A finished scenario has had its module shut down and unloaded.
    if (rc != 0) std::_Exit(rc);
    return 0;
}
