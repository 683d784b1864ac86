// AI actions: thin wrappers over the host's AI functions and accessors that switch a
// robot's AI, set its mode, view, target, team, speed and flag bits, and give it goals.
// None keeps state; handles, slots, goal ids and flags are the script's and pass
// through unchecked unless said otherwise.
//
// Every goal added through AI_AddGoal has influence exactly 1.0; AI_AddGoal's result
// says nothing the scripts use and is dropped. Its goal-specific arguments travel as
// a variable argument list: ints as 32-bit words, a radius as a double.
#pragma once

// Any nonzero state switches the AI on (2 sends 1).
void aAISetState(int state, int objhandle);
// modetype is the host's AI mode number.
void aAISetMode(int objhandle, int modetype);
// fov is the full view angle in degrees; the host wants the cosine of half of it
// (90 sends cos 45 degrees, 360 sends -1).
void aAISetFOV(int objhandle, float fov);
void aAISetTarget(int objhandle, int targethandle);
void aAISetMaxSpeed(int objhandle, float max_speed);
// Replaces both team bits with `team` (a team bit or 0) and makes the robot forget its
// target, which may be on its new side: three host calls.
void aAISetTeam(int team, int objhandle);
// Nonzero set ORs the flags in, zero clears them. Clearing never touches the team
// bits; setting a team bit, or the request bit 0x8000 alone, first clears both team
// bits. The request bit itself never reaches the host.
void aAIFlags(int set, int flags, int handle);
void aAIClearGoal(int slot, int handle);
// The goal slot travels as a signed byte: 255 arrives as -1, 200 as -56.
void aAIGoalSetCircleDistance(int objhandle, int slot, float distance);
// Sends the robot to the room's own point, read from the host first.
void aAIGoalGotoRoom(int objhandle, int roomnum, int slot, int flags, int goalid);
void aAIGoalGotoObject(int objhandle, int target, int slot, int flags, int goalid);
// Path -1 (an unresolved path name) does nothing. priority is the host's goal slot.
void aAIGoalFollowPathSimple(int objhandle, int pathid, int flags, int goalid, int priority);
// Path -1 (an unresolved path name) does nothing.
void aAIGoalFollowPath(int objhandle, int pathid, int firstnode, int lastnode, int startnode, int slot, int flags,
                       int goalid);
// Attaches the pickee's attach point to the picker's.
void aAIGoalPickUpObject(int pickerhandle, int pickerpoint, int pickeehandle, int pickeepoint, bool aligned, int slot,
                         int flags, int goalid);
// As an aligned pick-up, with the land-on-object goal flag added to the script's flags.
void aAIGoalLandOnObject(int pickerhandle, int pickerpoint, int pickeehandle, int pickeepoint, int slot, int flags,
                         int goalid);
// Attaches the pickee by its radius rather than by one of its attach points.
void aAIGoalPickUpObjectRad(int pickerhandle, int pickerpoint, int pickeehandle, float radius, int slot, int flags,
                            int goalid);
// The picker carries the pickee to another object and sets it down there, aligned.
void aAIGoalSetObjectOnObject(int pickerhandle, int pickerpoint, int pickeehandle, int pickeepoint, int slot,
                              int flags, int goalid);
// Nonzero set ORs the physics flags in, zero clears them; any mask passes.
void aPhysFlags(int set, int flags, int handle);
