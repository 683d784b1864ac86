#include "world.h"

#include <algorithm>

#include "number_format.h"

namespace hostsim {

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

// The bytes of a record's key fields, in the shape's order.
static std::string key_bytes(const std::vector<const ServiceField*>& match, const msafe_struct& m) {
    std::string key;
    for (const ServiceField* f : match) key.append(reinterpret_cast<const char*>(&m) + f->offset, f->size);
    return key;
}

void ServiceAnswers::push_back(const ServiceAnswer& a) {
    answers_.push_back(a);
    index(answers_.size() - 1);
}

void ServiceAnswers::index(size_t i) {
    const ServiceAnswer& a = answers_[i];
    std::vector<Shape>& shapes = shapes_[a.code];
    Shape* shape = nullptr;
    for (Shape& s : shapes)
        if (s.match == a.match) shape = &s;
    if (shape == nullptr) {
        shapes.emplace_back();
        shape = &shapes.back();
        shape->match = a.match;
    }
    shape->last[key_bytes(a.match, a.record)] = i;
}

void ServiceAnswers::erase(const_iterator first, const_iterator last) {
    answers_.erase(first, last);
    shapes_.clear();
    for (size_t i = 0; i < answers_.size(); ++i) index(i);
}

std::vector<size_t> ServiceAnswers::findable() const {
    std::vector<size_t> out;
    for (const auto& shapes : shapes_)
        for (const Shape& shape : shapes.second)
            for (const auto& last : shape.last) out.push_back(last.second);
    std::sort(out.begin(), out.end());
    return out;
}

void ServiceAnswers::clear() {
    answers_.clear();
    shapes_.clear();
}

const ServiceAnswer* ServiceAnswers::find(int code, const msafe_struct& m) const {
    auto shapes = shapes_.find(code);
    if (shapes == shapes_.end()) return nullptr;
    size_t found = answers_.size();  // none
    for (const Shape& s : shapes->second) {
        auto it = s.last.find(key_bytes(s.match, m));
        if (it != s.last.end() && (found == answers_.size() || it->second > found)) found = it->second;
    }
    return found == answers_.size() ? nullptr : &answers_[found];
}

OpenFile* OpenFiles::add(const OpenFile& f) {
    files_.push_back(f);
    handed_out_.insert(&files_.back());
    return &files_.back();
}

OpenFile* OpenFiles::find(const void* fileptr) {
    if (handed_out_.count(fileptr) == 0) return nullptr;
    // the pointer is one of ours: the address of an element of files_
    return static_cast<OpenFile*>(const_cast<void*>(fileptr));
}

void OpenFiles::clear() {
    files_.clear();
    handed_out_.clear();
}

void World::assign_play(const World& from) {
    objects = from.objects;
    players = from.players;
    language = from.language;
    difficulty = from.difficulty;
    frame_time = from.frame_time;
    mission_flags = from.mission_flags;
    disabled_ships = from.disabled_ships;
    attached = from.attached;
    rays = from.rays;
    next_spew_handle = from.next_spew_handle;
    next_object_handle = from.next_object_handle;
    object_creation_fails = from.object_creation_fails;
    service_answers = from.service_answers;
    values = from.values;
    unanswered = from.unanswered;
    random = from.random;
    game_time = from.game_time;
    timers = from.timers;
    timers_created = from.timers_created;
    cancelled_timer_ids = from.cancelled_timer_ids;
    effects = from.effects;
    tapes = from.tapes;
    files.clear();  // pointers into `from`'s files would name files of another world
}

World::World() {
    players.fill(-1);
}

WorldObject* World::object(int handle) {
    auto it = objects.find(handle);
    return it == objects.end() ? nullptr : &it->second;
}

WorldObject& World::add_object(int handle) {
    WorldObject& o = objects[handle];
    o.handle = handle;
    return o;
}

bool World::holds_handle(int handle) const {
    if (objects.count(handle)) return true;
    // an object the module removed was the world's: a later event may still name it
    auto facts = effects.facts.find({Section::Objects, handle});
    if (facts != effects.facts.end())
        for (const Fact& f : facts->second)
            if (f.attribute == "removed") return true;
    for (int p : players)
        if (p == handle && handle != -1) return true;
    for (const auto& door : names[int(NameKind::Door)])
        if (door.second == handle) return true;
    return false;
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
    return files.add(f);
}

void* World::open_save_for_writing(int number) {
    OpenFile f;
    f.kind = OpenFile::SaveWrite;
    f.tape = number;
    return files.add(f);
}

void* World::open_save_for_reading(int number) {
    OpenFile f;
    f.kind = OpenFile::SaveRead;
    f.tape = number;
    return files.add(f);
}

OpenFile* World::file(const void* fileptr) {
    return files.find(fileptr);
}

std::string World::file_tag(const void* fileptr) {
    std::string tag;
    append_file_tag(tag, fileptr);
    return tag;
}

void World::append_file_tag(std::string& out, const void* fileptr) {
    if (fileptr == nullptr) {
        out += "null";
        return;
    }
    OpenFile* f = file(fileptr);
    if (f == nullptr) {
        out += "file?";
    } else if (f->kind == OpenFile::Message) {
        out += "msgfile ";
        out += quote_bytes(f->name);
    } else {
        out += "save#";
        out += format_int(f->tape);
    }
}

}  // namespace hostsim
