// The steps that call the module's exports: the export-call wrapper, events, the rules-ran line.
#include "scenario.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "handle_names.h"
#include "kavrin_values.h"
#include "number_format.h"
#include "parsing.h"
#include "recording_host.h"
#include "scenario_parse.h"
#include "trace.h"
#include "world_state.h"
#include "world_time.h"

namespace hostsim {

namespace {

struct EventName {
    const char* word;
    int code;
    const char* name;
};

const EventName event_names[] = {
    {"COLLIDE", EVT_COLLIDE, "EVT_COLLIDE"},
    {"LEVELSTART", EVT_LEVELSTART, "EVT_LEVELSTART"},
    {"DESTROY", EVT_DESTROY, "EVT_DESTROY"},
    {"TIMER", EVT_TIMER, "EVT_TIMER"},
    {"SAVE", EVT_SAVESTATE, "EVT_SAVESTATE"},
    {"RESTORE", EVT_RESTORESTATE, "EVT_RESTORESTATE"},
    {"PLAYER_RESPAWN", EVT_PLAYER_RESPAWN, "EVT_PLAYER_RESPAWN"},
    {"PLAYER_DIES", EVT_PLAYER_DIES, "EVT_PLAYER_DIES"},
};

std::string event_label(int code) {
    for (const EventName& e : event_names)
        if (e.code == code) return e.name;
    return "event " + format_hex(unsigned(code));
}

std::string result16(short r) {
    static const char hex[] = "0123456789abcdef";
    unsigned v = static_cast<unsigned short>(r);
    std::string s = "0x";
    for (int shift = 12; shift >= 0; shift -= 4) s += hex[(v >> shift) & 15];
    return s;
}

// A host-call line of one value of a save tape. Hidden unless file values are shown,
// but never when it reports a host error.
bool is_file_value_line(const std::string& line) {
    static const char* const heads[] = {"File_WriteInt(", "File_WriteByte(", "File_WriteFloat(",
                                        "File_ReadInt(",  "File_ReadByte(",  "File_ReadFloat("};
    for (const char* head : heads)
        if (line.compare(0, strlen(head), head) == 0) return line.find(" ERROR: ") == std::string::npos;
    return false;
}

// The export call going on, by the thread that makes it (a fault handler runs on the
// faulting thread and reads its own): plain bytes, which a signal handler may read.
thread_local char export_in_progress_text[512];

// "FILE:LINE: Name" into export_in_progress_text, cut to its room (a formatted print
// costs a search's quiet run more than the event it marks).
void set_in_progress(const std::string& at, const char* name) {
    char* out = export_in_progress_text;
    const size_t room = sizeof export_in_progress_text - 1;
    size_t n = std::min(at.size(), room);
    memcpy(out, at.data(), n);
    for (const char* p : {": ", name})
        for (; *p != '\0' && n < room; ++p) out[n++] = *p;
    out[n] = '\0';
}

const char* const event_form = "event ID NAME [key=value ...] (NAME: COLLIDE, LEVELSTART, DESTROY, TIMER, "
                               "PLAYER_RESPAWN, PLAYER_DIES, SAVE, RESTORE or code=N)";

// Where the quoted text that starts at line[at] ends (past its closing quote).
size_t past_quoted(const std::string& line, size_t at) {
    for (size_t i = at + 1; i < line.size(); ++i) {
        if (line[i] == '\\') ++i;
        else if (line[i] == '"') return i + 1;
    }
    return line.size();
}

// A host-call line on which the host reports an error: " ERROR: " outside the texts
// the call passed or got (a message file may hold the word).
bool host_error_line(const std::string& line) {
    static const std::string mark = " ERROR: ";
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') i = past_quoted(line, i) - 1;
        else if (line.compare(i, mark.size(), mark) == 0) return true;
    }
    return false;
}

// A debug print of the module that reports an error: mprintf(N, "ERROR...").
bool module_error_line(const std::string& line) {
    if (line.compare(0, 8, "mprintf(") != 0) return false;
    const size_t text = line.find(", \"");
    return text != std::string::npos && line.compare(text + 3, 5, "ERROR") == 0;
}

}  // namespace

