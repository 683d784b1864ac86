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
void goal_arguments(CallLine& line, int goal_type, va_list args) {
    // Each case must take its arguments in the order and with the types the caller passed them, as
    // va_arg can check neither and a mismatch is undefined behaviour. A new goal type needs its
    // own case that reads its full list.
    switch (goal_type) {
    case AIG_GOTO_OBJECT: line.text(", AIG_GOTO_OBJECT, handle ").handle(va_arg(args, int)); return;
    case AIG_ATTACH_TO_OBJECT:
    case AIG_PLACE_OBJECT_ON_OBJECT: {
        // Read into locals one statement at a time, which fixes the order of the va_arg calls
        // whatever order the line later shows the values in.
        int other = va_arg(args, int);
        int own_ap = va_arg(args, int);
        int other_ap = va_arg(args, int);
        // A float passed through an ellipsis arrives as a double, so double is the type to ask
        // for. In the same way char, short and bool arrive as int, which is why the flags here are
        // read as int.
        double radius = va_arg(args, double);
        int aligned = va_arg(args, int);
        int radius_form = va_arg(args, int);
        line.text(goal_type == AIG_ATTACH_TO_OBJECT ? ", AIG_ATTACH_TO_OBJECT" : ", AIG_PLACE_OBJECT_ON_OBJECT");
        line.text(", handle ").handle(other).text(", own ap ").num(own_ap).text(", other ap ").num(other_ap);
        line.text(", radius ").real(radius).text(", aligned ").num(aligned).text(", radius form ").num(radius_form);
        return;
    }
    case AIG_FOLLOW_PATH: {
        int path = va_arg(args, int);
        int first = va_arg(args, int);
        int last = va_arg(args, int);
        int start = va_arg(args, int);
        line.text(", AIG_FOLLOW_PATH, path ").num(path).text(", first ").num(first).text(", last ").num(last);
        line.text(", start ").num(start);
        return;
    }
    case AIG_GOTO_POSITION: {
        const vector* pos = va_arg(args, const vector*);
        int room = va_arg(args, int);
        line.text(", AIG_GOTO_POSITION, pos ").vec(pos).text(", room ").num(room);
        return;
    }
    }
    // Reached only by goal types without a case. Their extra arguments stay unread because their
    // number and types are unknown here; va_end may follow all the same.
    line.text(", goal type ").num(goal_type);
}

}  // namespace

