/*
 * Keeps the simulated host's state in tables: objects by handle, names by kind, tapes by number.
 * Lookups answer null or -1 for what is absent. An opened file is an entry in files whose address
 * serves as the caller's opaque pointer, and file and file_tag turn that pointer back into the
 * entry.
 */
#include "world.h"

#include "number_format.h"

namespace hostsim {

// Indexed by NameKind's value, so the words must stand in the enum's order.
static const char* const name_kind_words[NAME_KIND_COUNT] = {
    "object", "room", "door", "trigger", "sound", "texture", "path", "matcen", "goal", "objid", "objtype", "weapon"};

const char* name_kind_word(NameKind kind) {
    return name_kind_words[int(kind)];
}

bool parse_name_kind(const std::string& word, NameKind* kind) {
    for (int i = 0; i < NAME_KIND_COUNT; ++i) {
        if (word == name_kind_words[i]) {
            *kind = NameKind(i);
            return true;
        }
    }
    return false;
}

World::World() {
    players.fill(-1);
}

WorldObject* World::object(int handle) {
    auto it = objects.find(handle);
    return it == objects.end() ? nullptr : &it->second;
}

WorldObject& World::add_object(int handle) {
    // A handle already present keeps its object and other fields; a new one starts from a default
    // object.
    WorldObject& o = objects[handle];
    o.handle = handle;
    return o;
}

int World::find_name(NameKind kind, const std::string& name) const {
    const std::map<std::string, int>& m = names[int(kind)];
    auto it = m.find(name);
    return it == m.end() ? -1 : it->second;
}

void World::set_name(NameKind kind, const std::string& name, int value) {
    names[int(kind)][name] = value;
}

void World::forget_name(NameKind kind, const std::string& name) {
    names[int(kind)].erase(name);
}

Tape* World::tape(int number) {
    // Numbers start at 1: with two tapes, 2 reaches index 1, while 0 and 3 give null.
    if (number < 1 || number > int(tapes.size())) return nullptr;
    return &tapes[number - 1];
}

int World::new_tape() {
    tapes.emplace_back();
    return int(tapes.size());
}

void* World::open_message_file(const std::string& name) {
    if (message_files.find(name) == message_files.end()) return nullptr;
    OpenFile f;
    f.kind = OpenFile::Message;
    f.name = name;
    files.push_back(f);
    // The caller holds this address, so files must not move its elements as it grows.
    return &files.back();
}

void* World::open_save_for_writing(int number) {
    OpenFile f;
    f.kind = OpenFile::SaveWrite;
    f.tape = number;
    files.push_back(f);
    return &files.back();
}

void* World::open_save_for_reading(int number) {
    OpenFile f;
    f.kind = OpenFile::SaveRead;
    f.tape = number;
    files.push_back(f);
    return &files.back();
}

OpenFile* World::file(const void* fileptr) {
    // Compares addresses without reading through fileptr, so an unknown pointer just yields null.
    for (OpenFile& f : files)
        if (&f == fileptr) return &f;
    return nullptr;
}

std::string World::file_tag(const void* fileptr) {
    if (fileptr == nullptr) return "null";
    OpenFile* f = file(fileptr);
    if (f == nullptr) return "file?";
    if (f->kind == OpenFile::Message) return "msgfile " + quote_bytes(f->name);
    return "save#" + format_int(f->tape);
}

}  // namespace hostsim