const char* ScenarioRunner::export_in_progress() {
    return export_in_progress_text;
}

// One export call: "> Call(args) -> result" when the module called no host function
// meanwhile; otherwise the call line, the host calls indented, and "> Name -> result".
// The call line goes out (flushed) before the call, so that a module that brings the
// host down leaves the step that did it as the last line of the trace. `args` makes
// the call's arguments as the line shows them, only when the trace is written somewhere
// (a search's quiet runs write none, and an event's line names its handles).
template <typename A, typename F>
void ScenarioRunner::export_call(const char* name, A&& args, F&& body) {
    const bool written = trace_written();
    if (written) pending_ += take_trace() + "> " + name + "(" + args() + ")";
    flush();
    counters_known_ = false;  // the module may step a counter in any export
    set_handle_names(options_.names);
    set_in_progress(step_location_, name);
    std::string result = body();
    export_in_progress_text[0] = '\0';
    std::string during = take_trace();
    last_calls_ = split_lines(during);
    any_export_call_ = true;
    ++counts_.export_calls;
    counts_.host_calls += long(last_calls_.size());
    if (marked_) calls_since_mark_.insert(calls_since_mark_.end(), last_calls_.begin(), last_calls_.end());
    count_errors(last_calls_);
    if (!written) return;
    std::string shown;
    for (const std::string& line : last_calls_)
        if (options_.file_values || !is_file_value_line(line)) shown += "  " + line + "\n";
    if (shown.empty()) {
        pending_ += (result.empty() ? "" : " -> " + result) + "\n";
    } else {
        pending_ += "\n" + shown + "> " + name + (result.empty() ? " done" : " -> " + result) + "\n";
    }
}

void ScenarioRunner::count_errors(const std::vector<std::string>& host_calls) {
    for (const std::string& line : host_calls) {
        if (module_error_line(line)) count_error(true, line);
        else if (host_error_line(line)) count_error(false, line);
    }
}

void ScenarioRunner::count_error(bool from_module, const std::string& line) {
    ++(from_module ? counts_.module_errors : counts_.host_errors);
    if (counts_.first_error.empty()) counts_.first_error = step_location_ + ": " + line;
}

// The map beside the module (or the one --map names); a module without one runs
// with numbers in place of names (and a warning, once), a malformed one or one of
// another module stops the scenario.
bool ScenarioRunner::load_level_map(const std::string& module_path) {
    const std::string path = options_.level_map.empty() ? level_map_path(module_path) : options_.level_map;
    std::string error;
    bool missing = false;
    if (!read_module_map(path, !options_.level_map.empty(), level_map_, missing, error)) return fail(error);
    if (missing && options_.tell_missing_map && !told_map_missing_) {
        fprintf(stderr, "%s: %s\n", step_location_.c_str(), missing_map_warning(module_, path).c_str());
        told_map_missing_ = true;
    }
    error = hold_map_to_module(level_map_, module_, -1, options_.map_mismatch_warns, step_location_);
    if (error.empty()) return true;
    level_map_ = LevelMap{};
    return fail(error);
}

// A script id with its owner from the level map: "9 (D_01)", "0 (level)"; the bare id
// without a map, for an id the map does not list, or with names off.
std::string ScenarioRunner::script_text(int id) const {
    const MapScript* script = options_.names ? level_map_.script(id) : nullptr;
    if (script == nullptr) return format_int(id);
    return format_int(id) + " (" + (script->owner.empty() ? std::string("level") : shown_name(script->owner)) + ")";
}

