#include "explore_moves.h"

#include <algorithm>
#include <cmath>

#include "number_format.h"
#include "trace.h"

namespace hostsim {

namespace {

bool listens(const ExploreScript& s, const char* event) {
    return std::find(s.events.begin(), s.events.end(), event) != s.events.end();
}

bool in_play(const PlayState& s, int handle) {
    return object_in_play(s.world, s.gone, handle);
}

// Can the player get to the owner: is every door on the way (the reach file's) unlocked?
bool reachable(const ExploreLevel& level, const PlayState& s, const std::string& owner) {
    auto way = level.behind.find(owner);
    if (way == level.behind.end()) return true;
    return std::none_of(way->second.begin(), way->second.end(), [&](int door) { return door_locked(s.world, door); });
}

// Each actor touching the script's owner, and a dying and a non-dying destroy of it:
// the object is destroyed either way, dying or not is what the event tells.
void script_moves(const ExploreLevel& level, const PlayState& s, const ExploreScript& sc, std::vector<LevelMove>& out) {
    const std::string id = format_int(sc.id);
    const std::string who = sc.owner.empty() ? "level" : quote_bytes(sc.owner);
    const bool owned = sc.kind == "object";
    if (owned && (sc.me == -1 || !in_play(s, sc.me))) return;
    std::string me;  // appended in two steps: GCC 12 warns falsely (-Wrestrict) of " me=" + a temporary
    if (owned) me.append(" me=").append(format_int(sc.me));
    if (sc.kind != "level" && listens(sc, "COLLIDE") && reachable(level, s, sc.owner))
        for (const Actor& a : level.actors) {
            if ((a.player && s.dead) || !in_play(s, a.handle) || a.handle == sc.me) continue;
            out.push_back({who + " touched by " + a.kind,
                           "event " + id + " COLLIDE" + me + " it=" + format_int(a.handle) + "\n", -1, 0, sc.id});
        }
    if (owned && listens(sc, "DESTROY")) {
        out.push_back({who + " destroyed", "event " + id + " DESTROY" + me + " dying=1\n", sc.me, 0, sc.id});
        out.push_back({who + " destroyed without dying", "event " + id + " DESTROY" + me + " dying=0\n", sc.me, 0, sc.id});
    }
}

// The player's death or respawn: one move, the event sent to every script that listens;
// the player dies whether or not any script listens to the death, so a level that only
// listens to the respawn still gets it.
void player_moves(const ExploreLevel& level, const PlayState& s, std::vector<LevelMove>& out) {
    if (level.ship == -1) return;
    LevelMove dies{"the player dies", "", -1, 1}, respawns{"the player respawns", "", -1, -1};
    const std::string it = " it=" + format_int(level.ship) + "\n";
    for (const ExploreScript& sc : level.scripts) {
        if (listens(sc, "PLAYER_DIES")) dies.steps += "event " + format_int(sc.id) + " PLAYER_DIES" + it;
        if (listens(sc, "PLAYER_RESPAWN")) respawns.steps += "event " + format_int(sc.id) + " PLAYER_RESPAWN" + it;
    }
    if (!dies.steps.empty() || !respawns.steps.empty()) out.push_back(s.dead ? respawns : dies);
}

// Time passing to each pending timer's due time, which fires every timer due by then.
void time_moves(const PlayState& s, std::vector<LevelMove>& out) {
    std::set<double> dues;
    for (const PendingTimer& p : s.world.effects.pending_timers) dues.insert(p.due);
    for (double due : dues) {
        float wait = float(due - s.world.game_time);
        while (s.world.game_time + double(wait) < due) wait = std::nextafter(wait, INFINITY);
        out.push_back({"time passes " + format_float(wait) + " s", "wait " + format_float(wait) + "\n"});
    }
}

// Has the level ended (the module ended it)? The game then makes no more moves.
bool level_ended(const World& w) {
    auto level = w.effects.facts.find({Section::Level, 0});
    if (level == w.effects.facts.end()) return false;
    return std::any_of(level->second.begin(), level->second.end(), [](const Fact& f) { return f.attribute == "end"; });
}

}  // namespace

std::vector<LevelMove> level_moves(const ExploreLevel& level, const PlayState& s) {
    std::vector<LevelMove> out;
    if (level_ended(s.world)) return out;
    for (const ExploreScript& sc : level.scripts) script_moves(level, s, sc, out);
    player_moves(level, s, out);
    time_moves(s, out);
    return out;
}

std::string create_steps(const ExploreLevel& level) {
    std::string steps;
    for (const ExploreScript& s : level.scripts) steps += "create " + format_int(s.id) + "\n";
    return steps;
}

std::string level_start_steps(const ExploreLevel& level) {
    std::string steps;
    for (const ExploreScript& s : level.scripts) {
        if (!listens(s, "LEVELSTART") || (s.kind == "object" && s.me == -1)) continue;
        steps += "event " + format_int(s.id) + " LEVELSTART";
        if (s.kind == "object") steps += " me=" + format_int(s.me);
        steps += "\n";
    }
    return steps;
}

}  // namespace hostsim
