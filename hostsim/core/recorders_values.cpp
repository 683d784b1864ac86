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

void show_value(CallLine& line, ValueType t, const void* p) {
    int i;
    float f;
    vector v;
    switch (t) {
    case ValueType::Int: memcpy(&i, p, 4); line.num(i); return;
    case ValueType::Flags: memcpy(&i, p, 4); line.hex(unsigned(i)); return;
    case ValueType::Float: memcpy(&f, p, 4); line.real(f); return;
    case ValueType::Vector: memcpy(&v, p, 12); line.vec(v); return;
    case ValueType::Char: line.num(int(*static_cast<const signed char*>(p))); return;
    case ValueType::Bool: line.num(int(*static_cast<const unsigned char*>(p))); return;
    case ValueType::Text: line.quoted(static_cast<const char*>(p)); return;
    }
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

// The value accessors' common middle, after the key arguments: the operation, the
// property and the value written, acting on the world ("VF_SET, OBJV_FLAGS, 0x4").
// Returns the property for accessor_end, which shows the answer of a get.
const ValueCode* accessor_body(CallLine& line, Accessor acc, int key, int op, int code, void* ptr) {
    const ValueCode* c = find_value_code(acc, code);
    const char* op_name = operation_name(op);
    if (op_name) {
        line.text(op_name);
    } else {
        line.text("op ").num(op);
    }
    line.text(", ");
    if (c) {
        line.text(c->name);
    } else {
        line.text("code ").num(code);
    }
    const bool is_flag_op = op == VF_SET_FLAGS || op == VF_CLEAR_FLAGS;
    if (c == nullptr) {
        line.text(", ?");
    } else if (c->type == ValueType::Text) {
        line.text(", ");
        show_value(line, ValueType::Text, ptr);  // the pointer is the text
    } else if (ptr == nullptr) {
        line.text(", null");
    } else if (op == VF_GET) {
        // the level status read takes its question, a mask, in the value itself
        if (acc == Accessor::LevelGoal && code == LGV_LEVEL_STATUS) show_value(line.text(", "), ValueType::Flags, ptr);
        answer_value(acc, key, *c, ptr);
    } else if (op == VF_SET || is_flag_op) {
        show_value(line.text(", "), is_flag_op ? ValueType::Flags : c->type, ptr);
        if (!is_flag_op || value_size(c->type) == 4) store_value(acc, key, *c, op, ptr);
    } else {
        line.text(", ?");
    }
    return c;
}

// The arguments after the value are written; closes the line with the answer of a get
// ("-> v") and the function's own result, if any ("-> true", or ", true" after an answer).
void accessor_end(CallLine& line, const ValueCode* c, int op, const void* ptr, const char* result = nullptr) {
    line.text(")");
    bool answered = false;
    if (op == VF_GET && (c == nullptr || (c->type != ValueType::Text && ptr != nullptr))) {
        line.text(" -> ");
        if (c == nullptr) {
            line.text("?");
        } else {
            show_value(line, c->type, ptr);
        }
        answered = true;
    }
    if (result) line.text(answered ? ", " : " -> ").text(result);
    line.done();
}

// Obj_Value, AI_Value, Room_Value, ...: "Name(key, " + the middle + ", index)".
template <typename Key>
void record_accessor(Accessor acc, Key&& key_args, int key, int op, int code, void* ptr, const int* index) {
    CallLine line(accessor_name(acc));
    line.text("(");
    key_args(line);
    const ValueCode* c = accessor_body(line, acc, key, op, code, ptr);
    if (index) line.text(", ").num(*index);
    accessor_end(line, c, op, ptr);
}

}  // namespace

namespace rec {

void Obj_Value(int objhandle, char op, char vtype, void* ptr, int index) {
    record_accessor(Accessor::Object, [&](CallLine& l) { l.handle(objhandle).text(", "); }, objhandle, op, vtype, ptr,
                    &index);
}

void AI_Value(int objhandle, char op, char vtype, void* ptr) {
    record_accessor(Accessor::AI, [&](CallLine& l) { l.handle(objhandle).text(", "); }, objhandle, op, vtype, ptr,
                    nullptr);
}

bool AI_GoalValue(int objhandle, char goal_index, char op, char vtype, void* ptr, int index) {
    CallLine line(accessor_name(Accessor::AIGoal));
    line.text("(").handle(objhandle).text(", ").num(int(goal_index)).text(", ");
    const ValueCode* c = accessor_body(line, Accessor::AIGoal, objhandle, op, vtype, ptr);
    line.text(", ").num(index);
    accessor_end(line, c, op, ptr, "true");
    return true;
}

void Room_Value(int roomnum, char op, char vtype, void* ptr, int index) {
    record_accessor(Accessor::Room, [&](CallLine& l) { l.num(roomnum).text(", "); }, roomnum, op, vtype, ptr, &index);
}

void Matcen_Value(int matcen_id, char op, char vtype, void* ptr, int index) {
    record_accessor(Accessor::Matcen, [&](CallLine& l) { l.num(matcen_id).text(", "); }, matcen_id, op, vtype, ptr,
                    &index);
}

void LGoal_Value(char op, char vtype, void* ptr, int goal_index, int item_index) {
    CallLine line(accessor_name(Accessor::LevelGoal));
    line.text("(");
    const ValueCode* c = accessor_body(line, Accessor::LevelGoal, goal_index, op, vtype, ptr);
    line.text(", ").num(goal_index).text(", ").num(item_index);
    accessor_end(line, c, op, ptr);
}

void Player_Value(int objhandle, char op, char vtype, void* ptr, int index) {
    record_accessor(Accessor::Player, [&](CallLine& l) { l.handle(objhandle).text(", "); }, objhandle, op, vtype, ptr,
                    &index);
}

}  // namespace rec
}  // namespace hostsim
