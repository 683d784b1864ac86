// The scenario runner: reads a plain-text scenario, one step per line, sets up the
// world, loads and drives a module through its exports, and writes the trace. The
// language is described in README.md.
#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "module_loader.h"

namespace hostsim {

class ScenarioRunner {
public:
    // module_dir: where <module>.dll / <module>.so are found. out: the trace.
    ScenarioRunner(std::string module_dir, FILE* out);

    // Runs every step; returns 0, or nonzero after writing an error to stderr (a bad
    // step or a failed expectation: 2; a module that cannot be loaded: 3). The trace
    // up to the failing step is written. Files the scenario names (includes, message
    // files) are found relative to the folder of the file that names them.
    int run(const std::string& scenario_text, const std::string& scenario_name);

private:
    struct Token {
        std::string text;
        bool quoted = false;
    };
    bool run_lines(const std::string& text, const std::string& file);
    bool step(const std::vector<Token>& t);
    bool include_step(const std::vector<Token>& t);
    bool expect_step(const std::vector<Token>& t);
    bool world_step(const std::vector<Token>& t, bool& handled);
    bool export_step(const std::vector<Token>& t, bool& handled);
    bool event_step(const std::vector<Token>& t);
    bool fail(const std::string& message);
    bool need_module();
    std::string instance_tag(void* ptr);
    template <typename F>
    void export_call(const std::string& call, F&& body);
    void flush();

    static bool tokenize(const std::string& line, std::vector<Token>& out, std::string& error);

    std::string module_dir_;
    std::string scenario_dir_;  // folder of the file being read, ending in a separator
    std::vector<std::string> reading_;  // the files being read, outermost first, as normalised paths
    FILE* out_;
    std::string module_;
    std::string script_identifier_;
    bool has_script_identifier_ = false;
    LoadedModule loaded_;
    std::map<int, void*> instances_;       // script id -> instance
    std::map<void*, int> instance_tags_;   // instance -> its number in the trace
    int next_instance_tag_ = 1;
    std::string pending_;  // trace text not yet written
    // The host-call lines of the last export call, and of every export call since
    // `mark`: what `expect` looks at.
    std::vector<std::string> last_calls_;
    std::vector<std::string> calls_since_mark_;
    bool any_export_call_ = false;
    bool marked_ = false;
    std::string error_;
    std::string error_location_;               // file:line of the failing step
    std::vector<std::string> error_includes_;  // file:line of each include that led there, innermost first
    int exit_code_ = 0;
};

// The whole contents of a file; false when it cannot be read.
bool read_file(const std::string& path, std::string& contents);

}  // namespace hostsim
