// MSafe_CallFunction and MSafe_GetValue: decoded through the operation table, answered
// from the world.
#include <cstddef>
#include <cstring>

#include "recorders.h"
#include "world_state.h"

namespace hostsim {

namespace {

int read_handle(const msafe_struct& m, size_t offset) {
    int h;
    memcpy(&h, reinterpret_cast<const char*>(&m) + offset, sizeof h);
    return h;
}

bool contains(const std::vector<const ServiceField*>& list, const ServiceField* f) {
    for (const ServiceField* g : list)
        if (g == f) return true;
    return false;
}

// What a call changes that a later get would see. Object values live on the object;
// for the other call-and-get operations the call becomes the answer to a get with the
// same key fields.
void apply_call(const ServiceOperation& op, msafe_struct& m) {
    World& w = world();
    WorldObject* o = w.object(int(m.objhandle));
    switch (op.code) {
    case MSAFE_OBJECT_SHIELDS: if (o) o->shields = m.shields; return;
    case MSAFE_OBJECT_ENERGY: if (o) o->energy = m.energy; return;
    case MSAFE_OBJECT_LIGHT_DIST: if (o) o->light_distance = m.light_distance; return;
    case MSAFE_OBJECT_SCALAR_E: if (o) o->scalar_e = m.scalar; return;
    case MSAFE_OBJECT_WORLD_POSITION:
        if (o) {
            o->pos = m.pos;
            o->orient = m.orient;
            o->room = m.roomnum;
        }
        return;
    case MSAFE_OBJECT_REMOVE: w.objects.erase(int(m.objhandle)); return;
    case MSAFE_OBJECT_START_SPEW: m.id = w.next_spew_handle++; return;
    }
    if (!op.get) return;
    ServiceAnswer a;
    a.code = op.code;
    std::vector<const ServiceField*> filled = applicable_fields(op.call_in, m);
    std::vector<const ServiceField*> out = applicable_fields(op.get_out, m);
    for (const ServiceField* f : applicable_fields(op.get_in, m)) {
        if (contains(out, f)) continue;
        a.match.push_back(f);
        copy_service_field(a.record, m, *f);
    }
    for (const ServiceField* f : out) {
        a.answer.push_back(f);
        if (contains(filled, f)) copy_service_field(a.record, m, *f);  // else it stays 0
    }
    w.service_answers.push_back(a);
}

// "name=value, name=value" for the applicable fields of a list; a handle with the
// world's name for it, "objhandle=1073 (D_01)".
std::string decode_fields(const char* list, const msafe_struct& m) {
    std::string s;
    for (const ServiceField* f : applicable_fields(list, m)) {
        if (!s.empty()) s += ", ";
        s += f->name;
        s += '=';
        const bool handle = f->offset == offsetof(msafe_struct, objhandle) ||
                            f->offset == offsetof(msafe_struct, ithandle) ||
                            f->offset == offsetof(msafe_struct, killer_handle);
        s += handle ? handle_text(read_handle(m, f->offset)) : decode_field(*f, m);
    }
    return s;
}

void answer_get(const ServiceOperation& op, msafe_struct& m) {
    World& w = world();
    // look the object up before clearing the answer fields: objhandle is both the
    // key and the answer of MSAFE_OBJECT_PARENT
    const WorldObject* o = w.object(int(m.objhandle));
    msafe_struct zero{};
    for (const ServiceField* f : applicable_fields(op.get_out, m)) copy_service_field(m, zero, *f);
    switch (op.code) {
    case MSAFE_OBJECT_TYPE: m.type = o ? o->type : -1; break;
    case MSAFE_OBJECT_POS: if (o) m.pos = o->pos; break;
    case MSAFE_OBJECT_ORIENT: if (o) m.orient = o->orient; break;
    case MSAFE_OBJECT_ROOMNUM: m.roomnum = o ? o->room : -1; break;
    case MSAFE_OBJECT_WORLD_POSITION:
        m.roomnum = o ? o->room : -1;
        if (o) {
            m.pos = o->pos;
            m.orient = o->orient;
        }
        break;
    case MSAFE_OBJECT_PARENT: m.objhandle = uint(o ? o->parent : -1); break;
    case MSAFE_OBJECT_PLAYER_HANDLE:
        m.objhandle = uint(m.slot >= 0 && m.slot < int(w.players.size()) ? w.players[m.slot] : -1);
        break;
    case MSAFE_OBJECT_SHIELDS: if (o) m.shields = o->shields; break;
    case MSAFE_OBJECT_SHIELDS_ORIGINAL: if (o) m.shields = o->shields_original; break;
    case MSAFE_OBJECT_ENERGY: if (o) m.energy = o->energy; break;
    case MSAFE_OBJECT_LIGHT_DIST: if (o) m.light_distance = o->light_distance; break;
    case MSAFE_OBJECT_SCALAR_E: if (o) m.scalar = o->scalar_e; break;
    case MSAFE_OBJECT_DAMAGE_AMOUNT: if (o) m.amount = o->damage_amount; break;
    case MSAFE_OBJECT_COUNT_TYPE:
        for (const auto& entry : w.objects)
            if (entry.second.type == m.type && entry.second.id == m.id) ++m.count;
        break;
    }
    if (const ServiceAnswer* a = w.service_answers.find(op.code, m))
        for (const ServiceField* f : a->answer) copy_service_field(m, a->record, *f);
}

std::string operation_label(const ServiceOperation* op, int code) {
    return op ? std::string(op->name) : "code " + format_int(code);
}

}  // namespace

namespace rec {

void MSafe_CallFunction(int type, msafe_struct* mstruct) {
    const ServiceOperation* op = find_service_operation(type);
    std::string head = "MSafe_CallFunction(" + operation_label(op, type);
    if (op == nullptr) return record(head + ") ERROR: unknown operation");
    if (!op->call) return record(head + ") ERROR: not a call operation");
    if (mstruct == nullptr) {
        // only the pop-up close passes no record; it reads no field either
        if (*op->call_in == '\0') keep_service_effect(world(), *op, msafe_struct{});
        return record(head + ", null)");
    }
    std::string line = head + " {" + decode_fields(op->call_in, *mstruct) + "})";
    apply_call(*op, *mstruct);
    keep_service_effect(world(), *op, *mstruct);
    if (*op->call_out) line += " -> {" + decode_fields(op->call_out, *mstruct) + "}";
    record(line);
}

void MSafe_GetValue(int type, msafe_struct* mstruct) {
    const ServiceOperation* op = find_service_operation(type);
    std::string head = "MSafe_GetValue(" + operation_label(op, type);
    if (op == nullptr) return record(head + ") ERROR: unknown operation");
    if (!op->get) return record(head + ") ERROR: not a get operation");
    if (mstruct == nullptr) return record(head + ", null) ERROR: no record");
    std::string line = head + " {" + decode_fields(op->get_in, *mstruct) + "})";
    answer_get(*op, *mstruct);
    record(line + " -> {" + decode_fields(op->get_out, *mstruct) + "}");
}

}  // namespace rec
}  // namespace hostsim
