// The order in which the host may call a module's exports, kept by the scenario runner:
// InitializeDLL once after the load, CreateInstance once per script id, every event to
// a live instance, DestroyInstance once per instance, ShutdownDLL last. A step that
// would break it is a bad step (exit 2) before the module sees the call, so the two
// builds agree and a module is never handed a state no game makes; the sanitizers
// then see only what a module itself leaks.
#include "scenario.h"

#include <iterator>

#include "number_format.h"
#include "recording_host.h"

namespace hostsim {

namespace {

// Exports that read what InitializeDLL prepared; GetGOScriptID and SaveRestoreState
// read nothing of it and may come first.
bool needs_init(const std::string& cmd) {
    return cmd == "create" || cmd == "destroy" || cmd == "event" || cmd == "colist" || cmd == "trigger_script_id";
}

}  // namespace

// "script id 0", "script ids 0, 9..22": the ids with a live instance, runs as ranges.
std::string ScenarioRunner::live_instances() const {
    std::string ids;
    for (auto i = instances_.begin(); i != instances_.end();) {
        auto last = i;
        for (auto next = std::next(i); next != instances_.end() && next->first == last->first + 1; ++next) last = next;
        ids += (ids.empty() ? "" : ", ") + format_int(i->first);
        if (last != i) ids += (std::next(i) == last ? ", " : "..") + format_int(last->first);
        i = std::next(last);
    }
    return (instances_.size() == 1 ? "script id " : "script ids ") + ids;
}

bool ScenarioRunner::level_live() const {
    return loaded_.loaded() && (phase_ == Phase::Bound || !instances_.empty());
}

// False (a bad step) when `cmd` would break the calling order now; `id` is the script
// id of a create.
bool ScenarioRunner::calling_order_allows(const std::string& cmd, int id) {
    // the texts of a refusal, made only when one is told (every event asks)
    const auto at_init = [&] { return " (InitializeDLL at " + init_location_ + ")"; };
    const auto after_shutdown = [&] {
        return cmd + ": the module was shut down at " + shutdown_location_ +
               "; nothing may be called after ShutdownDLL (reload to start the level again)";
    };
    if (cmd == "load" && loaded_.loaded())
        return fail("load: " + module_ + " is already loaded; reload starts it afresh, unload closes it");
    if (cmd == "unload" && level_live()) {
        std::string what = instances_.empty() ? "" : "instances of " + live_instances() + " are alive";
        if (phase_ == Phase::Bound) what += (what.empty() ? "" : " and ") + std::string("ShutdownDLL was not called") + at_init();
        return fail("unload: the level is live: " + what + "; destroy each instance and shut down first (reload closes the level itself)");
    }
    if (cmd == "init") {
        if (phase_ == Phase::Bound) return fail("init: InitializeDLL was already called at " + init_location_ + "; it is called once per load");
        if (phase_ == Phase::ShutDown) return fail(after_shutdown());
    }
    if (cmd == "shutdown") {
        if (phase_ == Phase::Unbound) return fail("shutdown: InitializeDLL has not been called (init first)");
        if (phase_ == Phase::ShutDown) return fail("shutdown: ShutdownDLL was already called at " + shutdown_location_);
        if (!instances_.empty())
            return fail("shutdown: instances of " + live_instances() +
                        " are still alive; ShutdownDLL comes last (destroy each first)");
    }
    if (cmd == "go_script_id" || cmd == "save_restore_state" || needs_init(cmd)) {
        if (phase_ == Phase::ShutDown) return fail(after_shutdown());
        if (phase_ == Phase::Unbound && needs_init(cmd)) return fail(cmd + ": InitializeDLL has not been called (init first)");
    }
    if (cmd == "create" && instances_.count(id))
        return fail("create " + format_int(id) + ": script " + format_int(id) + " already has " +
                    instance_tag(instances_[id]) + "; CreateInstance is called once per owner (destroy it first)");
    return true;
}

// What the game does when a level ends: every live instance destroyed, then
// ShutdownDLL, all out of the trace. The module stays loaded.
void ScenarioRunner::close_level_quietly() {
    if (!loaded_.loaded()) return;
    flush();
    for (const auto& i : instances_) loaded_.exports().DestroyInstance(i.first, i.second);
    instances_.clear();
    if (phase_ == Phase::Bound) loaded_.exports().ShutdownDLL();
    phase_ = Phase::ShutDown;
    take_trace();
}

// A new module instance starts with no script instances.
void ScenarioRunner::forget_instances() {
    instances_.clear();
    instance_tags_.clear();
    refused_ids_.clear();
    destroyed_ids_.clear();
}

}  // namespace hostsim