// The steps that call an export: the step word, its function, whether it needs a
// loaded module, and whether the module's calling order is checked for it up front
// (the steps that take a script id check it themselves, with the id).
const ScenarioRunner::ExportStepWord ScenarioRunner::export_steps_[] = {
    {"load", &ScenarioRunner::load_step, false, false},
    {"reload", &ScenarioRunner::load_step, false, false},
    {"unload", &ScenarioRunner::unload_step, false, false},
    {"init", &ScenarioRunner::init_step, true, true},
    {"shutdown", &ScenarioRunner::shutdown_step, true, true},
    {"create", &ScenarioRunner::create_step, true, false},
    {"destroy", &ScenarioRunner::destroy_step, true, false},
    {"event", &ScenarioRunner::event_step, true, false},
    {"colist", &ScenarioRunner::colist_step, true, true},
    {"trigger_script_id", &ScenarioRunner::trigger_script_id_step, true, true},
    {"go_script_id", &ScenarioRunner::go_script_id_step, true, true},
    {"save_restore_state", &ScenarioRunner::save_restore_state_step, true, true},
};

bool ScenarioRunner::export_step(const std::vector<Token>& t, bool& handled) {
    for (const ExportStepWord& s : export_steps_) {
        if (!is_word(t[0].text, s.word)) continue;
        handled = true;
        if (s.needs_module && !loaded_.loaded()) return need_module();
        if (s.ordered && !calling_order_allows(t[0].text, 0)) return false;
        return (this->*s.run)(t);
    }
    handled = false;
    return true;
}

// load, reload: the module's file and its level map; a reload closes a live level first.
bool ScenarioRunner::load_step(const std::vector<Token>& t) {
    const std::string& cmd = t[0].text;
    if (t.size() != 1) return fail(cmd + " takes nothing");
    if (module_.empty()) return fail("no module named (module NAME)");
    if (!calling_order_allows(cmd, 0)) return false;
    if (cmd == "reload" && loaded_.loaded()) {
        // a live level is closed first, as the game closes it before loading it again
        if (level_live()) {
            const std::string ids = instances_.empty() ? std::string() : live_instances();
            const bool bound = phase_ == Phase::Bound;
            close_level_quietly();
            trace_line("= level closed first:" + (ids.empty() ? "" : " instances of " + ids + " destroyed") +
                       (ids.empty() || !bound ? "" : ",") + (bound ? " ShutdownDLL called" : ""));
        }
        loaded_.unload();
        trace_line("= unload " + module_);
    }
    forget_instances();
    std::string path = module_dir_ + "/" + module_file_name(module_);
    if (!loaded_.load(path)) {
        error_ = loaded_.error();
        exit_code_ = 3;
        return false;
    }
    phase_ = Phase::Unbound;
    start_scope(false);
    trace_line("= load " + module_);
    if (!load_level_map(path)) return false;
    if (level_map_.present) warn_of_names_the_map_lacks();
    return true;
}

bool ScenarioRunner::unload_step(const std::vector<Token>& t) {
    if (!need_module() || !calling_order_allows(t[0].text, 0)) return false;
    loaded_.unload();
    forget_instances();
    trace_line("= unload " + module_);
    return true;
}

bool ScenarioRunner::init_step(const std::vector<Token>& t) {
    // one per thread: two threads may initialise modules at once
    static thread_local tKAVRINModuleInit mi;
    fill_module_init(&mi, has_script_identifier_ ? script_identifier_.c_str() : nullptr);
    std::string arg = has_script_identifier_ ? quote(script_identifier_.c_str()) : "null";
    if (t.size() != 1) return usage(t, "init");
    export_call("InitializeDLL", [&] { return "script_identifier " + arg; },
                [&] { return format_int(loaded_.exports().InitializeDLL(&mi)); });
    phase_ = Phase::Bound;
    init_location_ = step_location_;
    return true;
}

bool ScenarioRunner::shutdown_step(const std::vector<Token>& t) {
    if (t.size() != 1) return usage(t, "shutdown");
    export_call("ShutdownDLL", [] { return std::string(); }, [&] {
        loaded_.exports().ShutdownDLL();
        return std::string();
    });
    phase_ = Phase::ShutDown;
    shutdown_location_ = step_location_;
    return true;
}

