/*
 * Describes the value accessors' property codes in one static table and finds rows by accessor and
 * number, by name or by index. The searches scan the table in order and return pointers into it,
 * so a result stays valid for the whole run and must not be freed. Two switches turn accessors and
 * operations into their names.
 */
#include "value_codes.h"

#include "kavrin_values.h"

namespace hostsim {

// #code takes the constant's spelling as written, so a row's name cannot drift from its number.
#define V(acc, code, type) {Accessor::acc, code, #code, ValueType::type}

static const ValueCode codes[] = {
    V(Object, OBJV_TYPE, Int),
    V(Object, OBJV_POS, Vector),
    V(Object, OBJV_ROOMNUM, Int),
    V(Object, OBJV_VELOCITY, Vector),
    V(Object, OBJV_FLAGS, Flags),
    V(Object, OBJV_CONTROL_TYPE, Char),
    V(Object, OBJV_MOVEMENT_TYPE, Int),
    V(Object, OBJV_PHYSICS_FLAGS, Flags),
    V(Object, OBJV_ANIM_FRAME, Float),
    V(Object, OBJV_VIRUS_INFECTED, Bool),
    V(Object, OBJV_NEGATIVE_LIGHT, Bool),
    V(AI, AIV_MAX_SPEED, Float),
    V(AI, AIV_TARGET_HANDLE, Int),
    V(AI, AIV_FOV, Float),
    V(AI, AIV_AWARENESS, Float),
    V(AI, AIV_FLAGS, Flags),
    V(AI, AIV_STATUS, Flags),
    V(AIGoal, AIGV_CIRCLE_DIST, Float),
    V(Room, RMV_POS, Vector),
    V(Matcen, MTNV_MAX_PRODUCED, Int),
    V(Matcen, MTNV_MULTIPLIER, Float),
    V(Matcen, MTNV_CONTROL_FLAGS, Flags),
    V(Matcen, MTNV_MAX_ALIVE, Int),
    V(LevelGoal, LGV_LEVEL_STATUS, Flags),
    V(LevelGoal, LGV_COMPLETION_MESSAGE, Text),
    V(LevelGoal, LGV_PRIORITY, Int),
    V(LevelGoal, LGV_FLAGS, Flags),
    V(LevelGoal, LGV_ITEM_COMPLETE, Bool),
    V(Player, PLYV_STRIP_WEAPONS_ENERGY, Int),
};
#undef V

// Both must match, so one number can stand for different properties under different accessors.
const ValueCode* find_value_code(Accessor accessor, int code) {
    for (const ValueCode& c : codes)
        if (c.accessor == accessor && c.code == code) return &c;
    return nullptr;
}

// The match is exact and case-sensitive. No accessor narrows it, so if two rows shared a name the
// first would win.
const ValueCode* find_value_code(const std::string& name) {
    for (const ValueCode& c : codes)
        if (name == c.name) return &c;
    return nullptr;
}

size_t value_code_count() {
    return sizeof codes / sizeof codes[0];
}

// Indexes the array directly: i must be below value_code_count().
const ValueCode& value_code(size_t i) {
    return codes[i];
}

const char* accessor_name(Accessor accessor) {
    switch (accessor) {
    case Accessor::Object: return "Obj_Value";
    case Accessor::AI: return "AI_Value";
    case Accessor::AIGoal: return "AI_GoalValue";
    case Accessor::Room: return "Room_Value";
    case Accessor::Matcen: return "Matcen_Value";
    case Accessor::LevelGoal: return "LGoal_Value";
    case Accessor::Player: return "Player_Value";
    }
    return "?";
}

const char* operation_name(int op) {
    switch (op) {
    case VF_SET: return "VF_SET";
    case VF_GET: return "VF_GET";
    case VF_SET_FLAGS: return "VF_SET_FLAGS";
    case VF_CLEAR_FLAGS: return "VF_CLEAR_FLAGS";
    }
    return nullptr;
}

}  // namespace hostsim
