/*
 * Reports what a built module holds and checks a message file against the limits of a module's
 * reader. print_inventory drives a loaded module through InitializeDLL, the making and destroying
 * of an instance for each script id, one save by the level script and ShutdownDLL. From the traced
 * calls, the ids and the saved values it builds one text, with names from the level map where
 * there is one. check_message_file loads no module: it parses the file, and a reference if that
 * can be read, with read_messages and lists the problems it finds.
 */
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

// What a module's message reader takes from a file: one line per File_ReadString of
// at most this many characters, and at most this many messages.
const size_t MESSAGE_LINE_LIMIT = 1024;
const size_t MESSAGE_LIMIT = 256;

struct Message {
    std::string name, text;
    // Counted from 1 over all lines, blank ones and comments included, so that it can be printed
    // as file:line.
    int line;
};

// Spelt out because isspace depends on the locale and is undefined for a negative char, which a
// byte above 127 can be.
bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The messages of a file, read as a module reads them: trailing and leading white
// space dropped, "//" comments and lines without "=" ignored, split at the first "=".
// Lines longer than the reader's limit are reported in `too_long`.
std::vector<Message> read_messages(const std::string& text, std::vector<int>* too_long) {
    std::vector<Message> out;
    int number = 0;
    for (size_t p = 0; p < text.size();) {
        size_t e = text.find('\n', p);
        if (e == std::string::npos) e = text.size();
        std::string line = text.substr(p, e - p);
        // Past the newline. A last line without one has e at text.size(), so p lands beyond the
        // end and the loop stops; a newline at the very end starts no extra line.
        p = e + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Measured without the "\r" but before the white space is trimmed, so trailing blanks
        // count. A line of exactly 1024 characters passes.
        if (too_long && line.size() > MESSAGE_LINE_LIMIT) too_long->push_back(number);
        while (!line.empty() && is_space(line.back())) line.pop_back();
        size_t start = 0;
        while (start < line.size() && is_space(line[start])) ++start;
        line = line.substr(start);
        if (line.empty() || line.compare(0, 2, "//") == 0) continue;
        size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        // Only the ends of the line were trimmed, so blanks around "=" stay: "A = b=c" gives the
        // name "A " and the text " b=c".
        out.push_back(Message{line.substr(0, eq), line.substr(eq + 1), number});
    }
    return out;
}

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
        // Searched from the right, so that a name which itself holds ") -> " stays whole. The
        // example above becomes object "Jet 1", quotes kept and result dropped.
        const size_t close = line.rfind(") -> ");
        return std::string(k.step) + " " + line.substr(n, close == std::string::npos ? std::string::npos : close - n);
    }
    return "";
}

}  // namespace

// Returns 0, 3 when the module does not load, or 2 when its level map does not parse. The report
// is gathered in `text` and written only at the end, so a failure leaves `out` untouched.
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
    // Ids are tried from 0 until one gives no instance, so ids after a gap are not counted. The
    // cap ends the loop for a module that never returns null.
    while (scripts < 4096) {
        void* p = m.exports().CreateInstance(scripts);
        if (p == nullptr) break;
        m.exports().DestroyInstance(scripts, p);
        ++scripts;
    }
    text += "script ids: " + format_int(scripts) + " (0 the level script";
    if (objects > 0) text += ", 1-" + format_int(objects) + " object scripts";
    // Ids run level script, object scripts, trigger scripts. With 3 object scripts and 6 ids in
    // all, 0 is the level, 1-3 are objects and 4-5 triggers; with 4 ids there are no triggers to
    // name.
    if (scripts > objects + 1)
        text += ", " + format_int(objects + 1) + "-" + format_int(scripts - 1) + " trigger scripts";
    text += ")\n";
    // the map beside the module names each script's class and owner
    LevelMap map;
    std::string map_error, map_text;
    const std::string map_path = level_map_path(path);
    // A map that cannot be read is no error, and the report goes on with numbers only. One that
    // can be read but not parsed ends the run.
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
    // The level script saves through this file pointer, and what it writes is read back below from
    // the tape as values with their widths.
    info.evt_savestate.fileptr = w.open_save_for_writing(tape);
    if (level != nullptr) m.exports().CallInstanceEvent(0, level, EVT_SAVESTATE, &info);
    const std::vector<TapeValue>& values = w.tape(tape)->values;
    const SaveLayout layout = save_layout(map);
    // Made for the number of values really saved, since the loop below indexes `fields` and
    // `values` with the same i: there must be a field for each value.
    const std::vector<SavedField> fields = saved_fields(layout, values.size());
    text += "save layout: " + format_int((long long)values.size()) + " values" +
            (layout.known ? "" : " (no level map: no names)") + "\n";
    for (size_t i = 0; i < values.size();) {
        // Neighbours of one named group share a line. With i = 4 and j = 9 the places print as
        // 5-9, counted from 1, and the name takes the indexes of the first and the last field. An
        // empty group never joins, so such a value has a line to itself.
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
    // Written by length, not as a format, so that "%" or a zero byte in a name goes out as it
    // stands.
    fwrite(text.data(), 1, text.size(), out);
    return 0;
}

