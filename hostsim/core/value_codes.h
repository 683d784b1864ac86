// The property codes of the value accessors (Obj_Value, AI_Value, AI_GoalValue,
// Room_Value, Matcen_Value, LGoal_Value, Player_Value) with the type of the caller's
// variable behind each, and the operation names VF_SET .. VF_CLEAR_FLAGS.
#pragma once

#include <string>

namespace hostsim {

enum class Accessor { Object, AI, AIGoal, Room, Matcen, LevelGoal, Player };

enum class ValueType {
    Int,
    Flags,     // an int flag word, shown in hex
    Float,
    Vector,
    Char,
    Bool,
    Text,      // the value pointer is the text itself
};

struct ValueCode {
    Accessor accessor;
    int code;
    const char* name;
    ValueType type;
};

const ValueCode* find_value_code(Accessor accessor, int code);
const ValueCode* find_value_code(const std::string& name);
// Every code, in the table's order.
size_t value_code_count();
const ValueCode& value_code(size_t i);
const char* accessor_name(Accessor accessor);
// VF_SET .. VF_CLEAR_FLAGS; null for another number (the trace shows "op N").
const char* operation_name(int op);

}  // namespace hostsim
