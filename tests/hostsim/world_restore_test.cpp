// A world restored into by World::assign_play, which assigns only what differs, or put
// back to a mark of it by World::put_back, which follows what play changed, must come
// out equal to the state it restores, bit for bit, whatever the play changed.
#include <cmath>
#include <cstring>
#include <utility>

#include <gtest/gtest.h>

#include "world.h"

namespace {

using hostsim::World;

hostsim::ServiceAnswer answer(int code, int objhandle, float shields) {
    hostsim::ServiceAnswer a;
    a.code = code;
    a.record.objhandle = uint(objhandle);
    a.record.shields = shields;
    a.match.push_back(hostsim::find_service_field("objhandle"));
    a.answer.push_back(hostsim::find_service_field("shields"));
    return a;
}

// A state as a search keeps one: objects, facts, answers, values, flags, a tape.
World state() {
    World w;
    for (int h : {1, 2, 3}) {
        hostsim::WorldObject& o = w.add_object(h);
        o.type = h;
        o.shields = 0.0f;
    }
    w.effects.keep(hostsim::Section::Objects, 1, "AI", "AI on");
    w.effects.messages.push_back("hello");
    w.service_answers.push_back(answer(MSAFE_OBJECT_SHIELDS, 1, 10));
    w.values[hostsim::AccessorKey{hostsim::Accessor::Object, 1, 4}] = {{1, 2, 3}};
    w.mission_flags[3] = 1;
    w.disabled_ships.insert("Pyro");
    w.tapes.emplace_back();
    w.tapes.back().values.push_back(hostsim::TapeValue{hostsim::TapeWidth::Int, 7});
    return w;
}

// What a move may do to every kind of member.
void play(World& w) {
    w.objects[2].shields = -0.0f;  // equal to 0 by ==, not by its bits
    w.objects.erase(3);
    w.add_object(4).type = 9;
    w.effects.keep(hostsim::Section::Objects, 1, "AI", "AI off");
    w.effects.keep(hostsim::Section::Objects, 4, "created", "created");
    w.effects.messages.push_back("bye");
    w.service_answers.push_back(answer(MSAFE_OBJECT_SHIELDS, 1, 20));
    w.values[hostsim::AccessorKey{hostsim::Accessor::Object, 1, 4}][0] = 5;
    w.values[hostsim::AccessorKey{hostsim::Accessor::Room, 2, 1}] = {};
    w.mission_flags.erase(3);
    w.mission_flags[4] = 1;
    w.disabled_ships.clear();
    w.tapes.back().values[0].bits = 8;
    w.next_object_handle = 77;
}

// The same through the accessors play uses for objects (World::object, add_object,
// remove_object) and facts (Effects::keep), which a put back by the play trail follows.
void play_as_the_module_does(World& w) {
    w.object(2)->shields = -0.0f;
    w.remove_object(3);
    w.add_object(4).type = 9;
    w.effects.keep(hostsim::Section::Objects, 1, "AI", "AI off");
    w.effects.keep(hostsim::Section::Objects, 4, "created", "created");
    w.effects.forget(hostsim::Section::Objects, 1, "AI");
    w.effects.messages.push_back("bye");
    w.service_answers.push_back(answer(MSAFE_OBJECT_SHIELDS, 1, 20));
    w.values[hostsim::AccessorKey{hostsim::Accessor::Object, 1, 4}][0] = 5;
    w.mission_flags[4] = 1;
    w.tapes.back().values[0].bits = 8;
}

void expect_equal(const World& got, const World& want) {
    ASSERT_EQ(got.objects.size(), want.objects.size());
    for (auto g = got.objects.begin(), w = want.objects.begin(); g != got.objects.end(); ++g, ++w) {
        EXPECT_EQ(g->first, w->first);
        EXPECT_EQ(memcmp(&g->second, &w->second, sizeof g->second), 0) << "object " << g->first;
    }
    ASSERT_EQ(got.effects.facts.size(), want.effects.facts.size());
    for (auto g = got.effects.facts.begin(), w = want.effects.facts.begin(); g != got.effects.facts.end(); ++g, ++w) {
        EXPECT_EQ(g->first, w->first);
        ASSERT_EQ(g->second.size(), w->second.size());
        for (size_t i = 0; i < g->second.size(); ++i) EXPECT_EQ(g->second[i].text, w->second[i].text);
    }
    EXPECT_EQ(got.effects.messages, want.effects.messages);
    EXPECT_EQ(got.service_answers.size(), want.service_answers.size());
    msafe_struct key{};
    key.objhandle = 1;
    const hostsim::ServiceAnswer* a = got.service_answers.find(MSAFE_OBJECT_SHIELDS, key);
    const hostsim::ServiceAnswer* b = want.service_answers.find(MSAFE_OBJECT_SHIELDS, key);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->record.shields, b->record.shields);
    ASSERT_EQ(got.values.size(), want.values.size());
    for (auto g = got.values.begin(), w = want.values.begin(); g != got.values.end(); ++g, ++w) {
        EXPECT_FALSE(g->first < w->first || w->first < g->first);
        EXPECT_EQ(g->second, w->second);
    }
    EXPECT_EQ(got.mission_flags, want.mission_flags);
    EXPECT_EQ(got.disabled_ships, want.disabled_ships);
    ASSERT_EQ(got.tapes.size(), want.tapes.size());
    EXPECT_EQ(got.tapes[0].values[0].bits, want.tapes[0].values[0].bits);
    EXPECT_EQ(got.next_object_handle, want.next_object_handle);
}

TEST(WorldRestore, APlayedWorldComesBackToTheStateBitForBit) {
    const World s = state();
    World w = s;  // the world restored, then played
    play(w);
    w.assign_play(s);
    expect_equal(w, s);
    EXPECT_FALSE(std::signbit(w.objects.at(2).shields));
    // a second play and restore from the same state, and a restore of another state
    play(w);
    w.assign_play(s);
    expect_equal(w, s);
    World other = s;
    play(other);
    w.assign_play(other);
    expect_equal(w, other);
}

TEST(WorldRestore, APutBackToItsMarkEqualsTheMarkWhicheverWayItGoes) {
    const World s = state();
    World live = s, mark;
    live.mark_into(mark);
    // twice by the trail: only what play changed is put back
    for (int round = 0; round < 2; ++round) {
        play_as_the_module_does(live);
        live.put_back(mark);
        expect_equal(live, mark);
        EXPECT_FALSE(std::signbit(live.objects.at(2).shields));
    }
    // a copy has no trail, and a world made equal to another mark since is not on this one's:
    // both are assigned whole
    World copy = live;
    play_as_the_module_does(copy);
    copy.put_back(mark);
    expect_equal(copy, mark);
    World other = s, other_mark;
    play_as_the_module_does(other);
    other.mark_into(other_mark);
    live.put_back(other_mark);
    expect_equal(live, other_mark);
    play_as_the_module_does(live);
    live.put_back(mark);
    expect_equal(live, mark);
}

TEST(WorldRestore, AMovedFromAnswerListHoldsNothingUnderItsOldVersion) {
    World s = state();
    World w = s;  // the same answers, of the same version
    World moved = std::move(s);
    EXPECT_EQ(moved.service_answers.size(), 1u);
    w.assign_play(s);  // s, moved from, holds no answers: w's must go
    EXPECT_EQ(w.service_answers.size(), s.service_answers.size());
}

}  // namespace
