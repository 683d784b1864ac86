#include "inventory.h"

#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "module_loader.h"
#include "number_format.h"
#include "recording_host.h"
#include "save_layout.h"
#include "world_state.h"

namespace hostsim {

namespace {

struct Lookup {
    std::string kind;  // the scenario's word: "object", "door", ...
    std::string name;  // quoted, as the trace shows it
};

// "Scrpt_FindObjectName("Jet 1") -> -1": the kind and the quoted name it looks up.
bool lookup_of(const std::string& line, Lookup& out) {
    static const struct {
        const char* call;
        const char* step;
    } kinds[] = {{"Scrpt_FindObjectName(", "object"},   {"Scrpt_FindRoomName(", "room"},
                 {"Scrpt_FindDoorName(", "door"},       {"Scrpt_FindTriggerName(", "trigger"},
                 {"Scrpt_FindSoundName(", "sound"},     {"Scrpt_FindTextureName(", "texture"},
                 {"Scrpt_FindPathName(", "path"},       {"Scrpt_FindMatcenName(", "matcen"},
                 {"Scrpt_FindLevelGoalName(", "goal"},  {"Obj_FindID(", "objid"},
                 {"Obj_FindType(", "objtype"},          {"Wpn_FindID(", "weapon"}};
    for (const auto& k : kinds) {
        const size_t n = strlen(k.call);
        if (line.compare(0, n, k.call) != 0) continue;
        const size_t close = line.rfind(") -> ");
        out.kind = k.step;
        out.name = line.substr(n, close == std::string::npos ? std::string::npos : close - n);
        return true;
    }
    return false;
}

// The steps that declare the looked-up names, each once, with made-up values that
// keep handles apart: objects from handle 1001, a door the handle of the object of
// its name (a level's doors are objects) or a handle of its own, every other kind
// its own count from 0.
std::vector<std::string> declaring_steps(const std::vector<Lookup>& lookups) {
    std::vector<std::string> steps;
    std::set<std::string> seen;
    std::map<std::string, int> object_handles;
    std::map<std::string, int> counts;
    int next_handle = 1001;
    for (const Lookup& l : lookups)
        if (l.kind == "object" && !object_handles.count(l.name)) object_handles[l.name] = next_handle++;
    for (const Lookup& l : lookups) {
        if (!seen.insert(l.kind + " " + l.name).second) continue;
        const int k = counts[l.kind]++;
        std::string value;
        if (l.kind == "object") {
            value = "handle=" + format_int(object_handles[l.name]);
        } else if (l.kind == "door") {
            auto o = object_handles.find(l.name);
            value = format_int(o != object_handles.end() ? o->second : next_handle++);
        } else if (l.kind == "trigger") {
            value = "index=" + format_int(k) + " room=" + format_int(k) + " face=0";
        } else if (l.kind == "objtype") {
            value = "type=0 id=" + format_int(k);
        } else {
            value = format_int(k);
        }
        steps.push_back(l.kind + " " + l.name + " " + value);
    }
    return steps;
}

// ", events COLLIDE, DESTROY", or "" for a script that lists none.
std::string events_text(const std::vector<std::string>& events) {
    std::string s;
    for (const std::string& e : events) s += (s.empty() ? ", events " : ", ") + e;
    return s;
}

// The script ids, each as the step that creates it with its class, owner, rule and
// events from the map, then the rules by their counters.
std::string scripts_text(const LevelMap& map, int scripts, int objects) {
    std::string text = "# script ids: " + format_int(scripts) + " (0 the level script";
    if (objects > 0) text += ", 1-" + format_int(objects) + " object scripts";
    if (scripts > objects + 1)
        text += ", " + format_int(objects + 1) + "-" + format_int(scripts - 1) + " trigger scripts";
    text += "): id, class, owner, rule family and row, the events it answers\n";
    for (int id = 0; id < scripts; ++id) {
        const MapScript* s = map.script(id);
        text += "create " + format_int(id);
        if (s != nullptr)
            text += "  # " + s->class_name + ", " + s->kind + (s->owner.empty() ? "" : " " + quote_bytes(s->owner)) +
                    (s->family == "-" ? "" : ", " + s->family + " row " + format_int(s->row)) +
                    events_text(s->events);
        text += "\n";
    }
    if (!map.counters.empty()) {
        text += "# the rules by their counters, in save order, as \"= rules ran\" names them:\n";
        for (const MapCounter& c : map.counters) text += "#   " + rule_text(c, true) + "\n";
    }
    return text;
}

// The values of a real save of the level script's instance, made right after
// InitializeDLL (none when the module has no level script).
std::vector<TapeValue> saved_values(LoadedModule& m) {
    take_trace();
    void* level = m.exports().CreateInstance(0);
    if (level == nullptr) return {};
    World& w = world();
    const int tape = w.new_tape();
    tKAVRINEventInfo info;
    memset(&info, 0, sizeof info);
    info.evt_savestate.fileptr = w.open_save_for_writing(tape);
    m.exports().CallInstanceEvent(0, level, EVT_SAVESTATE, &info);
    m.exports().DestroyInstance(0, level);
    return w.tape(tape)->values;
}

// The save layout, named by the map and held against the length of a real save.
std::string layout_text(const std::vector<TapeValue>& values, const LevelMap& map) {
    const SaveLayout layout = save_layout(map);
    const std::vector<SavedField> fields = saved_fields(layout, values.size());
    std::string text = "# save layout: " + format_int((long long)values.size()) + " values" +
                       (layout.known ? "" : " (no level map: no names)") + "\n";
    for (size_t i = 0; i < values.size();) {
        size_t j = i + 1;
        while (j < values.size() && !fields[i].group.empty() && fields[j].group == fields[i].group) ++j;
        std::string where = format_int((long long)i + 1);
        if (j - i > 1) where.append("-").append(format_int((long long)j));  // not "-" + ...: GCC 12 warns falsely
        std::string name = j - i > 1 ? fields[i].group + "[" + format_int(fields[i].index) + "-" +
                                           format_int(fields[j - 1].index) + "]"
                                     : fields[i].name;
        const bool width_agrees = values[i].width == fields[i].width;
        text += "#   " + where + ": " + tape_width_name(values[i].width) + " " + name +
                (width_agrees ? "" : " (the layout says " + std::string(tape_width_name(fields[i].width)) + ")") + "\n";
        i = j;
    }
    return text;
}

}  // namespace

int print_inventory(const std::string& module, const std::string& module_dir, FILE* out, bool map_mismatch_warns) {
    reset();
    LoadedModule m;
    const std::string path = module_dir + "/" + module_file_name(module);
    if (!m.load(path)) {
        fprintf(stderr, "hostsim inventory: %s\n", m.error().c_str());
        return 3;
    }
    // Every line about an item is a scenario step (the rest are comments), so that the
    // inventory runs as a scenario: a start to write one from.
    std::string text = "# hostsim inventory " + module + ": a scenario to start from\nmodule " + module + "  # " + path + "\n";
    static tKAVRINModuleInit mi;
    fill_module_init(&mi, nullptr);
    m.exports().InitializeDLL(&mi);
    std::vector<Lookup> lookups;
    std::vector<std::string> opened;
    const std::string init_calls = take_trace();
    for (size_t p = 0; p < init_calls.size();) {
        size_t e = init_calls.find('\n', p);
        const std::string line = init_calls.substr(p, e - p);
        p = e + 1;
        Lookup l;
        if (lookup_of(line, l)) lookups.push_back(l);
        if (line.compare(0, 10, "File_Open(") == 0) opened.push_back(line);
    }
    int* handles = nullptr;
    int* ids = nullptr;
    const int objects = m.exports().GetCOScriptList(&handles, &ids);
    int scripts = 0;
    while (scripts < 4096) {
        void* p = m.exports().CreateInstance(scripts);
        if (p == nullptr) break;
        m.exports().DestroyInstance(scripts, p);
        ++scripts;
    }
    // the map beside the module names each script's class and owner, and each counter's rule
    LevelMap map;
    std::string map_error;
    const std::string map_path = level_map_path(path);
    bool missing = false;
    if (!read_module_map(map_path, false, map, missing, map_error)) {
        fprintf(stderr, "hostsim inventory: %s\n", map_error.c_str());
        m.exports().ShutdownDLL();
        take_trace();
        return 2;
    }
    if (missing) fprintf(stderr, "hostsim inventory: %s\n", missing_map_warning(module, map_path).c_str());
    if (!map.present) text += "# no level map beside the module (" + map_path + "): numbers only\n";
    const std::vector<std::string> declared = declaring_steps(lookups);
    text += "# the level names InitializeDLL looks up: " + format_int((long long)declared.size()) +
            (declared.empty() ? "" : ", each with a made-up handle or index (give it the level's own)") + "\n";
    for (const std::string& step : declared) text += step + "\n";
    text += "load\ninit\n";
    text += scripts_text(map, scripts, objects);
    text += "# files opened at InitializeDLL (no script identifier, language 0); message_file \"NAME\" from \"PATH\" gives one:\n";
    for (const std::string& o : opened) text += "#   " + o + "\n";

    // the save layout, named and held against the length of a real save; a map of
    // another module or build is refused here, where the save shows its length
    const std::vector<TapeValue> values = saved_values(m);
    const std::string mismatch = hold_map_to_module(map, module, long(values.size()), map_mismatch_warns, "hostsim inventory");
    if (!mismatch.empty()) {
        fprintf(stderr, "hostsim inventory: %s\n", mismatch.c_str());
        m.exports().ShutdownDLL();
        take_trace();
        return 2;
    }
    text += layout_text(values, map);
    m.exports().ShutdownDLL();
    take_trace();
    fwrite(text.data(), 1, text.size(), out);
    return 0;
}

}  // namespace hostsim
