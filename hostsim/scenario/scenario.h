// The scenario runner: reads a plain-text scenario, one step per line, sets up the
// world, loads and drives a module through its exports, and writes the trace. The
// language is described in docs/scenarios.md.
#pragma once

#include <cstdio>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "level_map.h"
#include "module_loader.h"
#include "read_file.h"
#include "step_listener.h"
#include "tape.h"
#include "world.h"
#include "world_state.h"

namespace hostsim {

struct LevelMap;

// What the trace shows beyond the host calls. The defaults are the readable form; all
// three switched the other way (hostsim --plain) give the plain form of earlier traces.
struct TraceOptions {
    bool file_values = false;  // every File_Write*/File_Read* of a save, not only the save's summary line
    bool names = true;         // tape, compare_tapes and colist name each value and handle
    bool rules = true;         // after each event, the rules that ran (by the counters that stepped)
    std::string level_map;     // --map FILE: the level map to read instead of the one beside the module
    bool map_mismatch_warns = false;  // --warn-map-mismatch: another module's map is used, with a warning
    bool tell_missing_map = true;     // warn of a module without a map (the explorer warns once itself)
};

class ScenarioRunner {
public:
    // module_dir: where <module>.dll / <module>.so are found. out: the trace.
    ScenarioRunner(std::string module_dir, FILE* out, TraceOptions options = TraceOptions());
    ~ScenarioRunner() { finish_quietly(); }
    ScenarioRunner(const ScenarioRunner&) = delete;
    ScenarioRunner& operator=(const ScenarioRunner&) = delete;

    // Runs every step; returns 0, or nonzero after writing an error to stderr (a bad
    // step or a failed expectation: 2; a module that cannot be loaded: 3). The trace
    // up to the failing step is written. Files the scenario names (includes, message
    // files) are found relative to the folder of the file that names them.
    int run(const std::string& scenario_text, const std::string& scenario_name);
    // The same, but the module stays loaded and the level open at the end, for a caller
    // that drives one module through many runs (the explorer); run() or the
    // destructor closes it. A null `out` given to the constructor writes no trace.
    int run_steps(const std::string& scenario_text, const std::string& scenario_name);

    // What the scenario did, for a summary: export calls made, events among them,
    // host-call lines the module made, and the errors reported on them: by the host
    // (a call it refused: " ERROR: ..." after the call) and by the module (a debug
    // print that begins with "ERROR"), with the first one's step and line.
    struct Counts {
        int export_calls = 0;
        int events = 0;
        long host_calls = 0;
        int expectations = 0;
        int host_errors = 0;
        int module_errors = 0;
        std::string first_error;  // "file:line: the host-call line"
    };
    const Counts& counts() const { return counts_; }
    const std::string& module() const { return module_; }
    // The level map of the module loaded last (present == false without one).
    const LevelMap& level_map() const { return level_map_; }
    // The map as `state` and `expect` take it: its names count as the level's items
    // (an item it names that the world does not declare is told apart from a
    // misspelt one); null without one.
    const LevelMap* map_or_null() const { return level_map_.present ? &level_map_ : nullptr; }

    // Why the run stopped, as run() wrote it to stderr ("file:line: what", then the
    // includes that led there); "" when it ran to its end.
    std::string failure() const {
        if (error_location_.empty()) return "";
        std::string text = error_location_ + ": " + error_;
        for (const std::string& at : error_includes_) text += " (included from " + at + ")";
        return text;
    }

    // The step running now and the export it called ("file:line: CallInstanceEvent"),
    // for a report of a module that crashes the host; empty between export calls.
    static const char* export_in_progress();

    // The module loaded now, for a caller that keeps its memory and puts it back
    // (module_memory.h); after that, module_memory_put_back(), so that nothing the
    // runner read from the module before is taken as still so.
    const LoadedModule& loaded_module() const { return loaded_; }
    void module_memory_put_back() { counters_known_ = false; }

