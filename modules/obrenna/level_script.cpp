// The level script: the three level-start rules and the timer of the first door.
#include "level_script_steps.h"
#include "obrenna.h"
#include "trellanfuncs.h"

// Counter 006: the wind, the energy room's and the glass room's portals, the three
// goal variables, the force fields switched on.
static void SetUpRooms() {
    aRoomSetWind(Room_indexes[0], 0.0f, 1.0f, 0.0f, 25.0f);  // "R-Viento"
    aPortalRenderToggle(0, Room_indexes[1], true);           // "R-Energia1"
    aPortalRenderToggle(1, Room_indexes[1], true);
    aPortalRenderToggle(1, Room_indexes[2], true);           // "R-Llave06"
    aUserVarSet(0, 0.0f);
    aUserVarSet(1, 0.0f);
    aUserVarSet(2, 0.0f);
    aPortalRenderSet(1, 0, Room_indexes[3], true);  // "Forcefields"
    aPortalRenderSet(1, 1, Room_indexes[3], true);
    StepActionCounter(ScriptActionCtr_006);
}

// Counter 015: eight sleepers, the hidden camera, the AI modes, the ghosts that
// later rules reveal.
static void SetUpObjects() {
    for (int i = 0; i <= 7; ++i) aAISetState(0, Object_handles[i]);  // "Lance-dormido" .. "Tubbs03"
    aObjHide(Object_handles[8]);                                     // "Camara"
    for (int i = 9; i <= 23; ++i) aAISetMode(Object_handles[i], 4);  // "Guardian" .. "SewerStop"
    aAISetMode(Object_handles[24], 3);                               // "TubbsG"
    for (int i = 25; i <= 65; ++i) aObjGhostSet(1, Object_handles[i]);  // "SP-torso" .. "OU7"
    StepActionCounter(ScriptActionCtr_015);
}

// Counter 003: the two torches and every door locked.
static void LightTorchesAndLockDoors() {
    const Jet torch = {6, 1.8f, 0.015f, 2.7f, 28.0f};
    StartJet(Object_handles[66], torch);  // "Llama_Izqda"
    StartJet(Object_handles[67], torch);  // "Llama_Dcha"
    for (int i = 0; i <= 13; ++i) aDoorLockUnlock(1, Door_handles[i]);
    StepActionCounter(ScriptActionCtr_003);
}

// Counter 044: the timer D_01 starts; the click, and "Matcen 3" off again.
static void FirstDoorTimer(const tKAVRINEVTTIMER& timer) {
    if (timer.id != 0) return;
    aSoundPlay2D(Sound_indexes[5], 1.0f);  // "Menu Slider Click"
    aMatcenSetState(0, Matcen_indexes[0]);
    StepActionCounter(ScriptActionCtr_044);
}

short LevelScript_0000::CallEvent(int event, tKAVRINEventInfo* data) {
    LevelScriptSteps(event, data);
    switch (event) {
    case EVT_LEVELSTART:
        SetUpRooms();
        SetUpObjects();
        LightTorchesAndLockDoors();
        break;
    case EVT_TIMER: FirstDoorTimer(data->evt_timer); break;
    }
    return EVT_RESULT_CONTINUE;
}
