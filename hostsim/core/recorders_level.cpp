// Host functions about the level and the game: debug text, name lookups, timers,
// cinematics, mission flags, ships and the game settings.
#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "kavrin_values.h"
#include "recorders.h"
#include "world_time.h"

namespace hostsim {

namespace {

std::string num(long long v) {
    return format_int(v);
}

// The twelve finders below all come here and differ only in the function name and the kind of name
// they search. A null name is not searched for and gives -1. Unlike the heads given to CallLine
// elsewhere in this file, `function` comes without its opening parenthesis, because it is added
// here.
int lookup(const char* function, NameKind kind, const char* name) {
    int v = name ? world().find_name(kind, name) : -1;
    CallLine(function).text("(").quoted(name).text(") -> ").num(v).done();
    return v;
}

// Gives both ends of a range as they stand, with no check that min is below max; Cine_Start uses
// it for its five ranges.
std::string range(const PercentageRange& r) {
    return format_float(r.min) + " to " + format_float(r.max);
}

}  // namespace

namespace rec {

// Modules pass only %d and %s; the text is data, shown escaped.
void mprintf(int level, const char* format, ...) {
    char text[2048];
    text[0] = '\0';
    if (format) {
        va_list args;
        va_start(args, format);
        // The size bounds the result: a message of 3000 characters is cut to the first 2047 and a
        // terminator. The returned length is ignored, so a cut message is traced like a whole one.
        vsnprintf(text, sizeof text, format, args);
        va_end(args);
    }
    // A null format is handed on as a null pointer and not as the empty buffer, so the two cases
    // reach quoted() as different values.
    CallLine("mprintf(").num(level).text(", ").quoted(format ? text : nullptr).text(")").done();
}

int Obj_FindID(const char* name) { return lookup("Obj_FindID", NameKind::ObjectId, name); }
int Wpn_FindID(const char* name) { return lookup("Wpn_FindID", NameKind::Weapon, name); }
int Obj_FindType(const char* name) { return lookup("Obj_FindType", NameKind::ObjectType, name); }
int Scrpt_FindSoundName(const char* name) { return lookup("Scrpt_FindSoundName", NameKind::Sound, name); }
int Scrpt_FindRoomName(const char* name) { return lookup("Scrpt_FindRoomName", NameKind::Room, name); }
int Scrpt_FindTriggerName(const char* name) { return lookup("Scrpt_FindTriggerName", NameKind::Trigger, name); }
int Scrpt_FindObjectName(const char* name) { return lookup("Scrpt_FindObjectName", NameKind::Object, name); }
int Scrpt_FindDoorName(const char* name) { return lookup("Scrpt_FindDoorName", NameKind::Door, name); }
int Scrpt_FindTextureName(const char* name) { return lookup("Scrpt_FindTextureName", NameKind::Texture, name); }
int Scrpt_FindMatcenName(const char* name) { return lookup("Scrpt_FindMatcenName", NameKind::Matcen, name); }
int Scrpt_FindPathName(const char* name) { return lookup("Scrpt_FindPathName", NameKind::Path, name); }
int Scrpt_FindLevelGoalName(const char* name) { return lookup("Scrpt_FindLevelGoalName", NameKind::Goal, name); }

int Scrpt_GetTriggerRoom(int trigger_index) {
    // Looked up with find, because operator[] would add an entry for each unknown index a module
    // asks about. An unknown trigger has room -1.
    auto it = world().triggers.find(trigger_index);
    int room = it == world().triggers.end() ? -1 : it->second.room;
    CallLine("Scrpt_GetTriggerRoom(").num(trigger_index).text(") -> ").num(room).done();
    return room;
}

int Scrpt_GetTriggerFace(int trigger_index) {
    // Works as Scrpt_GetTriggerRoom does: an unknown index gives face -1 and leaves the world as
    // it was.
    auto it = world().triggers.find(trigger_index);
    int face = it == world().triggers.end() ? -1 : it->second.face;
    CallLine("Scrpt_GetTriggerFace(").num(trigger_index).text(") -> ").num(face).done();
    return face;
}

// The result is the timer's number in the world's list, from 1.
int Scrpt_CreateTimer(tKAVRINTIMER* timer) {
    // A null record stores no timer, and 0 cannot be mistaken for a timer's number, since those
    // start at 1.
    if (timer == nullptr) {
        record("Scrpt_CreateTimer(null) -> 0");
        return 0;
    }
    World& w = world();
    // The timer joins the list before timer_created is told of it. Keep both steps ahead of the
    // trace line, which reads timers_created only after them, as the return does; the number
    // traced is thus the number returned.
    w.timers.push_back(*timer);
    timer_created(w, *timer);
    CallLine line("Scrpt_CreateTimer({flags=");
    line.hex(timer->flags).text(", id=").num(timer->id).text(", repeat_count=").num(timer->repeat_count);
    if (!(timer->flags & TF_LEVEL)) line.text(", object_handle=").handle(timer->object_handle);  // unfilled for the level
    line.text(", detonator=").handle(timer->object_handle_detonator).text(", interval=").real(timer->timer_interval);
    line.text("}) -> ").num((long long)w.timers_created).done();
    return int(w.timers_created);
}

void Scrpt_CancelTimerID(int id) {
    // The id is noted without checking that some timer carries it, so cancelling an unknown id, or
    // the same one twice, still leaves an entry for each call. Only then does timers_cancelled act
    // on the world's timers.
    world().cancelled_timer_ids.push_back(id);
    timers_cancelled(world(), id);
    CallLine("Scrpt_CancelTimerID(").num(id).text(")").done();
}

float Game_GetFrameTime() {
    float t = world().frame_time;
    CallLine("Game_GetFrameTime() -> ").real(t).done();
    return t;
}

char Game_GetDiffLevel() {
    // Narrowed to char before it is traced, so the line shows the value the caller receives and
    // not the wider one the world may hold.
    char d = char(world().difficulty);
    CallLine("Game_GetDiffLevel() -> ").num(int(d)).done();
    return d;
}

int Game_GetLanguage() {
    int l = world().language;
    CallLine("Game_GetLanguage() -> ").num(l).done();
    return l;
}

void Msn_FlagSet(int flag, ubyte value) {
    // The first set of a flag creates its entry, and later ones overwrite it. The value is stored
    // as given, not reduced to 0 or 1: setting 5 makes Msn_FlagGet return 5.
    world().mission_flags[flag] = value;
    CallLine("Msn_FlagSet(").num(flag).text(", ").num(int(value)).text(")").done();
}

int Msn_FlagGet(int flag) {
    // A flag that was never set reads as 0, the same as one set to 0. Using find keeps a mere
    // query from adding the flag to the world.
    auto it = world().mission_flags.find(flag);
    int v = it == world().mission_flags.end() ? 0 : it->second;
    CallLine("Msn_FlagGet(").num(flag).text(") -> ").num(v).done();
    return v;
}

void Game_EnableShip(const char* ship_name, ubyte enable) {
    // Only disabled ships are remembered, so a ship nobody has mentioned counts as enabled.
    // Enabling takes the name out of the set, which does nothing when it is not there. A null name
    // changes nothing but is still traced.
    if (ship_name) {
        if (enable) {
            world().disabled_ships.erase(ship_name);
        } else {
            world().disabled_ships.insert(ship_name);
        }
    }
    CallLine("Game_EnableShip(").quoted(ship_name).text(", ").num(int(enable)).text(")").done();
}

bool Game_IsShipEnabled(const char* ship_name) {
    // The null test must come first, as count would build its key from the pointer. A null name is
    // reported as not enabled, while an unknown name is enabled because it is not in the disabled
    // set.
    bool enabled = ship_name && world().disabled_ships.count(ship_name) == 0;
    CallLine("Game_IsShipEnabled(").quoted(ship_name).text(") -> ").text(enabled ? "true" : "false").done();
    return enabled;
}

// Shows the fields the library fills: the camera's position and room only when it
// stands at a point, its path otherwise; orient and callback never.
bool Cine_Start(tGameCinematic* info, const char* text) {
    // Kept ahead of the null test, so a call without a record leaves the effect as well. Cine_Stop
    // and Cine_StartCanned use the same section, handle 0 and key "cinematic", which ties the
    // three together as one fact about the level.
    world().effects.keep(Section::Level, 0, "cinematic", "cinematic " + quote(text));
    if (info == nullptr) {
        record("Cine_Start(null, " + quote(text) + ") -> true");
        return true;
    }
    std::string camera = (info->flags & GCF_CAMERA_AT_POINT)
                             ? "position=" + format_vector(info->position) + ", room=" + num(info->room)
                             : "pathid=" + num(info->pathid);
    record("Cine_Start({flags=" + format_hex(info->flags) + ", target=" + handle_text(info->target_objhandle) +
           ", end_transition=" + num(info->end_transition) + ", start_transition=" + num(info->start_transition) +
           ", " + camera + ", max_time_play=" + format_float(info->max_time_play) +
           ", text_display=" + range(info->text_display) + ", track_target=" + range(info->track_target) +
           ", player_disabled=" + range(info->player_disabled) + ", in_camera_view=" + range(info->in_camera_view) +
           ", quick_exit=" + range(info->quick_exit) + "}, " + quote(text) + ") -> true");
    return true;
}

void Cine_Stop() {
    world().effects.keep(Section::Level, 0, "cinematic", "cinematic stopped");
    record("Cine_Stop()");
}

// Shows the fields each canned sequence type is given; the others are not filled.
void Cine_StartCanned(tCannedCinematicInfo* info) {
    // Returns before anything is kept, so unlike Cine_Start with null, this call leaves a trace
    // line but no effect.
    if (info == nullptr) return record("Cine_StartCanned(null)");
    std::string text = "text=" + quote(info->text_to_display) + ", time=" + format_float(info->time);
    std::string s;
    // Each known case must begin with the sequence's name followed by ", ", because the effect's
    // name is cut out of this string further down.
    switch (info->type) {
    case CANNED_LEVEL_INTRO:
        s = "CANNED_LEVEL_INTRO, camera_pathid=" + num(info->camera_pathid) +
            ", target_pathid=" + num(info->target_pathid) + ", " + text;
        break;
    case CANNED_LEVEL_END_PATH:
        s = "CANNED_LEVEL_END_PATH, camera_pathid=" + num(info->camera_pathid) +
            ", target_pathid=" + num(info->target_pathid) + ", " + text;
        break;
    case CANNED_LEVEL_END_POINT:
        s = "CANNED_LEVEL_END_POINT, object_to_use_for_point=" + num(info->object_to_use_for_point) +
            ", target_pathid=" + num(info->target_pathid) + ", " + text;
        break;
    case CANNED_MOVE_PLAYER_FADE:
        s = "CANNED_MOVE_PLAYER_FADE, target_objhandle=" + handle_text(info->target_objhandle) +
            ", room=" + num(info->room) + ", pos=" + format_vector(info->pos) +
            ", orient=" + format_matrix(info->orient);
        break;
    case CANNED_LEVEL_END_FADE_WHITE: s = "CANNED_LEVEL_END_FADE_WHITE, " + text; break;
    // A type without a case is shown by its number alone, such as "type 42", since nothing here
    // tells which of its fields are filled.
    default: s = "type " + num(info->type); break;
    }
    // the sequence's name and its text: "cinematic CANNED_LEVEL_END_FADE_WHITE \"...\""
    size_t cut = s.find(", ");
    // For the default case there is no ", " to find: cut is then npos, and substr takes the whole
    // string, so "type 42" comes through complete.
    std::string what = s.substr(0, cut);
    // The player move shows no text, so its effect is just "cinematic CANNED_MOVE_PLAYER_FADE".
    // The other types, unknown ones included, get their quoted text after the name.
    if (info->type != CANNED_MOVE_PLAYER_FADE) {
        what += ' ';  // appended in two steps: GCC 12 misreads " " + string here as an overlapping copy
        what += quote(info->text_to_display);
    }
    std::string fact = "cinematic ";  // appended: GCC 12 misreads "..." + string here as an overlapping copy
    fact += what;
    world().effects.keep(Section::Level, 0, "cinematic", fact);
    record("Cine_StartCanned({" + s + "})");
}

}  // namespace rec
}  // namespace hostsim
