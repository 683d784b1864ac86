/*
 * Builds the picture of a level that a search starts from, and answers a few questions about a
 * world during play. read_explore_level fills an ExploreLevel from the level map, or through
 * probe_scripts from the module itself, and then adds goals and actors. read_reach runs after it,
 * since it checks each place name against the scripts already gathered. door_locked and
 * object_in_play keep no state: they read what the given world has recorded. load_start_world
 * works on the host's shared world instead, resetting it and playing the world file into it.
 */
#include "explore_level.h"
#include "temporary_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "kavrin_values.h"
#include "module_loader.h"
#include "recording_host.h"
#include "save_layout.h"
#include "number_format.h"
#include "read_file.h"
#include "scenario.h"
#include "trace.h"
#include "world_state.h"

namespace hostsim {

namespace {

const int ROBOT_TYPE = 2;  // the worlds give robots this object type

int handle_of(const World& w, const std::string& name) {
    return w.find_name(NameKind::Object, name);
}

// Read from the answers the world holds, without calling the module; a weapon with no recorded
// answer counts as an ordinary shot.
bool energy_shot(const World& w, int handle) {
    msafe_struct m{};
    m.objhandle = handle;
    const ServiceAnswer* a = w.service_answers.find(MSAFE_OBJECT_ENERGY_WEAPON, m);
    return a != nullptr && a->record.state != 0;
}

// A player slot may hold -1, so without the last test an object whose parent is -1 would pass as a
// player's.
bool is_player(const World& w, int handle) {
    return std::find(w.players.begin(), w.players.end(), handle) != w.players.end() && handle != -1;
}

// The first object of each kind the world holds, in handle order: only handles the world
// holds, since the game sends no event from an object that does not exist.
std::vector<Actor> actors_of(const World& w, int& ship) {
    std::vector<Actor> out;
    // Needs at least one entry in players. With -1 there no ship actor is added, and the caller's
    // ship becomes -1 too.
    ship = w.players[0];
    if (ship != -1) out.push_back({"player ship", ship, true});
    int shot = -1, energy = -1, robot = -1, other = -1;
    for (const auto& entry : w.objects) {
        const WorldObject& o = entry.second;
        if (o.type == OBJ_WEAPON && is_player(w, o.parent)) {
            // The reference picks which of the two handles to fill, and only the first match fills
            // it: plain shots 7 and 9 leave shot at 7, while an energy shot 8 goes to energy.
            int& slot = energy_shot(w, o.handle) ? energy : shot;
            if (slot == -1) slot = o.handle;
        } else if (o.type == ROBOT_TYPE && robot == -1) {
            robot = o.handle;
        }
    }
    // Slot 0 is the ship itself, so the search starts at 1 and stops at the first slot that isn't
    // -1.
    for (size_t slot = 1; slot < w.players.size() && other == -1; ++slot) other = w.players[slot];
    if (shot != -1) out.push_back({"player shot", shot, true});
    if (energy != -1) out.push_back({"energy shot", energy, true});
    if (robot != -1) out.push_back({"robot", robot, false});
    if (other != -1) out.push_back({"other player", other, false});
    return out;
}

// The module's own lists, for a module without a map: every custom-object script
// answers COLLIDE and DESTROY, every trigger script COLLIDE.
bool probe_scripts(const ExploreOptions& options, const World& w, std::vector<ExploreScript>& out, std::string& error) {
    LoadedModule m;
    if (!m.load(options.module_dir + "/" + module_file_name(options.module))) {
        error = m.error();
        return false;
    }
    static thread_local tKAVRINModuleInit mi;  // one per thread, as the scenario runner's
    fill_module_init(&mi, nullptr);
    m.exports().InitializeDLL(&mi);
    ExploreScript level;
    level.kind = "level";
    level.events = {"LEVELSTART", "TIMER", "PLAYER_DIES", "PLAYER_RESPAWN"};
    out.push_back(level);
    int* list = nullptr;
    int* ids = nullptr;
    const int count = m.exports().GetCOScriptList(&list, &ids);
    // Either list may come back null, which gives no object scripts; the fixed bound keeps a wild
    // count from running on.
    for (int i = 0; list && ids && i < count && i < 4096; ++i) {
        ExploreScript s;
        s.id = ids[i];
        s.kind = "object";
        s.me = list[i];
        // The owner stays empty when the world has no name for the handle; read_reach can then not
        // find the script by name.
        for (const auto& n : w.names[int(NameKind::Object)])
            if (n.second == list[i]) s.owner = n.first;
        s.events = {"COLLIDE", "DESTROY"};
        out.push_back(s);
    }
    for (const auto& t : w.triggers) {
        // A negative id means that no script serves this trigger.
        const int id = m.exports().GetTriggerScriptID(t.second.room, t.second.face);
        if (id < 0) continue;
        ExploreScript s;
        s.id = id;
        s.kind = "trigger";
        for (const auto& n : w.names[int(NameKind::Trigger)])
            if (n.second == t.first) s.owner = n.first;
        s.events = {"COLLIDE"};
        out.push_back(s);
    }
    m.exports().ShutdownDLL();
    take_trace();
    // unique drops only neighbours, so the sort by id must come first: ids 5, 3, 3 become 3, 3, 5
    // and then 3, 5.
    std::sort(out.begin(), out.end(), [](const ExploreScript& a, const ExploreScript& b) { return a.id < b.id; });
    out.erase(std::unique(out.begin(), out.end(), [](const ExploreScript& a, const ExploreScript& b) { return a.id == b.id; }),
              out.end());
    return true;
}

// The words of a line: plain words, or names in double quotes that may hold spaces.
bool reach_words(const std::string& line, std::vector<std::string>& out) {
    // Each branch moves i itself, past a blank, a closing quote or a word. A quote counts only at
    // the start of a word; inside one it is a plain character.
    for (size_t i = 0; i < line.size();) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
        } else if (line[i] == '"') {
            const size_t end = line.find('"', i + 1);
            if (end == std::string::npos) return false;
            out.push_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            // With no blank left find_first_of gives npos, which min turns into the line's end.
            const size_t end = std::min(line.find_first_of(" \t", i), line.size());
            out.push_back(line.substr(i, end - i));
            i = end;
        }
    }
    return true;
}

}  // namespace

