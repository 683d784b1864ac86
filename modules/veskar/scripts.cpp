#include <iterator>

#include "action_counters.h"
#include "trellanfuncs.h"
#include "veskar.h"

// One endless spew: the object (position in Object_handles), its effect, particle
// size and speed. Everything else is the same for all of them.
struct Spew {
    int object;
    int effect_type;
    float size;
    float speed;
};

static const Spew kSpews[] = {
    {0, 8, 4.0f, 22.0f},    // rauch1
    {0, 0, 2.0f, 7.0f},     // rauch1
    {1, 0, 2.0f, 7.0f},     // fiire1
    {1, 8, 4.0f, 22.0f},    // fiire1
    {2, 15, 1.0f, 3.5f},    // brokenmoni
    {2, 8, 1.6f, 12.0f},    // brokenmoni
    {3, 0, 2.0f, 7.0f},     // brokenbot
    {3, 8, 3.0f, 15.0f},    // brokenbot
    {4, 7, 4.0f, 22.0f},    // brqualm1
    {5, 7, 4.0f, 22.0f},    // brqualm2
    {6, 7, 4.0f, 22.0f},    // brqualm3
    {7, 7, 4.0f, 22.0f},    // brqualm4
    {8, 7, 4.0f, 22.0f},    // dampfrohr1
    {9, 7, 4.0f, 22.0f},    // dampfrohr2
    {10, 7, 4.0f, 22.0f},   // brocketqualm8
    {10, 8, 4.0f, 10.0f},   // brocketqualm8
    {11, 7, 4.0f, 22.0f},   // brqualm5
    {12, 7, 4.0f, 7.0f},    // bRqualm6
    {12, 0, 2.0f, 8.0f},    // bRqualm6
    {13, 7, 4.0f, 22.0f},   // brqualm7
    {14, 0, 2.0f, 8.0f},    // robotqualm3
    {14, 8, 4.0f, 22.0f},   // robotqualm3
    {15, 7, 4.0f, 22.0f},   // qualm20
    {16, 7, 4.0f, 22.0f},   // qualm21
    {17, 7, 4.0f, 22.0f},   // qualm23
    {17, 7, 4.0f, 22.0f},   // qualm23 again: a second stream
    {18, 7, 4.0f, 22.0f},   // qualmendstueck1
    {19, 7, 4.0f, 22.0f},   // qualmendstueck2
    {20, 7, 4.0f, 22.0f},   // qualmendstueck3
    {21, 0, 2.0f, 8.0f},    // compi
    {21, 8, 4.0f, 12.0f},   // compi
    {22, 8, 4.0f, 12.0f},   // compi2
    {22, 0, 2.0f, 8.0f},    // compi2
    {23, 0, 2.0f, 8.0f},    // RoboRak
    {23, 8, 4.0f, 22.0f},   // RoboRak
};
static_assert(std::size(kSpews) == 35);

short VeskarSpewScript::CallEvent(int event, tKAVRINEventInfo*) {
    if (event != EVT_LEVELSTART) return EVT_RESULT_CONTINUE;
    aSetLevelTimer(180.0f, 0);  // the first fire check
    // gun point -1, gravity type 65536 (its low byte 0 reaches the host), endless,
    // handle slot -1: nothing ever turns these off
    for (const Spew& s : kSpews)
        aTurnOnSpew(Object_handles[s.object], -1, s.effect_type, 0.0f, 0.0f, 65536, 0, 0.75f, 0.02f, -1.0f, s.size,
                    s.speed, 1, -1);
    StepActionCounter(ScriptActionCtr_000);
    return EVT_RESULT_CONTINUE;
}
