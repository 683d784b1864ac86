#include "world.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "number_format.h"
#include "parsing.h"

namespace hostsim {

namespace {

// Equal to the bit: what a restore may leave in place. Floats compare by their bits, so
// that -0 never stands in for 0 (the trace shows them apart).
template <typename T>
typename std::enable_if<std::is_trivially_copyable<T>::value, bool>::type same(const T& a, const T& b) {
    if constexpr (sizeof(T) <= 16) {
        // a few words, compared inline: a call to memcmp costs more
        const char* x = reinterpret_cast<const char*>(&a);
        const char* y = reinterpret_cast<const char*>(&b);
        for (size_t i = 0; i < sizeof(T); ++i)
            if (x[i] != y[i]) return false;
        return true;
    } else {
        return memcmp(&a, &b, sizeof(T)) == 0;
    }
}
bool same(const std::string& a, const std::string& b) {
    return a == b;
}
bool same(const Fact& a, const Fact& b) {
    // the hashes first: two facts apart are nearly always told apart by them alone
    return a.hash == b.hash && same(a.text, b.text) && same(a.attribute, b.attribute) && same(a.group, b.group) &&
           same(a.member, b.member) && same(a.value, b.value);
}
bool same(const TimedFact& a, const TimedFact& b) {
    return same(a.ends, b.ends) && a.section == b.section && a.key == b.key && same(a.attribute, b.attribute) &&
           same(a.ended, b.ended);
}
bool same(const Tape& a, const Tape& b);
template <typename T>
bool same(const std::vector<T>& a, const std::vector<T>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!same(a[i], b[i])) return false;
    return true;
}
bool same(const Tape& a, const Tape& b) {
    return same(a.values, b.values);
}

// `to` made equal to `from` (a vector, or anything assigned whole): left alone when equal.
template <typename T>
void assign_changed(T& to, const T& from) {
    if (!same(to, from)) to = from;
}

// A map's entry whose key is equal already: its value assigned when it differs.
template <typename K, typename V>
void refresh(std::pair<const K, V>& to, const std::pair<const K, V>& from) {
    if (!same(to.second, from.second)) to.second = from.second;
}
// A set's entry: an equal key is the whole entry.
template <typename K>
void refresh(const K&, const K&) {}

// A map or a set made equal to `from` entry by entry: the entries equal in both stay,
// the others are put in, assigned or erased. A restore into the world of the move just
// played from the same state finds most of them equal, and allocates nothing for them.
template <typename Sorted>
void assign_sorted(Sorted& to, const Sorted& from) {
    auto t = to.begin();
    auto f = from.begin();
    const auto less = to.value_comp();
    while (f != from.end()) {
        if (t == to.end() || less(*f, *t)) {
            to.insert(t, *f++);
        } else if (less(*t, *f)) {
            t = to.erase(t);
        } else {
            refresh(*t, *f);
            ++t;
            ++f;
        }
    }
    to.erase(t, to.end());
}

// Every member of Effects but the facts, which World::assign_play and put_back see to,
// and the trail, which is no part of what a world holds.
void assign_but_facts(Effects& to, const Effects& from) {
    // every member of Effects restored here or by the callers: a member added there must be added here
    // (what is left over is the padding at the end, less than one alignment)
    static_assert(sizeof(Effects) - (sizeof(to.facts) + sizeof(to.disabled_controls) + sizeof(to.object_values_set) +
                                     sizeof(to.spews) + sizeof(to.pending_timers) + sizeof(to.timed) +
                                     sizeof(to.messages) + sizeof(to.sounds) + sizeof(to.trail)) <
                      alignof(Effects),
                  "a member of Effects that the restore does not know");
    assign_sorted(to.disabled_controls, from.disabled_controls);
    assign_sorted(to.object_values_set, from.object_values_set);
    assign_sorted(to.spews, from.spews);
    to.pending_timers.assign_by(from.pending_timers, [](auto& a, const auto& b) { assign_sorted(a, b); });
    assign_changed(to.timed, from.timed);
    assign_changed(to.messages, from.messages);
    assign_changed(to.sounds, from.sounds);
}

#ifdef KAVRIN_CHECK_PUT_BACK
template <typename Map>
bool same_sorted(const Map& a, const Map& b) {
    if (a.size() != b.size()) return false;
    for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y)
        if (x->first != y->first || !same(x->second, y->second)) return false;
    return true;
}
#endif

}  // namespace

static const char* const name_kind_words[NAME_KIND_COUNT] = {
    "object", "room", "door", "trigger", "sound", "texture", "path", "matcen", "goal", "objid", "objtype", "weapon"};

const char* name_kind_word(NameKind kind) {
    return name_kind_words[int(kind)];
}

