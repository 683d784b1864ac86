#include "inventory.h"

#include <cstring>
#include <map>
#include <vector>

#include "module_loader.h"
#include "number_format.h"
#include "recording_host.h"
#include "save_layout.h"
#include "scenario.h"

namespace hostsim {

namespace {

// "Scrpt_FindObjectName("Jet 1") -> -1" as the scenario step that declares the name.
std::string lookup_step(const std::string& line) {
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
        return std::string(k.step) + " " + line.substr(n, close == std::string::npos ? std::string::npos : close - n);
    }
    return "";
}

}  // namespace

int print_inventory(const std::string& module, const std::string& module_dir, FILE* out) {
    reset();
    LoadedModule m;
    const std::string path = module_dir + "/" + module_file_name(module);
    if (!m.load(path)) {
        fprintf(stderr, "hostsim inventory: %s\n", m.error().c_str());
        return 3;
    }
    std::string text = "module " + module + " (" + path + ")\n";
    static tKAVRINModuleInit mi;
    fill_module_init(&mi, nullptr);
    m.exports().InitializeDLL(&mi);
    std::vector<std::string> lookups, opened;
    const std::string init_calls = take_trace();
    for (size_t p = 0; p < init_calls.size();) {
        size_t e = init_calls.find('\n', p);
        const std::string line = init_calls.substr(p, e - p);
        p = e + 1;
        const std::string step = lookup_step(line);
        if (!step.empty()) lookups.push_back(step);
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
    text += "script ids: " + format_int(scripts) + " (0 the level script";
    if (objects > 0) text += ", 1-" + format_int(objects) + " object scripts";
    if (scripts > objects + 1)
        text += ", " + format_int(objects + 1) + "-" + format_int(scripts - 1) + " trigger scripts";
    text += ")\n";
    // the map beside the module names each script's class and owner
    LevelMap map;
    std::string map_error, map_text;
    const std::string map_path = level_map_path(path);
    if (read_file(map_path, map_text) && !parse_level_map(map_text, map_path, map, map_error)) {
        fprintf(stderr, "hostsim inventory: %s\n", map_error.c_str());
        return 2;
    }
    if (!map.present) text += "no level map beside the module (" + map_path + "): numbers only\n";
    for (const MapScript& s : map.scripts)
        text += "  id " + format_int(s.id) + ": " + s.class_name + ", " + s.kind +
                (s.owner.empty() ? "" : " " + quote_bytes(s.owner)) +
                (s.family == "-" ? "" : ", " + s.family + " row " + format_int(s.row)) + "\n";
    text += "level names looked up at InitializeDLL: " + format_int((long long)lookups.size()) + "\n";
    for (const std::string& l : lookups) text += "  " + l + "\n";
    text += "files opened at InitializeDLL (no script identifier, language 0):\n";
    for (const std::string& o : opened) text += "  " + o + "\n";

    // the save layout, named and held against the length of a real save
    take_trace();
    void* level = m.exports().CreateInstance(0);
    World& w = world();
    const int tape = w.new_tape();
    tKAVRINEventInfo info;
    memset(&info, 0, sizeof info);
    info.evt_savestate.fileptr = w.open_save_for_writing(tape);
    if (level != nullptr) m.exports().CallInstanceEvent(0, level, EVT_SAVESTATE, &info);
    const std::vector<TapeValue>& values = w.tape(tape)->values;
    const SaveLayout layout = save_layout(map);
    const std::vector<SavedField> fields = saved_fields(layout, values.size());
    text += "save layout: " + format_int((long long)values.size()) + " values" +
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
        text += "  " + where + ": " + tape_width_name(values[i].width) + " " + name +
                (width_agrees ? "" : " (the layout says " + std::string(tape_width_name(fields[i].width)) + ")") + "\n";
        i = j;
    }
    if (level != nullptr) m.exports().DestroyInstance(0, level);
    m.exports().ShutdownDLL();
    take_trace();
    fwrite(text.data(), 1, text.size(), out);
    return 0;
}

}  // namespace hostsim