namespace rec {

int Obj_GetAttachChildHandle(int objhandle, char attachpoint) {
    // The map goes from a pair of parent handle and attach point to the child's handle. An empty
    // point gives -1, and find keeps the query from creating an entry.
    auto it = world().attached.find({objhandle, attachpoint});
    int child = it == world().attached.end() ? -1 : it->second;
    CallLine("Obj_GetAttachChildHandle(").handle(objhandle).text(", ").num(int(attachpoint)).text(") -> ").handle(child).done();
    return child;
}

int Obj_AttachObjectAP(int parent, char parent_ap, int child, char child_ap, ubyte f_aligned) {
    // Attaching to a point already in use replaces the child recorded there. The child's own
    // attach point and the alignment flag are only traced, so they cannot be read back from the
    // map.
    world().attached[{parent, parent_ap}] = child;
    CallLine("Obj_AttachObjectAP(").handle(parent).text(", ").num(int(parent_ap)).text(", ").handle(child).text(", ")
        .num(int(child_ap)).text(", ").num(int(f_aligned)).text(") -> 1").done();
    return 1;
}

void Obj_UnattachFromParent(int objhandle) {
    auto& a = world().attached;
    // Removes each entry whose child is this object. With (7,0)->9 and (9,0)->7, handle 7 loses
    // its place under 9 but keeps its own child 9. erase returns the following iterator, so the
    // loop steps forward only when nothing was erased; stepping an erased iterator would be
    // undefined.
    for (auto it = a.begin(); it != a.end();) it = it->second == objhandle ? a.erase(it) : std::next(it);
    CallLine("Obj_UnattachFromParent(").handle(objhandle).text(")").done();
}

void Obj_UnattachChildren(int objhandle) {
    auto& a = world().attached;
    // The mirror of Obj_UnattachFromParent: it compares the parent in the key, not the child. With
    // (7,0)->9, (7,1)->12 and (9,0)->7, handle 7 loses the first two entries and stays attached to
    // 9.
    for (auto it = a.begin(); it != a.end();) it = it->first.first == objhandle ? a.erase(it) : std::next(it);
    CallLine("Obj_UnattachChildren(").handle(objhandle).text(")").done();
}

int FVI_RayCast(int objhandle, vector* p0, vector* p1, int start_roomnum, float rad, int flags, ray_info* ri) {
    RayAnswer answer;
    // Answers are prepared in a queue and used in order, one for each call, even when ri is null.
    // Once the queue is empty, calls get a default RayAnswer, so an additional ray cast in a
    // module shifts the answers of those after it.
    if (!world().rays.empty()) {
        answer = world().rays.front();
        world().rays.pop_front();
    }
    if (ri != nullptr) {
        *ri = ray_info();
        // The record has just been reset, so only the fate and the object hit carry an answer.
        // hit_object is -1 for any fate but HIT_OBJECT, whatever the prepared answer holds.
        ri->fate = answer.fate;
        ri->hit_object = answer.fate == HIT_OBJECT ? answer.hit_object : -1;
    }
    CallLine line("FVI_RayCast(");
    line.handle(objhandle).text(", ").vec(p0).text(", ").vec(p1).text(", ").num(start_roomnum).text(", ").real(rad);
    line.text(", ").hex(unsigned(flags)).text(") -> fate ").num(answer.fate);
    if (answer.fate == HIT_OBJECT) line.text(", hit_object ").num(answer.hit_object);
    line.done();
    return answer.fate;
}

int AI_GoalFollowPathSimple(int objhandle, int path_id, int guid, int flags, int slot) {
    // Only traced: no goal is stored in the world, and the result is 1 for any arguments.
    CallLine("AI_GoalFollowPathSimple(").handle(objhandle).text(", ").num(path_id).text(", ").num(guid).text(", ")
        .hex(unsigned(flags)).text(", ").num(slot).text(") -> 1").done();
    return 1;
}

int AI_PowerSwitch(int objhandle, ubyte f_power_on) {
    // Any nonzero value counts as on. Both states share the key "AI", while AI_SetType uses "AI
    // type", so power and type are separate facts about the object.
    world().effects.keep(Section::Objects, objhandle, "AI", f_power_on ? "AI on" : "AI off");
    CallLine("AI_PowerSwitch(").handle(objhandle).text(", ").num(int(f_power_on)).text(") -> 1").done();
    return 1;
}

void AI_SetType(int objhandle, int type) {
    world().effects.keep(Section::Objects, objhandle, "AI type", "AI type " + num(type));
    CallLine("AI_SetType(").handle(objhandle).text(", ").num(type).text(")").done();
}

// The result is the goal slot; the modules ignore it.
int AI_AddGoal(int objhandle, int goal_type, int level, float influence, int guid, int flags, ...) {
    CallLine line("AI_AddGoal(");
    line.handle(objhandle);
    va_list args;
    // va_start must name the last parameter before the ellipsis. After goal_arguments has read
    // from args, its position is indeterminate here, so the only thing left to do with it is
    // va_end.
    va_start(args, flags);
    goal_arguments(line, goal_type, args);
    va_end(args);
    // The common arguments follow the goal's own in the line, although they come first in the
    // call. level appears both as the slot and as the result.
    line.text(", slot ").num(level).text(", influence ").real(influence).text(", guid ").num(guid);
    line.text(", flags ").hex(unsigned(flags)).text(") -> ").num(level).done();
    return level;
}

void AI_ClearGoal(int objhandle, int goal_index) {
    CallLine("AI_ClearGoal(").handle(objhandle).text(", ").num(goal_index).text(")").done();
}

int Obj_Create(ubyte type, ushort id, int roomnum, vector* pos, const matrix* orient, int parent_handle,
               vector* initial_velocity) {
    World& w = world();
    int handle = -1;
    // A world set to fail creation returns -1, adds no object and uses up no handle. Otherwise the
    // next handle is taken and then raised: with 100 waiting, this object gets 100 and the
    // following one 101.
    if (!w.object_creation_fails) {
        handle = w.next_object_handle++;
        WorldObject& o = w.add_object(handle);
        o.type = type;
        o.id = id;
        o.room = roomnum;
        o.parent = parent_handle;
        // Without a position or orientation the object keeps what add_object gave it. The initial
        // velocity is not stored on the object; it appears only in the trace.
        if (pos) o.pos = *pos;
        if (orient) o.orient = *orient;
        w.effects.keep(Section::Objects, handle, "created", "created");
    }
    CallLine line("Obj_Create(");
    line.num(int(type)).text(", ").num(int(id)).text(", ").num(roomnum).text(", ").vec(pos).text(", ");
    if (orient) {
        line.mat(*orient);
    } else {
        line.text("null");
    }
    line.text(", ").handle(parent_handle).text(", ").vec(initial_velocity).text(") -> ").num(handle).done();
    return handle;
}

void Obj_SetCustomAnim(int objhandle, float start, float end, float time, char flags, int sound_handle,
                       int next_anim_type) {
    // The effect holds the frame range and whether it loops, which is bit 0 of flags: 3 loops, 2
    // does not. Time, sound and the next animation type are left to the trace line.
    world().effects.keep(Section::Objects, objhandle, "animation",
                         "animation " + format_float(start) + " to " + format_float(end) + (flags & 1 ? " looping" : ""));
    // Where char is signed, a flags value with its top bit set is negative and would widen to
    // 0xffffff80; going through ubyte keeps it at 0x80.
    CallLine("Obj_SetCustomAnim(").handle(objhandle).text(", ").real(start).text(", ").real(end).text(", ").real(time)
        .text(", ").hex(ubyte(flags)).text(", ").num(sound_handle).text(", ").num(next_anim_type).text(")").done();
}

void Obj_Kill(int objhandle, int killer, float damage, int flags, float min_delay, float max_delay) {
    // The object is not removed from the world here, so it can still be looked up by its handle
    // after this call. Killer, damage, flags and delays go only to the trace.
    world().effects.keep(Section::Objects, objhandle, "killed", "killed");
    CallLine("Obj_Kill(").handle(objhandle).text(", ").handle(killer).text(", ").real(damage).text(", ")
        .hex(unsigned(flags)).text(", ").real(min_delay).text(", ").real(max_delay).text(")").done();
}

}  // namespace rec
}  // namespace hostsim