bool read_reach(const std::string& file, const World& w, ExploreLevel& level, std::string& error) {
    std::string text;
    if (!read_file(file, text)) {
        error = "cannot read " + file;
        return false;
    }
    const std::vector<std::string> lines = split_lines(text);
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string at = file + ":" + format_int((long long)n + 1) + ": ";
        std::vector<std::string> words;
        // The comment is cut before quotes are looked at, so a '#' inside a quoted name ends the
        // line too. Without a '#', npos keeps the whole line.
        const std::string line = lines[n].substr(0, lines[n].find('#'));
        if (!reach_words(line, words)) {
            error = at + "a name's closing quote is missing";
            return false;
        }
        if (words.empty()) continue;
        if (words.size() < 4 || words[0] != "reach" || words[2] != "through") {
            error = at + "expected reach NAME through DOOR [DOOR ...]";
            return false;
        }
        const bool served = std::any_of(level.scripts.begin(), level.scripts.end(),
                                        [&](const ExploreScript& s) { return s.kind != "level" && s.owner == words[1]; });
        if (!served) {
            error = at + "no object or trigger script serves " + words[1];
            return false;
        }
        // Lines for the same place add to one list, so "reach A through D1" and "reach A through
        // D2" together ask for both doors. Doors read before a bad line stay in the level.
        std::vector<int>& doors = level.behind[words[1]];
        for (size_t k = 3; k < words.size(); ++k) {
            const int handle = w.find_name(NameKind::Door, words[k]);
            if (handle == -1) {
                error = at + "the world names no door " + words[k];
                return false;
            }
            doors.push_back(handle);
        }
    }
    return true;
}

bool door_locked(const World& w, int handle) {
    msafe_struct m{};
    m.objhandle = handle;
    // A door with no recorded answer counts as unlocked.
    const ServiceAnswer* a = w.service_answers.find(MSAFE_DOOR_LOCK_STATE, m);
    return a != nullptr && a->record.state != 0;
}

bool read_explore_level(const ExploreOptions& options, const LevelMap& map, const World& w, ExploreLevel& out,
                        std::string& error) {
    // A map that is present but lists no scripts goes the probing way as well, and its counters
    // are then not read.
    if (map.present && !map.scripts.empty()) {
        for (const MapScript& ms : map.scripts) {
            ExploreScript s;
            s.id = ms.id;
            s.kind = ms.kind;
            s.owner = ms.owner;
            // Only an object script has a handle of its own; the others get 0.
            s.me = ms.kind == "object" ? handle_of(w, ms.owner) : 0;
            s.events = ms.events;
            out.scripts.push_back(s);
        }
        // counters and families grow together, so one index serves both.
        for (const MapCounter& c : map.counters) {
            out.counters.push_back(rule_text(c, true));  // "D_01 (notice, ...) [ScriptActionCtr_005]"
            out.families.push_back(c.family);
        }
    } else {
        // without a map the rules have no names: no coverage of them
        if (!probe_scripts(options, w, out.scripts, error)) return false;
    }
    const std::vector<std::string>& goals = map.names_of("goal");
    if (!goals.empty()) {
        out.goals = goals;
    } else {
        // Index first in the pair makes the sort follow the goal index, not the name: A at 1 and B
        // at 0 come out as B, A.
        std::vector<std::pair<int, std::string>> by_index;
        for (const auto& g : w.names[int(NameKind::Goal)]) by_index.push_back({g.second, g.first});
        std::sort(by_index.begin(), by_index.end());
        for (const auto& g : by_index) out.goals.push_back(g.second);
    }
    out.actors = actors_of(w, out.ship);
    return true;
}

bool object_in_play(const World& w, const std::set<int>& gone, int handle) {
    if (gone.count(handle)) return false;
    // An object without recorded facts has had nothing done to it, so it is in play.
    auto facts = w.effects.facts.find({Section::Objects, handle});
    if (facts == w.effects.facts.end()) return true;
    for (const Fact& f : facts->second)
        if (f.text == "ghosted" || f.text == "removed" || f.text == "killed") return false;
    return true;
}

bool load_start_world(const std::string& module_dir, const std::string& world_file, const char* who) {
    reset();
    // The reset has already happened here, so an empty name still leaves a fresh host.
    if (world_file.empty()) return true;
    FILE* sink = temporary_file();
    ScenarioRunner world_runner(module_dir, sink);
    const int rc = world_runner.run("include " + quote_bytes(world_file) + "\n", who);
    if (sink != nullptr) fclose(sink);
    return rc == 0;
}

}  // namespace hostsim
