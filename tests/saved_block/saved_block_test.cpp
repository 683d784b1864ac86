// The library's saved block, pinned value by value for one settings variant (this
// program is built once per variant). The expected layout below is written out
// from the block's description: the order of the groups, their counts and the width
// of every value. A restore of a tape with a distinct value in every position must
// put each value into the field that position names, and the following save must
// write the tape back unchanged.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "recording_host_test.h"
#include "trellanfuncs.h"

namespace {

using hostsim::TapeValue;
using hostsim::TapeWidth;

// The sizes of one variant's saved block.
struct Layout {
    const char* variant;
    int spew_handles;
    int sound_handles;
    int user_vars;
    int saved_object_handles;
    int stored_object_pairs;  // Stored_object_types[i], Stored_object_ids[i]
    int clipboards;
};

const Layout kLayouts[] = {
    {"generated", 50, 10, 25, 20, 0, 1},
    {"veskar", 100, 10, 100, 40, 0, 1},
    {"zandoric2", 101, 26, 26, 26, 9, 2},
};

const Layout& this_layout() {
    for (const Layout& l : kLayouts)
        if (strcmp(l.variant, SAVED_BLOCK_VARIANT) == 0) return l;
    ADD_FAILURE() << "no layout for " << SAVED_BLOCK_VARIANT;
    return kLayouts[0];
}

uint32_t bits_of(float f) {
    uint32_t b;
    memcpy(&b, &f, sizeof b);
    return b;
}

// One value of the block: its width, what tfInit (or, for the clipboards, loading
// the module) leaves there, and the field a restore must fill, read back as tape bits.
struct Slot {
    std::string field;
    TapeWidth width;
    uint32_t initial;
    std::function<uint32_t()> read;
};

class Block {
public:
    void add_int(std::string field, const int* at, int initial) {
        slots.push_back({field, TapeWidth::Int, uint32_t(initial), [at] { return uint32_t(*at); }});
    }
    void add_float(std::string field, std::function<float()> read) {
        slots.push_back({field, TapeWidth::Float, bits_of(0.0f), [read] { return bits_of(read()); }});
    }
    void add_ints(const char* name, const int* array, int count, int initial) {
        for (int i = 0; i < count; ++i) add_int(indexed(name, i), &array[i], initial);
    }
    void add_vector(std::string field, const vector* v) {
        add_float(field + ".x", [v] { return v->x; });
        add_float(field + ".y", [v] { return v->y; });
        add_float(field + ".z", [v] { return v->z; });
    }
    static std::string indexed(const char* name, int i) { return std::string(name) + "[" + std::to_string(i) + "]"; }

    std::vector<Slot> slots;
};

// The block in save order, as the layout tables give it.
std::vector<Slot> saved_block(const Layout& l) {
    Block b;
    b.add_ints("Spew_handles", Spew_handles, l.spew_handles, -1);
    b.add_ints("Sound_handles", Sound_handles, l.sound_handles, -1);
    for (int i = 0; i < l.user_vars; ++i) b.add_float(Block::indexed("User_vars", i), [i] { return qUserVarValue(i); });
    for (int i = 0; i < l.saved_object_handles; ++i)
        b.slots.push_back({Block::indexed("Saved_object_handles", i), TapeWidth::Int, uint32_t(-1),
                           [i] { return uint32_t(qObjSavedHandle(i)); }});
    b.add_int("User_flags", &User_flags, 0);
    for (int i = 0; i < l.stored_object_pairs; ++i) {
        b.add_int(Block::indexed("Stored_object_types", i), &Stored_object_types[i], -1);
        b.add_int(Block::indexed("Stored_object_ids", i), &Stored_object_ids[i], -1);
    }
    for (int c = 0; c < l.clipboards; ++c) {
        const cPositionClipboard* clip = &PositionClipboard[c];
        std::string name = Block::indexed("PositionClipboard", c);
        b.slots.push_back({name + ".has_pos", TapeWidth::Byte, 0, [clip] { return uint32_t(clip->has_pos ? 1 : 0); }});
        b.add_int(name + ".room", &clip->room, 0);
        b.add_vector(name + ".pos", &clip->pos);
        b.add_vector(name + ".orient.fvec", &clip->orient.fvec);
        b.add_vector(name + ".orient.uvec", &clip->orient.uvec);
        b.add_vector(name + ".orient.rvec", &clip->orient.rvec);
    }
    return b.slots;
}

// A distinct value for every position k: ints large and negative (every byte
// matters), floats with a fraction (an int conversion would lose it). The has_pos
// bytes are 1 for clipboard 0 and 0 for clipboard 1, as a save writes them.
std::vector<TapeValue> distinct_tape(const std::vector<Slot>& block) {
    std::vector<TapeValue> tape;
    int clipboard = 0;
    for (size_t k = 0; k < block.size(); ++k) {
        switch (block[k].width) {
        case TapeWidth::Int: tape.push_back({TapeWidth::Int, uint32_t(-1000003 * int(k + 1))}); break;
        case TapeWidth::Float: tape.push_back({TapeWidth::Float, bits_of((k % 2 ? -1.0f : 1.0f) * (float(k) + 0.25f))}); break;
        case TapeWidth::Byte: tape.push_back({TapeWidth::Byte, clipboard++ == 0 ? 1u : 0u}); break;
        }
    }
    return tape;
}

const char* call_of(TapeWidth width, bool reading) {
    switch (width) {
    case TapeWidth::Int: return reading ? "File_ReadInt" : "File_WriteInt";
    case TapeWidth::Float: return reading ? "File_ReadFloat" : "File_WriteFloat";
    case TapeWidth::Byte: return reading ? "File_ReadByte" : "File_WriteByte";
    }
    return "?";
}

std::vector<std::string> call_names(const std::string& trace) {
    std::vector<std::string> names;
    size_t start = 0;
    while (start < trace.size()) {
        size_t end = trace.find('\n', start);
        names.push_back(trace.substr(start, trace.find('(', start) - start));
        start = end == std::string::npos ? trace.size() : end + 1;
    }
    return names;
}

// Width and bits alike: a float written as -0.0 is not the 0.0 expected.
void expect_value(const TapeValue& actual, const TapeValue& expected) {
    EXPECT_TRUE(actual.width == expected.width && actual.bits == expected.bits)
        << hostsim::format_tape_value(actual) << " where " << hostsim::format_tape_value(expected) << " belongs";
}

class SavedBlock : public RecordingHostTest {
protected:
    void SetUp() override {
        RecordingHostTest::SetUp();
        layout = this_layout();
        block = saved_block(layout);
    }
    // Every test leaves the clipboards as loading the module leaves them; tfInit
    // does not touch them.
    void TearDown() override {
        for (cPositionClipboard& clip : PositionClipboard) clip = cPositionClipboard{};
        tfInit();
    }

