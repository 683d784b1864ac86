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
    // step: 2; a module that cannot be loaded: 3). The trace up to the failing step is
    // written.
    int run(const std::string& scenario_text, const std::string& scenario_name);

private:
    struct Token {
        std::string text;
        bool quoted = false;
    };
    bool step(const std::vector<Token>& t);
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
    std::string scenario_dir_;  // files named in a scenario are found relative to it
    FILE* out_;
    std::string module_;
    std::string script_identifier_;
    bool has_script_identifier_ = false;
    LoadedModule loaded_;
    std::map<int, void*> instances_;       // script id -> instance
    std::map<void*, int> instance_tags_;   // instance -> its number in the trace
    int next_instance_tag_ = 1;
    std::string pending_;  // trace text not yet written
    std::string error_;
    int exit_code_ = 0;
};

}  // namespace hostsim
