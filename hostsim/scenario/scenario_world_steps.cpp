// The scenario steps that set up the world the host answers from (world_step).
#include "scenario.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "kavrin_values.h"
#include "number_format.h"
#include "recording_host.h"
#include "save_layout.h"
#include "scenario_parse.h"
#include "world_state.h"

namespace hostsim {

bool ScenarioRunner::world_step(const std::vector<Token>& t, bool& handled) {
    World& w = world();
    const std::string& cmd = t[0].text;
    size_t n = t.size();
    handled = true;
    int v = 0;
    NameKind kind;

    if (cmd == "module") {
        if (n != 2) return usage(t, "module NAME");
        module_ = t[1].text;
    } else if (cmd == "language" || cmd == "difficulty") {
        if (n != 2 || !parse_int(t[1].text, v)) return usage(t, cmd + " N (an int)");
        (cmd == "language" ? w.language : w.difficulty) = v;
    } else if (cmd == "frame_time") {
        float f = 0;
        if (n != 2 || !parse_float(t[1].text, f) || !std::isfinite(f) || f < 0)
            return usage(t, "frame_time SECONDS (a float from 0 to 3.4028235e38)");
        w.frame_time = f;
    } else if (cmd == "show_file_values" || cmd == "show_names" || cmd == "show_rules") {
        if (n != 2 || (t[1].text != "on" && t[1].text != "off")) return usage(t, cmd + " on|off");
        bool& option = cmd == "show_file_values" ? options_.file_values
                       : cmd == "show_names"     ? options_.names
                                                 : options_.rules;
        option = t[1].text == "on";
    } else if (cmd == "script_identifier") {
        if (n != 2) return usage(t, "script_identifier \"TEXT\" | script_identifier none");
        has_script_identifier_ = t[1].quoted || t[1].text != "none";
        script_identifier_ = t[1].text;
    } else if (cmd == "message_file") {
        if (n == 4 && !t[2].quoted && t[2].text == "from") {
            // the contents of a file of the tree, e.g. a module's sample message file
            std::string path = is_absolute(t[3].text) ? t[3].text : scenario_dir_ + t[3].text;
            std::string contents;
            if (!read_file(path, contents)) return fail("message_file: cannot read " + path);
            w.message_files[t[1].text] = contents;
        } else {
            if (n != 3) return fail("message_file \"NAME\" \"CONTENTS\" | message_file \"NAME\" from \"PATH\"");
            w.message_files[t[1].text] = t[2].text;
        }
    } else if (cmd == "draws") {
        // draws N ...: the module's next rand() results, before hostsim's generator
        if (n < 2) return fail("draws N ...");
        for (size_t i = 1; i < n; ++i)
            if (!parse_int(t[i].text, v) || v < 0 || v > RandomDraws::MAX)
                return fail("draws: " + t[i].text + " is not a draw 0.." + format_int(RandomDraws::MAX));
        for (size_t i = 1; i < n; ++i) {
            parse_int(t[i].text, v);
            w.random.queue(v);
        }
    } else if (cmd == "seed") {
        if (n != 2 || !parse_int(t[1].text, v)) return fail("seed N");
        w.random.seed(unsigned(v));
    } else if (cmd == "note") {
        std::string s;
        for (size_t i = 1; i < n; ++i) s += (i > 1 ? " " : "") + t[i].text;
        trace_line("= " + s);
    } else if (cmd == "object") {
        size_t i = 1;
        std::string name;
        bool named = n > 1 && t[1].quoted;
        if (named) name = t[i++].text;
        WorldObject o;
        bool has_handle = false;
        for (; i < n; ++i) {
            std::string key, value;
            if (!key_value(t[i].text, key, value)) return fail("object: expected key=value, got " + t[i].text);
            bool ok = true;
            if (key == "handle") {
                ok = parse_int(value, o.handle);
                has_handle = ok;
            } else if (key == "type") {
                ok = parse_int(value, o.type);
            } else if (key == "id") {
                ok = parse_int(value, o.id);
            } else if (key == "parent") {
                ok = parse_int(value, o.parent);
            } else if (key == "room") {
                ok = parse_int(value, o.room);
            } else if (key == "pos") {
                ok = parse_floats(value, &o.pos.x, 3);
            } else if (key == "orient") {
                ok = parse_floats(value, &o.orient.rvec.x, 9);
            } else if (key == "shields") {
                ok = parse_float(value, o.shields);
            } else if (key == "shields_original") {
                ok = parse_float(value, o.shields_original);
            } else if (key == "energy") {
                ok = parse_float(value, o.energy);
            } else if (key == "light_distance") {
                ok = parse_float(value, o.light_distance);
            } else if (key == "damage_amount") {
                ok = parse_float(value, o.damage_amount);
            } else if (key == "scalar") {
                ok = parse_float(value, o.scalar_e);
            } else {
                return fail("object: unknown property " + key);
            }
            if (!ok) return fail("object: bad value for " + key + ": " + value);
        }
        if (!has_handle) return fail("object needs handle=H");
        if (named && w.find_name(NameKind::Object, name) != -1)
            return fail("object " + quote_bytes(name) + " is already declared (handle " +
                        format_int(w.find_name(NameKind::Object, name)) + "); one name answers one handle");
        w.objects[o.handle] = o;
        if (named) w.set_name(NameKind::Object, name, o.handle);
    } else if (cmd == "unknown") {
        if (n != 3 || !parse_name_kind(t[1].text, &kind)) return fail("unknown KIND \"NAME\"");
        w.forget_name(kind, t[2].text);
    } else if (cmd == "trigger") {
        // trigger "NAME" index=N room=R face=F
        if (n < 3) return fail("trigger \"NAME\" index=N room=R face=F");
        int index = -1;
        TriggerFace face;
        for (size_t i = 2; i < n; ++i) {
            std::string key, value;
            bool ok = key_value(t[i].text, key, value);
            if (ok && key == "index") ok = parse_int(value, index);
            else if (ok && key == "room") ok = parse_int(value, face.room);
            else if (ok && key == "face") ok = parse_int(value, face.face);
            else ok = false;
            if (!ok) return fail("trigger: bad " + t[i].text);
        }
        if (index < 0) return fail("trigger needs index=N");
        w.set_name(NameKind::Trigger, t[1].text, index);
        w.triggers[index] = face;
    } else if (cmd == "objtype") {
        // objtype "NAME" type=T id=I: Obj_FindType and Obj_FindID answers
        if (n < 3) return fail("objtype \"NAME\" type=T id=I");
        for (size_t i = 2; i < n; ++i) {
            std::string key, value;
            bool ok = key_value(t[i].text, key, value) && parse_int(value, v);
            if (ok && key == "type") w.set_name(NameKind::ObjectType, t[1].text, v);
            else if (ok && key == "id") w.set_name(NameKind::ObjectId, t[1].text, v);
            else return fail("objtype: bad " + t[i].text);
        }
    } else if (parse_name_kind(cmd, &kind)) {
        // room "NAME" N, door "NAME" H, sound, texture, path, matcen, goal, weapon, objid
        if (n != 3 || !parse_int(t[2].text, v)) return fail(cmd + " \"NAME\" VALUE");
        w.set_name(kind, t[1].text, v);
    } else if (cmd == "player") {
        std::string key, value;
        int handle = 0;
        if (n != 3 || !parse_int(t[1].text, v) || v < 0 || v > 31 || !key_value(t[2].text, key, value) ||
            key != "handle" || !parse_int(value, handle))
            return fail("player SLOT handle=H");
        w.players[v] = handle;
        if (handle != -1 && w.object(handle) == nullptr) w.add_object(handle).type = OBJ_PLAYER;
    } else if (cmd == "ray") {
        RayAnswer r;
        for (size_t i = 1; i < n; ++i) {
            std::string key, value;
            bool ok = key_value(t[i].text, key, value);
            if (ok && key == "fate") ok = parse_int(value, r.fate);
            else if (ok && key == "hit_object") ok = parse_int(value, r.hit_object);
            else ok = false;
            if (!ok) return fail("ray fate=F hit_object=H");
        }
        w.rays.push_back(r);
    } else if (cmd == "spew_handles") {
        std::string key, value;
        if (n != 2 || !key_value(t[1].text, key, value) || key != "next" || !parse_int(value, w.next_spew_handle))
            return fail("spew_handles next=N");
    } else if (cmd == "new_objects") {
        std::string key, value;
        if (n == 2 && t[1].text == "fail") {
            w.object_creation_fails = true;
        } else if (n == 2 && key_value(t[1].text, key, value) && key == "next" &&
                   parse_int(value, w.next_object_handle)) {
            w.object_creation_fails = false;
        } else {
            return fail("new_objects next=H | new_objects fail");
        }
    } else if (cmd == "answer") {
        // answer MSAFE_NAME key=value ...: key fields the get reads select the answer
        const ServiceOperation* op = n >= 2 ? find_service_operation(t[1].text) : nullptr;
        if (op == nullptr || !op->get) return fail("answer needs a get operation, got " + (n >= 2 ? t[1].text : ""));
        ServiceAnswer a;
        a.code = op->code;
        std::string in = std::string(" ") + op->get_in + " ", out = std::string(" ") + op->get_out + " ";
        for (size_t i = 2; i < n; ++i) {
            std::string key, value;
            const ServiceField* f = nullptr;
            if (key_value(t[i].text, key, value)) f = find_service_field(key);
            bool answered = f && out.find(" " + key + " ") != std::string::npos;
            bool matched = f && !answered && in.find(" " + key + " ") != std::string::npos;
            if (!(answered || matched) || !write_service_field(a.record, *f, value))
                return fail("answer: " + t[i].text + " is no field of " + op->name);
            (answered ? a.answer : a.match).push_back(f);
        }
        w.service_answers.push_back(a);
    } else if (cmd == "value") {
        // value KEY CODE VALUE: what a get of that accessor property answers
        const ValueCode* c = n == 4 ? find_value_code(t[2].text) : nullptr;
        if (c == nullptr || !parse_int(t[1].text, v)) return fail("value KEY PROPERTY VALUE | unanswered");
        if (!t[3].quoted && t[3].text == "unanswered") {
            w.unanswered.insert(AccessorKey{c->accessor, v, c->code});
            return true;
        }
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
        case ValueType::Text: ok = false; break;
        }
        if (!ok) return fail("value: bad value " + t[3].text);
        w.values[AccessorKey{c->accessor, v, c->code}] = bytes;
    } else if (cmd == "tape") {
        if (n != 2 || !parse_int(t[1].text, v)) return usage(t, "tape N (a tape number)");
        Tape* tape = w.tape(v);
        if (tape == nullptr) return fail("tape " + format_int(v) + ": no such tape (" + tapes_written(w) + ")");
        trace_line("= tape " + format_int(v) + ": " + format_int((long long)tape->values.size()) + " values");
        // A run of equal values is one line: "=   2-61: int -1"; with names, a run stays
        // within one array: "=   2-51 Spew_handles[0-49]: int -1".
        const std::vector<TapeValue>& values = tape->values;
        const std::vector<SavedField> fields = saved_fields(save_layout(level_map_), values.size());
        for (size_t i = 0; i < values.size();) {
            size_t j = i + 1;
            while (j < values.size() && values[j].width == values[i].width && values[j].bits == values[i].bits &&
                   (!options_.names || (!fields[i].group.empty() && fields[j].group == fields[i].group)))
                ++j;
            std::string where = format_int((long long)i + 1);
            if (j - i > 1) where += "-" + format_int((long long)j);
            if (options_.names) {
                where += " " + (j - i > 1 ? fields[i].group + "[" + format_int(fields[i].index) + "-" +
                                                format_int(fields[j - 1].index) + "]"
                                          : fields[i].name);
            }
            trace_line("=   " + where + ": " + format_tape_value(values[i]));
            i = j;
        }
    } else if (cmd == "tape_value") {
        // Changes one value of a tape before a restore reads it, e.g. a saved game
        // holding a value no run of the module gives.
        const std::string form = "tape_value N POS int|byte|float VALUE (POS: 1 to the tape's count, as `tape` shows)";
        int pos = 0;
        if (n != 5 || !parse_int(t[1].text, v) || !parse_int(t[2].text, pos)) return usage(t, form);
        Tape* tape = w.tape(v);
        if (tape == nullptr) return fail("tape_value " + format_int(v) + ": no such tape (" + tapes_written(w) + ")");
        if (pos < 1 || size_t(pos) > tape->values.size())
            return fail("tape_value: position " + format_int(pos) + " is outside tape " + format_int(v) + " (1 to " +
                        format_int((long long)tape->values.size()) + ")");
        TapeValue value{};
        int i = 0;
        float f = 0;
        if (t[3].text == "int" && parse_int(t[4].text, i)) {
            value = {TapeWidth::Int, uint32_t(i)};
        } else if (t[3].text == "byte" && parse_int(t[4].text, i) && i >= -128 && i <= 255) {
            value = {TapeWidth::Byte, uint32_t(uint8_t(i))};
        } else if (t[3].text == "float" && parse_float(t[4].text, f)) {
            value.width = TapeWidth::Float;
            memcpy(&value.bits, &f, sizeof f);
        } else {
            return usage(t, form);
        }
        TapeValue& old = tape->values[size_t(pos) - 1];
        std::string where = format_int(pos);
        if (options_.names) where += " " + saved_fields(save_layout(level_map_), tape->values.size())[size_t(pos) - 1].name;
        trace_line("= tape " + format_int(v) + " value " + where + ": " + format_tape_value(value) + " (was " +
                   format_tape_value(old) + ")");
        old = value;
    } else if (cmd == "compare_tapes") {
        int b = 0;
        if (n != 3 || !parse_int(t[1].text, v) || !parse_int(t[2].text, b))
            return usage(t, "compare_tapes A B (two tape numbers)");
        Tape* x = w.tape(v);
        Tape* y = w.tape(b);
        if (x == nullptr || y == nullptr)
            return fail("compare_tapes: no tape " + format_int(x == nullptr ? v : b) + " (" + tapes_written(w) + ")");
        std::string head = "= compare_tapes " + format_int(v) + " " + format_int(b) + ": ";
        if (!options_.names) {
            std::string diff = first_tape_difference(*x, *y);
            trace_line(head + (diff.empty() ? "identical (" + format_int((long long)x->values.size()) + " values)"
                                            : "differ at " + diff));
            return true;
        }
        // every difference, each value by its name in the module's save layout
        const size_t common = std::min(x->values.size(), y->values.size());
        const std::vector<SavedField> fields = saved_fields(save_layout(level_map_), std::max(x->values.size(), y->values.size()));
        std::vector<std::string> lines;
        for (size_t i = 0; i < common; ++i) {
            const TapeValue& p = x->values[i];
            const TapeValue& q = y->values[i];
            if (p.width == q.width && p.bits == q.bits) continue;
            lines.push_back("=   " + format_int((long long)i + 1) + " " + fields[i].name + ": " + format_tape_value(p) +
                            " vs " + format_tape_value(q));
        }
        if (x->values.size() != y->values.size())
            lines.push_back("=   lengths " + format_int((long long)x->values.size()) + " vs " +
                            format_int((long long)y->values.size()));
        if (lines.empty()) {
            trace_line(head + "identical (" + format_int((long long)x->values.size()) + " values)");
        } else {
            trace_line(head + "differ in " + format_int((long long)lines.size()) +
                       (lines.size() == 1 ? " place" : " places"));
            for (const std::string& line : lines) trace_line(line);
        }
    } else if (cmd == "timers") {
        trace_line("= timers: " + format_int((long long)w.timers.size()));
        for (size_t i = 0; i < w.timers.size(); ++i) {
            const tKAVRINTIMER& tm = w.timers[i];
            std::string s = "=   " + format_int((long long)i + 1) + ": id=" + format_int(tm.id) +
                            ", flags=" + format_hex(tm.flags);
            if (!(tm.flags & TF_LEVEL)) s += ", object_handle=" + format_int(tm.object_handle);
            trace_line(s + ", interval=" + format_float(tm.timer_interval));
        }
    } else {
        handled = false;
    }
    return true;
}

}  // namespace hostsim
