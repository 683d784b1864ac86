#include "explore_state.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <map>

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

// The objects the module created, told by their place among those still in the world
// rather than by the handle the host gave them: two paths that each drop an object make
// one state although the host numbered the later drop higher. Other handles stand as
// they are.
class HandleNames {
public:
    explicit HandleNames(const World& w) {
        static const std::string created = "created";  // a string to a string: the sizes first
        for (const auto& entry : w.effects.facts) {
            if (entry.first.first != Section::Objects) continue;
            for (const Fact& f : entry.second)
                if (f.attribute == created) rank_.emplace(entry.first.second, -2 - int(rank_.size()));
        }
    }
    int operator()(int handle) const {
        auto r = rank_.find(handle);
        return r == rank_.end() ? handle : r->second;
    }

private:
    std::map<int, int> rank_;  // created handle -> -2, -3, ... in the order of their handles
};

// Equal to the bit, compared a word at a time inline (memcmp is a call, and the objects
// of every world hashed are compared with the start's).
template <typename T>
bool same_bits(const T& a, const T& b) {
    static_assert(sizeof(T) % 4 == 0, "compared in 32-bit words");
    uint32_t x[sizeof(T) / 4], y[sizeof(T) / 4];
    std::memcpy(x, &a, sizeof x);
    std::memcpy(y, &b, sizeof y);
    for (size_t i = 0; i < sizeof x / 4; ++i)
        if (x[i] != y[i]) return false;
    return true;
}

// Whether an object's values that a state holds are the same, bit for bit, in `a` and `b`.
bool same_values(const WorldObject& a, const WorldObject& b) {
    // the room, position and orientation stand together in the object: one compare
    static_assert(offsetof(WorldObject, pos) == offsetof(WorldObject, room) + sizeof(int) &&
                      offsetof(WorldObject, orient) == offsetof(WorldObject, pos) + sizeof(vector),
                  "room, pos and orient one after another");
    const size_t place = offsetof(WorldObject, orient) + sizeof(matrix) - offsetof(WorldObject, room);
    return memcmp(&a.room, &b.room, place) == 0 && same_bits(a.shields, b.shields) && same_bits(a.energy, b.energy) && same_bits(a.scalar_e, b.scalar_e) &&
           same_bits(a.light_distance, b.light_distance);
}

}  // namespace

uint64_t world_identity(const World& w, const World* start) {
    Hasher h;
    const HandleNames name(w);
    for (const auto& entry : w.effects.facts) {
        h.value(entry.first.first);
        h.value(entry.first.first == Section::Objects ? name(entry.first.second) : entry.first.second);
        for (const Fact& f : entry.second) h.value(f.hash);  // what makes it, hashed when it was kept
    }
    for (const auto& c : w.effects.disabled_controls) h.value(c);
    // which object values the module set (effects.object_values_set) is left out: the
    // values themselves are hashed with the objects below, and a value set back to what
    // it was reads back as if never set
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
    static thread_local std::vector<size_t> findable;
    w.service_answers.findable(findable);
    for (size_t i : findable) {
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
    // by value: what the module sets on an object and can read back; an object as it
    // stands in `start` by its handle alone (most objects, in most states)
    auto was = start != nullptr ? start->objects.begin() : w.objects.end();
    const auto start_end = start != nullptr ? start->objects.end() : w.objects.end();
    for (const auto& o : w.objects) {
        h.value(name(o.first));
        while (was != start_end && was->first < o.first) ++was;
        const bool as_at_start = was != start_end && was->first == o.first && same_values(o.second, was->second);
        h.value(as_at_start);  // so that a handle alone never reads as the start of one with its values
        if (as_at_start) continue;
        h.value(o.second.pos);
        h.value(o.second.orient);
        h.value(o.second.room);
        h.value(o.second.shields);
        h.value(o.second.energy);
        h.value(o.second.scalar_e);
        h.value(o.second.light_distance);
    }
    return h.h;
}

}  // namespace hostsim