bool ScenarioRunner::create_step(const std::vector<Token>& t) {
    int id = 0;
    if (t.size() != 2 || !parse_int(t[1].text, id)) return usage(t, "create ID (a script id)");
    if (!calling_order_allows(t[0].text, id)) return false;
    export_call("CreateInstance", [&] { return script_text(id); }, [&] {
        void* p = loaded_.exports().CreateInstance(id);
        if (p == nullptr) refused_ids_.insert(id);
        if (p) {
            refused_ids_.erase(id);
            instances_[id] = p;
            instance_tags_[p] = next_instance_tag_++;  // a new number even when the address is reused
        }
        return instance_tag(p);
    });
    return true;
}

bool ScenarioRunner::destroy_step(const std::vector<Token>& t) {
    int id = 0;
    if (t.size() != 2 || !parse_int(t[1].text, id)) return usage(t, "destroy ID (a script id)");
    if (!calling_order_allows(t[0].text, id) || !need_instance(id, "destroy")) return false;
    auto it = instances_.find(id);
    void* p = it == instances_.end() ? nullptr : it->second;
    export_call("DestroyInstance", [&] { return script_text(id) + ", " + instance_tag(p); }, [&] {
        loaded_.exports().DestroyInstance(id, p);
        return std::string();
    });
    if (it != instances_.end()) instances_.erase(it);
    destroyed_ids_.insert(id);
    instance_tags_.erase(p);
    return true;
}

bool ScenarioRunner::colist_step(const std::vector<Token>&) {
    int* list = nullptr;
    int* ids = nullptr;
    int count = 0;
    export_call("GetCOScriptList", [] { return std::string(); }, [&] {
        count = loaded_.exports().GetCOScriptList(&list, &ids);
        return format_int(count);
    });
    std::string s = "= GetCOScriptList: " + format_int(count);
    const int most = 4096;
    if (count > 0 && (count > most || list == nullptr || ids == nullptr)) {
        s += " ERROR: arrays missing or count too large";
        count_error(false, s.substr(2));
        trace_line(s);
        return true;
    }
    if (count >= 0) {
        std::string handles, script_ids;
        for (int i = 0; i < count; ++i) {
            handles += (i ? ", " : "") + format_int(list[i]);
            script_ids.append(i ? ", " : "").append(format_int(ids[i]));
        }
        s += ", handles [" + handles + "], ids [" + script_ids + "]";
    }
    trace_line(s);
    if (count > 0 && options_.names)
        for (int i = 0; i < count; ++i)
            trace_line("=   id " + format_int(ids[i]) + ": handle " + format_int(list[i]) + " " + object_name(list[i]));
    return true;
}

bool ScenarioRunner::trigger_script_id_step(const std::vector<Token>& t) {
    int room = 0, face = 0;
    if (t.size() != 3 || !parse_int(t[1].text, room) || !parse_int(t[2].text, face)) return fail("trigger_script_id ROOM FACE");
    export_call("GetTriggerScriptID", [&] { return format_int(room) + ", " + format_int(face); },
                [&] { return format_int(loaded_.exports().GetTriggerScriptID(room, face)); });
    return true;
}

bool ScenarioRunner::go_script_id_step(const std::vector<Token>& t) {
    int door = 0;
    if (t.size() != 3 || !parse_int(t[2].text, door)) return fail("go_script_id \"NAME\" ISDOOR");
    std::string name = t[1].text;
    export_call("GetGOScriptID", [&] { return quote_bytes(name) + ", " + format_int(door); },
                [&] { return format_int(loaded_.exports().GetGOScriptID(&name[0], ubyte(door))); });
    return true;
}

bool ScenarioRunner::save_restore_state_step(const std::vector<Token>& t) {
    int saving = 1;
    const size_t n = t.size();
    if (n > 2 || (n == 2 && !parse_int(t[1].text, saving))) return fail("save_restore_state [SAVING]");
    export_call("SaveRestoreState", [&] { return "null, " + format_int(saving); },
                [&] { return format_int(loaded_.exports().SaveRestoreState(nullptr, ubyte(saving))); });
    return true;
}

