// The value accessors: the operation and the property code by name, the value by its
// type. A set or a flag operation shows the value written, a get the value answered.
#include <cstring>

#include "kavrin_values.h"
#include "recorders.h"

namespace hostsim {

namespace {

unsigned value_size(ValueType t) {
    switch (t) {
    case ValueType::Int:
    case ValueType::Flags:
    case ValueType::Float: return 4;
    case ValueType::Vector: return 12;
    case ValueType::Char:
    case ValueType::Bool: return 1;
    case ValueType::Text: return 0;
    }
    return 0;
}

std::string show_value(ValueType t, const void* p) {
    int i;
    float f;
    vector v;
    switch (t) {
    case ValueType::Int: memcpy(&i, p, 4); return format_int(i);
    case ValueType::Flags: memcpy(&i, p, 4); return format_hex(unsigned(i));
    case ValueType::Float: memcpy(&f, p, 4); return format_float(f);
    case ValueType::Vector: memcpy(&v, p, 12); return format_vector(v);
    case ValueType::Char: return format_int(*static_cast<const signed char*>(p));
    case ValueType::Bool: return format_int(*static_cast<const unsigned char*>(p));
    case ValueType::Text: return quote(static_cast<const char*>(p));
    }
    return "?";
}

// The world's answer to a get: the object's own type, position and room for the
// object properties that have them, otherwise what was last set (0 before).
void answer_value(Accessor acc, int key, const ValueCode& c, void* ptr) {
    World& w = world();
    if (w.unanswered.count(AccessorKey{acc, key, c.code})) return;
    unsigned size = value_size(c.type);
    std::array<unsigned char, 12> bytes{};
    auto stored = w.values.find(AccessorKey{acc, key, c.code});
    if (stored != w.values.end()) bytes = stored->second;
    if (acc == Accessor::Object) {
        const WorldObject* o = w.object(key);
        int i;
        switch (c.code) {
        case OBJV_TYPE: i = o ? o->type : OBJ_NONE; memcpy(bytes.data(), &i, 4); break;
        case OBJV_ROOMNUM: i = o ? o->room : -1; memcpy(bytes.data(), &i, 4); break;
        case OBJV_POS: if (o) memcpy(bytes.data(), &o->pos, 12); break;
        }
    }
    memcpy(ptr, bytes.data(), size);
}

void store_value(Accessor acc, int key, const ValueCode& c, int op, const void* ptr) {
    unsigned size = value_size(c.type);
    if (size == 0) return;
    std::array<unsigned char, 12>& bytes = world().values[AccessorKey{acc, key, c.code}];
    if (op == VF_SET) {
        memcpy(bytes.data(), ptr, size);
        return;
    }
    int word, mask;
    memcpy(&word, bytes.data(), 4);
    memcpy(&mask, ptr, 4);
    word = op == VF_SET_FLAGS ? (word | mask) : (word & ~mask);
    memcpy(bytes.data(), &word, 4);
}

// key_args: the arguments before the operation; tail_args: those after the value.
// Returns the text of the value as the trace shows it after the call ("-> v" for a get).
void record_accessor(Accessor acc, const std::string& key_args, int key, int op, int code, void* ptr,
                     const std::string& tail_args, const std::string& result = "") {
    const ValueCode* c = find_value_code(acc, code);
    std::string line = std::string(accessor_name(acc)) + "(" + key_args + operation_name(op) + ", " +
                       (c ? std::string(c->name) : "code " + format_int(code));
    std::string answer;
    bool is_flag_op = op == VF_SET_FLAGS || op == VF_CLEAR_FLAGS;
    if (c == nullptr) {
        line += ", ?";
        if (op == VF_GET) answer = "?";
    } else if (c->type == ValueType::Text) {
        line += ", " + quote(static_cast<const char*>(ptr));  // the pointer is the text
    } else if (ptr == nullptr) {
        line += ", null";
    } else if (op == VF_GET) {
        // the level status read takes its question, a mask, in the value itself
        if (acc == Accessor::LevelGoal && code == LGV_LEVEL_STATUS) line += ", " + show_value(ValueType::Flags, ptr);
        answer_value(acc, key, *c, ptr);
        answer = show_value(c->type, ptr);
    } else if (op == VF_SET || is_flag_op) {
        ValueType shown = is_flag_op ? ValueType::Flags : c->type;
        line += ", " + show_value(shown, ptr);
        if (!is_flag_op || value_size(c->type) == 4) store_value(acc, key, *c, op, ptr);
    } else {
        line += ", ?";
    }
    line += tail_args + ")";
    if (!answer.empty()) line += " -> " + answer;
    if (!result.empty()) line += (answer.empty() ? " -> " : ", ") + result;
    record(line);
}

std::string num(long long v) {
    return format_int(v);
}

}  // namespace

namespace rec {

void Obj_Value(int objhandle, char op, char vtype, void* ptr, int index) {
    record_accessor(Accessor::Object, handle_text(objhandle) + ", ", objhandle, op, vtype, ptr, ", " + num(index));
}

void AI_Value(int objhandle, char op, char vtype, void* ptr) {
    record_accessor(Accessor::AI, handle_text(objhandle) + ", ", objhandle, op, vtype, ptr, "");
}

bool AI_GoalValue(int objhandle, char goal_index, char op, char vtype, void* ptr, int index) {
    record_accessor(Accessor::AIGoal, handle_text(objhandle) + ", " + num(goal_index) + ", ", objhandle, op, vtype, ptr,
                    ", " + num(index), "true");
    return true;
}

void Room_Value(int roomnum, char op, char vtype, void* ptr, int index) {
    record_accessor(Accessor::Room, num(roomnum) + ", ", roomnum, op, vtype, ptr, ", " + num(index));
}

void Matcen_Value(int matcen_id, char op, char vtype, void* ptr, int index) {
    record_accessor(Accessor::Matcen, num(matcen_id) + ", ", matcen_id, op, vtype, ptr, ", " + num(index));
}

void LGoal_Value(char op, char vtype, void* ptr, int goal_index, int item_index) {
    record_accessor(Accessor::LevelGoal, "", goal_index, op, vtype, ptr,
                    ", " + num(goal_index) + ", " + num(item_index));
}

void Player_Value(int objhandle, char op, char vtype, void* ptr, int index) {
    record_accessor(Accessor::Player, handle_text(objhandle) + ", ", objhandle, op, vtype, ptr, ", " + num(index));
}

}  // namespace rec
}  // namespace hostsim
