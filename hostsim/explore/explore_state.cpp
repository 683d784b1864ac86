#include "explore_state.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "number_format.h"
#include "world_effects.h"

namespace hostsim {

std::string draws_line(const std::vector<int>& values) {
    if (values.empty()) return "";
    std::string line = "draws";
    for (int v : values) {
        line += ' ';  // in two steps: GCC 12 misreads " " + string here as an overlapping copy
        line += format_int(v);
    }
    return line + "\n";
}

void settle(World& w) {
    w.tapes.clear();
    w.files.clear();
    w.timers.clear();
    w.cancelled_timer_ids.clear();
    w.random = RandomDraws();
}

long draws_taken(const std::vector<std::string>& calls) {
    return long(std::count_if(calls.begin(), calls.end(), [](const std::string& l) { return l.find("  rand() -> ") == 0; }));
}

namespace {

// Do an object's facts say the module created it?
bool says_created(const std::vector<Fact>& facts) {
    static const std::string created = "created";  // a string to a string: the sizes first
    for (const Fact& f : facts)
        if (f.attribute == created) return true;
    return false;
}

// The objects the module created, told by their place among those still in the world
// rather than by the handle the host gave them: two paths that each drop an object make
// one state although the host numbered the later drop higher. Other handles stand as
// they are.
class HandleNames {
public:
    HandleNames() = default;  // none created: every handle as it is
    explicit HandleNames(const World& w) {
        for (const auto& entry : w.effects.facts)
            if (entry.first.first == Section::Objects && says_created(entry.second))
                rank_.emplace(entry.first.second, -2 - int(rank_.size()));
    }
    bool none() const { return rank_.empty(); }  // no object the module created: every handle as it is
    int operator()(int handle) const {
        if (rank_.empty()) return handle;
        auto r = rank_.find(handle);
        return r == rank_.end() ? handle : r->second;
    }

private:
    std::map<int, int> rank_;  // created handle -> -2, -3, ... in the order of their handles
};

// Whether an object's values that a state holds are the same, bit for bit, in `a` and `b`.
bool same_values(const WorldObject& a, const WorldObject& b) {
    // the room, position and orientation stand together in the object: one compare
    static_assert(offsetof(WorldObject, pos) == offsetof(WorldObject, room) + sizeof(int) &&
                      offsetof(WorldObject, orient) == offsetof(WorldObject, pos) + sizeof(vector),
                  "room, pos and orient one after another");
    const size_t place = offsetof(WorldObject, orient) + sizeof(matrix) - offsetof(WorldObject, room);
    return memcmp(&a.room, &b.room, place) == 0 && memcmp(&a.shields, &b.shields, sizeof a.shields) == 0 &&
           memcmp(&a.energy, &b.energy, sizeof a.energy) == 0 && memcmp(&a.scalar_e, &b.scalar_e, sizeof a.scalar_e) == 0 &&
           memcmp(&a.light_distance, &b.light_distance, sizeof a.light_distance) == 0;
}

// A 64-bit finaliser (every input bit reaches every output bit), so that the sums below
// of one item's hash per item tell sets apart as well as a hash of the whole would.
uint64_t mixed(uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ull;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// One item of the facts: its key and its facts' hashes; 0 for an item with no facts.
uint64_t facts_item(const World& w, const HandleNames& name, const std::pair<Section, int>& key) {
    auto it = w.effects.facts.find(key);
    if (it == w.effects.facts.end()) return 0;
    Hasher h;
    h.value(key.first);
    h.value(key.first == Section::Objects ? name(key.second) : key.second);
    for (const Fact& f : it->second) h.value(f.hash);  // what makes it, hashed when it was kept
    return mixed(h.h);
}

// One object by its handle: 0 for one as it stands in `start` (most objects, in most
// states) and for one neither holds; else its values, what the module sets on an object
// and can read back, or that it is gone.
uint64_t object_item(const World& w, const World* start, const HandleNames& name, int handle) {
    const WorldObject* o = w.object(handle);
    const WorldObject* was = start != nullptr ? start->object(handle) : nullptr;
    if (o == nullptr && was == nullptr) return 0;
    if (o != nullptr && was != nullptr && same_values(*o, *was)) return 0;
    Hasher h;
    h.value(name(handle));
    h.value(o != nullptr);
    if (o != nullptr) {
        h.value(o->pos);
        h.value(o->orient);
        h.value(o->room);
        h.value(o->shields);
        h.value(o->energy);
        h.value(o->scalar_e);
        h.value(o->light_distance);
    }
    return mixed(h.h);
}

// The facts' and the objects' parts of a world's identity: sums of their items' hashes,
// so that a world a few items away from another's has its parts from the other's.
struct Parts {
    uint64_t facts = 0, objects = 0;
};

Parts parts_of(const World& w, const World* start, const HandleNames& name) {
    Parts p;
    for (const auto& entry : w.effects.facts) p.facts += facts_item(w, name, entry.first);
    for (const auto& o : w.objects) p.objects += object_item(w, start, name, o.first);
    if (start != nullptr)
        for (const auto& o : start->objects)
            if (w.objects.count(o.first) == 0) p.objects += object_item(w, start, name, o.first);
    return p;
}

bool created_here(const World& w, const std::pair<Section, int>& key) {
    if (key.first != Section::Objects) return false;
    auto it = w.effects.facts.find(key);
    return it != w.effects.facts.end() && says_created(it->second);
}

// The parts of `w` from those of the mark it was last put back to, by the items its
// trail says play changed since (repeats taken once). Only while no object the module
// created is named (HandleNames) in either: a new one can rename the others.
bool parts_by_trail(const World& w, const World* start, Parts& out) {
    const PlayTrail& trail = w.effects.trail;
    const World* mark = trail.synced_to;
    if (mark == nullptr || trail.synced == 0 || mark->effects.trail.stamp != trail.synced) return false;
    const HandleNames name;
    // the mark's parts, made once for each mark (and start) a thread's worlds are put back to
    struct Known {
        uint64_t stamp = 0;
        const World* start = nullptr;
        Parts parts;
        bool created = false;
    };
    static thread_local Known known[4];
    static thread_local size_t next = 0;
    Known* k = nullptr;
    for (Known& each : known)
        if (each.stamp == trail.synced && each.start == start) k = &each;
    if (k == nullptr) {
        k = &known[next++ % 4];
        const HandleNames mark_names(*mark);
        k->stamp = trail.synced;
        k->start = start;
        k->created = !mark_names.none();
        k->parts = parts_of(*mark, start, mark_names);
    }
    if (k->created) return false;
    out = k->parts;
    // (locals: a thread_local here would need a destructor at the thread's end, which the
    // mingw run-time may run after it freed the thread's other thread_locals)
    std::vector<std::pair<Section, int>> facts(trail.facts.begin(), trail.facts.end());
    std::vector<int> objects(trail.objects.begin(), trail.objects.end());
    std::sort(facts.begin(), facts.end());
    facts.erase(std::unique(facts.begin(), facts.end()), facts.end());
    for (const auto& key : facts)
        if (created_here(w, key)) return false;
    for (const auto& key : facts) out.facts += facts_item(w, name, key) - facts_item(*mark, name, key);
    std::sort(objects.begin(), objects.end());
    objects.erase(std::unique(objects.begin(), objects.end()), objects.end());
    for (int handle : objects) out.objects += object_item(w, start, name, handle) - object_item(*mark, start, name, handle);
    return true;
}

}  // namespace

uint64_t world_identity(const World& w, const World* start) {
    Hasher h;
    // the facts and the objects, the most of a world, as sums over their items: from the
    // mark's when the world is a put back one a few moves on (and so names no object the
    // module created), else over all of them
    Parts parts;
    const bool by_trail = parts_by_trail(w, start, parts);
    const HandleNames name = by_trail ? HandleNames() : HandleNames(w);
    if (!by_trail) parts = parts_of(w, start, name);
#ifdef KAVRIN_CHECK_PUT_BACK
    {
        // the test builds hold the parts by the trail to the whole ones
        const Parts whole = parts_of(w, start, name);
        if (whole.facts != parts.facts || whole.objects != parts.objects) {
            fprintf(stderr, "hostsim: internal error: a world's identity by its play trail differs from the whole one\n");
            abort();
        }
    }
#endif
    h.value(parts.facts);
    h.value(parts.objects);
    for (const auto& c : w.effects.disabled_controls) h.value(c);
    // which object values the module set (effects.object_values_set) is left out: the
    // values themselves are hashed with the objects, and a value set back to what it was
    // reads back as if never set
    for (const auto& spew : w.effects.spews) {
        h.value(spew.first);
        h.text(spew.second);
    }
    // in the order they fall due: two states whose timers were created in another order
    // fire them alike
    w.effects.pending_timers.for_each_due([&](const PendingTimer& p) {
        h.value(p.timer.id);
        h.value(p.timer.flags);
        if (!(p.timer.flags & TF_LEVEL)) h.value(name(p.timer.object_handle));  // a level timer leaves it unfilled
        h.value(p.timer.timer_interval);
        h.value(p.due - w.game_time);
    });
    for (const TimedFact& f : w.effects.timed) {
        h.value(f.section);
        h.value(f.section == Section::Objects ? name(f.key) : f.key);
        h.text(f.attribute);
        h.value(f.ends - w.game_time);
    }
    for (size_t i : w.service_answers.findable()) {
        const ServiceAnswer& a = *(w.service_answers.begin() + long(i));
        h.value(a.code);
        for (const ServiceField* f : a.match) h.bytes(reinterpret_cast<const char*>(&a.record) + f->offset, f->size);
        for (const ServiceField* f : a.answer) h.bytes(reinterpret_cast<const char*>(&a.record) + f->offset, f->size);
    }
    for (const auto& v : w.values) {
        h.value(v.first.accessor);
        h.value(name(v.first.key));
        h.value(v.first.code);
        h.value(v.second);
    }
    for (const auto& f : w.mission_flags) h.value(f);
    for (const std::string& ship : w.disabled_ships) h.text(ship);
    for (const auto& a : w.attached) {
        h.value(name(a.first.first));
        h.value(a.first.second);
        h.value(name(a.second));
    }
    return h.h;
}

}  // namespace hostsim
