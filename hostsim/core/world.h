// The simulated world behind the recording host functions: what the host answers when
// a module reads something, and what it keeps when a module changes something that a
// later read would see. A scenario or a unit test fills it; the recorders consult it.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "kavrin_events.h"
#include "kavrin_msafe.h"
#include "random_draws.h"
#include "service_operations.h"
#include "tape.h"
#include "value_codes.h"
#include "world_effects.h"

namespace hostsim {

// The kinds of level names the host resolves. Object, Room, ... Goal answer the
// Scrpt_Find*Name lookups; ObjectId, ObjectType and Weapon answer Obj_FindID,
// Obj_FindType and Wpn_FindID.
enum class NameKind { Object, Room, Door, Trigger, Sound, Texture, Path, Matcen, Goal, ObjectId, ObjectType, Weapon };
const int NAME_KIND_COUNT = 12;
const char* name_kind_word(NameKind kind);  // the scenario word: "object", "room", ...
bool parse_name_kind(const std::string& word, NameKind* kind);

struct WorldObject {
    int handle = 0;
    int type = 0;
    int id = 0;
    int parent = -1;
    int room = -1;
    vector pos{0, 0, 0};
    matrix orient{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    float shields = 0;
    float shields_original = 0;
    float energy = 0;
    float light_distance = 0;
    float damage_amount = 0;
    float scalar_e = 0;
};

struct TriggerFace {
    int room = -1;
    int face = -1;
};

struct RayAnswer {
    int fate = 0;  // HIT_NONE
    int hit_object = -1;
};

// A configured answer to a get: when the record's key fields equal `match`, the
// `answer` fields are copied into it.
struct ServiceAnswer {
    int code = 0;
    msafe_struct record{};
    std::vector<const ServiceField*> match;
    std::vector<const ServiceField*> answer;
};

// The answers to gets, configured or remembered from calls, in the order they came.
// A get finds the last one that matches its record without looking at the others:
// the answers of one operation with the same key fields (in the same order) form a
// shape, and a shape keeps, for each value of its key fields' bytes, the last answer
// with that key. A get looks its record's key up in each shape of its operation.
// Copies share the older answers (a search copies a world at every put back), and
// each keeps the few it added since on its own, so that adding one copies nothing.
class ServiceAnswers {
public:
    ServiceAnswers() = default;
    ServiceAnswers(const ServiceAnswers&) = default;
    ServiceAnswers& operator=(const ServiceAnswers&) = default;
    // A move leaves the source empty and of version 0, as a new one: never holding
    // other answers under the version it had.
    ServiceAnswers(ServiceAnswers&& o) noexcept { *this = std::move(o); }
    ServiceAnswers& operator=(ServiceAnswers&& o) noexcept;

    // The answers in the order they came, by their place.
    class const_iterator {
    public:
        const_iterator(const ServiceAnswers* of, size_t at) : of_(of), at_(at) {}
        const ServiceAnswer& operator*() const { return of_->at(at_); }
        const ServiceAnswer* operator->() const { return &of_->at(at_); }
        const_iterator& operator++() {
            ++at_;
            return *this;
        }
        const_iterator operator+(long n) const { return const_iterator(of_, size_t(long(at_) + n)); }
        const_iterator operator-(long n) const { return const_iterator(of_, size_t(long(at_) - n)); }
        long operator-(const const_iterator& o) const { return long(at_) - long(o.at_); }
        bool operator==(const const_iterator& o) const { return at_ == o.at_; }
        bool operator!=(const const_iterator& o) const { return at_ != o.at_; }

    private:
        const ServiceAnswers* of_;
        size_t at_;
    };
    void push_back(const ServiceAnswer& a);
    // Becomes `from`, left alone when it holds the same answers (World::assign_play):
    // known without comparing them, since every change draws a new version and a copy
    // keeps the one it was copied from.
    void assign_changed(const ServiceAnswers& from);
    void erase(const_iterator first, const_iterator last);
    void clear();
    // The last answer of that operation whose key fields equal the record's; null for none.
    const ServiceAnswer* find(int code, const msafe_struct& m) const;
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size()); }
    size_t size() const { return base_size() + added_.size(); }
    const ServiceAnswer& at(size_t i) const {
        return i < base_size() ? base_->answers[i] : added_[i - base_size()];
    }
    // The places of the answers a get can still find (the last of each key), in order.
    std::vector<size_t> findable() const;

private:
    struct Shape {
        std::vector<const ServiceField*> match;
        std::unordered_map<std::string, size_t> last;  // key bytes -> index of the last answer
    };
    // The older answers, indexed by shape, shared by the copies; never changed once made.
    struct Base {
        std::vector<ServiceAnswer> answers;
        std::unordered_map<int, std::vector<Shape>> shapes;  // by operation code
        std::vector<size_t> findable;  // the last answer of each shape and key, in order
    };
    size_t base_size() const { return base_ ? base_->answers.size() : 0; }
    // the answers added since, folded into a base of this one's own
    void fold();
    void changed();
    uint64_t version_ = 0;  // 0: none yet, as every new one
    std::shared_ptr<const Base> base_;  // null for none
    std::vector<ServiceAnswer> added_;  // newer than every answer of base_, a few at most
};

