// The glass trigger faces (glass_triggers.h).
#include "glass_triggers.h"

#include "trellanfuncs.h"

namespace {

void BreakGlass(const Glass& glass) {
    aPortalBreakGlass(glass.portal, Room_indexes[glass.room]);
    StepActionCounter(*glass.counter);
}

}  // namespace

void GlassRule(int row, int event, tKAVRINEventInfo* data) {
    if (event != EVT_COLLIDE) return;
    const int shot = data->evt_collide.it_handle;
    // A ship fails the first test; an energy shot passes it but fails the second. Neither breaks
    // the glass nor steps the counter.
    if (qObjIsPlayerWeapon(shot) && !qObjIsEnergyWeapon(shot)) BreakGlass(kGlass[row]);
}