bool parse_name_kind(const std::string& word, NameKind* kind) {
    for (int i = 0; i < NAME_KIND_COUNT; ++i) {
        if (is_word(word, name_kind_words[i])) {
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

void ServiceAnswers::assign_changed(const ServiceAnswers& from) {
    if (version_ != from.version_) *this = from;
}

ServiceAnswers& ServiceAnswers::operator=(ServiceAnswers&& o) noexcept {
    if (this == &o) return *this;
    version_ = o.version_;
    base_ = std::move(o.base_);
    added_ = std::move(o.added_);
    o.version_ = 0;
    o.base_.reset();
    o.added_.clear();
    return *this;
}

void ServiceAnswers::changed() {
    static std::atomic<uint64_t> versions{0};
    version_ = ++versions;
}

// Past this many answers added since the base, a get would look through too many one
// by one: they are folded into a new base.
static const size_t MOST_ADDED = 8;

void ServiceAnswers::push_back(const ServiceAnswer& a) {
    changed();
    added_.push_back(a);
    if (added_.size() > MOST_ADDED) fold();
}

void ServiceAnswers::fold() {
    // a base no copy shares is this one's to change; one that is shared is copied first
    std::shared_ptr<Base> b = !base_                   ? std::make_shared<Base>()
                              : base_.use_count() == 1 ? std::const_pointer_cast<Base>(base_)
                                                       : std::make_shared<Base>(*base_);
    for (const ServiceAnswer& a : added_) {
        b->answers.push_back(a);
        std::vector<Shape>& shapes = b->shapes[a.code];
        Shape* shape = nullptr;
        for (Shape& s : shapes)
            if (s.match == a.match) shape = &s;
        if (shape == nullptr) {
            shapes.emplace_back();
            shape = &shapes.back();
            shape->match = a.match;
        }
        shape->last[key_bytes(a.match, a.record)] = b->answers.size() - 1;
    }
    added_.clear();
    b->findable.clear();
    for (const auto& shapes : b->shapes)
        for (const Shape& shape : shapes.second)
            for (const auto& last : shape.last) b->findable.push_back(last.second);
    std::sort(b->findable.begin(), b->findable.end());
    base_ = std::move(b);
}

void ServiceAnswers::erase(const_iterator first, const_iterator last) {
    std::vector<ServiceAnswer> kept;
    for (size_t i = 0; i < size(); ++i)
        if (long(i) < first - begin() || long(i) >= last - begin()) kept.push_back(at(i));
    changed();
    base_.reset();
    added_.clear();
    for (const ServiceAnswer& a : kept) added_.push_back(a);
    fold();
}

std::vector<size_t> ServiceAnswers::findable() const {
    if (added_.empty()) return base_ ? base_->findable : std::vector<size_t>();
    std::vector<std::string> keys;  // of the added ones
    for (const ServiceAnswer& a : added_) keys.push_back(key_bytes(a.match, a.record));
    // the answers of the base that an added one of the same shape and key stands for
    std::vector<size_t> hidden;
    if (base_)
        for (size_t j = 0; j < added_.size(); ++j) {
            auto shapes = base_->shapes.find(added_[j].code);
            if (shapes == base_->shapes.end()) continue;
            for (const Shape& shape : shapes->second) {
                if (shape.match != added_[j].match) continue;
                auto last = shape.last.find(keys[j]);
                if (last != shape.last.end()) hidden.push_back(last->second);
            }
        }
    std::vector<size_t> out;
    if (base_)
        for (size_t i : base_->findable)
            if (std::find(hidden.begin(), hidden.end(), i) == hidden.end()) out.push_back(i);
    // every added one comes after the base: the last of its shape and key unless a later one has them
    for (size_t i = 0; i < added_.size(); ++i) {
        bool stood_for = false;
        for (size_t j = i + 1; j < added_.size() && !stood_for; ++j)
            stood_for = added_[j].code == added_[i].code && added_[j].match == added_[i].match && keys[j] == keys[i];
        if (!stood_for) out.push_back(base_size() + i);
    }
    return out;
}

void ServiceAnswers::clear() {
    changed();
    base_.reset();
    added_.clear();
}

const ServiceAnswer* ServiceAnswers::find(int code, const msafe_struct& m) const {
    // the added ones are the newest: the last of them that matches is the answer
    for (size_t i = added_.size(); i-- > 0;) {
        const ServiceAnswer& a = added_[i];
        if (a.code == code && key_bytes(a.match, a.record) == key_bytes(a.match, m)) return &a;
    }
    if (!base_) return nullptr;
    auto shapes = base_->shapes.find(code);
    if (shapes == base_->shapes.end()) return nullptr;
    const size_t none = base_->answers.size();
    size_t found = none;
    for (const Shape& s : shapes->second) {
        auto it = s.last.find(key_bytes(s.match, m));
        if (it != s.last.end() && (found == none || it->second > found)) found = it->second;
    }
    return found == none ? nullptr : &base_->answers[found];
}

OpenFile* OpenFiles::add(const OpenFile& f) {
    files_.push_back(f);
    handed_out_.insert(&files_.back());
    return &files_.back();
}

OpenFile* OpenFiles::look_up(const void* fileptr) {
    if (fileptr == nullptr || handed_out_.count(fileptr) == 0) return nullptr;
    last_found_ = fileptr;
    return static_cast<OpenFile*>(const_cast<void*>(fileptr));
}

void OpenFiles::clear() {
    files_.clear();
    handed_out_.clear();
    last_found_ = nullptr;
}

void World::assign_play(const World& from) {
    assign_sorted(objects, from.objects);
    assign_sorted(effects.facts, from.effects.facts);
    assign_rest(from);
    effects.trail.forget();  // no mark, and none it was made equal to
}

void World::assign_rest(const World& from) {
    players = from.players;
    language = from.language;
    difficulty = from.difficulty;
    frame_time = from.frame_time;
    assign_sorted(mission_flags, from.mission_flags);
    assign_sorted(disabled_ships, from.disabled_ships);
    assign_sorted(attached, from.attached);
    rays = from.rays;
    next_spew_handle = from.next_spew_handle;
    next_object_handle = from.next_object_handle;
    object_creation_fails = from.object_creation_fails;
    service_answers.assign_changed(from.service_answers);
    assign_sorted(values, from.values);
    assign_sorted(unanswered, from.unanswered);
    random = from.random;
    game_time = from.game_time;
    assign_changed(timers, from.timers);
    timers_created = from.timers_created;
    assign_changed(cancelled_timer_ids, from.cancelled_timer_ids);
    assign_but_facts(effects, from.effects);
    assign_changed(tapes, from.tapes);
    files.clear();  // pointers into `from`'s files would name files of another world
}

void World::mark_into(World& mark) {
    static std::atomic<uint64_t> stamps{0};
    mark.assign_play(*this);
    mark.effects.trail.stamp = ++stamps;
    effects.trail.forget();
    effects.trail.synced = mark.effects.trail.stamp;
    effects.trail.synced_to = &mark;
}

namespace {

// `to[key]` made as `from[key]` is: put in, assigned or erased.
template <typename Map>
void put_back_entry(Map& to, const Map& from, const typename Map::key_type& key) {
    auto f = from.find(key);
    auto t = to.find(key);
    if (f == from.end()) {
        if (t != to.end()) to.erase(t);
    } else if (t == to.end()) {
        to.emplace(key, f->second);
    } else if (!same(t->second, f->second)) {
        t->second = f->second;
    }
}

}  // namespace

void World::put_back(const World& mark) {
    PlayTrail& trail = effects.trail;
    if (trail.synced == 0 || trail.synced != mark.effects.trail.stamp) {
        assign_play(mark);
    } else {
        for (int handle : trail.objects) put_back_entry(objects, mark.objects, handle);
        for (const auto& item : trail.facts) put_back_entry(effects.facts, mark.effects.facts, item);
        assign_rest(mark);
#ifdef KAVRIN_CHECK_PUT_BACK
        // the test builds hold the short way to the whole one: a change that bypassed the trail shows here
        if (!same_sorted(objects, mark.objects) || !same_sorted(effects.facts, mark.effects.facts)) {
            fprintf(stderr, "hostsim: internal error: a put back by the play trail left objects or facts "
                            "unlike the mark's (a change that the trail did not note)\n");
            abort();
        }
#endif
        trail.objects.clear();
        trail.facts.clear();
    }
    trail.stamp = 0;
    trail.synced = mark.effects.trail.stamp;
    trail.synced_to = trail.synced != 0 ? &mark : nullptr;
}

World::World() {
    players.fill(-1);
}

WorldObject* World::object(int handle) {
    auto it = objects.find(handle);
    if (it == objects.end()) return nullptr;
    effects.trail.objects.push_back(handle);
    return &it->second;
}

const WorldObject* World::object(int handle) const {
    auto it = objects.find(handle);
    return it == objects.end() ? nullptr : &it->second;
}

WorldObject& World::add_object(int handle) {
    effects.trail.objects.push_back(handle);
    WorldObject& o = objects[handle];
    o.handle = handle;
    return o;
}

void World::remove_object(int handle) {
    effects.trail.objects.push_back(handle);
    objects.erase(handle);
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
