// A recording host bound to the library, with the library state as a level start
// leaves it, and helpers to state the exact host calls an action or query makes.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "kavrin_common.h"
#include "kavrin_import.h"
#include "recording_host.h"
#include "recording_host_test.h"
#include "trellanfuncs.h"

namespace wtest {

class WorldTest : public RecordingHostTest {
protected:
    void SetUp() override {
        RecordingHostTest::SetUp();
        tfInit();
    }
    static hostsim::World& world() { return hostsim::world(); }

    static hostsim::WorldObject& object(int handle, int type, vector pos = {0, 0, 0}, int room = 1) {
        hostsim::WorldObject& o = hostsim::world().add_object(handle);
        o.type = type;
        o.pos = pos;
        o.room = room;
        return o;
    }
    // A player ship at pos in player number slot.
    static hostsim::WorldObject& player(int slot, int handle, vector pos) {
        hostsim::world().players[slot] = handle;
        return object(handle, OBJ_PLAYER, pos);
    }
    static void ray(int fate, int hit_object = -1) { hostsim::world().rays.push_back({fate, hit_object}); }

    // What an accessor read answers for this key (handle, room, goal ...) and code.
    template <typename T>
    static void value(hostsim::Accessor accessor, int key, int code, T v) {
        static_assert(sizeof(T) <= 12, "accessor values are at most 12 bytes");
        std::array<unsigned char, 12> bytes{};
        std::memcpy(bytes.data(), &v, sizeof v);
        hostsim::world().values[hostsim::AccessorKey{accessor, key, code}] = bytes;
    }

    // What a service get answers when its key fields hold these values: fields are
    // given as "name=value" texts, the key fields first, then after "->" the answer.
    static void answer(int code, std::initializer_list<const char*> key, std::initializer_list<const char*> out) {
        hostsim::ServiceAnswer a;
        a.code = code;
        auto put = [&a](const char* text, std::vector<const hostsim::ServiceField*>& into) {
            const std::string s(text);
            const size_t eq = s.find('=');
            const hostsim::ServiceField* f = hostsim::find_service_field(s.substr(0, eq));
            ASSERT_NE(f, nullptr) << text;
            ASSERT_TRUE(hostsim::write_service_field(a.record, *f, s.substr(eq + 1))) << text;
            into.push_back(f);
        };
        for (const char* k : key) put(k, a.match);
        for (const char* o : out) put(o, a.answer);
        hostsim::world().service_answers.push_back(a);
    }
};

using CallCase = HostCallCase;
using ::case_name;

class CallTable : public WorldTest, public ::testing::WithParamInterface<CallCase> {};

}  // namespace wtest
