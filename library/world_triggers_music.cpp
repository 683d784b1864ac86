/*
 * Sets trigger states and music regions, each through one host call on a zeroed msafe_struct.
 */
#include "kavrin_common.h"
#include "kavrin_import.h"
#include "world_actions.h"

void aTriggerSetState(int state, int trigger_num) {
    msafe_struct mstruct = {};
    mstruct.trigger_num = ubyte(trigger_num);
    mstruct.state = ubyte(state);
    MSafe_CallFunction(MSAFE_TRIGGER_SET, &mstruct);
}

void aMusicSetRegion(int region_num, int objhandle) {
    msafe_struct mstruct = {};
    mstruct.state = 0;
    mstruct.index = region_num;
    mstruct.objhandle = objhandle;
    MSafe_CallFunction(MSAFE_MISC_MUSIC_REGION, &mstruct);
}

// Sends the same code and state 0 as aMusicSetRegion; the two records differ only in objhandle,
// which stays zero here.
void aMusicSetRegionAll(int region_num) {
    msafe_struct mstruct = {};
    mstruct.state = 0;
    mstruct.index = region_num;
    MSafe_CallFunction(MSAFE_MISC_MUSIC_REGION, &mstruct);
}
