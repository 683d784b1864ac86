// The explorer's cuts on a world of its own, and what a state's world hash tells apart:
// the place cut puts every object but the players' ships where the first world had it
// (a created one in the one place every created object shares), so that the objects a
// later cut keeps one of are alike wherever they fell; the hash takes an object's values
// by value, not by whether the module set them.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "explore_cuts.h"
#include "explore_state.h"
#include "level_map.h"

namespace {

using hostsim::World;
using hostsim::WorldObject;

// A map of `cuts` lines, with the one saved value a map needs.
hostsim::LevelMap map_of(const std::string& cuts) {
    hostsim::LevelMap map;
    std::string error;
    const std::string text = "levelmap 1\nmodule m\nvariant v\nsaved 1 int ScriptActionCtr_000\n" + cuts + "end\n";
    EXPECT_TRUE(hostsim::parse_level_map(text, "m.levelmap", map, error)) << error;
    return map;
}

// The first world: player 0's ship 100, a robot 300 in room 7, a marker 1001.
World first_world() {
    World w;
    w.players[0] = 100;
    w.add_object(100).room = 5;
    WorldObject& robot = w.add_object(300);
    robot.room = 7;
    robot.pos = {1, 2, 3};
    w.add_object(1001).room = 201;
    return w;
}

// An object the module created (as Obj_Create leaves it) in `room` at `x`.
void create(World& w, int handle, int room, float x) {
    WorldObject& o = w.add_object(handle);
    o.type = 7;
    o.id = 12;
    o.room = room;
    o.pos = {x, 0, 0};
    w.effects.keep(hostsim::Section::Objects, handle, "created", "created");
}

TEST(ExploreCuts, PlaceCutPutsEveryObjectButTheShipsBack) {
    const World first = first_world();
    const hostsim::Cuts cuts(map_of("cut value place 0 \"no rule reads where they are\"\n"), first);
    World w = first;
    w.objects[100].room = 201;  // the ship passed a gate: kept
    w.objects[100].pos = {500, 0, -250};
    w.objects[300].room = 200;  // so did the robot: cut
    w.objects[300].pos = {-500, 10, 250};
    w.objects[300].orient.fvec = {0, 0, -1};
    create(w, 5000, 5, 10);
    hostsim::Tape block;
    EXPECT_TRUE(cuts.above(block, w));
    EXPECT_EQ(cuts.apply(block, w), "the place of 2 objects taken as in the first world (a created one's as nowhere)");
    EXPECT_EQ(w.objects[100].room, 201);
    EXPECT_EQ(w.objects[100].pos.x, 500);
    EXPECT_EQ(w.objects[300].room, 7);
    EXPECT_EQ(w.objects[300].pos.y, 2);
    EXPECT_EQ(w.objects[300].orient.fvec.z, 1);
    EXPECT_EQ(w.objects[5000].room, -1);
    EXPECT_EQ(w.objects[5000].pos.x, 0);
    EXPECT_EQ(w.objects[5000].type, 7);  // only the place is cut
    EXPECT_FALSE(cuts.above(block, w));
    EXPECT_EQ(cuts.apply(block, w), "");
}

TEST(ExploreCuts, PlacedFirstMakesDropsAlikeWhereverTheyFell) {
    const World first = first_world();
    const std::string created = "cut created 7 1 \"one more drop at each death\"\n";
    const std::string place = "cut value place 0 \"no rule reads where they are\"\n";
    struct Case {
        std::string cuts;
        size_t objects_left;
    } cases[] = {
        {created, 5},          // at two places, the drops are not alike: both stay
        {place + created, 4},  // put in one place first, one of the two is enough
        {created + place, 5},  // in the map's order: the drops were cut while apart
    };
    for (const Case& c : cases) {
        const hostsim::Cuts cuts(map_of(c.cuts), first);
        World w = first;
        create(w, 5000, 5, 10);
        create(w, 5001, 201, 500);
        hostsim::Tape block;
        cuts.apply(block, w);
        EXPECT_EQ(w.objects.size(), c.objects_left) << c.cuts;
    }
}

TEST(ExploreState, ObjectValuesCountByValueNotByWhetherTheyWereSet) {
    const World first = first_world();
    World set_back = first;  // the module set the robot's position to where it was
    set_back.effects.object_values_set.insert({300, 64});
    EXPECT_EQ(hostsim::world_identity(set_back, &first), hostsim::world_identity(first, &first));
    EXPECT_EQ(hostsim::world_identity(set_back), hostsim::world_identity(first));
    World dimmed = first;  // a value the module can read back, set to another value
    dimmed.objects[300].light_distance = 20;
    EXPECT_NE(hostsim::world_identity(dimmed, &first), hostsim::world_identity(first, &first));
    EXPECT_NE(hostsim::world_identity(dimmed), hostsim::world_identity(first));
}

// Two level timers created in the order of `ids`, due after `dues` seconds.
World with_timers(const std::vector<int>& ids, const std::vector<double>& dues) {
    World w = first_world();
    for (size_t i = 0; i < ids.size(); ++i) {
        hostsim::PendingTimer p{};
        p.timer.id = ids[i];
        p.timer.flags = TF_LEVEL;
        p.due = dues[i];
        p.order = long(i) + 1;
        w.effects.pending_timers.add(p);
    }
    return w;
}

TEST(ExploreState, TimersCountInTheOrderTheyFallDue) {
    // created in either order, timers due at different times fire alike
    EXPECT_EQ(hostsim::world_identity(with_timers({1, 2}, {5, 3})), hostsim::world_identity(with_timers({2, 1}, {3, 5})));
    // due at once, the older fires first: the order they were created in tells
    EXPECT_NE(hostsim::world_identity(with_timers({1, 2}, {5, 5})), hostsim::world_identity(with_timers({2, 1}, {5, 5})));
}

TEST(ExploreState, FactsOfAGroupCountByMemberAndValue) {
    const auto room = [](const std::string& member, const std::string& value, bool grouped) {
        World w = first_world();
        if (grouped)
            w.effects.keep_grouped(hostsim::Section::Rooms, 3, "face", member, value);
        else
            w.effects.keep(hostsim::Section::Rooms, 3, "face " + member, "face " + member + " " + value);
        return hostsim::world_identity(w);
    };
    EXPECT_EQ(room("900", "\"T0\"", true), room("900", "\"T0\"", true));
    EXPECT_NE(room("900", "\"T0\"", true), room("900", "\"T1\"", true));
    EXPECT_NE(room("900", "\"T0\"", true), room("901", "\"T0\"", true));
    EXPECT_NE(room("900", "\"T0\"", true), room("900", "\"T0\"", false));  // the same words, not of a group
}

}  // namespace