// The event's code from its name (or code=N); false after the error.
bool ScenarioRunner::event_code(const std::vector<Token>& t, EventRecord& e) {
    std::string key, value;
    e.any_code = key_value(t[2].text, key, value) && key == "code";
    if (e.any_code) {
        if (!parse_int(value, e.code)) return fail("event: code=" + value + " is not an int");
        return true;
    }
    for (const EventName& name : event_names)
        if (t[2].text == name.word) e.code = name.code;
    return e.code >= 0 || usage(t, event_form);
}

// me=H, it=H: a handle of the world; me=?H, it=?H one meant not to be (a bad-input
// test); me=0 the record's own default, no owner, as a level script's events have.
bool ScenarioRunner::event_handle(const std::string& key, std::string value, int& v, bool& meant_unknown) {
    World& w = world();
    meant_unknown = !value.empty() && value[0] == '?';
    if (meant_unknown) value.erase(0, 1);
    if (!parse_int(value, v)) return fail("event: " + key + "=" + value + " is not an int");
    const bool no_owner = key == "me" && v == 0;
    if (!meant_unknown && !no_owner && !w.holds_handle(v))
        return fail("event: " + key + "=" + value + " is no object, player or door of the world (declare it, or write " +
                    key + "=?" + value + " for a handle meant to be unknown)");
    if (meant_unknown && w.holds_handle(v))
        return fail("event: " + key + "=?" + value + " says the handle is unknown, but the world holds " + value);
    return true;
}

// One key=value field of the record, checked against the fields its event has.
bool ScenarioRunner::event_field(const Token& token, EventRecord& e, std::set<std::string>& seen) {
    std::string key, value;
    if (!key_value(token.text, key, value))
        return fail("event: expected key=value, got " + (token.quoted ? quote_bytes(token.text) : token.text));
    const int code = e.code;
    const bool belongs = key == "me" || (key == "it" && e.has_it) || ((key == "id" || key == "time") && code == EVT_TIMER) ||
                         (key == "dying" && code == EVT_DESTROY);
    if (!belongs) return fail("event: " + key + "= does not belong to " + event_label(code));
    if (!seen.insert(key).second) return fail("event: " + key + "= is given twice");
    tKAVRINEventInfo& info = e.info;
    if (key == "time") {
        float f = 0;
        if (!parse_float(value, f)) return fail("event: time=" + value + " is not a float (seconds of game time)");
        info.evt_timer.game_time = f;
        if (trace_written()) e.shown += ", time=" + format_float(f);
        return true;
    }
    int v = 0;
    if (key == "me" || key == "it") {
        bool meant_unknown = false;
        if (!event_handle(key, value, v, meant_unknown)) return false;
        (key == "me" ? info.me_handle : info.evt_collide.it_handle) = v;
        if (key == "me") e.me_unknown = meant_unknown;
        if (key == "it" && trace_written()) e.shown += ", it=" + (options_.names ? handle_text(v) : format_int(v));
        return true;
    }
    if (!parse_int(value, v)) return fail("event: " + key + "=" + value + " is not an int");
    if (key == "id") info.evt_timer.id = v;
    // a byte: any nonzero counts as dying, and bad-input scenarios pass 128 or 255
    if (key == "dying" && (v < 0 || v > 255))
        return fail("event: dying=" + value + " does not fit the record's byte (0 to 255)");
    if (key == "dying") info.evt_destroy.is_dying = ubyte(v);
    if (trace_written()) e.shown += ", " + key + "=" + format_int(v);
    return true;
}

// An object's script hears the events of its own object: me= names that object. A
// handle of another object is a slip of the scenario the module would answer as if
// its object had been hit. Left alone: me=?H, an event by code=N (a raw record for
// bad input, no event the game sends), and a script whose owner the world does not
// declare or the level map does not give.
bool ScenarioRunner::event_owner_ok(int id, const EventRecord& e) {
    const MapScript* script = level_map_.script(id);
    const int me = e.info.me_handle;
    if (script == nullptr || script->kind != "object" || script->owner.empty() || me == 0 || e.me_unknown || e.any_code)
        return true;
    int owner = world().find_name(NameKind::Object, script->owner);
    if (owner == -1) owner = world().find_name(NameKind::Door, script->owner);
    if (owner == -1 || owner == me) return true;
    return fail("event " + format_int(id) + ": script " + format_int(id) + " belongs to " + shown_name(script->owner) +
                " (handle " + format_int(owner) + "), but me=" + format_int(me) + " is " + object_label(world(), me) +
                "; an object's script hears the events of its own object (me=" + format_int(owner) + ")");
}

