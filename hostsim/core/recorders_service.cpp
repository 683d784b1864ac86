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

// Whether the field is in the list and applies to the record.
bool listed(const FieldList& list, const ServiceField* f, const msafe_struct& m) {
    for (const ListedField& l : list)
        if (l.field == f && field_applies(l, m)) return true;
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
    case MSAFE_OBJECT_REMOVE: w.remove_object(int(m.objhandle)); return;
    case MSAFE_OBJECT_START_SPEW: m.id = w.next_spew_handle++; return;
    }
    if (!op.get) return;
    const OperationFields& lists = operation_fields(op);
    ServiceAnswer a;
    a.code = op.code;
    for (const ListedField& l : lists.get_in) {
        if (!field_applies(l, m) || listed(lists.get_out, l.field, m)) continue;
        a.match.push_back(l.field);
        copy_service_field(a.record, m, *l.field);
    }
    for (const ListedField& l : lists.get_out) {
        if (!field_applies(l, m)) continue;
        a.answer.push_back(l.field);
        if (listed(lists.call_in, l.field, m)) copy_service_field(a.record, m, *l.field);  // else it stays 0
    }
    w.service_answers.push_back(a);
}

bool is_handle(const ServiceField& f) {
    return f.offset == offsetof(msafe_struct, objhandle) || f.offset == offsetof(msafe_struct, ithandle) ||
           f.offset == offsetof(msafe_struct, killer_handle);
}

// One field's value: as the trace shows it, or in digest mode its bits (a text up to
// its end, a kill list as shown).
void show_field(CallLine& line, const ServiceField& f, const msafe_struct& m) {
    if (is_handle(f)) {
        line.handle(read_handle(m, f.offset));
    } else if (!line.digesting() || f.kind == FieldKind::KillList) {
        line.piece(decode_field(f, m));
    } else {
        // the trace's text (when it is kept as well) and the digest's value
        if (line.tracing()) line.shown_only(decode_field(f, m));
        if (f.kind == FieldKind::Text) {
            line.digest_quoted(reinterpret_cast<const char*>(&m) + f.offset, f.size);
        } else if (f.kind == FieldKind::Float || f.kind == FieldKind::Vector || f.kind == FieldKind::Matrix) {
            line.raw(reinterpret_cast<const char*>(&m) + f.offset, f.size);
        } else {
            line.digest_num(int(field_integer(f, m)));
        }
    }
}

// "name=value, name=value" for the applicable fields of a list; a handle with the
// world's name for it, "objhandle=1073 (D_01)".
void show_fields(CallLine& line, const FieldList& list, const msafe_struct& m) {
    bool first = true;
    for (const ListedField& l : list) {
        if (!field_applies(l, m)) continue;
        if (!first) line.text(", ");
        first = false;
        line.text(l.field->name).text("=");
        show_field(line, *l.field, m);
    }
}

void answer_get(const ServiceOperation& op, msafe_struct& m) {
    World& w = world();
    // look the object up before clearing the answer fields: objhandle is both the
    // key and the answer of MSAFE_OBJECT_PARENT
    const WorldObject* o = w.object(int(m.objhandle));
    msafe_struct zero{};
    for (const ListedField& l : operation_fields(op).get_out)
        if (field_applies(l, m)) copy_service_field(m, zero, *l.field);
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

// The operation of a call (or a get) the host answers; null after the line of one it
// refuses: an unknown operation, one of the other kind, no record (which only the
// pop-up close may pass to a call).
const ServiceOperation* accepted(const char* function, int type, bool call, const msafe_struct* m) {
    const ServiceOperation* op = find_service_operation(type);
    const bool of_kind = op != nullptr && (call ? op->call : op->get);
    if (of_kind && m != nullptr) return op;
    const std::string head = function + operation_label(op, type);
    if (op == nullptr) {
        record(head + ") ERROR: unknown operation");
    } else if (!of_kind) {
        record(head + (call ? ") ERROR: not a call operation" : ") ERROR: not a get operation"));
    } else if (call) {
        if (*op->call_in == '\0') keep_service_effect(world(), *op, msafe_struct{});
        record(head + ", null)");
    } else {
        record(head + ", null) ERROR: no record");
    }
    return nullptr;
}

// "Function(OPERATION {fields in})": the line's start, before the host acts.
void open_line(CallLine& line, const ServiceOperation& op, const FieldList& in, const msafe_struct& m) {
    line.text(op.name).text(" {");
    show_fields(line, in, m);
    line.text("})");
}

// " -> {fields out}": the line's end, after the host acted.
void close_line(CallLine& line, const FieldList& out, const msafe_struct& m) {
    line.text(" -> {");
    show_fields(line, out, m);
    line.text("}");
    line.done();
}

}  // namespace

namespace rec {

void MSafe_CallFunction(int type, msafe_struct* mstruct) {
    const ServiceOperation* op = accepted("MSafe_CallFunction(", type, true, mstruct);
    if (op == nullptr) return;
    const OperationFields& lists = operation_fields(*op);
    CallLine line("MSafe_CallFunction(");
    open_line(line, *op, lists.call_in, *mstruct);
    apply_call(*op, *mstruct);
    keep_service_effect(world(), *op, *mstruct);
    if (lists.call_out.empty()) return line.done();
    close_line(line, lists.call_out, *mstruct);
}

void MSafe_GetValue(int type, msafe_struct* mstruct) {
    const ServiceOperation* op = accepted("MSafe_GetValue(", type, false, mstruct);
    if (op == nullptr) return;
    const OperationFields& lists = operation_fields(*op);
    CallLine line("MSafe_GetValue(");
    open_line(line, *op, lists.get_in, *mstruct);
    answer_get(*op, *mstruct);
    close_line(line, lists.get_out, *mstruct);
}

}  // namespace rec
}  // namespace hostsim
