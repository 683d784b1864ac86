#include "action_counters.h"
#include "level_script_steps.h"
#include "murn-halde.h"
#include "trellanfuncs.h"

// The eight tunnels and the direction of their wind along x; all blow at 30.
struct Tunnel {
    int room;   // position in Room_indexes
    float x;
};
static const Tunnel kTunnels[] = {
    {0, -1.0f}, {1, 1.0f}, {2, -1.0f}, {3, 1.0f},  // "Blue Wind Tunnel 1" .. "4"
    {4, 1.0f}, {5, -1.0f}, {6, 1.0f}, {7, -1.0f},  // "Red Wind Tunnel 1" .. "4"
};

short LevelScript_0000::CallEvent(int event, tKAVRINEventInfo* data) {
    LevelScriptSteps(event, data);  // counters and library state first
    switch (event) {
    case EVT_LEVELSTART:
        for (const Tunnel& t : kTunnels) aRoomSetWind(Room_indexes[t.room], t.x, 0.0f, 0.0f, 30.0f);
        StepActionCounter(ScriptActionCtr_000);
        break;
    }
    return EVT_RESULT_CONTINUE;
}
