#include "explore_state.h"

#include <algorithm>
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
        for (const auto& entry : w.effects.facts) {
            if (entry.first.first != Section::Objects) continue;
            for (const Fact& f : entry.second)
                if (f.attribute == "created") rank_.emplace(entry.first.second, -2 - int(rank_.size()));
        }
    }
    int operator()(int handle) const {
        auto r = rank_.find(handle);
        return r == rank_.end() ? handle : r->second;
    }

private:
    std::map<int, int> rank_;  // created handle -> -2, -3, ... in the order of their handles
};

// Whether an object's values that a state holds are the same, bit for bit, in `a` and `b`.
bool same_values(const WorldObject& a, const WorldObject& b) {
    return memcmp(&a.pos, &b.pos, sizeof a.pos) == 0 && memcmp(&a.orient, &b.orient, sizeof a.orient) == 0 &&
           a.room == b.room && memcmp(&a.shields, &b.shields, sizeof a.shields) == 0 &&
           memcmp(&a.energy, &b.energy, sizeof a.energy) == 0 && memcmp(&a.scalar_e, &b.scalar_e, sizeof a.scalar_e) == 0 &&
           memcmp(&a.light_distance, &b.light_distance, sizeof a.light_distance) == 0;
}

}  // namespace

uint64_t world_identity(const World& w, const World* start) {
    Hasher h;
    const HandleNames name(w);
    for (const auto& entry : w.effects.facts) {
        h.value(entry.first.first);
        h.value(entry.first.first == Section::Objects ? name(entry.first.second) : entry.first.second);
        for (const Fact& f : entry.second) {
            // a fact of a group is made of its group, member and value alone (its attribute
            // and text are built from them: world_effects.h); another of its attribute and text
            h.value(!f.group.empty());
            if (f.group.empty()) {
                h.text(f.attribute);
                h.text(f.text);
            } else {
                h.text(f.group);
                h.text(f.member);
                h.text(f.value);
            }
        }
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