// The record of `event ID ...` read from its tokens; false after the error.
bool ScenarioRunner::read_event(const std::vector<Token>& t, int& id, EventRecord& e) {
    if (t.size() < 3 || !parse_int(t[1].text, id)) return usage(t, event_form);
    memset(&e.info, 0, sizeof e.info);
    if (!event_code(t, e)) return false;
    size_t i = 3;
    // `event ID NAME null` passes a null record pointer: no fields, no tape.
    e.null_record = i < t.size() && !t[i].quoted && t[i].text == "null";
    if (e.null_record && t.size() != i + 1) return fail("event: null stands alone after the event's name (no fields)");
    if (e.null_record) ++i;
    const int code = e.code;
    if (code == EVT_RESTORESTATE && !e.null_record) {
        if (i >= t.size() || !parse_int(t[i].text, e.tape))
            return usage(t, "event ID RESTORE N (N: the number of a tape a SAVE wrote)");
        if (world().tape(e.tape) == nullptr)
            return fail("event RESTORE " + format_int(e.tape) + ": no such tape (" + tapes_written(world()) + ")");
        ++i;
    }
    // The record fields each event has; `it` is the first word of every record that has one.
    e.has_it = e.any_code || code == EVT_COLLIDE || code == EVT_PLAYER_RESPAWN || code == EVT_PLAYER_DIES;
    if (code == EVT_DESTROY) e.info.evt_destroy.is_dying = 1;
    std::set<std::string> seen;
    for (; i < t.size(); ++i)
        if (!event_field(t[i], e, seen)) return false;
    if (!e.any_code && e.has_it && !e.null_record && !seen.count("it"))
        return fail("event: " + event_label(code) + " needs it=H (the other object)");
    if (code == EVT_TIMER && !seen.count("id") && !e.null_record) return fail("event: EVT_TIMER needs id=N (the timer's id)");
    if (code == EVT_DESTROY && !seen.count("dying") && !e.null_record && trace_written())
        e.shown += ", dying=" + format_int(e.info.evt_destroy.is_dying);
    return true;
}

// A save's or a restore's tape opened for the module, its file shown first.
void ScenarioRunner::open_event_tape(EventRecord& e) {
    World& w = world();
    if (e.null_record || (e.code != EVT_SAVESTATE && e.code != EVT_RESTORESTATE)) return;
    if (e.code == EVT_SAVESTATE) {
        e.tape = w.new_tape();
        e.file = w.open_save_for_writing(e.tape);
        e.info.evt_savestate.fileptr = e.file;
    } else {
        e.file = w.open_save_for_reading(e.tape);
        e.info.evt_restorestate.fileptr = e.file;
    }
    if (trace_written()) e.shown = ", fileptr=" + w.file_tag(e.file) + e.shown;
}

// "= save#1 written: 161 values", "= save#1 read: 161 of 161 values"
void ScenarioRunner::tape_line(const EventRecord& e) {
    World& w = world();
    if (e.tape == 0) return;
    const size_t total = w.tape(e.tape)->values.size();
    if (e.code == EVT_SAVESTATE) {
        trace_line("= save#" + format_int(e.tape) + " written: " + format_int((long long)total) + " values");
    } else {
        trace_line("= save#" + format_int(e.tape) + " read: " + format_int((long long)w.file(e.file)->pos) + " of " +
                   format_int((long long)total) + " values");
    }
}

