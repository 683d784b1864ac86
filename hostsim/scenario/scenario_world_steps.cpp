// The scenario steps that set up the world the host answers from: a table of step
// words, one function each, and for the steps of key=value fields a table of keys.
#include "scenario.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "kavrin_values.h"
#include "number_format.h"
#include "parsing.h"
#include "recording_host.h"
#include "save_layout.h"
#include "scenario_parse.h"
#include "world_state.h"

namespace hostsim {

namespace {

// A key of a step's key=value fields: its name, the kind of its value, and where the
// value is stored in the step's record.
enum class ValueKind { Int, Float, Floats };
// where finds the destination in a record as void*, and kind alone tells read_field which type to
// cast it to. A row whose kind disagrees with its member would write through the wrong pointer
// type, and the compiler cannot notice.
template <typename Record>
struct KeyField {
    const char* key;
    ValueKind kind;
    int count;  // how many floats (Floats), joined by commas
    void* (*where)(Record&);
};

// Builds one row; the lambda captures nothing, so it converts to the plain function pointer in
// where. For Floats, name the first float of the run: the parser gets that address and the count.
#define HOSTSIM_FIELD(Record, key, kind, count, member) \
    {key, ValueKind::kind, count, [](Record& r) -> void* { return &r.member; }}

// pos names its x and takes 3 floats, orient names rvec.x and takes 9, so both rely on those
// floats lying side by side in memory in the order the scenario gives them.
const KeyField<WorldObject> object_fields[] = {
    HOSTSIM_FIELD(WorldObject, "handle", Int, 1, handle),
    HOSTSIM_FIELD(WorldObject, "type", Int, 1, type),
    HOSTSIM_FIELD(WorldObject, "id", Int, 1, id),
    HOSTSIM_FIELD(WorldObject, "parent", Int, 1, parent),
    HOSTSIM_FIELD(WorldObject, "room", Int, 1, room),
    HOSTSIM_FIELD(WorldObject, "pos", Floats, 3, pos.x),
    HOSTSIM_FIELD(WorldObject, "orient", Floats, 9, orient.rvec.x),
    HOSTSIM_FIELD(WorldObject, "shields", Float, 1, shields),
    HOSTSIM_FIELD(WorldObject, "shields_original", Float, 1, shields_original),
    HOSTSIM_FIELD(WorldObject, "energy", Float, 1, energy),
    HOSTSIM_FIELD(WorldObject, "light_distance", Float, 1, light_distance),
    HOSTSIM_FIELD(WorldObject, "damage_amount", Float, 1, damage_amount),
    HOSTSIM_FIELD(WorldObject, "scalar", Float, 1, scalar_e),
};

// A trigger's step: its index and where it lies.
struct TriggerStep {
    // -1 marks an index not given; trigger_step refuses it, and any negative one alike.
    int index = -1;
    TriggerFace face;
};

const KeyField<TriggerStep> trigger_fields[] = {
    HOSTSIM_FIELD(TriggerStep, "index", Int, 1, index),
    HOSTSIM_FIELD(TriggerStep, "room", Int, 1, face.room),
    HOSTSIM_FIELD(TriggerStep, "face", Int, 1, face.face),
};

const KeyField<RayAnswer> ray_fields[] = {
    HOSTSIM_FIELD(RayAnswer, "fate", Int, 1, fate),
    HOSTSIM_FIELD(RayAnswer, "hit_object", Int, 1, hit_object),
};

#undef HOSTSIM_FIELD

// What went wrong with one key=value token, for the step to word its error.
enum class FieldError { None, NotKeyValue, UnknownKey, BadValue };

// N is deduced from the array, so the loop covers a table of any length. key and value are handed
// back for the caller's error message.
template <typename Record, size_t N>
FieldError read_field(const KeyField<Record> (&fields)[N], const std::string& token, Record& record, std::string& key,
                      std::string& value) {
    if (!key_value(token, key, value)) return FieldError::NotKeyValue;
    for (const KeyField<Record>& f : fields) {
        if (key != f.key) continue;
        void* at = f.where(record);
        // The parse writes straight into the record, so after BadValue the record is not to be
        // used; the steps here fill a local one and drop it on an error.
        const bool ok = f.kind == ValueKind::Int     ? parse_int(value, *static_cast<int*>(at))
                        : f.kind == ValueKind::Float ? parse_float(value, *static_cast<float*>(at))
                                                     : parse_floats(value, static_cast<float*>(at), f.count);
        return ok ? FieldError::None : FieldError::BadValue;
    }
    return FieldError::UnknownKey;
}

// Every token from `first` on read into `record`; the first that fails stops, with
// its key and value.
template <typename Record, size_t N>
FieldError read_fields(const KeyField<Record> (&fields)[N], const std::vector<std::string>& tokens, size_t first,
                       Record& record, std::string& key, std::string& value, std::string& token) {
    // A key given twice keeps the later value. With no tokens from first on, the record keeps its
    // defaults and the result is None.
    for (size_t i = first; i < tokens.size(); ++i) {
        const FieldError e = read_field(fields, tokens[i], record, key, value);
        // Set before the check so that the caller can quote the token that failed.
        token = tokens[i];
        if (e != FieldError::None) return e;
    }
    return FieldError::None;
}

}  // namespace

// world_step scans the rows from the top and runs the first match. Words that share a function
// (language and difficulty, the three show_ words) are told apart there by t[0], so a new word on
// a shared function needs its own branch, else it falls into the last one.
const ScenarioRunner::StepWord ScenarioRunner::world_steps_[] = {
    {"module", &ScenarioRunner::module_step},
    {"language", &ScenarioRunner::number_step},
    {"difficulty", &ScenarioRunner::number_step},
    {"frame_time", &ScenarioRunner::frame_time_step},
    {"show_file_values", &ScenarioRunner::show_step},
    {"show_names", &ScenarioRunner::show_step},
    {"show_rules", &ScenarioRunner::show_step},
    {"script_identifier", &ScenarioRunner::script_identifier_step},
    {"message_file", &ScenarioRunner::message_file_step},
    {"draws", &ScenarioRunner::draws_step},
    {"seed", &ScenarioRunner::seed_step},
    {"note", &ScenarioRunner::note_step},
    {"object", &ScenarioRunner::object_step},
    {"unknown", &ScenarioRunner::unknown_step},
    {"trigger", &ScenarioRunner::trigger_step},
    {"objtype", &ScenarioRunner::objtype_step},
    {"player", &ScenarioRunner::player_step},
    {"ray", &ScenarioRunner::ray_step},
    {"spew_handles", &ScenarioRunner::spew_handles_step},
    {"new_objects", &ScenarioRunner::new_objects_step},
    {"answer", &ScenarioRunner::answer_step},
    {"value", &ScenarioRunner::value_step},
    {"tape", &ScenarioRunner::tape_step},
    {"tape_value", &ScenarioRunner::tape_value_step},
    {"compare_tapes", &ScenarioRunner::compare_tapes_step},
    {"timers", &ScenarioRunner::timers_step},
};

// A step word of the table, else a kind of level name (room "NAME" N, door, sound,
// texture, path, matcen, goal, weapon, objid).
bool ScenarioRunner::world_step(const std::vector<Token>& t, bool& handled) {
    // Set before the lookup so that a known word whose step fails still counts as handled. When
    // handled ends up false, the true returned only means that the word belongs to none of these
    // steps.
    handled = true;
    for (const StepWord& s : world_steps_)
        if (is_word(t[0].text, s.word)) return (this->*s.run)(t);
    // A word that is both a step and a kind of name has already gone to the table's step.
    NameKind kind;
    if (parse_name_kind(t[0].text, &kind)) return name_step(t);
    handled = false;
    return true;
}

// The texts of the tokens, for the key tables.
std::vector<std::string> ScenarioRunner::token_texts(const std::vector<Token>& t) {
    // The texts drop the quoted flag, so a step that cares about quotes must look at the tokens
    // themselves.
    std::vector<std::string> texts;
    for (const Token& token : t) texts.push_back(token.text);
    return texts;
}

bool ScenarioRunner::module_step(const std::vector<Token>& t) {
    if (t.size() != 2) return usage(t, "module NAME");
    // Only the name is kept here; nothing is loaded by this step.
    module_ = t[1].text;
    return true;
}

// language N, difficulty N
bool ScenarioRunner::number_step(const std::vector<Token>& t) {
    const std::string& cmd = t[0].text;
    int v = 0;
    if (t.size() != 2 || !parse_int(t[1].text, v)) return usage(t, cmd + " N (an int)");
    (cmd == "language" ? world().language : world().difficulty) = v;
    return true;
}

bool ScenarioRunner::frame_time_step(const std::vector<Token>& t) {
    float f = 0;
    // isfinite is needed besides the sign test, because NaN < 0 is false and infinity is not
    // negative either.
    if (t.size() != 2 || !parse_float(t[1].text, f) || !std::isfinite(f) || f < 0)
        return usage(t, "frame_time SECONDS (a float from 0 to 3.4028235e38)");
    world().frame_time = f;
    return true;
}

// show_file_values on|off, show_names, show_rules
bool ScenarioRunner::show_step(const std::vector<Token>& t) {
    const std::string& cmd = t[0].text;
    if (t.size() != 2 || (t[1].text != "on" && t[1].text != "off")) return usage(t, cmd + " on|off");
    // A reference, so the assignment below changes the runner's option itself. The names option is
    // read by tape, tape_value and compare_tapes to choose between bare positions and names from
    // the save layout.
    bool& option = cmd == "show_file_values" ? options_.file_values
                   : cmd == "show_names"     ? options_.names
                                             : options_.rules;
    option = t[1].text == "on";
    return true;
}

bool ScenarioRunner::script_identifier_step(const std::vector<Token>& t) {
    if (t.size() != 2) return usage(t, "script_identifier \"TEXT\" | script_identifier none");
    // Quoting decides: a bare none means there is no identifier, while "none" in quotes is an
    // identifier spelt that way. The text is stored in both cases, so has_script_identifier_ is
    // what tells them apart.
    has_script_identifier_ = t[1].quoted || t[1].text != "none";
    script_identifier_ = t[1].text;
    return true;
}

bool ScenarioRunner::message_file_step(const std::vector<Token>& t) {
    World& w = world();
    // A bare from marks the file form. A relative path is appended to scenario_dir_ as it stands,
    // so that string must end in a separator unless it is empty.
    if (t.size() == 4 && !t[2].quoted && t[2].text == "from") {
        // the contents of a file of the tree, e.g. a module's sample message file
        std::string path = is_absolute(t[3].text) ? t[3].text : scenario_dir_ + t[3].text;
        std::string contents;
        if (!read_file(path, contents)) return fail("message_file: cannot read " + path);
        // The contents are read now, so a later change to the file does not reach this entry.
        // Giving the same name again replaces its contents.
        w.message_files[t[1].text] = contents;
        return true;
    }
    if (t.size() != 3) return fail("message_file \"NAME\" \"CONTENTS\" | message_file \"NAME\" from \"PATH\"");
    w.message_files[t[1].text] = t[2].text;
    return true;
}

// draws N ...: the module's next rand() results, before hostsim's generator
bool ScenarioRunner::draws_step(const std::vector<Token>& t) {
    int v = 0;
    if (t.size() < 2) return fail("draws N ...");
    // The first pass checks every number before the second queues any, so a bad one, as in "draws
    // 5 x", queues nothing.
    for (size_t i = 1; i < t.size(); ++i)
        if (!parse_int(t[i].text, v) || v < 0 || v > RandomDraws::MAX)
            return fail("draws: " + t[i].text + " is not a draw 0.." + format_int(RandomDraws::MAX));
    for (size_t i = 1; i < t.size(); ++i) {
        parse_int(t[i].text, v);
        world().random.queue(v);
    }
    return true;
}

bool ScenarioRunner::seed_step(const std::vector<Token>& t) {
    int v = 0;
    if (t.size() != 2 || !parse_int(t[1].text, v)) return fail("seed N");
    // A negative N wraps into the unsigned range: with 32 bits, -1 becomes 4294967295.
    world().random.seed(unsigned(v));
    return true;
}

bool ScenarioRunner::note_step(const std::vector<Token>& t) {
    std::string s;
    for (size_t i = 1; i < t.size(); ++i) s += (i > 1 ? " " : "") + t[i].text;
    trace_line("= " + s);
    return true;
}

// object ["NAME"] handle=H [type=T id=I parent=P room=R pos=X,Y,Z orient=... shields=S ...]
bool ScenarioRunner::object_step(const std::vector<Token>& t) {
    World& w = world();
    // The name is known by its quotes alone; without them the token is read as key=value.
    const bool named = t.size() > 1 && t[1].quoted;
    const std::string name = named ? t[1].text : std::string();
    // Starts from the defaults and is stored only after every check below, so a refused step does
    // not touch the world's objects.
    WorldObject o;
    std::string key, value;
    const std::vector<std::string> texts = token_texts(t);
    bool has_handle = false;
    for (size_t i = named ? 2 : 1; i < texts.size(); ++i) {
        switch (read_field(object_fields, texts[i], o, key, value)) {
        case FieldError::NotKeyValue: return fail("object: expected key=value, got " + texts[i]);
        case FieldError::UnknownKey: return fail("object: unknown property " + key);
        case FieldError::BadValue: return fail("object: bad value for " + key + ": " + value);
        // Noted by key, not by value, so that no handle number has to be set aside to mean
        // "missing".
        case FieldError::None: has_handle = has_handle || key == "handle"; break;
        }
    }
    if (!has_handle) return fail("object needs handle=H");
    // -1 from find_name means the name is free. A second declaration is refused even with the same
    // handle; to set the object anew, give the step without its name.
    if (named && w.find_name(NameKind::Object, name) != -1)
        return fail("object " + quote_bytes(name) + " is already declared (handle " +
                    format_int(w.find_name(NameKind::Object, name)) + "); one name answers one handle");
    // Replaces the whole record of that handle: after "object handle=7 energy=20", a step "object
    // handle=7 shields=50" puts energy back to its default.
    w.objects[o.handle] = o;
    if (named) declare_name(NameKind::Object, name, o.handle);
    return true;
}

bool ScenarioRunner::unknown_step(const std::vector<Token>& t) {
    NameKind kind;
    if (t.size() != 3 || !parse_name_kind(t[1].text, &kind)) return fail("unknown KIND \"NAME\"");
    world().forget_name(kind, t[2].text);
    return true;
}

// trigger "NAME" index=N room=R face=F
bool ScenarioRunner::trigger_step(const std::vector<Token>& t) {
    if (t.size() < 3) return fail("trigger \"NAME\" index=N room=R face=F");
    TriggerStep trigger;
    std::string key, value, token;
    // Reading starts at token 2, past the step word and the name.
    if (read_fields(trigger_fields, token_texts(t), 2, trigger, key, value, token) != FieldError::None)
        return fail("trigger: bad " + token);
    if (trigger.index < 0) return fail("trigger needs index=N");
    declare_name(NameKind::Trigger, t[1].text, trigger.index);
    // A room or face left out keeps TriggerFace's default. Faces are keyed by index, so a second
    // trigger name with the same index overwrites the first one's face.
    world().triggers[trigger.index] = trigger.face;
    return true;
}

// objtype "NAME" type=T id=I: Obj_FindType and Obj_FindID answers
bool ScenarioRunner::objtype_step(const std::vector<Token>& t) {
    if (t.size() < 3) return fail("objtype \"NAME\" type=T id=I");
    // type and id go to two separate kinds under one name, each stored as soon as it parses, so
    // either may be given alone. set_name is called directly, so these names are not noted for the
    // check against the level map.
    for (size_t i = 2; i < t.size(); ++i) {
        std::string key, value;
        int v = 0;
        bool ok = key_value(t[i].text, key, value) && parse_int(value, v);
        if (ok && key == "type") world().set_name(NameKind::ObjectType, t[1].text, v);
        else if (ok && key == "id") world().set_name(NameKind::ObjectId, t[1].text, v);
        else return fail("objtype: bad " + t[i].text);
    }
    return true;
}

// room "NAME" N, door "NAME" H, and the other kinds of level name
bool ScenarioRunner::name_step(const std::vector<Token>& t) {
    NameKind kind;
    int v = 0;
    // The result can go unread because world_step comes here only after the same word parsed as a
    // kind; called with another word, kind would have no value.
    parse_name_kind(t[0].text, &kind);
    if (t.size() != 3 || !parse_int(t[2].text, v)) return fail(t[0].text + " \"NAME\" VALUE");
    declare_name(kind, t[1].text, v);
    return true;
}

bool ScenarioRunner::player_step(const std::vector<Token>& t) {
    World& w = world();
    std::string key, value;
    int slot = 0, handle = 0;
    if (t.size() != 3 || !parse_int(t[1].text, slot) || slot < 0 || slot > 31 || !key_value(t[2].text, key, value) ||
        key != "handle" || !parse_int(value, handle))
        return fail("player SLOT handle=H");
    w.players[slot] = handle;
    // An object already declared under this handle keeps its record and its type; otherwise one is
    // made for the player. A handle of -1 makes none.
    if (handle != -1 && w.object(handle) == nullptr) w.add_object(handle).type = OBJ_PLAYER;
    return true;
}

bool ScenarioRunner::ray_step(const std::vector<Token>& t) {
    RayAnswer r;
    std::string key, value, token;
    // Fields begin right after the step word. A bare "ray" adds an answer made of RayAnswer's
    // defaults, and answers are kept in the order of the steps.
    if (read_fields(ray_fields, token_texts(t), 1, r, key, value, token) != FieldError::None)
        return fail("ray fate=F hit_object=H");
    world().rays.push_back(r);
    return true;
}

bool ScenarioRunner::spew_handles_step(const std::vector<Token>& t) {
    std::string key, value;
    // The tests run left to right, so the world's counter is handed to parse_int only once the key
    // is known to be next.
    if (t.size() != 2 || !key_value(t[1].text, key, value) || key != "next" ||
        !parse_int(value, world().next_spew_handle))
        return fail("spew_handles next=N");
    return true;
}

bool ScenarioRunner::new_objects_step(const std::vector<Token>& t) {
    World& w = world();
    std::string key, value;
    if (t.size() == 2 && t[1].text == "fail") {
        w.object_creation_fails = true;
    } else if (t.size() == 2 && key_value(t[1].text, key, value) && key == "next" &&
               parse_int(value, w.next_object_handle)) {
        // Giving a next handle also ends an earlier "new_objects fail".
        w.object_creation_fails = false;
    } else {
        return fail("new_objects next=H | new_objects fail");
    }
    return true;
}

// answer MSAFE_NAME key=value ...: key fields the get reads select the answer
bool ScenarioRunner::answer_step(const std::vector<Token>& t) {
    const size_t n = t.size();
    const ServiceOperation* op = n >= 2 ? find_service_operation(t[1].text) : nullptr;
    if (op == nullptr || !op->get) return fail("answer needs a get operation, got " + (n >= 2 ? t[1].text : ""));
    // One record carries both the values to match and the values to answer; the match and answer
    // lists say which of its fields are which.
    ServiceAnswer a;
    a.code = op->code;
    // Spaces around both lists and around the key make the searches below match whole words;
    // without them a key "id" would be found inside a longer one such as "object_id".
    std::string in = std::string(" ") + op->get_in + " ", out = std::string(" ") + op->get_out + " ";
    for (size_t i = 2; i < n; ++i) {
        std::string key, value;
        const ServiceField* f = nullptr;
        if (key_value(t[i].text, key, value)) f = find_service_field(key);
        // A field in both lists counts as answered, since matched asks for !answered.
        bool answered = f && out.find(" " + key + " ") != std::string::npos;
        bool matched = f && !answered && in.find(" " + key + " ") != std::string::npos;
        // answered and matched each imply that f is not null, so *f is reached only for a field of
        // this operation.
        if (!(answered || matched) || !write_service_field(a.record, *f, value))
            return fail("answer: " + t[i].text + " is no field of " + op->name);
        (answered ? a.answer : a.match).push_back(f);
    }
    world().service_answers.push_back(a);
    return true;
}

// value KEY CODE VALUE: what a get of that accessor property answers
bool ScenarioRunner::value_step(const std::vector<Token>& t) {
    World& w = world();
    int v = 0;
    const ValueCode* c = t.size() == 4 ? find_value_code(t[2].text) : nullptr;
    if (c == nullptr || !parse_int(t[1].text, v)) return fail("value KEY PROPERTY VALUE | unanswered");
    // Only the bare word means this; in quotes it goes on to be parsed as a value.
    if (!t[3].quoted && t[3].text == "unanswered") {
        w.unanswered.insert(AccessorKey{c->accessor, v, c->code});
        return true;
    }
    // Every value is stored in the same 12 bytes, enough for three floats; shorter ones fill the
    // front and leave zeros behind. After a failed parse the copy below still runs, but ok keeps
    // the bytes from being stored.
    std::array<unsigned char, 12> bytes{};
    int i = 0;
    float f[3] = {0, 0, 0};
    bool ok = true;
    switch (c->type) {
    case ValueType::Int:
    case ValueType::Flags: ok = parse_int(t[3].text, i); memcpy(bytes.data(), &i, 4); break;
    case ValueType::Char:
    case ValueType::Bool: ok = parse_int(t[3].text, i); bytes[0] = (unsigned char)i; break;
    case ValueType::Float: ok = parse_float(t[3].text, f[0]); memcpy(bytes.data(), f, 4); break;
    case ValueType::Vector: ok = parse_floats(t[3].text, f, 3); memcpy(bytes.data(), f, 12); break;
    // No text value can be given here, so a Text property takes only "unanswered".
    case ValueType::Text: ok = false; break;
    }
    if (!ok) return fail("value: bad value " + t[3].text);
    w.values[AccessorKey{c->accessor, v, c->code}] = bytes;
    return true;
}

// tape N: a saved game's values. A run of equal values is one line: "=   2-61: int -1";
// with names, a run stays within one array: "=   2-51 Spew_handles[0-49]: int -1".
bool ScenarioRunner::tape_step(const std::vector<Token>& t) {
    int v = 0;
    if (t.size() != 2 || !parse_int(t[1].text, v)) return usage(t, "tape N (a tape number)");
    Tape* tape = world().tape(v);
    if (tape == nullptr) return fail("tape " + format_int(v) + ": no such tape (" + tapes_written(world()) + ")");
    trace_line("= tape " + format_int(v) + ": " + format_int((long long)tape->values.size()) + " values");
    const std::vector<TapeValue>& values = tape->values;
    // One entry is asked for per value, because fields and values are read with the same index
    // below.
    const std::vector<SavedField> fields = saved_fields(save_layout(level_map_), values.size());
    for (size_t i = 0; i < values.size();) {
        // j ends one past the run. Width counts as well as bits, so an int 0 and a byte 0 never
        // share a run. With names on, a field with an empty group stands alone, so its own name is
        // printed.
        size_t j = i + 1;
        while (j < values.size() && values[j].width == values[i].width && values[j].bits == values[i].bits &&
               (!options_.names || (!fields[i].group.empty() && fields[j].group == fields[i].group)))
            ++j;
        // Positions are shown from 1. With i = 1 and j = 61 the text is "2-61": j is one past the
        // run counted from 0, which is its last position counted from 1.
        std::string where = format_int((long long)i + 1);
        if (j - i > 1) where += "-" + format_int((long long)j);
        // A run of several values has a group here, as the loop above lets it grow only within
        // one. The end index comes from fields[j - 1], since fields[j] is already past the run.
        if (options_.names) {
            where += " " + (j - i > 1 ? fields[i].group + "[" + format_int(fields[i].index) + "-" +
                                            format_int(fields[j - 1].index) + "]"
                                      : fields[i].name);
        }
        trace_line("=   " + where + ": " + format_tape_value(values[i]));
        // j is at least i + 1, so each round moves forward and the loop ends.
        i = j;
    }
    return true;
}

// Changes one value of a tape before a restore reads it, e.g. a saved game holding a
// value no run of the module gives.
bool ScenarioRunner::tape_value_step(const std::vector<Token>& t) {
    const std::string form = "tape_value N POS int|byte|float VALUE (POS: 1 to the tape's count, as `tape` shows)";
    int v = 0, pos = 0;
    if (t.size() != 5 || !parse_int(t[1].text, v) || !parse_int(t[2].text, pos)) return usage(t, form);
    Tape* tape = world().tape(v);
    if (tape == nullptr) return fail("tape_value " + format_int(v) + ": no such tape (" + tapes_written(world()) + ")");
    // Testing pos < 1 first keeps a negative position from turning into a huge size_t in the
    // second test.
    if (pos < 1 || size_t(pos) > tape->values.size())
        return fail("tape_value: position " + format_int(pos) + " is outside tape " + format_int(v) + " (1 to " +
                    format_int((long long)tape->values.size()) + ")");
    TapeValue value{};
    int i = 0;
    float f = 0;
    if (t[3].text == "int" && parse_int(t[4].text, i)) {
        value = {TapeWidth::Int, uint32_t(i)};
    } else if (t[3].text == "byte" && parse_int(t[4].text, i) && i >= -128 && i <= 255) {
        // Going through uint8_t leaves the upper 24 bits zero, so -1 and 255 give the same bits,
        // 0x000000FF, and tape_differences finds them equal.
        value = {TapeWidth::Byte, uint32_t(uint8_t(i))};
    } else if (t[3].text == "float" && parse_float(t[4].text, f)) {
        value.width = TapeWidth::Float;
        // Copies the bit pattern, not the number: 1.0 becomes 0x3F800000.
        memcpy(&value.bits, &f, sizeof f);
    } else {
        return usage(t, form);
    }
    // A reference into the tape, so the trace line has to be made before the assignment at the
    // end, or "was" would show the new value. The assignment replaces the width along with the
    // bits.
    TapeValue& old = tape->values[size_t(pos) - 1];
    std::string where = format_int(pos);
    if (options_.names) where += " " + saved_fields(save_layout(level_map_), tape->values.size())[size_t(pos) - 1].name;
    trace_line("= tape " + format_int(v) + " value " + where + ": " + format_tape_value(value) + " (was " +
               format_tape_value(old) + ")");
    old = value;
    return true;
}

// Every difference of two tapes, each value by its name in the module's save layout.
std::vector<std::string> ScenarioRunner::tape_differences(const Tape& x, const Tape& y) const {
    // Only positions that both tapes have are compared one by one; unequal lengths add one closing
    // line. Tapes of 10 and 12 values that differ at one shared position thus give two lines.
    const size_t common = std::min(x.values.size(), y.values.size());
    const std::vector<SavedField> fields = saved_fields(save_layout(level_map_), std::max(x.values.size(), y.values.size()));
    std::vector<std::string> lines;
    for (size_t i = 0; i < common; ++i) {
        const TapeValue& p = x.values[i];
        const TapeValue& q = y.values[i];
        // Bits are compared, not numbers: 0.0 and -0.0 differ, while two NaNs of the same pattern
        // are equal.
        if (p.width == q.width && p.bits == q.bits) continue;
        lines.push_back("=   " + format_int((long long)i + 1) + " " + fields[i].name + ": " + format_tape_value(p) +
                        " vs " + format_tape_value(q));
    }
    if (x.values.size() != y.values.size())
        lines.push_back("=   lengths " + format_int((long long)x.values.size()) + " vs " +
                        format_int((long long)y.values.size()));
    return lines;
}

bool ScenarioRunner::compare_tapes_step(const std::vector<Token>& t) {
    int v = 0, b = 0;
    if (t.size() != 3 || !parse_int(t[1].text, v) || !parse_int(t[2].text, b))
        return usage(t, "compare_tapes A B (two tape numbers)");
    Tape* x = world().tape(v);
    Tape* y = world().tape(b);
    // When both tapes are missing, the first is the one named.
    if (x == nullptr || y == nullptr)
        return fail("compare_tapes: no tape " + format_int(x == nullptr ? v : b) + " (" + tapes_written(world()) + ")");
    const std::string head = "= compare_tapes " + format_int(v) + " " + format_int(b) + ": ";
    const std::string identical = "identical (" + format_int((long long)x->values.size()) + " values)";
    if (!options_.names) {
        const std::string diff = first_tape_difference(*x, *y);
        trace_line(head + (diff.empty() ? identical : "differ at " + diff));
        return true;
    }
    const std::vector<std::string> lines = tape_differences(*x, *y);
    // Unequal lengths would have given a line, so an empty list means that the first tape's count,
    // used in the text, holds for both.
    if (lines.empty()) {
        trace_line(head + identical);
        return true;
    }
    trace_line(head + "differ in " + format_int((long long)lines.size()) + (lines.size() == 1 ? " place" : " places"));
    for (const std::string& line : lines) trace_line(line);
    return true;
}

// Lists w.timers, not the w.effects.pending_timers that `wait` fires from. Tokens after the step
// word are ignored.
bool ScenarioRunner::timers_step(const std::vector<Token>&) {
    const World& w = world();
    trace_line("= timers: " + format_int((long long)w.timers.size()));
    for (size_t i = 0; i < w.timers.size(); ++i) {
        const tKAVRINTIMER& tm = w.timers[i];
        std::string s = "=   " + format_int((long long)i + 1) + ": id=" + format_int(tm.id) + ", flags=" + format_hex(tm.flags);
        if (!(tm.flags & TF_LEVEL)) s += ", object_handle=" + format_int(tm.object_handle);
        trace_line(s + ", interval=" + format_float(tm.timer_interval));
    }
    return true;
}

namespace {

// How many single-letter edits turn one name into the other.
size_t edit_distance(const std::string& a, const std::string& b) {
    // One row of the distance table is kept. Before round i, row[j] is the distance from the first
    // i - 1 letters of a to the first j of b. For "ab" and "b" the row goes from 0 1 to 1 1 to 2
    // 1, so the result is 1.
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        // Holds the previous round's row[j - 1], which this round has already overwritten when
        // row[j] needs it.
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            // The three choices drop a letter of a, add a letter of b, or pair two letters, which
            // is free when they are equal. At this point row[j] is still the previous round's
            // value and row[j - 1] is this round's.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

// Besides setting the name, notes the declaring step's place for the warning. While no module is
// loaded or the level map is absent, names gather in declared_at_, and a later declaration made
// with both in place checks them all. A name declared again before that keeps its latest place.
void ScenarioRunner::declare_name(NameKind kind, const std::string& name, int value) {
    world().set_name(kind, name, value);
    declared_at_[{int(kind), name}] = step_location_;
    if (loaded_.loaded() && level_map_.present) warn_of_names_the_map_lacks();
}

// A name the scenario declares that the level map does not know, but that lies a
// letter or two from one it does ("Vohrhed" for "Vohrhead"), is most often misspelt:
// the module's lookup of the real name would answer -1 without a word. It is told on
// stderr as a warning, and the run goes on with the same trace: a scenario may well
// declare names of its own that no map knows (a probe object, a name meant to be
// unknown to the module), and those, far from every name of the map, pass quietly.
// Only the kinds the map names are looked at; each name once.
void ScenarioRunner::warn_of_names_the_map_lacks() {
    // continue also runs the erase, so an entry leaves declared_at_ whether it warned or not. name
    // refers into the entry and must not be used after that.
    for (auto it = declared_at_.begin(); it != declared_at_.end(); it = declared_at_.erase(it)) {
        const char* word = name_kind_word(NameKind(it->first.first));
        const std::vector<std::string>& known = level_map_.names_of(word);
        const std::string& name = it->first.second;
        // An empty list gives nothing to judge a spelling by, and an exact match needs no warning.
        if (known.empty() || std::find(known.begin(), known.end(), name) != known.end()) continue;
        const std::string* closest = nullptr;
        // Only a smaller distance replaces closest, so on a tie the earlier name in the map's list
        // stays.
        for (const std::string& k : known)
            if (!closest || edit_distance(name, k) < edit_distance(name, *closest)) closest = &k;
        // The allowance grows with the length but is at least 2: a name of 8 letters may be 2
        // edits away, one of 16 letters 4. "Vohrhed" is 1 edit from "Vohrhead", within its
        // allowance of 2, and so is warned of.
        if (!closest || edit_distance(name, *closest) > std::max<size_t>(2, name.size() / 4)) continue;
        fprintf(stderr, "%s: warning: %s %s is declared, but the level map of %s names no %s so (did you mean %s?)\n",
                it->second.c_str(), word, quote_bytes(name).c_str(), module_.c_str(), word, quote_bytes(*closest).c_str());
    }
}

}  // namespace hostsim