    // Every step from here on is also told to `listener` (its trace and the world's
    // state after it); null for none.
    void set_listener(StepListener* listener) { listener_ = listener; }
    // What a run writes to stderr when it stops (the error and its includes) appended to
    // `into` instead, for a caller that tells it later or in an order of its own; null
    // for stderr.
    void set_error_text(std::string* into) { error_text_ = into; }

private:
    struct Token {
        std::string text;
        bool quoted = false;
    };
    using Step = bool (ScenarioRunner::*)(const std::vector<Token>& t);
    bool run_lines(const std::string& text, const std::string& file);
    int run_text(const std::string& text, const std::string& scenario_name, bool close);
    bool step(const std::vector<Token>& t);
    bool include_step(const std::vector<Token>& t);
    bool expect_step(const std::vector<Token>& t);
    bool expect_state_step(const std::vector<Token>& t, Section section, bool negated, const char* usage);
    bool state_step(const std::vector<Token>& t);
    bool world_keep_step(const std::vector<Token>& t);
    bool id_range_step(const std::vector<Token>& t);
    void start_scope(bool at_mark);
    bool world_step(const std::vector<Token>& t, bool& handled);
    // The world steps (scenario_world_steps.cpp): a table of step words, one function each.
    struct StepWord {
        const char* word;
        Step run;
    };
    static const StepWord world_steps_[];
    static std::vector<std::string> token_texts(const std::vector<Token>& t);
    bool module_step(const std::vector<Token>& t);
    bool number_step(const std::vector<Token>& t);
    bool frame_time_step(const std::vector<Token>& t);
    bool show_step(const std::vector<Token>& t);
    bool script_identifier_step(const std::vector<Token>& t);
    bool message_file_step(const std::vector<Token>& t);
    bool draws_step(const std::vector<Token>& t);
    bool seed_step(const std::vector<Token>& t);
    bool note_step(const std::vector<Token>& t);
    bool object_step(const std::vector<Token>& t);
    bool unknown_step(const std::vector<Token>& t);
    bool trigger_step(const std::vector<Token>& t);
    bool objtype_step(const std::vector<Token>& t);
    bool name_step(const std::vector<Token>& t);
    bool player_step(const std::vector<Token>& t);
    bool ray_step(const std::vector<Token>& t);
    bool spew_handles_step(const std::vector<Token>& t);
    bool new_objects_step(const std::vector<Token>& t);
    bool answer_step(const std::vector<Token>& t);
    bool value_step(const std::vector<Token>& t);
    bool tape_step(const std::vector<Token>& t);
    bool tape_value_step(const std::vector<Token>& t);
    std::vector<std::string> tape_differences(const Tape& x, const Tape& y) const;
    bool compare_tapes_step(const std::vector<Token>& t);
    bool timers_step(const std::vector<Token>& t);
    // A level name the scenario declares, kept with the step that declared it, so that
    // a name the level map does not know can be pointed out at the load.
    void declare_name(NameKind kind, const std::string& name, int value);
    void warn_of_names_the_map_lacks();
    bool export_step(const std::vector<Token>& t, bool& handled);
    // The steps that call an export (scenario_export_steps.cpp).
    struct ExportStepWord {
        const char* word;
        Step run;
        bool needs_module;
        bool ordered;
    };
    static const ExportStepWord export_steps_[];
    bool load_step(const std::vector<Token>& t);
    bool unload_step(const std::vector<Token>& t);
    bool init_step(const std::vector<Token>& t);
    bool shutdown_step(const std::vector<Token>& t);
    bool create_step(const std::vector<Token>& t);
    bool destroy_step(const std::vector<Token>& t);
    bool colist_step(const std::vector<Token>& t);
    bool trigger_script_id_step(const std::vector<Token>& t);
    bool go_script_id_step(const std::vector<Token>& t);
    bool save_restore_state_step(const std::vector<Token>& t);
    bool event_step(const std::vector<Token>& t);
    // An event's record as its step gives it (scenario_export_steps.cpp).
    struct EventRecord {
        tKAVRINEventInfo info;
        int code = -1;
        bool any_code = false;     // code=N: any field goes
        bool null_record = false;  // `null`: no record at all
        bool has_it = false;       // the record has an it= field
        bool me_unknown = false;   // me=?H
        int tape = 0;              // a save's or a restore's tape
        void* file = nullptr;
        std::string shown;         // the fields after me=, as the call line shows them (made only when written)
    };
    bool event_code(const std::vector<Token>& t, EventRecord& e);
    bool event_handle(const std::string& key, std::string value, int& v, bool& meant_unknown);
    bool event_field(const Token& token, EventRecord& e, std::set<std::string>& seen);
    bool event_owner_ok(int id, const EventRecord& e);
    bool read_event(const std::vector<Token>& t, int& id, EventRecord& e);
    void open_event_tape(EventRecord& e);
    void tape_line(const EventRecord& e);
    bool time_step(const std::vector<Token>& t, bool& handled);  // scenario_time_steps.cpp
    int script_serving(int handle);
    bool fail(const std::string& message);
    bool usage(const std::vector<Token>& t, const std::string& form);
    bool need_instance(int id, const char* step);
    bool counter_snapshot(std::vector<TapeValue>& counters);
    void rules_line(const std::vector<TapeValue>& before);
    std::string script_text(int id) const;
    void finish_quietly();
    void close_level_quietly();
    void forget_instances();
    bool calling_order_allows(const std::string& cmd, int id);
    bool level_live() const;
    std::string live_instances() const;
    std::string object_name(int handle);
    bool need_module();
    void count_errors(const std::vector<std::string>& host_calls);
    void count_error(bool from_module, const std::string& line);
    bool load_level_map(const std::string& module_path);
    std::string instance_tag(void* ptr);
    template <typename A, typename F>
    void export_call(const char* name, A&& args, F&& body);
    // Does what the runner writes reach anyone (a trace file, a step listener)?
    bool trace_written() const { return out_ != nullptr || listener_ != nullptr; }
    void flush();

