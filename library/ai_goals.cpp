/*
 * Turns the scripts' goal requests into host calls, mostly AI_AddGoal, whose fixed arguments end
 * with the flags and whose remaining ones depend on the goal type. The compiler cannot check
 * those, so their number, order and types must be kept exactly. The four wrappers that join two
 * objects share add_attach_goal, so that their long list is written once. The wrappers take flags
 * before goalid, AI_AddGoal the reverse.
 */
#include "ai_actions.h"
#include "kavrin_common.h"
#include "kavrin_import.h"

// Every goal the scripts add weighs the same.
static const float GOAL_INFLUENCE = 1.0f;
static const int NO_PATH = -1;

// The attach goals' trailing arguments: other object, own attach point, other's
// attach point, radius (a double in the variable list), aligned, radius form.
static void add_attach_goal(int pickerhandle, int goal_type, int slot, int goalid, int flags, int pickeehandle,
                            int pickerpoint, int pickeepoint, double radius, int aligned, int by_radius) {
    // The pickee's handle goes ahead of the picker's own point, unlike the order of the wrappers'
    // parameters.
    AI_AddGoal(pickerhandle, goal_type, slot, GOAL_INFLUENCE, goalid, flags, pickeehandle, pickerpoint, pickeepoint,
               radius, aligned, by_radius);
}

void aAIClearGoal(int slot, int handle) { AI_ClearGoal(handle, slot); }

void aAIGoalSetCircleDistance(int objhandle, int slot, float distance) {
    AI_GoalValue(objhandle, char(sbyte(slot)), VF_SET, AIGV_CIRCLE_DIST, &distance, 0);
}

void aAIGoalGotoRoom(int objhandle, int roomnum, int slot, int flags, int goalid) {
    // Zeroed so that the goal has defined coordinates even if the host writes none.
    vector pos = {0.0f, 0.0f, 0.0f};
    Room_Value(roomnum, VF_GET, RMV_POS, &pos, 0);
    // The variable list carries the address of pos, not the vector itself, then the room number.
    AI_AddGoal(objhandle, AIG_GOTO_POSITION, slot, GOAL_INFLUENCE, goalid, flags, &pos, roomnum);
}

void aAIGoalGotoObject(int objhandle, int target, int slot, int flags, int goalid) {
    AI_AddGoal(objhandle, AIG_GOTO_OBJECT, slot, GOAL_INFLUENCE, goalid, flags, target);
}

void aAIGoalFollowPathSimple(int objhandle, int pathid, int flags, int goalid, int priority) {
    if (pathid == NO_PATH) return;
    // the host takes the goal id before the flags
    AI_GoalFollowPathSimple(objhandle, pathid, goalid, flags, priority);
}

void aAIGoalFollowPath(int objhandle, int pathid, int firstnode, int lastnode, int startnode, int slot, int flags,
                       int goalid) {
    // Returns before any host call, so a goal already in the slot stays as it was.
    if (pathid == NO_PATH) return;
    AI_AddGoal(objhandle, AIG_FOLLOW_PATH, slot, GOAL_INFLUENCE, goalid, flags, pathid, firstnode, lastnode,
               startnode);
}

void aAIGoalPickUpObject(int pickerhandle, int pickerpoint, int pickeehandle, int pickeepoint, bool aligned, int slot,
                         int flags, int goalid) {
    add_attach_goal(pickerhandle, AIG_ATTACH_TO_OBJECT, slot, goalid, flags, pickeehandle, pickerpoint, pickeepoint,
                    0.0, aligned ? 1 : 0, 0);
}

void aAIGoalLandOnObject(int pickerhandle, int pickerpoint, int pickeehandle, int pickeepoint, int slot, int flags,
                         int goalid) {
    // The extra flag joins whatever the script passed; radius 0.0 with a final 0 selects the
    // attach point form.
    add_attach_goal(pickerhandle, AIG_ATTACH_TO_OBJECT, slot, goalid, flags | AIGF_LAND_ON_OBJECT, pickeehandle,
                    pickerpoint, pickeepoint, 0.0, 1, 0);
}

void aAIGoalPickUpObjectRad(int pickerhandle, int pickerpoint, int pickeehandle, float radius, int slot, int flags,
                            int goalid) {
    // no attach point on the pickee: -1
    add_attach_goal(pickerhandle, AIG_ATTACH_TO_OBJECT, slot, goalid, flags, pickeehandle, pickerpoint, -1,
                    double(radius), 0, 1);
}

void aAIGoalSetObjectOnObject(int pickerhandle, int pickerpoint, int pickeehandle, int pickeepoint, int slot,
                              int flags, int goalid) {
    // Same trailing list as an aligned pick-up; only the goal type differs.
    add_attach_goal(pickerhandle, AIG_PLACE_OBJECT_ON_OBJECT, slot, goalid, flags, pickeehandle, pickerpoint,
                    pickeepoint, 0.0, 1, 0);
}
