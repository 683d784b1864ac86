/*
 * Turns what a module asks its host for into worlds to run that module in. Names picked out of a
 * trace of host calls are kept with made-up values, and a session setup is drawn over them and the
 * sample message files. Building from a setup fills the global hostsim world, which the random
 * changes then act on. Samples have to be read first, or message files come out missing, empty or
 * hostile and no real text is used.
 */
#include "storm_world.h"

#include <dirent.h>

#include <cstring>

#include "recording_host.h"
#include "scenario.h"

namespace storm {

using hostsim::NameKind;

namespace {

struct Lookup {
    const char* call;  // the trace text up to the opening quote of the name
    NameKind kind;
};

const Lookup lookups[] = {
    {"Scrpt_FindObjectName(\"", NameKind::Object},   {"Scrpt_FindRoomName(\"", NameKind::Room},
    {"Scrpt_FindDoorName(\"", NameKind::Door},       {"Scrpt_FindTriggerName(\"", NameKind::Trigger},
    {"Scrpt_FindSoundName(\"", NameKind::Sound},     {"Scrpt_FindTextureName(\"", NameKind::Texture},
    {"Scrpt_FindPathName(\"", NameKind::Path},       {"Scrpt_FindMatcenName(\"", NameKind::Matcen},
    {"Scrpt_FindLevelGoalName(\"", NameKind::Goal},  {"Obj_FindID(\"", NameKind::ObjectId},
    {"Obj_FindType(\"", NameKind::ObjectType},       {"Wpn_FindID(\"", NameKind::Weapon},
};

// Kept apart from the table because it yields a message file name, which has no kind and gets no
// value.
const char file_open_call[] = "File_Open(\"";

// Reads back a text the trace quoted (escapes \" \\ \n \r \t \xNN) from just after
// its opening quote; false when the closing quote is missing.
bool unquote(const std::string& line, size_t p, std::string& out) {
    // Digits sort before letters in ASCII and bit 0x20 folds F to f, so \x1F gives 1 * 16 + 15 =
    // 31.
    auto hex = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    while (p < line.size()) {
        char c = line[p++];
        if (c == '"') return true;
        if (c != '\\' || p >= line.size()) {
            out += c;
            continue;
        }
        char e = line[p++];
        if (e == 'n') out += '\n';
        else if (e == 'r') out += '\r';
        else if (e == 't') out += '\t';
        else if (e == 'x' && p + 1 < line.size()) {
            out += char(hex(line[p]) * 16 + hex(line[p + 1]));
            p += 2;
        } else out += e;
    }
    // What was read so far stays in out, so callers use it only after a true result.
    return false;
}

// Object types a world may hold: robots and clutter, players (three kinds), weapons,
// and some the modules never ask about.
const int object_types[] = {0, 1, 2, 3, 4, 4, 4, 5, 5, 7, 9, 12, 22, 30};

const size_t MAX_LEARNED_FILES = 16;  // a junk identifier names a file never asked for again

}  // namespace

void LevelModel::read_samples(const std::string& folder) {
    DIR* d = opendir(folder.c_str());
    if (d == nullptr) return;
    while (dirent* e = readdir(d)) {
        std::string name = e->d_name;
        // Something must stand before .msg, and the length test keeps size() - 4 from wrapping on
        // short names.
        if (name.size() < 5 || name.compare(name.size() - 4, 4, ".msg") != 0) continue;
        std::string text;
        if (hostsim::read_file(folder + "/" + name, text)) {
            samples_[name] = text;
            file_names_.insert(name);
        }
    }
    closedir(d);
}

// Finds an opening bracket and quote, then goes back to the start of that line to see which call
// it belongs to. Names already known are skipped, so a value holds for the life of the model and a
// trace may be passed again.
void LevelModel::learn(const std::string& calls, Rng& rng) {
    size_t p = 0;
    while ((p = calls.find("(\"", p)) != std::string::npos) {
        size_t line_start = calls.rfind('\n', p);
        line_start = line_start == std::string::npos ? 0 : line_start + 1;
        while (line_start < p && calls[line_start] == ' ') ++line_start;
        const char* at = calls.c_str() + line_start;
        size_t open = p + 2;
        // Set before the branches, so each way out of them resumes after this match.
        p = open;
        std::string name;
        if (strncmp(at, file_open_call, sizeof file_open_call - 1) == 0) {
            if (unquote(calls, open, name) && !file_names_.count(name) && file_names_.size() < samples_.size() + MAX_LEARNED_FILES)
                file_names_.insert(name);
            continue;
        }
        for (const Lookup& l : lookups) {
            if (strncmp(at, l.call, strlen(l.call)) != 0) continue;
            // The key is kind and name together, so a door and a room may share a name and still
            // get a value each.
            if (!unquote(calls, open, name) || !known_.insert({int(l.kind), name}).second) break;
            LevelName n{l.kind, name, 0, -1, -1};
            if (l.kind == NameKind::Object || l.kind == NameKind::Door) {
                // Objects and doors share one count, giving 1000, 1008, 1016 and so on, so no two
                // names get the same handle.
                n.value = 1000 + 8 * int(object_handles_.size());
                object_handles_.push_back(n.value);
            } else if (l.kind == NameKind::Trigger) {
                n.value = next_trigger_++;
                n.room = int(rng.below(64));
                n.face = n.value;  // one trigger per face: no two share a room face
            } else {
                // These values may repeat, so two names can resolve to the same number.
                n.value = int(rng.below(40));
            }
            names_.push_back(n);
            break;
        }
    }
}

SessionSetup LevelModel::draw_setup(const std::string& module_name, Rng& rng) const {
    SessionSetup s;
    s.has_identifier = !rng.chance(150);
    switch (rng.below(10)) {
    case 0: s.identifier = module_name; break;
    case 1: s.identifier = module_name + ".dll"; break;
    case 2: s.identifier = "levels\\" + module_name + ".d3l"; break;
    case 3: s.identifier = "/games/x.y/" + module_name + ".msn"; break;
    case 4: s.identifier = "C:" + module_name; break;
    // A folder of 250 to 289 characters before a normal name; the next case makes the name itself
    // 240 to 279 long.
    case 5: s.identifier = std::string(250 + rng.below(40), 'a') + "\\" + module_name; break;
    case 6: s.identifier = std::string(240 + rng.below(40), 'b'); break;
    case 7: {
        static const char* const odd[] = {"", ".", "...", "a\\", "/", "\\\\", ".msg", "x.y.z", "%s%n"};
        s.identifier = odd[rng.below(9)];
        break;
    }
    case 8:
        for (uint32_t n = rng.below(40); n > 0; --n) s.identifier += char(1 + rng.below(255));
        break;
    default: s.identifier = module_name + ".d3l"; break;
    }
    uint32_t l = rng.below(10);
    // Draws 0 to 7 fold to languages 0 to 5, so 0 and 1 come up twice as often; 8 gives 6 to 9,
    // and 9 gives any int.
    s.language = l < 8 ? int(l % 6) : l == 8 ? int(6 + rng.below(4)) : rng.any_int();

    std::vector<std::string> message_names;
    for (const auto& [name, text] : samples_) {
        size_t p = 0;
        while (p < text.size() && message_names.size() < 64) {
            size_t e = text.find('\n', p), eq = text.find('=', p);
            if (e == std::string::npos) e = text.size();
            // With no '=' left eq is npos, which is not below e. From "A=x\nB\n" only A is taken.
            if (eq < e && eq > p) message_names.push_back(text.substr(p, eq - p));
            p = e + 1;
        }
    }
    for (const std::string& name : file_names_) {
        auto own = samples_.find(name);
        // A sample file keeps its own text in 50 of 100 draws and is missing in 10; a learned name
        // without a sample fails the first test and is missing in 60.
        uint32_t pick = rng.below(100);
        if (own != samples_.end() && pick < 50) {
            s.message_files[name] = own->second;
        } else if (pick < 60) {
            continue;  // the file is not there
        } else if (pick < 65) {
            s.message_files[name] = "";
        } else if (pick < 85) {
            s.message_files[name] = hostile_message_file(rng, message_names);
        } else if (!samples_.empty()) {
            auto any = samples_.begin();
            std::advance(any, rng.below(uint32_t(samples_.size())));
            s.message_files[name] = rng.chance(500) ? any->second : mutated(any->second, rng);
        } else {
            s.message_files[name] = hostile_message_file(rng, message_names);
        }
    }
    // One session in 20 leaves about 60 of 100 names unresolved, the others about 10.
    uint32_t unknown_rate = rng.chance(50) ? 600 : 100;
    for (size_t i = 0; i < names_.size(); ++i)
        if (rng.chance(unknown_rate)) s.unknown_names.insert(i);
    // build_world runs its own generator from this seed, so two builds from one setup match as
    // long as no names are learned in between.
    s.world_seed = rng.next();
    return s;
}

void LevelModel::build_world(const SessionSetup& setup) const {
    hostsim::reset();
    hostsim::World& w = hostsim::world();
    Rng r(setup.world_seed);
    w.random.seed(uint32_t(r.next()));
    w.language = setup.language;
    w.difficulty = int(r.below(5));
    w.message_files = setup.message_files;
    for (size_t i = 0; i < names_.size(); ++i) {
        // Only the name is withheld: an object behind it may still be added below. Names learned
        // after the draw are not in the set and resolve.
        if (setup.unknown_names.count(i)) continue;
        const LevelName& n = names_[i];
        w.set_name(n.kind, n.name, n.value);
        if (n.kind == NameKind::Trigger) w.triggers[n.value] = hostsim::TriggerFace{n.room, n.face};
    }
    for (int h : object_handles_) {
        if (r.chance(50)) continue;  // a named object that is gone already
        hostsim::WorldObject& o = w.add_object(h);
        o.type = object_types[r.below(sizeof object_types / sizeof object_types[0])];
        o.room = int(r.below(42)) - 1;
        // One in five gets a parent, which may be the object itself or one skipped as gone.
        o.parent = r.chance(800) ? -1 : object_handles_[r.below(uint32_t(object_handles_.size()))];
        // Braces fix the draws from left to right, so a seed gives the same position with any
        // compiler.
        o.pos = vector{r.any_float(), r.any_float(), r.any_float()};
        o.shields = r.any_float();
        o.energy = r.any_float();
    }
    for (size_t slot = 0; slot < players_.size(); ++slot) {
        // Slot 0 is filled in each world, and the test stops there without spending a draw.
        if (slot > 0 && r.chance(400)) continue;
        w.players[slot] = players_[slot];
        w.add_object(players_[slot]).type = 4;  // OBJ_PLAYER
    }
}

// Of 100 draws 40 give a level object, 25 a player, 10 give -1, 5 zero, 5 a number from 5000 to
// 5019 and 15 any int. Until an object or door is learned, the first share goes to the players.
int LevelModel::any_handle(Rng& rng) const {
    uint32_t pick = rng.below(100);
    if (pick < 40 && !object_handles_.empty()) return object_handles_[rng.below(uint32_t(object_handles_.size()))];
    if (pick < 65) return players_[rng.below(uint32_t(players_.size()))];
    if (pick < 75) return -1;
    if (pick < 80) return 0;
    if (pick < 85) return 5000 + int(rng.below(20));
    return rng.any_int();
}

// Const because it changes the global world, not the model. The handle may have no object, and
// then the room, parent and shields cases do nothing.
void LevelModel::churn(Rng& rng) const {
    hostsim::World& w = hostsim::world();
    int h = any_handle(rng);
    switch (rng.below(8)) {
    case 0: w.objects.erase(h); break;
    case 1: w.add_object(h).type = object_types[rng.below(sizeof object_types / sizeof object_types[0])]; break;
    case 2: if (hostsim::WorldObject* o = w.object(h)) o->room = int(rng.below(42)) - 1; break;
    case 3: if (hostsim::WorldObject* o = w.object(h)) o->parent = any_handle(rng); break;
    case 4: if (hostsim::WorldObject* o = w.object(h)) o->shields = rng.any_float(); break;
    case 5: w.players[rng.below(32)] = rng.chance(500) ? -1 : h; break;
    case 6: w.rays.push_back(hostsim::RayAnswer{int(rng.below(5)), any_handle(rng)}); break;
    default: w.object_creation_fails = !w.object_creation_fails; break;
    }
}

std::string hostile_message_file(Rng& rng, const std::vector<std::string>& some_names) {
    std::string out;
    // Seven in ten names come from the samples when there are some, so hostile text lands on real
    // message names; the others are M0 to M399 and may repeat.
    auto name = [&]() -> std::string {
        if (!some_names.empty() && rng.chance(700)) return some_names[rng.below(uint32_t(some_names.size()))];
        return "M" + std::to_string(rng.below(400));
    };
    auto end = [&]() { out += rng.chance(200) ? "\r\n" : rng.chance(50) ? "\r" : "\n"; };
    for (uint32_t lines = 1 + rng.below(40); lines > 0; --lines) {
        switch (rng.below(10)) {
        case 0: {  // past the reader's line, '=' before or after the cut
            // Length is 1000 to 3199. An '=' at 500 is within the reader's 1024 characters, one at
            // 2000 is past them.
            size_t length = 1000 + rng.below(2200);
            std::string text(length, char('a' + rng.below(26)));
            text[rng.below(uint32_t(length))] = '=';
            out += text;
            break;
        }
        case 1:  // more messages than the table holds
            for (int i = 0; i < 300; ++i) out += "Extra" + std::to_string(i) + "=text " + std::to_string(i) + "\n";
            break;
        case 2: {  // NUL bytes in the name and the text
            std::string line = name() + "=before";
            // Added as a char, since appending the literal "\0" would add nothing.
            line += '\0';
            line += "after";
            if (rng.chance(500)) line.insert(line.begin() + rng.below(uint32_t(line.size())), '\0');
            out += line;
            break;
        }
        case 3: {  // bytes from 0x80
            out += name() + "=";
            for (uint32_t n = 1 + rng.below(60); n > 0; --n) out += char(0x80 + rng.below(128));
            break;
        }
        case 4: {
            static const char* const conversions[] = {"%n%n%n%n", "%s%s%s%s%s", "%d %x %p %f", "%99999d",
                                                      "%1$n", "%.9999s", "%", "100%"};
            out += name() + "=" + conversions[rng.below(8)];
            break;
        }
        case 5: {
            static const char* const odd[] = {"=", "==", "=text", "name=", "  =  ", "//x=y", "/=/", "no equals",
                                              "\t\v\f", " name = text ", "a=b=c"};
            out += odd[rng.below(11)];
            break;
        }
        default: out += name() + "=" + "Text " + std::to_string(rng.below(1000)); break;
        }
        // One piece in 20 gets no line end, so the next runs on from it, or the file stops there.
        if (rng.chance(950)) end();
    }
    return out;
}

std::string mutated(const std::string& text, Rng& rng) {
    std::string s = text;
    for (uint32_t n = 1 + rng.below(8); n > 0; --n) {
        // An emptied text gives 0, which insert, erase and resize still accept; only overwriting
        // needs a character there.
        size_t at = s.empty() ? 0 : rng.below(uint32_t(s.size()));
        switch (rng.below(5)) {
        case 0: if (!s.empty()) s[at] = char(rng.below(256)); break;
        case 1: s.insert(s.begin() + at, char(rng.below(256))); break;
        case 2: s.erase(at, rng.below(64)); break;
        case 3: {
            size_t e = s.find('\n', at);
            // Doubles the rest of the line with its end: "ab\ncd\n" at 1 becomes "ab\nb\ncd\n".
            // Without a newline it doubles up to the end of the text.
            s.insert(at, s.substr(at, e == std::string::npos ? std::string::npos : e - at + 1));
            break;
        }
        default: s.resize(at); break;
        }
    }
    return s;
}

}  // namespace storm
