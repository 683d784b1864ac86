// Pop-up camera views.
#include "kavrin_import.h"
#include "messaging_actions.h"

void aCreatePopupView(int gunpoint, int objref, float time, float zoom) {
    msafe_struct mstruct = {};
    mstruct.objhandle = objref;
    mstruct.interval = time;
    mstruct.gunpoint = sbyte(gunpoint);
    mstruct.scalar = zoom;
    MSafe_CallFunction(MSAFE_MISC_POPUP_CAMERA, &mstruct);
}

// The host reads nothing for this one and is given no record.
void aClosePopupView() { MSafe_CallFunction(MSAFE_MISC_CLOSE_POPUP, nullptr); }
