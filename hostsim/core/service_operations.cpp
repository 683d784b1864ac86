/*
 * Describes the service calls a module makes through msafe_struct, and reads, prints and writes
 * the struct's fields by name. One table gives each field its offset, kind and size; a second
 * gives each operation the fields it takes and answers, as short text lists. The lists are parsed
 * once, on the first look-up by code or request for an operation's fields, into pointers to the
 * field table. A caller finds the operation, takes its parsed lists, asks field_applies whether a
 * conditional field counts for this struct, and then decodes, writes or copies that field.
 */
#include "service_operations.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "number_format.h"

namespace hostsim {

// The name is used three times, as text, for the offset and for the size, so an entry cannot
// disagree with the struct about where a field lies. The kind is given by hand and must match the
// member's real type, because the readers and writers below choose their width by it.
#define FIELD(name, kind) {#name, unsigned(offsetof(msafe_struct, name)), FieldKind::kind, unsigned(sizeof(msafe_struct::name))}

// Only the fields some operation reads or answers.
static const ServiceField fields[] = {
    FIELD(roomnum, Int),        FIELD(facenum, Short),       FIELD(texnum, Short),
    FIELD(portalnum, Short),    FIELD(fog_r, Float),         FIELD(fog_g, Float),
    FIELD(fog_b, Float),        FIELD(fog_depth, Float),     FIELD(wind, Vector),
    FIELD(pulse_time, UByte),   FIELD(pulse_offset, UByte),  FIELD(objhandle, Int),
    FIELD(ithandle, Int),       FIELD(shields, Float),       FIELD(energy, Float),
    FIELD(type, Int),           FIELD(id, Int),              FIELD(amount, Float),
    FIELD(damage_type, UByte),  FIELD(killer_handle, Int),   FIELD(playsound, UByte),
    FIELD(pos, Vector),         FIELD(orient, Matrix),       FIELD(is_real, UByte),
    FIELD(random, UByte),       FIELD(gunpoint, SByte),      FIELD(effect_type, UByte),
    FIELD(phys_info, UByte),    FIELD(drag, Float),          FIELD(mass, Float),
    FIELD(randval, Int),        FIELD(trigger_num, UByte),   FIELD(volume, Float),
    FIELD(index, Int),          FIELD(scalar, Float),        FIELD(interval, Float),
    FIELD(state, UByte),        FIELD(slot, SByte),          FIELD(message, Text),
    FIELD(name, Text),          FIELD(color, Hex),           FIELD(longevity, Float),
    FIELD(lifetime, Float),     FIELD(size, Float),          FIELD(speed, Float),
    FIELD(count, Int),          FIELD(flags, Int),           FIELD(list, KillList),
    FIELD(control_mask, Hex),   FIELD(control_val, UByte),   FIELD(light_distance, Float),
    FIELD(r1, Float),           FIELD(g1, Float),            FIELD(b1, Float),
    FIELD(g2, Float),           FIELD(pos2, Vector),         FIELD(message2, Text),
};
#undef FIELD

// The two flags say whether the operation exists as a call and as a get; the four strings are
// call_in, call_out, get_in and get_out, in that order. None of the three macros fills call_out,
// which is why MSAFE_OBJECT_START_SPEW, a call that answers an id, is written out in full below.
#define CALL(code, in) {code, #code, true, false, in, "", "", ""}
#define GET(code, in, out) {code, #code, false, true, "", "", in, out}
#define BOTH(code, call_in, get_in, out) {code, #code, true, true, call_in, "", get_in, out}

// Each list is field names separated by spaces, and its order is kept in the parsed list.
// "lifetime?state=1" means that lifetime counts only when state holds 1. A new name needs an entry
// in `fields` above, or the parser leaves it out.
static const std::vector<ServiceOperation> operations = {
    CALL(MSAFE_ROOM_TEXTURE, "roomnum facenum index"),
    CALL(MSAFE_ROOM_WIND, "roomnum wind"),
    CALL(MSAFE_ROOM_FOG, "roomnum fog_r fog_g fog_b fog_depth"),
    CALL(MSAFE_ROOM_LIGHT_PULSE, "roomnum pulse_time pulse_offset"),
    BOTH(MSAFE_ROOM_PORTAL_RENDER, "roomnum portalnum state flags", "roomnum portalnum", "state"),
    BOTH(MSAFE_ROOM_FOG_STATE, "roomnum state", "roomnum", "state"),
    CALL(MSAFE_ROOM_CHANGING_FOG, "roomnum fog_r fog_g fog_b fog_depth interval"),
    CALL(MSAFE_ROOM_CHANGING_WIND, "roomnum wind interval"),
    BOTH(MSAFE_ROOM_DAMAGE, "roomnum amount index", "roomnum", "amount"),
    CALL(MSAFE_ROOM_LIGHT_FLICKER, "roomnum state"),
    CALL(MSAFE_ROOM_LIGHT_STROBE, "roomnum state"),
    CALL(MSAFE_ROOM_REFUEL, "roomnum state"),
    GET(MSAFE_ROOM_HAS_PLAYER, "roomnum", "state"),
    CALL(MSAFE_ROOM_BREAK_GLASS, "roomnum portalnum"),
    CALL(MSAFE_ROOM_PORTAL_BLOCK, "roomnum portalnum state"),
    CALL(MSAFE_ROOM_REMOVE_ALL_POWERUPS, "roomnum"),
    BOTH(MSAFE_OBJECT_SHIELDS, "objhandle shields", "objhandle", "shields"),
    BOTH(MSAFE_OBJECT_ENERGY, "objhandle energy", "objhandle", "energy"),
    CALL(MSAFE_OBJECT_LIGHT_COLOR, "objhandle r1 g1 b1"),
    CALL(MSAFE_OBJECT_SCALAR_A, "objhandle scalar"),
    CALL(MSAFE_OBJECT_SCALAR_B, "objhandle scalar"),
    CALL(MSAFE_OBJECT_SCALAR_C, "objhandle scalar"),
    CALL(MSAFE_OBJECT_SCALAR_D, "objhandle scalar"),
    BOTH(MSAFE_OBJECT_SCALAR_E, "objhandle scalar", "objhandle", "scalar"),
    CALL(MSAFE_OBJECT_DAMAGE_OBJECT, "objhandle killer_handle damage_type amount"),
    GET(MSAFE_OBJECT_TYPE, "objhandle", "type"),
    {MSAFE_OBJECT_START_SPEW, "MSAFE_OBJECT_START_SPEW", true, false,
     "objhandle gunpoint effect_type mass drag phys_info is_real lifetime interval longevity size speed random",
     "id", "", ""},
    CALL(MSAFE_OBJECT_STOP_SPEW, "id"),
    CALL(MSAFE_OBJECT_GHOST, "objhandle"),
    CALL(MSAFE_OBJECT_UNGHOST, "objhandle"),
    CALL(MSAFE_OBJECT_REMOVE, "objhandle playsound"),
    GET(MSAFE_OBJECT_POS, "objhandle", "pos"),
    GET(MSAFE_OBJECT_ORIENT, "objhandle", "orient"),
    GET(MSAFE_OBJECT_ROOMNUM, "objhandle", "roomnum"),
    CALL(MSAFE_OBJECT_CLOAK_ALL_PLAYERS, "state lifetime?state=1"),
    GET(MSAFE_OBJECT_PARENT, "objhandle", "objhandle"),
    CALL(MSAFE_OBJECT_INVULNERABLE, "objhandle state lifetime?state=1"),
    BOTH(MSAFE_OBJECT_CLOAK, "objhandle state lifetime?state=1", "objhandle state lifetime", "state lifetime"),
    GET(MSAFE_OBJECT_PLAYER_HANDLE, "slot", "objhandle"),
    CALL(MSAFE_OBJECT_PLAYER_CONTROLS, "objhandle control_mask control_val"),
    CALL(MSAFE_OBJECT_NO_RENDER, "objhandle"),
    BOTH(MSAFE_OBJECT_LIGHT_DIST, "objhandle light_distance", "objhandle", "light_distance"),
    CALL(MSAFE_OBJECT_DEFORM, "objhandle amount lifetime"),
    CALL(MSAFE_OBJECT_VIEWER_SHAKE, "amount"),
    CALL(MSAFE_OBJECT_PLAYER_KEY, "objhandle ithandle index message"),
    BOTH(MSAFE_OBJECT_WORLD_POSITION, "objhandle pos orient roomnum", "objhandle", "pos orient roomnum"),
    GET(MSAFE_OBJECT_COUNT_TYPE, "type id", "count"),
    CALL(MSAFE_OBJECT_SPARKS, "objhandle amount lifetime"),
    CALL(MSAFE_OBJECT_SETONFIRE, "objhandle longevity interval ithandle"),
    CALL(MSAFE_OBJECT_SHAKE_AREA, "objhandle amount scalar"),
    GET(MSAFE_OBJECT_ENERGY_WEAPON, "objhandle", "state"),
    GET(MSAFE_OBJECT_DAMAGE_AMOUNT, "objhandle", "amount"),
    GET(MSAFE_OBJECT_SHIELDS_ORIGINAL, "objhandle", "shields"),
    CALL(MSAFE_OBJECT_FIRE_WEAPON, "objhandle index gunpoint"),
    CALL(MSAFE_OBJECT_DESTROY_ROBOTS_EXCEPT, "count list"),
    CALL(MSAFE_WEATHER_RAIN, "state scalar?state=1"),
    CALL(MSAFE_WEATHER_SNOW, "state scalar?state=1"),
    CALL(MSAFE_WEATHER_LIGHTNING, "state scalar?state=1 randval?state=1"),
    // flags 0: between two objects; flags 1: between two gun points of one object,
    // whose position and room the caller also passes.
    CALL(MSAFE_WEATHER_LIGHTNING_BOLT,
         "flags objhandle ithandle?flags=0 g1?flags=1 g2?flags=1 roomnum pos pos2?flags=0 "
         "lifetime size interval count index texnum color state"),
    CALL(MSAFE_SOUND_2D, "index volume state objhandle?state=1"),
    CALL(MSAFE_SOUND_OBJECT, "index volume objhandle"),
    CALL(MSAFE_SOUND_STREAMING, "name volume state objhandle?state=1"),
    CALL(MSAFE_SOUND_STOP_OBJ, "objhandle"),
    CALL(MSAFE_SOUND_VOLUME_OBJ, "objhandle volume"),
    CALL(MSAFE_MISC_HUD_MESSAGE, "message color state objhandle?state=1"),
    CALL(MSAFE_MISC_WAYPOINT, "index"),
    CALL(MSAFE_MISC_END_LEVEL, "state"),
    CALL(MSAFE_MISC_POPUP_CAMERA, "objhandle gunpoint interval scalar"),
    CALL(MSAFE_MISC_CLOSE_POPUP, ""),
    CALL(MSAFE_MISC_GAME_MESSAGE, "message message2 color state"),
    // the player is named for one player only, with state 0 either way: always shown
    CALL(MSAFE_MISC_MUSIC_REGION, "index state objhandle"),
    CALL(MSAFE_MISC_SHOW_TIMER, "index color"),
    BOTH(MSAFE_DOOR_LOCK_STATE, "objhandle state", "objhandle", "state"),
    CALL(MSAFE_DOOR_ACTIVATE, "objhandle"),
    BOTH(MSAFE_DOOR_POSITION, "objhandle scalar", "objhandle", "scalar"),
    CALL(MSAFE_DOOR_STOP, "objhandle"),
    GET(MSAFE_DOOR_OPENABLE, "objhandle ithandle", "state"),
    BOTH(MSAFE_TRIGGER_SET, "trigger_num state", "trigger_num", "state"),
    CALL(MSAFE_INVEN_ADD_OBJECT, "objhandle ithandle message flags"),
    GET(MSAFE_INVEN_CHECK_OBJECT, "objhandle ithandle", "state"),
    CALL(MSAFE_INVEN_REMOVE_OBJECT, "objhandle ithandle"),
};
#undef CALL
#undef GET
#undef BOTH

// Exact, case-sensitive match; null when the table has no such name. The pointer is into a static
// table, so it can be kept, as the parsed lists do.
const ServiceField* find_service_field(const std::string& name) {
    for (const ServiceField& f : fields)
        if (name == f.name) return &f;
    return nullptr;
}

namespace {

// The operations by code, and each one's lists parsed, built together at first use.
struct OperationIndex {
    // Indexed by the operation's code, with null where no operation has that code.
    std::vector<const ServiceOperation*> by_code;
    std::vector<OperationFields> fields;  // in the order of `operations`
    OperationIndex();
};

// The local static is built by the first caller, and the language makes other threads wait until
// it is complete; after that it is read without change.
const OperationIndex& operation_index() {
    static const OperationIndex index;
    return index;
}

}  // namespace

// The sign is tested before the cast, since a negative code would become a huge index. Null means
// an unknown code, whether it lies past the end or in a gap.
const ServiceOperation* find_service_operation(int code) {
    const std::vector<const ServiceOperation*>& by_code = operation_index().by_code;
    return code >= 0 && size_t(code) < by_code.size() ? by_code[size_t(code)] : nullptr;
}

// The position comes from the address of `op`, so `op` must be the table's own element, as the
// find functions and service_operations() give it. A copy of an operation has an address outside
// the table and would give a meaningless index.
const OperationFields& operation_fields(const ServiceOperation& op) {
    return operation_index().fields[size_t(&op - operations.data())];
}

// Scans the table itself and does not need the index; null when no operation has the name.
const ServiceOperation* find_service_operation(const std::string& name) {
    for (const ServiceOperation& op : operations)
        if (name == op.name) return &op;
    return nullptr;
}

const std::vector<ServiceOperation>& service_operations() {
    return operations;
}

// The offset is known only at run time, so the bytes are copied out instead of read through a cast
// pointer, which keeps clear of alignment and aliasing rules. T must have the width of the field.
template <typename T>
static T read_at(const msafe_struct& m, unsigned offset) {
    T v;
    memcpy(&v, reinterpret_cast<const char*>(&m) + offset, sizeof(T));
    return v;
}

template <typename T>
static void write_at(msafe_struct& m, unsigned offset, const T& v) {
    memcpy(reinterpret_cast<char*>(&m) + offset, &v, sizeof(T));
}

// Widens each integer kind by its own signedness: the byte 200 reads as 200 in a UByte but as -56
// in an SByte. Hex is read as a signed int here, so 0xFFFFFFFF gives -1. The kinds that are not
// integers give 0.
static long long integer_value(const ServiceField& f, const msafe_struct& m) {
    switch (f.kind) {
    case FieldKind::Int:
    case FieldKind::Hex: return read_at<int>(m, f.offset);
    case FieldKind::Short: return read_at<short>(m, f.offset);
    case FieldKind::UByte: return read_at<ubyte>(m, f.offset);
    case FieldKind::SByte: return read_at<sbyte>(m, f.offset);
    default: return 0;
    }
}

// "name" or "name?condition=value"; a name the table lacks is left out (the table
// test proves every name resolves).
static FieldList parse_field_list(const char* list) {
    FieldList out;
    const char* p = list;
    while (*p) {
        while (*p == ' ') ++p;
        const char* end = p;
        while (*end && *end != ' ') ++end;
        // Reached with an empty token when spaces end the list; without this stop an empty name
        // would be looked up.
        if (end == p) break;
        const std::string token(p, end);
        p = end;
        // For "scalar?state=1", q is 6 and eq is 12, so the field is "scalar", the condition is
        // the five characters "state", and equals is 1. Without a '?', q is npos and substr takes
        // the whole token.
        const size_t q = token.find('?');
        ListedField f{find_service_field(token.substr(0, q)), nullptr, 0};
        if (f.field == nullptr) continue;
        if (q != std::string::npos) {
            const size_t eq = token.find('=', q);
            // A condition that cannot be read drops the whole entry, here and just below, so a
            // field is not shown as if it were unconditional.
            if (eq == std::string::npos) continue;
            f.condition = find_service_field(token.substr(q + 1, eq - q - 1));
            if (f.condition == nullptr) continue;
            f.equals = atoll(token.c_str() + eq + 1);
        }
        out.push_back(f);
    }
    return out;
}

// Both vectors are filled in one pass. `fields` gets an entry for every operation, even one with a
// negative code, because operation_fields relies on equal positions in the two tables. The stored
// addresses stay valid since `operations` is const and does not grow.
OperationIndex::OperationIndex() {
    for (const ServiceOperation& op : operations) {
        // Grows to the highest code seen so far: a code of 5 on an empty vector makes six slots,
        // with 0 to 4 null until an operation claims them.
        if (op.code >= 0 && size_t(op.code) >= by_code.size()) by_code.resize(size_t(op.code) + 1, nullptr);
        if (op.code >= 0) by_code[size_t(op.code)] = &op;
        fields.push_back(OperationFields{parse_field_list(op.call_in), parse_field_list(op.call_out),
                                         parse_field_list(op.get_in), parse_field_list(op.get_out)});
    }
}

long long field_integer(const ServiceField& f, const msafe_struct& m) {
    return integer_value(f, m);
}

// An unconditional field always applies. For "ithandle?flags=0" the struct's flags are read now,
// so the answer depends on what the struct holds at the time of asking.
bool field_applies(const ListedField& f, const msafe_struct& m) {
    return f.condition == nullptr || integer_value(*f.condition, m) == f.equals;
}

// Reads the list pointer and count together, so the pointer must be null or lead to at least
// min(count, 64) items. A count of 0 or less gives "[]"; a count of 70 gives 64 items and then ",
// ...".
static std::string decode_kill_list(const msafe_struct& m) {
    const tKillObjectItem* items = static_cast<const tKillObjectItem*>(m.list);
    if (items == nullptr) return "null";
    const int shown_at_most = 64;
    std::string s = "[";
    for (int i = 0; i < m.count && i < shown_at_most; ++i) {
        if (i) s += ", ";
        // info_type says which member of the item is meaningful, so only that one is printed; for
        // another info_type the number itself is shown.
        if (items[i].info_type == 0) {
            s += "id " + format_int(items[i].id);
        } else if (items[i].info_type == 1) {
            s += "handle " + format_int(items[i].objhandle);
        } else {
            s += "info_type " + format_int(items[i].info_type);
        }
    }
    if (m.count > shown_at_most) s += ", ...";
    return s + "]";
}

// Gives the field as trace text in the form its kind calls for. Hex is read as unsigned here,
// unlike in integer_value, so the top bit prints as a digit and not as a sign. A KillList needs
// the whole struct, because its length is in another field.
std::string decode_field(const ServiceField& f, const msafe_struct& m) {
    switch (f.kind) {
    case FieldKind::Int:
    case FieldKind::Short:
    case FieldKind::UByte:
    case FieldKind::SByte: return format_int(integer_value(f, m));
    case FieldKind::Hex: return format_hex(read_at<unsigned>(m, f.offset));
    case FieldKind::Float: return format_float(read_at<float>(m, f.offset));
    case FieldKind::Vector: return format_vector(read_at<vector>(m, f.offset));
    case FieldKind::Matrix: return format_matrix(read_at<matrix>(m, f.offset));
    case FieldKind::Text: return quote(reinterpret_cast<const char*>(&m) + f.offset, f.size);
    case FieldKind::KillList: return decode_kill_list(m);
    }
    return "?";
}

// Accepts exactly n numbers with single commas between them and nothing after. For n = 3, "1,2"
// fails where the second comma should be, and "1,2,3,4" fails at the end check. `out` may be
// partly filled on failure, so the callers parse into a local first.
static bool parse_floats(const std::string& text, float* out, int n) {
    const char* p = text.c_str();
    for (int i = 0; i < n; ++i) {
        double v = 0;
        size_t used = parse_number(p, &v);
        if (used == 0) return false;
        out[i] = float(v);
        p += used;
        if (i + 1 < n) {
            if (*p != ',') return false;
            ++p;
        }
    }
    return *p == '\0';
}

// Returns false, with the struct untouched, when the text does not fit the kind; each branch
// finishes parsing before it writes.
bool write_service_field(msafe_struct& m, const ServiceField& f, const std::string& text) {
    char* end = nullptr;
    switch (f.kind) {
    case FieldKind::Int:
    case FieldKind::Hex:
    case FieldKind::Short:
    case FieldKind::UByte:
    case FieldKind::SByte: {
        // Base 0 takes decimal, 0x and leading-zero octal, so "0x10" is 16 and "010" is 8. Parsing
        // in 64 bits lets a mask such as 0xFFFFFFFF through whole, and the cast to int then keeps
        // its bits.
        long long v = strtoll(text.c_str(), &end, 0);
        // Empty text needs its own test: strtoll leaves `end` at the terminator, which would look
        // like a complete number. Text such as "12x" fails because `end` stops at the x.
        if (text.empty() || *end != '\0') return false;
        if (f.kind == FieldKind::Int || f.kind == FieldKind::Hex) write_at<int>(m, f.offset, int(v));
        if (f.kind == FieldKind::Short) write_at<short>(m, f.offset, short(v));
        // The cast keeps the low eight bits, so 300 is stored as 44.
        if (f.kind == FieldKind::UByte) write_at<ubyte>(m, f.offset, ubyte(v));
        if (f.kind == FieldKind::SByte) write_at<sbyte>(m, f.offset, sbyte(v));
        return true;
    }
    case FieldKind::Float: {
        float v;
        if (!parse_floats(text, &v, 1)) return false;
        write_at<float>(m, f.offset, v);
        return true;
    }
    case FieldKind::Vector: {
        vector v;
        // Fills x and the two floats after it, which relies on a vector being three floats in a
        // row; the matrix below relies in the same way on nine, starting at rvec.x.
        if (!parse_floats(text, &v.x, 3)) return false;
        write_at<vector>(m, f.offset, v);
        return true;
    }
    case FieldKind::Matrix: {
        matrix v;
        if (!parse_floats(text, &v.rvec.x, 9)) return false;
        write_at<matrix>(m, f.offset, v);
        return true;
    }
    case FieldKind::Text: {
        char* dst = reinterpret_cast<char*>(&m) + f.offset;
        // Clearing the whole field first removes the rest of a longer old text and supplies the
        // terminator, as at most size - 1 characters are copied. An 8-byte field would take the
        // first seven.
        memset(dst, 0, f.size);
        memcpy(dst, text.data(), text.size() < f.size - 1 ? text.size() : f.size - 1);
        return true;
    }
    // The field is a pointer to an array elsewhere, which a piece of text cannot supply.
    case FieldKind::KillList: return false;
    }
    return false;
}

// Copies the raw bytes whatever the kind. For the kill list that is the pointer alone, so both
// structs then share one array, and `count` has to be copied as a field of its own.
void copy_service_field(msafe_struct& to, const msafe_struct& from, const ServiceField& f) {
    unsigned size = f.size;
    memcpy(reinterpret_cast<char*>(&to) + f.offset, reinterpret_cast<const char*>(&from) + f.offset, size);
}

}  // namespace hostsim