    static bool tokenize(const std::string& line, std::vector<Token>& out, std::string& error);
    // The same, remembered for the lines read before (a search plays the same few lines
    // thousands of times); a line that does not tokenize is told each time.
    bool tokens_of(const std::string& line, std::vector<Token>& out, std::string& error);

    std::string module_dir_;
    std::unordered_map<std::string, std::vector<Token>> line_tokens_;  // tokens_of's; at most MAX_REMEMBERED_LINES
    std::string name_read_, name_normalised_;  // run_text's last scenario name, and normalised
    std::string scenario_dir_;  // folder of the file being read, ending in a separator
    std::vector<std::string> reading_;  // the files being read, outermost first, as normalised paths
    size_t included_lines_ = 0;         // lines of the included files read in this run
    FILE* out_;
    std::string module_;
    std::string script_identifier_;
    bool has_script_identifier_ = false;
    LoadedModule loaded_;
    LevelMap level_map_;
    bool told_map_missing_ = false;  // the warning for a module without a map is given once per run
    std::map<int, void*> instances_;       // script id -> instance
    std::map<void*, int> instance_tags_;   // instance -> its number in the trace
    std::set<int> refused_ids_;            // ids whose create the module answered with null
    std::set<int> destroyed_ids_;          // ids destroyed since the load
    int next_instance_tag_ = 1;
    std::string pending_;  // trace text not yet written
    // The action counters as the last quiet save found them, while no export call
    // has come since (counter_snapshot).
    std::vector<TapeValue> counters_;
    bool counters_known_ = false;
    // The host-call lines of the last export call, and of every export call since
    // `mark`: what `expect` looks at.
    std::vector<std::string> last_calls_;
    std::vector<std::string> calls_since_mark_;
    bool any_export_call_ = false;
    bool marked_ = false;
    // Where `expect message` and `expect sound` start looking (since the last load or
    // mark), and the world's state at the mark, for `state since mark`.
    size_t messages_from_ = 0;
    size_t sounds_from_ = 0;
    std::vector<StateSection> state_at_mark_;
    std::unique_ptr<World> kept_world_;  // `world keep`'s, for `world back`
    size_t messages_at_mark_ = 0;
    size_t sounds_at_mark_ = 0;
    std::string error_;
    std::string* error_text_ = nullptr;
    std::string error_location_;               // file:line of the failing step
    std::vector<std::string> error_includes_;  // file:line of each include that led there, innermost first
    int exit_code_ = 0;
    TraceOptions options_;
    std::string step_location_;  // file:line of the step being run
    std::map<std::pair<int, std::string>, std::string> declared_at_;  // (kind, name) -> file:line
    // Where the loaded module is in its life: unbound after the load, bound after
    // InitializeDLL, shut down after ShutdownDLL (scenario_calling_order.cpp).
    enum class Phase { Unbound, Bound, ShutDown };
    Phase phase_ = Phase::Unbound;
    std::string init_location_;      // file:line of the step that called InitializeDLL
    std::string shutdown_location_;  // and of the one that called ShutdownDLL
    Counts counts_;
    StepListener* listener_ = nullptr;
    std::string step_written_;  // what the step being run has written, for the listener
};

}  // namespace hostsim