// event ID NAME [key=value ...] | event ID code=N [key=value ...] | event ID NAME null
// The record's fields are checked and shown as the host passes them: `id=0x10` is
// passed and shown as id=16.
bool ScenarioRunner::event_step(const std::vector<Token>& t) {
    int id = 0;
    EventRecord e;
    set_handle_names(options_.names);  // for the me= and it= of the call line
    if (!read_event(t, id, e)) return false;
    if (!calling_order_allows("event", id) || !need_instance(id, "event") || !event_owner_ok(id, e)) return false;
    open_event_tape(e);
    const int code = e.code;
    // The rules that ran are the counters that stepped: a save before and after the
    // event, kept out of the trace. A save or restore steps none.
    std::vector<TapeValue> before;
    const bool rules = options_.rules && code != EVT_SAVESTATE && code != EVT_RESTORESTATE && counter_snapshot(before);
    // The level start clears every counter before its rules run, so a rule that ran
    // there shows as a counter above zero.
    if (rules && code == EVT_LEVELSTART && id == 0)
        for (TapeValue& v : before) v.bits = 0;
    auto found = instances_.find(id);
    void* p = found == instances_.end() ? nullptr : found->second;
    ++counts_.events;
    tKAVRINEventInfo* info = e.null_record ? nullptr : &e.info;
    const auto args = [&] {
        const std::string record = e.null_record ? ", null" : ", me=" + handle_text(e.info.me_handle) + e.shown;
        return script_text(id) + ", " + instance_tag(p) + ", " + event_label(code) + record;
    };
    export_call("CallInstanceEvent", args, [&] { return result16(loaded_.exports().CallInstanceEvent(id, p, code, info)); });
    tape_line(e);
    if (rules) rules_line(before);
    if (code == EVT_TIMER && !e.null_record) timer_fired(world(), id, e.info.me_handle, e.info.evt_timer.id);
    return true;
}

// The action counters of the module now, by a save of the level script's instance
// made quietly: no line is formatted and none reaches the trace. The counters are the
// map's, the first values of the block: they alone are kept, and the rest of the block
// is dropped as the module writes it (begin_quiet_save). Without a map (or a level
// script instance) there are none to name. The
// counters after an event are those before the next one unless an export call came
// between, so an event in a row of events costs one such save.
bool ScenarioRunner::counter_snapshot(std::vector<TapeValue>& counters) {
    auto level = instances_.find(0);
    if (level == instances_.end() || !level_map_.present) return false;
    if (counters_known_) {
        counters = counters_;
        return true;
    }
    World& w = world();
    pending_ += take_trace();
    // a save file as any other, of a tape that is never made: the next tape's number,
    // which the scenario's next save takes in its turn
    tKAVRINEventInfo info;
    memset(&info, 0, sizeof info);
    info.evt_savestate.fileptr = w.open_save_for_writing(int(w.tapes.size()) + 1);
    counters_.reserve(level_map_.counters.size());  // no growing while the module writes
    begin_quiet_save(info.evt_savestate.fileptr, &counters_, level_map_.counters.size());
    set_trace_quiet(true);
    loaded_.exports().CallInstanceEvent(0, level->second, EVT_SAVESTATE, &info);
    set_trace_quiet(false);
    end_quiet_save();
    counters = counters_;
    counters_known_ = true;
    return true;
}

// "= rules ran: D_01 (notice, ...) [ScriptActionCtr_005]; PK_01 (...) [ScriptActionCtr_007]",
// or "none"; with names off "= rules ran: ScriptActionCtr_005, ScriptActionCtr_007".
void ScenarioRunner::rules_line(const std::vector<TapeValue>& before) {
    std::vector<TapeValue> after;
    if (!counter_snapshot(after)) return;
    std::string ran;
    const char* separator = options_.names ? "; " : ", ";
    for (size_t i = 0; i < after.size() && i < before.size(); ++i)
        if (after[i].bits != before[i].bits) ran += (ran.empty() ? "" : separator) + rule_text(level_map_.counters[i], options_.names);
    trace_line("= rules ran: " + (ran.empty() ? std::string("none") : ran));
}

}  // namespace hostsim
