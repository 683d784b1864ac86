// The world a level leaves behind: what the module's calls changed, kept per level
// item (door, object, room, trigger, matcen, goal) as facts a person reads, and the
// view of the whole state by level name that the `state` step prints, `expect` checks
// and the report shows.
//
// Each effect is kept in one place. What a later get answers is kept where the get
// reads it (the call-and-get operations as answers, accessor sets as values, shields
// and positions on the object), and the view reads it from there; the effects no get
// reads (ghosting, textures, spews, messages, ...) are kept here as they happen.
// Operations that leave nothing behind (a shake, sparks, a bolt, damage) stay calls
// in the trace only.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kavrin_msafe.h"
#include "world_effects.h"

namespace hostsim {

class World;
struct LevelMap;
struct ServiceOperation;

const char* section_title(Section s);  // "doors", ...
// The section a scenario's `expect KIND` names: door, object, room, trigger, matcen,
// goal, level (the singular of the title).
bool parse_section_word(const std::string& word, Section* s);

// What a call operation leaves behind (called by the service recorder after the call
// has been applied to the world).
void keep_service_effect(World& w, const ServiceOperation& op, const msafe_struct& m);

// One item of the view: its level name and its facts; `ordinal` is its place among
// the level's names of its kind (-1 without a name), so that neighbours in the level's
// order with the same facts read as one range "D_02..D_12".
struct StateItem {
    int key = 0;
    std::string name;
    int ordinal = -1;
    std::vector<Fact> facts;
};

struct StateSection {
    Section section;
    std::vector<StateItem> items;
};

// The whole state now, every section (empty ones included), items in their keys' order.
std::vector<StateSection> world_state(World& w);

// The lines of the `state` step: "=   doors: D_01 unlocked; D_02..D_12 locked".
std::vector<std::string> state_lines(const std::vector<StateSection>& state);
// One item's facts as one text, groups merged: "ghosted, AI off".
std::string item_text(const StateItem& item);
// An object as a fact names it: its level name, "player N" for a player ship, or its handle.
std::string object_label(const World& w, int handle);
// A level name as the state shows it: bare when it is a plain word, else quoted.
std::string shown_name(const std::string& name);
// One rule by its counter, as "= rules ran" names it: "D_01 (notice, timer 0, Matcen 3
// on) [ScriptActionCtr_005]" with names, the counter's name alone without.
struct MapCounter;
std::string rule_text(const MapCounter& c, bool names);

// The whole list of one of the listed sections (messages, sounds) from an entry on:
// "3 shown, last \"...\"". No facts when the list has nothing from there.
StateItem listed_item(const std::vector<std::string>& list, size_t from, const char* verb);

// What changed from `before` to `now` (two world_state views): the items whose facts
// differ, with their facts now; an item that lost every fact reads "back to its
// starting state". Messages and sounds are left to the caller, who knows since when.
std::vector<StateSection> state_changes(const std::vector<StateSection>& before, const std::vector<StateSection>& now);

// One item the world or the level map names, with its facts now: what the module
// changed, and for the rest its starting state, the answers of a host that was never
// told otherwise (a door unlocked, an object where the scenario put it
// with its shields and energy, a room's fog off, a trigger disabled, a matcen enabled
// and inactive, a goal with no flags). NAME is a level name, "player N", or a handle
// or index. False with the problem ("no door is named ...") when neither holds it.
bool find_state_item(World& w, Section s, const std::string& name, const LevelMap* map, StateItem& item,
                     std::string& problem);

// Where an expectation looks: messages and sounds from these entries on (since the
// last load or mark), and the level map's names (null: none).
struct ExpectScope {
    size_t messages_from = 0;
    size_t sounds_from = 0;
    const LevelMap* map = nullptr;
};

// Empty when FACT is one an item of the section can have, as the state writes it;
// else why not, with the facts the item can have ("\"unlockd\" is no fact a door can
// have; ..."). A fact's value in brackets ("invulnerable [N s]") may be left out: the
// check then holds for any value.
std::string fact_problem(Section s, const std::string& fact);

// `expect [not] SECTION NAME FACT`: empty when the item has the fact (negated: has it
// not), else what it has instead ("it is locked", "no door is named ...") or what is
// wrong with the fact (fact_problem). A fact without its value ("invulnerable") holds
// for any value ("invulnerable 5 s"). A fact "in room R", "at X,Y,Z" or both checks
// an object's position, `_` standing for any coordinate. For messages and sounds NAME
// is a text that one of them contains, and FACT is empty.
std::string check_state(World& w, Section s, const std::string& name, const std::string& fact, bool negated = false,
                        const ExpectScope& scope = ExpectScope());
// The same in the state `state` that world_state(w) made, for many checks of one world.
std::string check_state(World& w, const std::vector<StateSection>& state, Section s, const std::string& name,
                        const std::string& fact, bool negated = false, const ExpectScope& scope = ExpectScope());

}  // namespace hostsim