// Returns 0 for no problems, 1 for some, 2 when the file cannot be read. Problems go to `out`, the
// summary to stderr. A reference that cannot be read only skips the comparison of names, and the
// summary says so.
int check_message_file(const std::string& file, const std::string& reference, FILE* out) {
    std::string text, reference_text;
    if (!read_file(file, text)) {
        fprintf(stderr, "hostsim check-messages: cannot read %s\n", file.c_str());
        return 2;
    }
    const bool have_reference = read_file(reference, reference_text);
    std::vector<int> too_long;
    const std::vector<Message> messages = read_messages(text, &too_long);
    std::vector<std::string> problems;
    auto at = [&](int line) { return file + ":" + format_int(line) + ": "; };
    for (int line : too_long)
        problems.push_back(at(line) + "longer than " + format_int((long long)MESSAGE_LINE_LIMIT) +
                           " characters: a module reads the rest as a line of its own");
    // Index 256 is the 257th message, the first one lost. A file with 300 gets a single problem,
    // at that message's line, not one for each of the 44 dropped.
    if (messages.size() > MESSAGE_LIMIT)
        problems.push_back(at(messages[MESSAGE_LIMIT].line) + "message " + format_int((long long)MESSAGE_LIMIT + 1) +
                           " of " + format_int((long long)messages.size()) + ": a module keeps only the first " +
                           format_int((long long)MESSAGE_LIMIT));
    std::map<std::string, int> first;
    for (const Message& msg : messages) {
        auto seen = first.find(msg.name);
        // The first line to use a name stays in the map, so a third use is also reported against
        // the first. The comparison with the reference below looks names up in the same map.
        if (seen != first.end())
            problems.push_back(at(msg.line) + quote_bytes(msg.name) + " is named already on line " +
                               format_int(seen->second) + "; this text is never found");
        else
            first[msg.name] = msg.line;
        if (msg.text.find('%') != std::string::npos)
            problems.push_back(at(msg.line) + quote_bytes(msg.name) + ": the text has \"%\"");
    }
    // A file held against itself could miss no name, so that case is skipped. The check goes one
    // way: names that only `file` has are not reported.
    if (have_reference && reference != file) {
        for (const Message& want : read_messages(reference_text, nullptr))
            if (!first.count(want.name))
                problems.push_back(file + ": no message " + quote_bytes(want.name) + " (" + reference + ":" +
                                   format_int(want.line) + " has it)");
    }
    std::string report;
    for (const std::string& p : problems) report += p + "\n";
    fwrite(report.data(), 1, report.size(), out);
    fprintf(stderr, "%s: %d messages, %d problems%s\n", file.c_str(), int(messages.size()), int(problems.size()),
            have_reference ? (" (names held against " + reference + ")").c_str() : " (no reference file to hold the names against)");
    return problems.empty() ? 0 : 1;
}

}  // namespace hostsim
