// Cutting a state's counting values at the level map's cuts.
#include "explore_cuts.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <map>
#include <tuple>

#include "number_format.h"

namespace hostsim {

namespace {

// A saved value above its cut, and the value at the cut in `cut`: an int or byte by
// its value, a float by its value too (a tally the module keeps in a user variable);
// "" when it is not above.
std::string saved_above(const MapCut& c, const Tape& block, TapeValue& cut) {
    const size_t at = size_t(c.position) - 1;
    if (at >= block.values.size()) return "";
    const TapeValue& v = block.values[at];
    cut = v;
    if (v.width == TapeWidth::Float) {
        float f;
        memcpy(&f, &v.bits, sizeof f);
        if (!(f > float(c.at))) return "";
        const float to = float(c.at);
        memcpy(&cut.bits, &to, sizeof to);
        return c.what + " " + format_float(f) + " taken as " + format_int(c.at);
    }
    const int32_t n = v.width == TapeWidth::Byte ? int32_t(int8_t(v.bits)) : int32_t(v.bits);
    if (n <= c.at) return "";
    cut.bits = v.width == TapeWidth::Byte ? uint32_t(uint8_t(c.at)) : uint32_t(c.at);
    return c.what + " " + format_int(n) + " taken as " + format_int(c.at);
}

// Of the pending timers of the cut's id that are alike (owner, flags, interval, time
// left), those past the oldest `at`, by their order in `extra`; "" when there are none.
std::string timers_above(const MapCut& c, const World& w, std::vector<long>& extra) {
    typedef std::tuple<int, int, float, double> Like;
    std::map<Like, int> seen;
    extra.clear();
    for (const PendingTimer& p : w.effects.pending_timers) {
        if (p.timer.id != c.timer_id) continue;
        const int owner = (p.timer.flags & TF_LEVEL) ? -1 : p.timer.object_handle;
        if (++seen[Like{owner, p.timer.flags, p.timer.timer_interval, p.due - w.game_time}] > c.at)
            extra.push_back(p.order);
    }
    if (extra.empty()) return "";
    return "timer " + c.what + " pending " + format_int(long(extra.size()) + c.at) + " times alike, taken as " +
           format_int(c.at);
}

bool made_by_module(const World& w, int handle) {
    auto facts = w.effects.facts.find({Section::Objects, handle});
    return facts != w.effects.facts.end() &&
           std::any_of(facts->second.begin(), facts->second.end(), [](const Fact& f) { return f.attribute == "created"; });
}

// Of the objects of the cut's type the module created that are alike (all but the
// handle: kind, room, place, values, what was done to them; none attached to another),
// those past the oldest `at`, by handle in `extra`; "" when there are none.
std::string created_above(const MapCut& c, const World& w, std::vector<long>& extra) {
    std::set<int> attached;
    for (const auto& a : w.attached) attached.insert(a.second);
    std::map<std::string, int> seen;
    extra.clear();
    for (const auto& entry : w.objects) {
        const WorldObject& o = entry.second;
        if (o.type != c.object_type || attached.count(entry.first) || !made_by_module(w, entry.first)) continue;
        std::string like(reinterpret_cast<const char*>(&o.id), sizeof o.id);
        for (const void* field : {static_cast<const void*>(&o.room), static_cast<const void*>(&o.parent)})
            like.append(static_cast<const char*>(field), sizeof(int));
        like.append(reinterpret_cast<const char*>(&o.pos), sizeof o.pos);
        like.append(reinterpret_cast<const char*>(&o.orient), sizeof o.orient);
        for (float v : {o.shields, o.energy, o.scalar_e}) like.append(reinterpret_cast<const char*>(&v), sizeof v);
        for (const Fact& f : w.effects.facts.at({Section::Objects, entry.first})) {
            like += f.attribute;
            like += '\0';
            like += f.text;
            like += '\0';
        }
        if (++seen[like] > c.at) extra.push_back(entry.first);
    }
    if (extra.empty()) return "";
    return "created objects of type " + c.what + " alike " + format_int(long(extra.size()) + c.at) +
           " times, taken as " + format_int(c.at);
}

template <typename Object>
auto object_value(Object& o, const std::string& field) -> decltype(&o.scalar_e) {
    return field == "scalar_e" ? &o.scalar_e : field == "energy" ? &o.energy : &o.shields;
}

bool is_player_ship(const World& w, int handle) {
    return std::find(w.players.begin(), w.players.end(), handle) != w.players.end();
}

// Where an object is: its room, position and orientation, as `place` cuts it.
bool same_place(const WorldObject& a, const WorldObject& b) {
    return a.room == b.room && memcmp(&a.pos, &b.pos, sizeof a.pos) == 0 &&
           memcmp(&a.orient, &b.orient, sizeof a.orient) == 0;
}
void put_place(WorldObject& to, const WorldObject& from) {
    to.room = from.room;
    to.pos = from.pos;
    to.orient = from.orient;
}

// `place`: the objects but the players' ships that are elsewhere than they were in the
// first world, or, for one the module created, than the one place every created object
// is taken to be (no room, at the origin, unturned); with `change`, put back there.
std::string places_off(const World& w, const std::map<int, WorldObject>& first, World* change) {
    static const WorldObject nowhere = [] {
        WorldObject o;
        o.room = -1;
        return o;
    }();
    int off = 0;
    for (const auto& entry : w.objects) {
        if (is_player_ship(w, entry.first)) continue;
        auto was = first.find(entry.first);
        const WorldObject& then = was == first.end() ? nowhere : was->second;
        if (same_place(entry.second, then)) continue;
        ++off;
        if (change != nullptr) put_place(change->objects[entry.first], then);
    }
    if (off == 0) return "";
    return "the place of " + format_int(off) + (off == 1 ? " object" : " objects") +
           " taken as in the first world (a created one's as nowhere)";
}

// The objects of the first world whose value the cut names differs from what it was
// there; with `change`, cut back in it. "" when none differs.
std::string values_off(const MapCut& c, const World& w, const std::map<int, WorldObject>& first, World* change) {
    if (c.what == "place") return places_off(w, first, change);
    int off = 0;
    for (const auto& entry : w.objects) {
        auto was = first.find(entry.first);
        if (was == first.end()) continue;
        const float then = *object_value(was->second, c.what);
        if (memcmp(object_value(entry.second, c.what), &then, sizeof then) == 0) continue;
        ++off;
        if (change != nullptr) *object_value(change->objects[entry.first], c.what) = then;
    }
    if (off == 0) return "";
    return c.what + " of " + format_int(off) + (off == 1 ? " object" : " objects") + " taken as in the first world";
}

// What `c` would cut in the block and the world, "" for nothing; with `block_into` and
// `world_into` (the same block and world, or null to only tell), it is cut there.
std::string cut_one(const MapCut& c, const Tape& block, const World& w, const std::map<int, WorldObject>& first,
                    Tape* block_into, World* world_into) {
    if (c.kind == "value") return values_off(c, w, first, world_into);
    if (c.kind == "saved") {
        TapeValue cut{};
        const std::string what = saved_above(c, block, cut);
        if (block_into != nullptr && !what.empty()) block_into->values[size_t(c.position) - 1] = cut;
        return what;
    }
    std::vector<long> extra;
    const std::string what = c.kind == "created" ? created_above(c, w, extra) : timers_above(c, w, extra);
    if (world_into != nullptr)
        for (long key : extra) {
            if (c.kind == "created") {
                world_into->objects.erase(int(key));
                world_into->effects.facts.erase({Section::Objects, int(key)});
            } else {
                world_into->effects.pending_timers.erase(key);
            }
        }
    return what;
}

}  // namespace

Cuts::Cuts(const LevelMap& map, const World& first) : cuts_(map.cuts) {
    if (std::any_of(cuts_.begin(), cuts_.end(), [](const MapCut& c) { return c.kind == "value"; }))
        first_objects_ = first.objects;
}

std::string Cuts::apply(Tape& block, World& world) const {
    std::string what;
    for (const MapCut& c : cuts_) {
        const std::string one = cut_one(c, block, world, first_objects_, &block, &world);
        if (one.empty()) continue;
        if (!what.empty()) what += ", ";  // in steps: GCC 12 misreads ", " + string as an overlapping copy
        what += one;
    }
    return what;
}

bool Cuts::above(const Tape& block, const World& world) const {
    return std::any_of(cuts_.begin(), cuts_.end(), [&](const MapCut& c) {
        return !cut_one(c, block, world, first_objects_, nullptr, nullptr).empty();
    });
}

}  // namespace hostsim
