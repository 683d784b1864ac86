// Binding copies fp[0..122] into the pointers bearing the host functions' names,
// whatever else the record holds.
#include <gtest/gtest.h>

#include <cstdint>

#include "kavrin_import.h"

namespace {

// A record whose slot i holds the distinct fake address base + i; never called.
tKAVRINModuleInit record_with_fake_slots(uintptr_t base) {
    tKAVRINModuleInit mi{};
    for (int slot = 0; slot < KAVRIN_HOST_TABLE_SLOTS; ++slot) mi.fp[slot] = reinterpret_cast<int*>(base + 16 * slot);
    return mi;
}

void expect_bound_to(const tKAVRINModuleInit& mi) {
#define EXPECT_SLOT_CALLED(slot, result, name, params) \
    EXPECT_EQ(reinterpret_cast<void*>(name), reinterpret_cast<void*>(mi.fp[slot])) << #name;
#define EXPECT_SLOT_UNCALLED(slot, result, name) EXPECT_SLOT_CALLED(slot, result, name, ())
    KAVRIN_HOST_FUNCTIONS(EXPECT_SLOT_CALLED, EXPECT_SLOT_UNCALLED)
#undef EXPECT_SLOT_CALLED
#undef EXPECT_SLOT_UNCALLED
}

TEST(HostBinding, EveryPointerTakesItsOwnSlotWhateverTheRestOfTheRecordHolds) {
    tKAVRINModuleInit mi = record_with_fake_slots(0x10000);
    mi.string_table = reinterpret_cast<char**>(0xdead);
    mi.string_count = -7;
    mi.module_identifier = 12345;
    mi.module_is_static = true;
    mi.script_identifier = nullptr;
    mi.game_checksum = 0xffffffffu;
    kavcommon_Initialize(&mi);
    expect_bound_to(mi);
}

TEST(HostBinding, BindingAgainRebindsAllPointers) {
    tKAVRINModuleInit first = record_with_fake_slots(0x10000);
    tKAVRINModuleInit second = record_with_fake_slots(0x90000);
    kavcommon_Initialize(&first);
    kavcommon_Initialize(&second);
    expect_bound_to(second);
}

}  // namespace
