// The destruction rules (destruction.h).
#include "destruction.h"

static void Destroyed(const Destruction& rule, int me) {
    // The actions run before the counter steps.
    rule.actions(me);
    StepActionCounter(*rule.counter);
}

void DestructionRule(int row, int event, tKAVRINEventInfo* data) {
    // The event is tested first, so evt_destroy is read only for destroy events.
    if (event == EVT_DESTROY && data->evt_destroy.is_dying != 0) Destroyed(kDestructions[row], data->me_handle);
}
