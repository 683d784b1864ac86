/*
 * Builds scenario text for a search that drives a module, without playing any of it. create_steps
 * and level_start_steps give the lines that bring a level to its first state, creates before
 * events. From then on level_moves reads a state and lists what could happen next; the caller
 * plays a move's steps and carries its destroys and dies into the following state's gone set and
 * dead flag.
 */
#include "diff_moves.h"

#include <algorithm>
#include <cmath>

#include "explore_level.h"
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

// Each actor touching the script's owner, and a dying and a non-dying destroy of it.
void script_moves(const ExploreLevel& level, const PlayState& s, const ExploreScript& sc, std::vector<LevelMove>& out) {
    const std::string id = format_int(sc.id);
    const std::string who = sc.owner.empty() ? "level" : quote_bytes(sc.owner);
    const bool owned = sc.kind == "object";
    // An object's script gets no move once its owner has no handle or has left play; level and
    // trigger scripts skip this test.
    if (owned && (sc.me == -1 || !in_play(s, sc.me))) return;
    std::string me;  // appended in two steps: GCC 12 warns falsely (-Wrestrict) of " me=" + a temporary
    if (owned) me.append(" me=").append(format_int(sc.me));
    if (sc.kind != "level" && listens(sc, "COLLIDE"))
        for (const Actor& a : level.actors) {
            if ((a.player && s.dead) || !in_play(s, a.handle) || a.handle == sc.me) continue;
            std::string it = a.kind == "nothing" ? "?" : "";
            it += format_int(a.handle);
            out.push_back({who + " touched by " + a.kind, "event " + id + " COLLIDE" + me + " it=" + it + "\n"});
        }
    if (owned && listens(sc, "DESTROY")) {
        // The third field puts the owner's handle in destroys, so the next state counts it as
        // gone; the non-dying destroy below leaves it at -1 and the object stays in play.
        out.push_back({who + " destroyed", "event " + id + " DESTROY" + me + " dying=1\n", sc.me});
        out.push_back({who + " damaged (a destroy that is not dying)", "event " + id + " DESTROY" + me + " dying=0\n"});
    }
}

// The player's death or respawn: one move, the event sent to every script that listens.
void player_moves(const ExploreLevel& level, const PlayState& s, std::vector<LevelMove>& out) {
    if (level.ship == -1) return;
    LevelMove dies{"the player dies", "", -1, 1}, respawns{"the player respawns", "", -1, -1};
    const std::string it = " it=" + format_int(level.ship) + "\n";
    for (const ExploreScript& sc : level.scripts) {
        if (listens(sc, "PLAYER_DIES")) dies.steps += "event " + format_int(sc.id) + " PLAYER_DIES" + it;
        if (listens(sc, "PLAYER_RESPAWN")) respawns.steps += "event " + format_int(sc.id) + " PLAYER_RESPAWN" + it;
    }
    // One listener to either event is enough for both moves. If scripts hear only PLAYER_DIES, the
    // respawn has empty steps but must still be offered, since its dies of -1 clears the dead flag
    // and lets the player touch things again.
    if (!dies.steps.empty() || !respawns.steps.empty()) out.push_back(s.dead ? respawns : dies);
}

// Time passing to each pending timer's due time, which fires every timer due by then.
void time_moves(const PlayState& s, std::vector<LevelMove>& out) {
    // Timers due at the same moment share one move, and the set yields the earliest first.
    std::set<double> dues;
    for (const PendingTimer& p : s.world.effects.pending_timers) dues.insert(p.due);
    for (double due : dues) {
        float wait = float(due - s.world.game_time);
        while (s.world.game_time + double(wait) < due) wait = std::nextafter(wait, INFINITY);
        out.push_back({"time passes " + format_float(wait) + " s", "wait " + format_float(wait) + "\n"});
    }
}

}  // namespace

std::vector<LevelMove> level_moves(const ExploreLevel& level, const PlayState& s, const std::string& level_start) {
    std::vector<LevelMove> out;
    for (const ExploreScript& sc : level.scripts) script_moves(level, s, sc, out);
    player_moves(level, s, out);
    if (!level_start.empty()) out.push_back({"a second level start", level_start});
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
        if (!listens(s, "LEVELSTART")) continue;
        steps += "event " + format_int(s.id) + " LEVELSTART";
        // Unlike in script_moves, an object without a handle still gets its event, written me=?-1.
        if (s.kind == "object") steps += " me=" + std::string(s.me == -1 ? "?" : "") + format_int(s.me);
        steps += "\n";
    }
    return steps;
}

}  // namespace hostsim
