// What the module's calls leave in the world that no get reads back (ghosting,
// textures, spews, messages, pending timers, ...), kept per level item as facts a
// person reads. The world holds one Effects; world_state.h views it.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kavrin_events.h"

namespace hostsim {

// The sections of the state, in the order they are shown.
enum class Section { Level, Doors, Objects, Rooms, Triggers, Matcens, Goals, Spews, Timers, Messages, Sounds };
const int SECTION_COUNT = 11;

// One fact about one item. `attribute` is what a later fact of the same kind replaces
// ("lock", "face 900"); `text` is how it reads ("locked", "face 900 \"T0\"").
// Facts of a group (the faces of a room) are shown together when they share a value:
// "faces 900 901 \"T0\"".
struct Fact {
    std::string attribute;
    std::string text;
    std::string group;   // "face"; empty for a fact shown alone
    std::string member;  // "900"
    std::string value;   // "\"T0\""
};

// A timer the module created that has neither fired nor been cancelled: due at
// game time `due`; `order` is its place among every timer created, for ties.
struct PendingTimer {
    tKAVRINTIMER timer;
    double due = 0;
    long order = 0;
};

// A fact that lasts a while (invulnerability, a pop-up view): at game time `ends`
// the item's `attribute` reads `ended` instead.
struct TimedFact {
    double ends = 0;
    Section section;
    int key = 0;
    std::string attribute;
    std::string ended;
};

// The effects no get reads, as they happened.
struct Effects {
    std::map<std::pair<Section, int>, std::vector<Fact>> facts;
    std::map<int, unsigned> disabled_controls;             // player handle -> controls switched off
    std::set<std::pair<int, int>> object_values_set;       // (handle, operation) the module set on an object
    std::map<int, std::string> spews;                      // running spew handle -> where
    std::vector<PendingTimer> pending_timers;              // created, not yet fired nor cancelled (world_time.h)
    std::vector<TimedFact> timed;                          // facts that end with time, in the order they were kept
    std::vector<std::string> messages;                     // HUD and game messages, in order
    std::vector<std::string> sounds;                       // sounds started, in order

    void keep(Section s, int key, const std::string& attribute, const std::string& text);
    // The same, for a fact that reads `ended` once game time reaches `ends`.
    void keep_until(Section s, int key, const std::string& attribute, const std::string& text, double ends,
                    const std::string& ended);
    void keep_grouped(Section s, int key, const std::string& group, const std::string& member,
                      const std::string& value);
    void forget(Section s, int key, const std::string& attribute);
};

// Puts `fact` in the list, in place of one with its attribute.
void put_fact(std::vector<Fact>& facts, const Fact& fact);

}  // namespace hostsim
