#include "world_state.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fact_forms.h"
#include "kavrin_values.h"
#include "number_format.h"
#include "service_operations.h"
#include "level_map.h"
#include "world.h"

namespace hostsim {

std::string object_label(const World& w, int handle);

namespace {

struct SectionInfo {
    const char* title;
    const char* word;  // what `expect` calls one item
    int kind;          // the NameKind of its level names, -1 for none
};

const SectionInfo sections[SECTION_COUNT] = {
    {"level", "level", -1},
    {"doors", "door", int(NameKind::Door)},
    {"objects", "object", int(NameKind::Object)},
    {"rooms", "room", int(NameKind::Room)},
    {"triggers", "trigger", int(NameKind::Trigger)},
    {"matcens", "matcen", int(NameKind::Matcen)},
    {"goals", "goal", int(NameKind::Goal)},
    {"spews", "", -1},  // no `expect` of its own: the `state` lines show them
    {"timers", "timer", -1},  // an item is named by its id: `expect timer "id 9" after 20 s`
    {"messages", "message", -1},
    {"sounds", "sound", -1},
};

std::string num(long long v) {
    return format_int(v);
}

std::string on_off(int state) {
    return state ? "on" : "off";
}

// The level name of a value of a kind, or "" when the scenario gave it none.
std::string level_name(const World& w, NameKind kind, int value) {
    for (const auto& entry : w.names[int(kind)])
        if (entry.second == value) return entry.first;
    return "";
}

std::string named(const World& w, NameKind kind, int value) {
    std::string name = level_name(w, kind, value);
    return name.empty() ? num(value) : shown_name(name);
}

std::string seconds(float s) {
    return format_float(s) + " s";
}

// What a get of a call-and-get operation answers now, as a fact of its item. False for
// the operations whose value lives on the object (shields, energy, ...: read there).
bool answer_fact(const World& w, int code, const msafe_struct& m, Section& s, int& key, std::string& attribute,
                 std::string& text) {
    switch (code) {
    case MSAFE_DOOR_LOCK_STATE:
        s = Section::Doors, key = int(m.objhandle), attribute = "lock", text = m.state ? "locked" : "unlocked";
        return true;
    case MSAFE_DOOR_POSITION:
        s = Section::Doors, key = int(m.objhandle), attribute = "position", text = "position " + format_float(m.scalar);
        return true;
    case MSAFE_ROOM_PORTAL_RENDER:
        s = Section::Rooms, key = m.roomnum, attribute = "portal " + num(m.portalnum);
        text = "portal " + num(m.portalnum) + (m.state ? " shown" : " hidden");
        return true;
    case MSAFE_ROOM_FOG_STATE:
        s = Section::Rooms, key = m.roomnum, attribute = "fog state", text = "fog " + on_off(m.state);
        return true;
    case MSAFE_ROOM_DAMAGE:
        s = Section::Rooms, key = m.roomnum, attribute = "damage", text = "damage " + format_float(m.amount);
        return true;
    case MSAFE_TRIGGER_SET:
        s = Section::Triggers, key = m.trigger_num, attribute = "state", text = m.state ? "enabled" : "disabled";
        return true;
    case MSAFE_OBJECT_CLOAK:
        s = Section::Objects, key = int(m.objhandle), attribute = "cloak";
        text = m.state ? "cloaked " + seconds(m.lifetime) : "uncloaked";
        return true;
    }
    (void)w;
    return false;
}

// The facts of an accessor value; flag words with named bits read as those bits.
void value_facts(const World& w, const AccessorKey& k, const std::array<unsigned char, 12>& bytes,
                 std::vector<std::pair<Section, Fact>>& out) {
    const ValueCode* c = find_value_code(k.accessor, k.code);
    if (c == nullptr) return;
    int i = 0;
    float f = 0;
    vector v{0, 0, 0};
    memcpy(&i, bytes.data(), 4);
    memcpy(&f, bytes.data(), 4);
    memcpy(&v, bytes.data(), 12);
    auto add = [&](Section s, const std::string& attribute, const std::string& text) {
        Fact fact;
        fact.attribute = attribute;
        fact.text = text;
        out.push_back({s, fact});
    };
    if (k.accessor == Accessor::LevelGoal && k.code == LGV_FLAGS) {
        Section s = k.key == -1 ? Section::Level : Section::Goals;
        // only the bits that are set: a goal whose enabling the module never touched
        // is not thereby disabled
        if (i & LGF_ENABLED) add(s, "enabled", "enabled");
        if (i & LGF_COMPLETED) add(s, "completed", "completed");
        if (i & LGF_FAILED) add(s, "failed", "failed");
        if (i & LGF_NO_GB_KNOWLEDGE) add(s, "knowledge", "no guide-bot knowledge");
        if (!(i & (LGF_ENABLED | LGF_COMPLETED | LGF_FAILED | LGF_NO_GB_KNOWLEDGE))) add(s, "enabled", "no flags");
        return;
    }
    if (k.accessor == Accessor::Matcen && k.code == MTNV_CONTROL_FLAGS) {
        add(Section::Matcens, "enabled", i & MCF_DISABLED ? "disabled" : "enabled");
        add(Section::Matcens, "active", i & MCF_ACTIVE ? "active" : "inactive");
        return;
    }
    std::string shown;
    switch (c->type) {
    case ValueType::Int: shown = num(i); break;
    case ValueType::Flags: shown = format_hex(unsigned(i)); break;
    case ValueType::Float: shown = format_float(f); break;
    case ValueType::Vector: shown = format_vector(v); break;
    case ValueType::Char: shown = num((signed char)bytes[0]); break;
    case ValueType::Bool: shown = num(bytes[0]); break;
    case ValueType::Text: return;
    }
    if (k.code == AIV_TARGET_HANDLE && k.accessor == Accessor::AI) shown = object_label(w, i);
    Section s = Section::Objects;
    if (k.accessor == Accessor::Room) s = Section::Rooms;
    if (k.accessor == Accessor::Matcen) s = Section::Matcens;
    if (k.accessor == Accessor::LevelGoal) s = k.key == -1 ? Section::Level : Section::Goals;
    add(s, c->name, std::string(c->name) + " " + shown);
}

// The values the module set on an object, read from the object as a get would.
bool object_value_fact(const World& w, int handle, int code, Fact& fact) {
    auto it = w.objects.find(handle);
    if (it == w.objects.end()) return false;
    const WorldObject& o = it->second;
    switch (code) {
    case MSAFE_OBJECT_SHIELDS: fact.attribute = "shields", fact.text = "shields " + format_float(o.shields); return true;
    case MSAFE_OBJECT_ENERGY: fact.attribute = "energy", fact.text = "energy " + format_float(o.energy); return true;
    case MSAFE_OBJECT_LIGHT_DIST:
        fact.attribute = "light distance", fact.text = "light distance " + format_float(o.light_distance);
        return true;
    case MSAFE_OBJECT_SCALAR_E: fact.attribute = "scalar E", fact.text = "scalar E " + format_float(o.scalar_e); return true;
    case MSAFE_OBJECT_WORLD_POSITION:
        fact.attribute = "position", fact.text = "in room " + num(o.room) + " at " + format_vector(o.pos);
        return true;
    }
    return false;
}

bool plain_word(const std::string& s) {
    if (s.empty()) return false;
    for (unsigned char c : s)
        if (!(isalnum(c) || c == '_' || c == '-' || c == '.')) return false;
    return true;
}

}  // namespace

std::string object_label(const World& w, int handle) {
    std::string name = level_name(w, NameKind::Object, handle);
    if (!name.empty()) return shown_name(name);
    for (size_t slot = 0; slot < w.players.size(); ++slot)
        if (w.players[slot] == handle && handle != -1) return "player " + num((long long)slot);
    return num(handle);
}


const char* section_title(Section s) {
    return sections[int(s)].title;
}

bool parse_section_word(const std::string& word, Section* s) {
    for (int i = 0; i < SECTION_COUNT; ++i)
        if (!word.empty() && word == sections[i].word) {
            *s = Section(i);
            return true;
        }
    return false;
}

std::string shown_name(const std::string& name) {
    return plain_word(name) ? name : quote_bytes(name);
}

// What a room operation leaves: textures, wind, fog, lights, portals; false for an
// operation of another kind.
static bool keep_room_effect(World& w, const ServiceOperation& op, const msafe_struct& m) {
    Effects& e = w.effects;
    const int room = m.roomnum;
    switch (op.code) {
    case MSAFE_ROOM_TEXTURE:
        e.keep_grouped(Section::Rooms, room, "face", num(m.facenum), named(w, NameKind::Texture, m.index));
        return true;
    case MSAFE_ROOM_WIND: e.keep(Section::Rooms, room, "wind", "wind " + format_vector(m.wind)); return true;
    case MSAFE_ROOM_CHANGING_WIND:
        e.keep(Section::Rooms, room, "wind", "wind " + format_vector(m.wind) + " over " + seconds(m.interval));
        return true;
    case MSAFE_ROOM_FOG:
    case MSAFE_ROOM_CHANGING_FOG: {
        std::string t = "fog colour " + format_float(m.fog_r) + "," + format_float(m.fog_g) + "," +
                        format_float(m.fog_b) + " depth " + format_float(m.fog_depth);
        if (op.code == MSAFE_ROOM_CHANGING_FOG) t += " over " + seconds(m.interval);
        e.keep(Section::Rooms, room, "fog", t);
        return true;
    }
    case MSAFE_ROOM_LIGHT_PULSE:
        e.keep(Section::Rooms, room, "pulse", "light pulse " + num(m.pulse_time) + "/" + num(m.pulse_offset));
        return true;
    case MSAFE_ROOM_LIGHT_FLICKER: e.keep(Section::Rooms, room, "flicker", "flicker " + on_off(m.state)); return true;
    case MSAFE_ROOM_LIGHT_STROBE: e.keep(Section::Rooms, room, "strobe", "strobe " + on_off(m.state)); return true;
    case MSAFE_ROOM_REFUEL: e.keep(Section::Rooms, room, "refuel", "refuel " + on_off(m.state)); return true;
    case MSAFE_ROOM_BREAK_GLASS:
        e.keep(Section::Rooms, room, "glass " + num(m.portalnum), "portal " + num(m.portalnum) + " glass broken");
        return true;
    case MSAFE_ROOM_PORTAL_BLOCK:
        e.keep(Section::Rooms, room, "block " + num(m.portalnum),
               "portal " + num(m.portalnum) + (m.state ? " blocked" : " unblocked"));
        return true;
    case MSAFE_ROOM_REMOVE_ALL_POWERUPS: e.keep(Section::Rooms, room, "powerups", "powerups removed"); return true;
    default: return false;
    }
}

// What an object operation leaves: values set, spews, ghosting, keys, fire; false
// for an operation of another kind.
static bool keep_object_effect(World& w, const ServiceOperation& op, const msafe_struct& m) {
    Effects& e = w.effects;
    const int obj = int(m.objhandle);
    switch (op.code) {
    case MSAFE_OBJECT_SHIELDS:
    case MSAFE_OBJECT_ENERGY:
    case MSAFE_OBJECT_LIGHT_DIST:
    case MSAFE_OBJECT_SCALAR_E:
    case MSAFE_OBJECT_WORLD_POSITION: e.object_values_set.insert({obj, op.code}); return true;
    case MSAFE_OBJECT_LIGHT_COLOR:
        e.keep(Section::Objects, obj, "light colour",
               "light colour " + format_float(m.r1) + "," + format_float(m.g1) + "," + format_float(m.b1));
        return true;
    case MSAFE_OBJECT_SCALAR_A:
    case MSAFE_OBJECT_SCALAR_B:
    case MSAFE_OBJECT_SCALAR_C:
    case MSAFE_OBJECT_SCALAR_D: {
        const std::string which = "scalar " + std::string(1, char('A' + (op.code - MSAFE_OBJECT_SCALAR_A)));
        e.keep(Section::Objects, obj, which, which + " " + format_float(m.scalar));
        return true;
    }
    case MSAFE_OBJECT_START_SPEW: e.spews[m.id] = "on " + object_label(w, obj) + " gun " + num(m.gunpoint); return true;
    case MSAFE_OBJECT_STOP_SPEW: e.spews.erase(m.id); return true;
    case MSAFE_OBJECT_GHOST: e.keep(Section::Objects, obj, "ghost", "ghosted"); return true;
    case MSAFE_OBJECT_UNGHOST: e.keep(Section::Objects, obj, "ghost", "unghosted"); return true;
    case MSAFE_OBJECT_REMOVE: e.keep(Section::Objects, obj, "removed", "removed"); return true;
    case MSAFE_OBJECT_CLOAK_ALL_PLAYERS:
        e.keep(Section::Level, 0, "players cloak", m.state ? "players cloaked " + seconds(m.lifetime) : "players uncloaked");
        return true;
    case MSAFE_OBJECT_INVULNERABLE:
        if (m.state)
            e.keep_until(Section::Objects, obj, "invulnerable", "invulnerable " + seconds(m.lifetime),
                         w.game_time + m.lifetime, "vulnerable");
        else
            e.keep(Section::Objects, obj, "invulnerable", "vulnerable");
        return true;
    case MSAFE_OBJECT_PLAYER_CONTROLS:
        if (m.control_val) {
            e.disabled_controls[obj] &= ~m.control_mask;
        } else {
            e.disabled_controls[obj] |= m.control_mask;
        }
        return true;
    case MSAFE_OBJECT_NO_RENDER: e.keep(Section::Objects, obj, "render", "not rendered"); return true;
    case MSAFE_OBJECT_PLAYER_KEY: {
        std::string t = "key " + num(m.index);
        char name[sizeof m.message + 1] = {};
        memcpy(name, m.message, sizeof m.message);
        if (name[0]) t += " " + quote(name);
        e.keep(Section::Objects, int(m.ithandle), "key " + num(m.index), t);
        return true;
    }
    case MSAFE_OBJECT_SETONFIRE:
        e.keep(Section::Objects, obj, "fire", "on fire " + seconds(m.longevity));
        return true;
    default: return false;
    }
}

// What the level, weather, sound, message, door and inventory operations leave;
// false for an operation of another kind.
static bool keep_level_effect(World& w, const ServiceOperation& op, const msafe_struct& m) {
    Effects& e = w.effects;
    const int obj = int(m.objhandle);
    switch (op.code) {
    case MSAFE_OBJECT_DESTROY_ROBOTS_EXCEPT:
        e.keep(Section::Level, 0, "robots", "robots destroyed but " + num(m.count));
        return true;
    case MSAFE_WEATHER_RAIN:
        e.keep(Section::Level, 0, "rain", m.state ? "rain " + format_float(m.scalar) : "rain off");
        return true;
    case MSAFE_WEATHER_SNOW:
        e.keep(Section::Level, 0, "snow", m.state ? "snow " + format_float(m.scalar) : "snow off");
        return true;
    case MSAFE_WEATHER_LIGHTNING:
        e.keep(Section::Level, 0, "lightning", m.state ? "lightning every " + seconds(m.scalar) : "lightning off");
        return true;
    case MSAFE_SOUND_2D:
    case MSAFE_SOUND_OBJECT: {
        std::string t = named(w, NameKind::Sound, m.index);
        if (op.code == MSAFE_SOUND_OBJECT) t += " at " + object_label(w, obj);
        if (op.code == MSAFE_SOUND_2D && m.state) t += " to " + object_label(w, obj);
        e.sounds.push_back(t);
        return true;
    }
    case MSAFE_SOUND_STREAMING: {
        char name[sizeof m.name + 1] = {};
        memcpy(name, m.name, sizeof m.name);
        e.sounds.push_back("stream " + quote(name));
        return true;
    }
    case MSAFE_MISC_HUD_MESSAGE:
    case MSAFE_MISC_GAME_MESSAGE: {
        char text[sizeof m.message + 1] = {};
        memcpy(text, m.message, sizeof m.message);
        e.messages.push_back(quote(text));
        return true;
    }
    case MSAFE_MISC_WAYPOINT: e.keep(Section::Level, 0, "waypoint", "waypoint " + num(m.index)); return true;
    case MSAFE_MISC_END_LEVEL: e.keep(Section::Level, 0, "end", m.state ? "ended success" : "ended failure"); return true;
    case MSAFE_MISC_POPUP_CAMERA:
        e.keep_until(Section::Level, 0, "popup", "pop-up view of " + object_label(w, obj), w.game_time + m.interval,
                     "pop-up view closed");
        return true;
    case MSAFE_MISC_CLOSE_POPUP: e.keep(Section::Level, 0, "popup", "pop-up view closed"); return true;
    case MSAFE_MISC_MUSIC_REGION: e.keep(Section::Level, 0, "music", "music region " + num(m.index)); return true;
    case MSAFE_MISC_SHOW_TIMER: e.keep(Section::Level, 0, "timer shown", "timer " + num(m.index) + " shown"); return true;
    case MSAFE_DOOR_ACTIVATE: e.keep(Section::Doors, obj, "moving", "activated"); return true;
    case MSAFE_DOOR_STOP: e.keep(Section::Doors, obj, "moving", "stopped"); return true;
    case MSAFE_INVEN_ADD_OBJECT:
        e.keep(Section::Objects, obj, "holds " + num(int(m.ithandle)), "holds " + object_label(w, int(m.ithandle)));
        return true;
    case MSAFE_INVEN_REMOVE_OBJECT: e.forget(Section::Objects, obj, "holds " + num(int(m.ithandle))); return true;
    default: return false;
    }
}

void keep_service_effect(World& w, const ServiceOperation& op, const msafe_struct& m) {
    if (keep_room_effect(w, op, m) || keep_object_effect(w, op, m)) return;
    keep_level_effect(w, op, m);
}

// Every fact of every item the view names, by section and key: the answers the module
// can read back, the values it set, and the effects no get reads.
static std::map<std::pair<Section, int>, std::vector<Fact>> facts_now(World& w) {
    std::map<std::pair<Section, int>, std::vector<Fact>> facts;
    // answers of the call-and-get operations, the last one for each key winning
    for (const ServiceAnswer& a : w.service_answers) {
        Section s;
        int key = 0;
        Fact f;
        if (answer_fact(w, a.code, a.record, s, key, f.attribute, f.text)) put_fact(facts[{s, key}], f);
    }
    for (const auto& v : w.values) {
        std::vector<std::pair<Section, Fact>> out;
        value_facts(w, v.first, v.second, out);
        for (const auto& sf : out) put_fact(facts[{sf.first, sf.first == Section::Level ? 0 : v.first.key}], sf.second);
    }
    for (const auto& ov : w.effects.object_values_set) {
        Fact f;
        if (object_value_fact(w, ov.first, ov.second, f)) put_fact(facts[{Section::Objects, ov.first}], f);
    }
    for (const auto& c : w.effects.disabled_controls) {
        Fact f;
        f.attribute = "controls";
        f.text = c.second ? "controls " + format_hex(c.second) + " off" : "all controls on";
        put_fact(facts[{Section::Objects, c.first}], f);
    }
    for (const auto& entry : w.effects.facts)
        for (const Fact& f : entry.second) put_fact(facts[entry.first], f);
    // the level as a whole: running or ended first
    std::vector<Fact>& level = facts[{Section::Level, 0}];
    if (std::none_of(level.begin(), level.end(), [](const Fact& f) { return f.attribute == "end"; })) {
        Fact running;
        running.attribute = "end";
        running.text = "running";
        level.insert(level.begin(), running);
    } else {
        std::stable_partition(level.begin(), level.end(), [](const Fact& f) { return f.attribute == "end"; });
    }
    for (const std::string& ship : w.disabled_ships) {
        Fact f;
        f.attribute = "ship " + ship;
        f.text = "ship " + quote_bytes(ship) + " disabled";
        level.push_back(f);
    }
    for (const auto& flag : w.mission_flags) {
        Fact f;
        f.attribute = "mission flag " + num(flag.first);
        f.text = f.attribute + " " + num(flag.second);
        level.push_back(f);
    }
    return facts;
}

std::vector<StateSection> world_state(World& w) {
    const std::map<std::pair<Section, int>, std::vector<Fact>> facts = facts_now(w);
    std::vector<StateSection> state;
    for (int i = 0; i < SECTION_COUNT; ++i) state.push_back(StateSection{Section(i), {}});
    // the level's names of each kind in the order of their values, sorted once, as needed
    std::vector<std::vector<std::pair<int, std::string>>> orders(NAME_KIND_COUNT);
    std::vector<bool> ordered(NAME_KIND_COUNT, false);
    for (const auto& entry : facts) {
        if (entry.second.empty()) continue;
        const Section s = entry.first.first;
        StateItem item;
        item.key = entry.first.second;
        item.facts = entry.second;
        const int kind = sections[int(s)].kind;
        if (s == Section::Objects) {
            item.name = object_label(w, item.key);
        } else if (kind >= 0) {
            item.name = named(w, NameKind(kind), item.key);
        }
        if (kind >= 0) {
            // the place among the level's names of this kind, in the order of their values
            std::vector<std::pair<int, std::string>>& order = orders[size_t(kind)];
            if (!ordered[size_t(kind)]) {
                for (const auto& n : w.names[kind]) order.push_back({n.second, n.first});
                std::sort(order.begin(), order.end());
                ordered[size_t(kind)] = true;
            }
            for (size_t k = 0; k < order.size(); ++k)
                if (order[k].first == item.key) {
                    item.ordinal = int(k);
                    break;
                }
        }
        state[int(s)].items.push_back(item);
    }
    int n = 0;
    for (const auto& spew : w.effects.spews) {
        StateItem item;
        item.key = n++;
        item.name = "spew " + num(spew.first);
        Fact f;
        f.attribute = "where";
        f.text = spew.second;
        item.facts.push_back(f);
        state[int(Section::Spews)].items.push_back(item);
    }
    n = 0;
    for (const PendingTimer& p : w.effects.pending_timers) {
        const tKAVRINTIMER& t = p.timer;
        StateItem item;
        item.key = n++;
        item.name = "id " + num(t.id);
        Fact owner, after;
        owner.attribute = "owner";
        owner.text = t.flags & TF_LEVEL ? "level" : "on " + object_label(w, t.object_handle);
        after.attribute = "interval";
        after.text = "after " + seconds(float(p.due - w.game_time));  // from now
        item.facts = {owner, after};
        state[int(Section::Timers)].items.push_back(item);
    }
    for (Section listed : {Section::Messages, Section::Sounds}) {
        const bool messages = listed == Section::Messages;
        StateItem item = listed_item(messages ? w.effects.messages : w.effects.sounds, 0, messages ? "shown" : "started");
        if (!item.facts.empty()) state[int(listed)].items.push_back(item);
    }
    return state;
}

std::string item_text(const StateItem& item) {
    std::string s;
    std::vector<bool> done(item.facts.size(), false);
    for (size_t i = 0; i < item.facts.size(); ++i) {
        if (done[i]) continue;
        const Fact& f = item.facts[i];
        std::string t = f.text;
        if (!f.group.empty()) {
            // the members of a group that share this value, in the order they were set
            std::string members = f.member;
            int count = 1;
            for (size_t j = i + 1; j < item.facts.size(); ++j) {
                const Fact& g = item.facts[j];
                if (done[j] || g.group != f.group || g.value != f.value) continue;
                members += " " + g.member;
                done[j] = true;
                ++count;
            }
            t = f.group + (count > 1 ? "s " : " ") + members + " " + f.value;
        }
        s += (s.empty() ? "" : ", ") + t;
    }
    return s;
}

std::vector<std::string> state_lines(const std::vector<StateSection>& state) {
    std::vector<std::string> lines;
    for (const StateSection& section : state) {
        if (section.items.empty()) continue;
        std::string line;
        for (size_t i = 0; i < section.items.size();) {
            const StateItem& first = section.items[i];
            const std::string text = item_text(first);
            size_t j = i + 1;
            // neighbours in the level's order with the same facts read as one range
            while (first.ordinal >= 0 && j < section.items.size() &&
                   section.items[j].ordinal == section.items[j - 1].ordinal + 1 && item_text(section.items[j]) == text)
                ++j;
            std::string who = first.name;
            if (j - i > 1) who += ".." + section.items[j - 1].name;
            line += (line.empty() ? "" : "; ") + (who.empty() ? text : who + " " + text);
            i = j;
        }
        lines.push_back("=   " + std::string(section_title(section.section)) + ": " + line);
    }
    return lines;
}

StateItem listed_item(const std::vector<std::string>& list, size_t from, const char* verb) {
    StateItem item;
    if (from >= list.size()) return item;
    Fact count, last;
    count.attribute = "count";
    count.text = num((long long)(list.size() - from)) + " " + verb;
    last.attribute = "last";
    last.text = "last " + list.back();
    item.facts = {count, last};
    return item;
}

std::vector<StateSection> state_changes(const std::vector<StateSection>& before, const std::vector<StateSection>& now) {
    std::vector<StateSection> changes;
    for (size_t i = 0; i < now.size(); ++i) {
        StateSection section{now[i].section, {}};
        const Section s = now[i].section;
        if (s != Section::Messages && s != Section::Sounds && i < before.size()) {
            std::map<int, const StateItem*> was;
            for (const StateItem& item : before[i].items) was[item.key] = &item;
            for (const StateItem& item : now[i].items) {
                auto old = was.find(item.key);
                if (old == was.end() || item_text(*old->second) != item_text(item)) section.items.push_back(item);
                if (old != was.end()) was.erase(old);
            }
            for (const auto& gone : was) {
                StateItem item = *gone.second;
                Fact back;
                back.attribute = "start";
                back.text = "back to its starting state";
                item.facts = {back};
                section.items.push_back(item);
            }
            std::sort(section.items.begin(), section.items.end(),
                      [](const StateItem& a, const StateItem& b) { return a.key < b.key; });
        }
        changes.push_back(section);
    }
    return changes;
}

namespace {

bool has_attribute(const std::vector<Fact>& facts, const char* attribute) {
    for (const Fact& f : facts)
        if (f.attribute == attribute) return true;
    return false;
}

// The facts a host that was never told otherwise answers for an item, for each
// attribute the item has no fact of.
void add_starting_facts(World& w, Section s, int key, std::vector<Fact>& facts) {
    auto add = [&](const char* attribute, const std::string& text) {
        if (has_attribute(facts, attribute)) return;
        Fact f;
        f.attribute = attribute;
        f.text = text;
        facts.push_back(f);
    };
    switch (s) {
    case Section::Doors:
        add("lock", "unlocked");
        break;
    case Section::Objects:
        for (int code : {MSAFE_OBJECT_WORLD_POSITION, MSAFE_OBJECT_SHIELDS, MSAFE_OBJECT_ENERGY}) {
            Fact f;
            if (object_value_fact(w, key, code, f) && !has_attribute(facts, f.attribute.c_str())) facts.push_back(f);
        }
        break;
    case Section::Rooms: add("fog state", "fog off"); break;
    case Section::Triggers: add("state", "disabled"); break;
    case Section::Matcens:
        add("enabled", "enabled");
        add("active", "inactive");
        break;
    case Section::Goals:
        if (facts.empty()) add("enabled", "no flags");
        break;
    default: break;
    }
}

// "in room R", "at X,Y,Z", "at (X, Y, Z)" or both, `_` for any coordinate: an object's
// position checked on what it names only. False when the fact is no position.
bool position_matches(const World& w, int handle, const std::string& fact, bool& matches) {
    std::string rest = fact;
    int room = 0;
    bool has_room = false;
    if (rest.compare(0, 8, "in room ") == 0) {
        size_t end = rest.find(' ', 8);
        if (end == std::string::npos) end = rest.size();
        char* stop = nullptr;
        const std::string number = rest.substr(8, end - 8);
        room = int(strtol(number.c_str(), &stop, 0));
        if (number.empty() || *stop != '\0') return false;
        has_room = true;
        rest = end < rest.size() ? rest.substr(end + 1) : std::string();
    }
    std::string coords[3];
    bool has_at = false;
    if (rest.compare(0, 3, "at ") == 0) {
        std::string list;
        for (char c : rest.substr(3))
            if (c != ' ' && c != '(' && c != ')') list += c;
        size_t p = 0;
        for (int i = 0; i < 3; ++i) {
            size_t comma = i < 2 ? list.find(',', p) : list.size();
            if (comma == std::string::npos) return false;
            coords[i] = list.substr(p, comma - p);
            p = comma + 1;
        }
        if (p != list.size() + 1) return false;
        has_at = true;
    } else if (!rest.empty()) {
        return false;
    }
    if (!has_room && !has_at) return false;
    auto it = w.objects.find(handle);
    matches = it != w.objects.end() && (!has_room || it->second.room == room);
    const float* pos = it == w.objects.end() ? nullptr : &it->second.pos.x;
    for (int i = 0; i < 3 && matches && has_at; ++i) {
        if (coords[i] == "_") continue;
        double want = 0;
        if (coords[i].empty() || parse_number(coords[i].c_str(), &want) != coords[i].size()) return false;
        matches = pos[i] == float(want);
    }
    return true;
}

// Whether the item has the fact: as written, or, for a fact written without its value
// ("invulnerable"), with any value ("invulnerable 5 s").
bool has_fact(Section s, const StateItem& item, const std::string& fact) {
    const std::vector<std::string> written = fact_words(fact);
    FactFit fit;
    const std::string* form = fact_form(s, written, fit);
    for (const Fact& f : item.facts) {
        if (f.text == fact) return true;
        if (fit != FactFit::ValueLeftOut) continue;
        const std::vector<std::string> words = fact_words(f.text);
        if (words.size() > written.size() && std::equal(written.begin(), written.end(), words.begin()) &&
            of_form(*form, words))
            return true;
    }
    return false;
}

}  // namespace

namespace {

bool find_in_state(World& w, const std::vector<StateSection>& state, Section s, const std::string& name,
                   const LevelMap* map, StateItem& item, std::string& problem) {
    const StateSection& section = state[int(s)];
    if (s == Section::Level) {
        item = section.items.empty() ? StateItem() : section.items[0];
        return true;
    }
    if (s == Section::Timers) {  // a pending timer by its id ("id 9"), the first of them
        for (const StateItem& i : section.items)
            if (i.name == name) {
                item = i;
                return true;
            }
        problem = "no timer " + quote_bytes(name) + " is pending";
        return false;
    }
    const char* word = sections[int(s)].word;
    const int kind = sections[int(s)].kind;
    int key = kind >= 0 ? w.find_name(NameKind(kind), name) : -1;
    int slot = -1;
    bool held = key != -1;
    // a player ship by its slot, as the state names an unnamed one: "player 1"
    if (key == -1 && s == Section::Objects && sscanf(name.c_str(), "player %d", &slot) == 1 && slot >= 0 &&
        slot < int(w.players.size()) && name == "player " + num(slot)) {
        if (w.players[slot] == -1) {
            problem = "there is no player " + num(slot);
            return false;
        }
        key = w.players[slot];
        held = true;
    } else if (key == -1) {
        char* end = nullptr;
        long v = strtol(name.c_str(), &end, 0);
        if (name.empty() || *end != '\0') {
            const std::vector<std::string>* listed = map ? &map->names_of(word) : nullptr;
            if (listed && std::find(listed->begin(), listed->end(), name) != listed->end())
                problem = std::string("the level map names ") + word + " " + quote_bytes(name) +
                          " but the world does not declare it (its lookup answers -1)";
            else
                problem = std::string("no ") + word + " is named " + quote_bytes(name);
            return false;
        }
        key = int(v);
        if (kind >= 0)
            for (const auto& entry : w.names[kind]) held = held || entry.second == key;
        if (s == Section::Objects) held = held || w.holds_handle(key);
    }
    item = StateItem();
    for (const StateItem& i : section.items)
        if (i.key == key) item = i;
    if (!held && item.facts.empty()) {
        problem = std::string("the world holds no ") + word + " " + num(key);
        return false;
    }
    item.key = key;
    if (item.name.empty()) item.name = s == Section::Objects ? object_label(w, key) : named(w, NameKind(kind), key);
    add_starting_facts(w, s, key, item.facts);
    return true;
}

}  // namespace

bool find_state_item(World& w, Section s, const std::string& name, const LevelMap* map, StateItem& item,
                     std::string& problem) {
    return find_in_state(w, world_state(w), s, name, map, item, problem);
}

std::string check_state(World& w, Section s, const std::string& name, const std::string& fact, bool negated,
                        const ExpectScope& scope) {
    // messages and sounds are read from the world itself
    if (s == Section::Messages || s == Section::Sounds) return check_state(w, {}, s, name, fact, negated, scope);
    return check_state(w, world_state(w), s, name, fact, negated, scope);
}

std::string check_state(World& w, const std::vector<StateSection>& state, Section s, const std::string& name,
                        const std::string& fact, bool negated, const ExpectScope& scope) {
    if (s == Section::Messages || s == Section::Sounds) {
        const bool messages = s == Section::Messages;
        const std::vector<std::string>& list = messages ? w.effects.messages : w.effects.sounds;
        const size_t from = std::min(messages ? scope.messages_from : scope.sounds_from, list.size());
        for (size_t i = from; i < list.size(); ++i)
            if (list[i].find(name) != std::string::npos)
                return negated ? list[i] + " contains it (" + section_title(s) + " since the last load or mark: " +
                                     num((long long)(list.size() - from)) + ")"
                               : "";
        return negated ? "" : "none of the " + num((long long)(list.size() - from)) + " " + section_title(s) +
                                  " since the last load or mark contains " + quote_bytes(name);
    }
    std::string problem = fact_problem(s, fact);
    if (!problem.empty()) return problem;
    StateItem item;
    if (!find_in_state(w, state, s, name, scope.map, item, problem)) return problem;
    bool has = false;
    if (s != Section::Objects || !position_matches(w, item.key, fact, has)) {
        if (s == Section::Objects && (fact.compare(0, 8, "in room ") == 0 || fact.compare(0, 3, "at ") == 0))
            return quote_bytes(fact) + " is no position: write in room R, at X,Y,Z or both, _ for any coordinate";
        has = has_fact(s, item, fact);
    }
    if (has != negated) return "";
    return "it is " + item_text(item);
}

std::string fact_problem(Section s, const std::string& fact) {
    FactFit fit;
    if (s == Section::Messages || s == Section::Sounds || fact_form(s, fact_words(fact), fit)) return "";
    const std::string word = sections[int(s)].word;
    const std::string item = s == Section::Level ? "the level" : (strchr("aeiou", word[0]) ? "an " : "a ") + word;
    return quote_bytes(fact) + " is no fact " + item + " can have; it can have, or with not lack: " + fact_forms_text(s) +
           " (a value in [ ] may be left out, and then any value holds)";
}

std::string rule_text(const MapCounter& c, bool names) {
    if (!names) return c.name();
    return (c.owner.empty() ? std::string("level") : shown_name(c.owner)) + " (" + c.what + ") [" + c.name() + "]";
}

}  // namespace hostsim
