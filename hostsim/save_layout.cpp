/*
 * Gives the values of a module's saved game readable names, so that a flat list of numbers can be
 * shown field by field. A constant table pairs a module name with its counter list and its library
 * array sizes. save_layout expands the matching entry into counter names and a library block, and
 * saved_fields joins the two to cover a tape of a given length. Position carries the meaning:
 * entry i names value i of the tape, so adding, dropping or moving one field shifts the names of
 * the values after it.
 */
#include "save_layout.h"

#include "action_counters.h"
#include "number_format.h"

// Each module's counter list is included from the module's own header, so that a
// renamed or reordered counter shows here without a second copy of the list.
#include "modules/Karvel/Karvel_counters.h"
#include "modules/KarvelSetup/KarvelSetup_counters.h"
#include "modules/murn-halde/murn-halde_counters.h"
#include "modules/obrenna/obrenna_counters.h"
#include "modules/quellar1/quellar1_counters.h"
#include "modules/veskar/veskar_counters.h"
#include "modules/zandoric2/zandoric2_counters.h"

namespace hostsim {

// The three settings variants, each read from its own header.
namespace generated_sizes {
#include "library/generated_module_settings.h"
}
namespace veskar_sizes {
#include "modules/veskar/module_settings.h"
}
namespace zandoric2_sizes {
#include "modules/zandoric2/module_settings.h"
}

namespace {

// Element counts, not bytes. HOSTSIM_SIZES fills the members by position, so their order here must
// stay that of the macro.
struct LibrarySizes {
    int spew_handles, sound_handles, user_vars, saved_object_handles, stored_objects, clipboards;
};

// A macro because a namespace cannot be passed to a function. The constants must be real
// declarations inside ns, since a preprocessor define has no namespace to be looked up in.
#define HOSTSIM_SIZES(ns)                                                                                  \
    LibrarySizes {                                                                                         \
        ns::MAX_SPEW_HANDLES, ns::MAX_SOUND_HANDLES, ns::MAX_USER_VARS, ns::MAX_SAVED_OBJECT_HANDLES,      \
            ns::MAX_STORED_OBJECTS, ns::MAX_POSITION_CLIPBOARDS                                            \
    }

struct ModuleEntry {
    const char* module;
    const char* counters;  // "006 015 003 ", from the module's counter list
    LibrarySizes sizes;
};

// The row order is also the order known_modules returns.
const ModuleEntry modules[] = {
    {"Karvel", KAVRIN_ACTION_COUNTER_NAMES(KARVEL_ACTION_COUNTERS), HOSTSIM_SIZES(generated_sizes)},
    {"KarvelSetup", KAVRIN_ACTION_COUNTER_NAMES(KARVELSETUP_ACTION_COUNTERS), HOSTSIM_SIZES(generated_sizes)},
    {"obrenna", KAVRIN_ACTION_COUNTER_NAMES(OBRENNA_ACTION_COUNTERS), HOSTSIM_SIZES(generated_sizes)},
    {"quellar1", KAVRIN_ACTION_COUNTER_NAMES(QUELLAR1_ACTION_COUNTERS), HOSTSIM_SIZES(generated_sizes)},
    {"murn-halde", KAVRIN_ACTION_COUNTER_NAMES(MURN_HALDE_ACTION_COUNTERS), HOSTSIM_SIZES(generated_sizes)},
    {"veskar", KAVRIN_ACTION_COUNTER_NAMES(VESKAR_ACTION_COUNTERS), HOSTSIM_SIZES(veskar_sizes)},
    {"zandoric2", KAVRIN_ACTION_COUNTER_NAMES(ZANDORIC2_ACTION_COUNTERS), HOSTSIM_SIZES(zandoric2_sizes)},
};

// With a count of 3 this adds group[0], group[1] and group[2]. The shared group and the running
// index let a tape listing fold equal neighbours into one line.
void add(std::vector<SavedField>& out, const std::string& group, int count, TapeWidth width) {
    for (int i = 0; i < count; ++i)
        out.push_back(SavedField{group + "[" + format_int(i) + "]", group, i, width});
}

// The empty group and index -1 keep the field out of such runs, even when its neighbour holds the
// same value.
void add_one(std::vector<SavedField>& out, const std::string& name, TapeWidth width) {
    out.push_back(SavedField{name, "", -1, width});
}

// The library block in the order the library saves it (library_state.cpp); the unit
// test of this file holds it against real saves of every module.
std::vector<SavedField> library_block(const LibrarySizes& s) {
    std::vector<SavedField> out;
    add(out, "Spew_handles", s.spew_handles, TapeWidth::Int);
    add(out, "Sound_handles", s.sound_handles, TapeWidth::Int);
    add(out, "User_vars", s.user_vars, TapeWidth::Float);
    add(out, "Saved_object_handles", s.saved_object_handles, TapeWidth::Int);
    add_one(out, "User_flags", TapeWidth::Int);
    // Type and id alternate slot by slot, so neither array is contiguous in the save. That is why
    // these go through add_one with the index written into the name, not through add.
    for (int i = 0; i < s.stored_objects; ++i) {
        add_one(out, "Stored_object_types[" + format_int(i) + "]", TapeWidth::Int);
        add_one(out, "Stored_object_ids[" + format_int(i) + "]", TapeWidth::Int);
    }
    static const char* const axes[] = {".x", ".y", ".z"};
    // One clipboard is 14 values: a byte, an int, and four vectors of three floats.
    for (int c = 0; c < s.clipboards; ++c) {
        const std::string clip = "PositionClipboard[" + format_int(c) + "]";
        add_one(out, clip + ".has_pos", TapeWidth::Byte);
        add_one(out, clip + ".room", TapeWidth::Int);
        for (const char* part : {".pos", ".orient.fvec", ".orient.uvec", ".orient.rvec"})
            for (const char* axis : axes) add_one(out, clip + part + axis, TapeWidth::Float);
    }
    return out;
}

}  // namespace

SaveLayout save_layout(const std::string& module) {
    SaveLayout layout;
    for (const ModuleEntry& m : modules) {
        // A name that matches no row leaves known false and both lists empty.
        if (module != m.module) continue;
        layout.known = true;
        layout.library = library_block(m.sizes);
        if (m.counters != nullptr) {
            layout.counters_known = true;
            std::string names = m.counters;
            // For "006 015 003 " p takes the values 0, 4 and 8, then 12, which ends the loop. The
            // e > p test skips the empty piece a doubled space would give.
            for (size_t p = 0; p < names.size();) {
                size_t e = names.find(' ', p);
                if (e == std::string::npos) e = names.size();
                if (e > p) layout.counters.push_back("ScriptActionCtr_" + names.substr(p, e - p));
                p = e + 1;
            }
        }
    }
    return layout;
}

std::vector<SavedField> saved_fields(const SaveLayout& layout, size_t total) {
    std::vector<SavedField> out;
    if (layout.known) {
        size_t counters = layout.counters.size();
        // A tape of 120 values with a library block of 100 has 20 counters. The comparison comes
        // first because the sizes are unsigned and a shorter tape would wrap to a huge count.
        if (!layout.counters_known) counters = total > layout.library.size() ? total - layout.library.size() : 0;
        for (size_t i = 0; i < counters; ++i)
            add_one(out, layout.counters_known ? layout.counters[i] : "counter " + format_int((long long)i + 1),
                    TapeWidth::Int);
        // The block goes in whole even when the tape is shorter, so the result can be longer than
        // total but is not shorter.
        out.insert(out.end(), layout.library.begin(), layout.library.end());
    }
    while (out.size() < total) add_one(out, "value " + format_int((long long)out.size() + 1), TapeWidth::Int);
    return out;
}

std::vector<std::string> known_modules() {
    std::vector<std::string> out;
    for (const ModuleEntry& m : modules) out.push_back(m.module);
    return out;
}

}  // namespace hostsim
