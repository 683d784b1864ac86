// Host functions about objects and their AI: creation, attachment, ray casts, kills,
// animations and AI goals.
#include <cstdarg>

#include "kavrin_values.h"
#include "recorders.h"

namespace hostsim {

namespace {

std::string num(long long v) {
    return format_int(v);
}

// The goal type's own arguments of AI_AddGoal, which follow the common ones.
std::string goal_arguments(int goal_type, va_list args) {
    switch (goal_type) {
    case AIG_GOTO_OBJECT: return ", AIG_GOTO_OBJECT, handle " + handle_text(va_arg(args, int));
    case AIG_ATTACH_TO_OBJECT:
    case AIG_PLACE_OBJECT_ON_OBJECT: {
        int other = va_arg(args, int);
        int own_ap = va_arg(args, int);
        int other_ap = va_arg(args, int);
        double radius = va_arg(args, double);
        int aligned = va_arg(args, int);
        int radius_form = va_arg(args, int);
        return std::string(goal_type == AIG_ATTACH_TO_OBJECT ? ", AIG_ATTACH_TO_OBJECT" : ", AIG_PLACE_OBJECT_ON_OBJECT") +
               ", handle " + handle_text(other) + ", own ap " + num(own_ap) + ", other ap " + num(other_ap) + ", radius " +
               format_float(radius) + ", aligned " + num(aligned) + ", radius form " + num(radius_form);
    }
    case AIG_FOLLOW_PATH: {
        int path = va_arg(args, int);
        int first = va_arg(args, int);
        int last = va_arg(args, int);
        int start = va_arg(args, int);
        return ", AIG_FOLLOW_PATH, path " + num(path) + ", first " + num(first) + ", last " + num(last) +
               ", start " + num(start);
    }
    case AIG_GOTO_POSITION: {
        const vector* pos = va_arg(args, const vector*);
        int room = va_arg(args, int);
        return ", AIG_GOTO_POSITION, pos " + show_vector_ptr(pos) + ", room " + num(room);
    }
    }
    return ", goal type " + num(goal_type);
}

}  // namespace

namespace rec {

int Obj_GetAttachChildHandle(int objhandle, char attachpoint) {
    auto it = world().attached.find({objhandle, attachpoint});
    int child = it == world().attached.end() ? -1 : it->second;
    record("Obj_GetAttachChildHandle(" + handle_text(objhandle) + ", " + num(attachpoint) + ") -> " + handle_text(child));
    return child;
}

int Obj_AttachObjectAP(int parent, char parent_ap, int child, char child_ap, ubyte f_aligned) {
    world().attached[{parent, parent_ap}] = child;
    record("Obj_AttachObjectAP(" + handle_text(parent) + ", " + num(parent_ap) + ", " + handle_text(child) + ", " + num(child_ap) +
           ", " + num(f_aligned) + ") -> 1");
    return 1;
}

void Obj_UnattachFromParent(int objhandle) {
    auto& a = world().attached;
    for (auto it = a.begin(); it != a.end();) it = it->second == objhandle ? a.erase(it) : std::next(it);
    record("Obj_UnattachFromParent(" + handle_text(objhandle) + ")");
}

void Obj_UnattachChildren(int objhandle) {
    auto& a = world().attached;
    for (auto it = a.begin(); it != a.end();) it = it->first.first == objhandle ? a.erase(it) : std::next(it);
    record("Obj_UnattachChildren(" + handle_text(objhandle) + ")");
}

int FVI_RayCast(int objhandle, vector* p0, vector* p1, int start_roomnum, float rad, int flags, ray_info* ri) {
    RayAnswer answer;
    if (!world().rays.empty()) {
        answer = world().rays.front();
        world().rays.pop_front();
    }
    if (ri != nullptr) {
        *ri = ray_info();
        ri->fate = answer.fate;
        ri->hit_object = answer.fate == HIT_OBJECT ? answer.hit_object : -1;
    }
    std::string line = "FVI_RayCast(" + handle_text(objhandle) + ", " + show_vector_ptr(p0) + ", " + show_vector_ptr(p1) +
                       ", " + num(start_roomnum) + ", " + format_float(rad) + ", " + format_hex(unsigned(flags)) +
                       ") -> fate " + num(answer.fate);
    if (answer.fate == HIT_OBJECT) line += ", hit_object " + num(answer.hit_object);
    record(line);
    return answer.fate;
}

int AI_GoalFollowPathSimple(int objhandle, int path_id, int guid, int flags, int slot) {
    record("AI_GoalFollowPathSimple(" + handle_text(objhandle) + ", " + num(path_id) + ", " + num(guid) + ", " +
           format_hex(unsigned(flags)) + ", " + num(slot) + ") -> 1");
    return 1;
}

int AI_PowerSwitch(int objhandle, ubyte f_power_on) {
    world().effects.keep(Section::Objects, objhandle, "AI", f_power_on ? "AI on" : "AI off");
    record("AI_PowerSwitch(" + handle_text(objhandle) + ", " + num(f_power_on) + ") -> 1");
    return 1;
}

void AI_SetType(int objhandle, int type) {
    world().effects.keep(Section::Objects, objhandle, "AI type", "AI type " + num(type));
    record("AI_SetType(" + handle_text(objhandle) + ", " + num(type) + ")");
}

// The result is the goal slot; the modules ignore it.
int AI_AddGoal(int objhandle, int goal_type, int level, float influence, int guid, int flags, ...) {
    va_list args;
    va_start(args, flags);
    std::string specific = goal_arguments(goal_type, args);
    va_end(args);
    record("AI_AddGoal(" + handle_text(objhandle) + specific + ", slot " + num(level) + ", influence " +
           format_float(influence) + ", guid " + num(guid) + ", flags " + format_hex(unsigned(flags)) + ") -> " +
           num(level));
    return level;
}

void AI_ClearGoal(int objhandle, int goal_index) {
    record("AI_ClearGoal(" + handle_text(objhandle) + ", " + num(goal_index) + ")");
}

int Obj_Create(ubyte type, ushort id, int roomnum, vector* pos, const matrix* orient, int parent_handle,
               vector* initial_velocity) {
    World& w = world();
    int handle = -1;
    if (!w.object_creation_fails) {
        handle = w.next_object_handle++;
        WorldObject& o = w.add_object(handle);
        o.type = type;
        o.id = id;
        o.room = roomnum;
        o.parent = parent_handle;
        if (pos) o.pos = *pos;
        if (orient) o.orient = *orient;
        w.effects.keep(Section::Objects, handle, "created", "created");
    }
    record("Obj_Create(" + num(type) + ", " + num(id) + ", " + num(roomnum) + ", " + show_vector_ptr(pos) + ", " +
           (orient ? format_matrix(*orient) : "null") + ", " + handle_text(parent_handle) + ", " +
           show_vector_ptr(initial_velocity) + ") -> " + num(handle));
    return handle;
}

void Obj_SetCustomAnim(int objhandle, float start, float end, float time, char flags, int sound_handle,
                       int next_anim_type) {
    world().effects.keep(Section::Objects, objhandle, "animation",
                         "animation " + format_float(start) + " to " + format_float(end) + (flags & 1 ? " looping" : ""));
    record("Obj_SetCustomAnim(" + handle_text(objhandle) + ", " + format_float(start) + ", " + format_float(end) + ", " +
           format_float(time) + ", " + format_hex(ubyte(flags)) + ", " + num(sound_handle) + ", " +
           num(next_anim_type) + ")");
}

void Obj_Kill(int objhandle, int killer, float damage, int flags, float min_delay, float max_delay) {
    world().effects.keep(Section::Objects, objhandle, "killed", "killed");
    record("Obj_Kill(" + handle_text(objhandle) + ", " + handle_text(killer) + ", " + format_float(damage) + ", " +
           format_hex(unsigned(flags)) + ", " + format_float(min_delay) + ", " + format_float(max_delay) + ")");
}

}  // namespace rec
}  // namespace hostsim