    std::vector<TapeValue> save() {
        int tape = hostsim::world().new_tape();
        tfSave(hostsim::world().open_save_for_writing(tape));
        return hostsim::world().tape(tape)->values;
    }
    void restore(const std::vector<TapeValue>& values) {
        int tape = hostsim::world().new_tape();
        hostsim::world().tape(tape)->values = values;
        tfRestore(hostsim::world().open_save_for_reading(tape));
    }
    std::vector<std::string> expected_calls(bool reading) const {
        std::vector<std::string> names;
        for (const Slot& s : block) names.push_back(call_of(s.width, reading));
        return names;
    }

    Layout layout{};
    std::vector<Slot> block;
};

TEST_F(SavedBlock, TheVariantsSettingsHaveTheLayoutsSizes) {
    EXPECT_EQ(MAX_SPEW_HANDLES, layout.spew_handles);
    EXPECT_EQ(MAX_SOUND_HANDLES, layout.sound_handles);
    EXPECT_EQ(MAX_USER_VARS, layout.user_vars);
    EXPECT_EQ(MAX_SAVED_OBJECT_HANDLES, layout.saved_object_handles);
    EXPECT_EQ(MAX_STORED_OBJECTS, layout.stored_object_pairs);
    EXPECT_EQ(MAX_POSITION_CLIPBOARDS, layout.clipboards);
}

TEST_F(SavedBlock, ASaveRightAfterTfInitHoldsTheInitialValues) {
    restore(distinct_tape(block));  // something in every field for tfInit to reset
    for (cPositionClipboard& clip : PositionClipboard) clip = cPositionClipboard{};
    tfInit();
    trace();
    std::vector<TapeValue> saved = save();
    EXPECT_EQ(call_names(trace()), expected_calls(false));
    ASSERT_EQ(saved.size(), block.size());
    for (size_t k = 0; k < block.size(); ++k) {
        SCOPED_TRACE("value " + std::to_string(k + 1) + ", " + block[k].field);
        expect_value(saved[k], {block[k].width, block[k].initial});
    }
}

TEST_F(SavedBlock, ARestoreFillsEveryFieldFromItsPositionAndTheNextSaveWritesItBack) {
    std::vector<TapeValue> tape = distinct_tape(block);
    tfInit();
    trace();
    restore(tape);
    EXPECT_EQ(call_names(trace()), expected_calls(true));
    for (size_t k = 0; k < block.size(); ++k) {
        SCOPED_TRACE("value " + std::to_string(k + 1) + ", " + block[k].field);
        expect_value({block[k].width, block[k].read()}, tape[k]);
    }

    std::vector<TapeValue> saved = save();
    EXPECT_EQ(call_names(trace()), expected_calls(false));
    ASSERT_EQ(saved.size(), tape.size());
    for (size_t k = 0; k < tape.size(); ++k) {
        SCOPED_TRACE("value " + std::to_string(k + 1) + ", " + block[k].field);
        expect_value(saved[k], tape[k]);
    }
}

}  // namespace