// A file pointer handed to a module points at one of these; the host never
// dereferences a pointer it did not hand out.
struct OpenFile {
    enum Kind { Message, SaveWrite, SaveRead } kind = Message;
    std::string name;  // message file
    int tape = 0;      // save tapes are numbered from 1
    size_t pos = 0;    // next byte of a message file, next value of a tape being read
    bool open = true;
};

// The files handed out, in the order they were opened, each found by its pointer in
// constant time. Addresses stay valid until clear().
class OpenFiles {
public:
    typedef std::deque<OpenFile>::const_iterator const_iterator;
    OpenFile* add(const OpenFile& f);
    // Null for a pointer not handed out. Inline, with the last pointer found kept: a
    // save passes one pointer value after value.
    OpenFile* find(const void* fileptr) {
        // the pointer is one of ours: the address of an element of files_
        if (fileptr != nullptr && fileptr == last_found_) return static_cast<OpenFile*>(const_cast<void*>(fileptr));
        return look_up(fileptr);
    }
    void clear();
    const_iterator begin() const { return files_.begin(); }
    const_iterator end() const { return files_.end(); }
    size_t size() const { return files_.size(); }

private:
    std::deque<OpenFile> files_;
    OpenFile* look_up(const void* fileptr);
    std::unordered_set<const void*> handed_out_;
    const void* last_found_ = nullptr;  // in handed_out_ until clear()
};

struct AccessorKey {
    Accessor accessor;
    int key;  // handle, room, matcen or goal index
    int code;
    bool operator<(const AccessorKey& o) const {
        if (accessor != o.accessor) return accessor < o.accessor;
        if (key != o.key) return key < o.key;
        return code < o.code;
    }
};

class World {
public:
    World();
    // Everything a module's play can change, made equal to another world of the same
    // level: the names, triggers and message files, which only a scenario's steps set,
    // stay as they are (a search restores many states into one world). Only what
    // differs is assigned, entry by entry in the maps and sets, so that a restore into
    // the world one move played from the same state costs little more than comparing.
    void assign_play(const World& from);
    // `mark` made this world as it is now, kept to put it back to (a search's mark of a
    // state); what play changes here from now on is noted for put_back.
    void mark_into(World& mark);
    // Made equal to `mark` as assign_play does; when this world was last made equal to
    // that same mark (mark_into, put_back) and only play changed it since, only the
    // objects and facts play changed are put back (the rest is compared as ever).
    void put_back(const World& mark);

    // Objects and players.
    std::map<int, WorldObject> objects;
    std::array<int, 32> players;  // slot -> handle; -1: no player
    // The module's play changes objects only through these (a put back copies back the
    // ones they handed out: PlayTrail).
    WorldObject* object(int handle);
    const WorldObject* object(int handle) const;
    WorldObject& add_object(int handle);
    void remove_object(int handle);
    // An object (or one the module removed), a player ship or a door the world knows
    // by this handle: what an event's me= and it= may name.
    bool holds_handle(int handle) const;

    // Level names: -1 for a name that is not known.
    std::map<std::string, int> names[NAME_KIND_COUNT];
    std::map<int, TriggerFace> triggers;  // trigger index -> room and face
    int find_name(NameKind kind, const std::string& name) const;
    void set_name(NameKind kind, const std::string& name, int value);
    void forget_name(NameKind kind, const std::string& name);

    // Game settings.
    int language = 0;
    int difficulty = 2;
    float frame_time = 0.05f;
    std::map<int, int> mission_flags;
    std::set<std::string> disabled_ships;
    std::map<std::pair<int, int>, int> attached;  // (parent, attach point) -> child

    // Answers.
    std::deque<RayAnswer> rays;  // consumed one per FVI_RayCast; then HIT_NONE
    int next_spew_handle = 1;
    int next_object_handle = 5000;
    bool object_creation_fails = false;
    ServiceAnswers service_answers;  // the last matching one wins
    std::map<AccessorKey, std::array<unsigned char, 12>> values;  // accessor values by key
    std::set<AccessorKey> unanswered;  // gets the host leaves alone: the caller's pre-set stays
    RandomDraws random;                // the module's rand()

    // Game time in seconds: it passes only by `wait` (world_time.h). The timers the
    // module created (a history for reports; the pending ones are effects.pending_timers),
    // how many, and the ids it cancelled.
    double game_time = 0;
    std::vector<tKAVRINTIMER> timers;
    long timers_created = 0;
    std::vector<int> cancelled_timer_ids;

    // What the module changed that no get reads back (world_state.h).
    Effects effects;

    // Message files by name (contents are any bytes), save tapes by number.
    std::map<std::string, std::string> message_files;
    std::vector<Tape> tapes;  // tape n is tapes[n - 1]
    Tape* tape(int number) { return number >= 1 && number <= int(tapes.size()) ? &tapes[number - 1] : nullptr; }
    int new_tape();

    // File pointers handed out. Addresses stay valid until the world is reset.
    OpenFiles files;
    void* open_message_file(const std::string& name);  // null for an unknown name
    void* open_save_for_writing(int tape);
    void* open_save_for_reading(int tape);
    OpenFile* file(const void* fileptr) { return files.find(fileptr); }
    std::string file_tag(const void* fileptr);  // save#1, msgfile "x.msg", null, file?
    void append_file_tag(std::string& out, const void* fileptr);  // the same, appended

private:
    void assign_rest(const World& from);  // all that assign_play assigns but the objects and facts
};

}  // namespace hostsim
