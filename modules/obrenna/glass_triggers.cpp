// The three glass trigger faces: a player's shot that is not an energy weapon
// breaks the glass of its portal; ships and energy shots break nothing.
#include <iterator>

#include "obrenna.h"
#include "trellanfuncs.h"

namespace {

struct Glass {
    const char* trigger;  // for the reader
    int portal;
    int room;  // Room_indexes position
    int* counter;
};

const Glass glass_triggers[] = {
    // id   trigger, portal, room, counter
    /* 41 */ {"P-Energia-Abajo", 1, 1 /* "R-Energia1" */, &ScriptActionCtr_002},
    /* 42 */ {"P-Energia-Arriba", 0, 1 /* "R-Energia1" */, &ScriptActionCtr_000},
    /* 43 */ {"Cristal_Llave06", 1, 2 /* "R-Llave06" */, &ScriptActionCtr_018},
};
static_assert(std::size(glass_triggers) == GLASS_ROWS);

void BreakGlass(const Glass& glass) {
    aPortalBreakGlass(glass.portal, Room_indexes[glass.room]);
    StepActionCounter(*glass.counter);
}

}  // namespace

void GlassRule(int row, int event, tKAVRINEventInfo* data) {
    if (event != EVT_COLLIDE) return;
    const int shot = data->evt_collide.it_handle;
    if (qObjIsPlayerWeapon(shot) && !qObjIsEnergyWeapon(shot)) BreakGlass(glass_triggers[row]);
}
