#include "kavrin_common.h"
#include "kavrin_import.h"
#include "world_actions.h"

// Matcen ids come from name lookups; -1 (or any negative id) names no matcen and the
// host is not asked.

static void matcen_control_bit(int matcen_id, bool set, int bit) {
    int mask = bit;
    Matcen_Value(matcen_id, set ? VF_SET_FLAGS : VF_CLEAR_FLAGS, MTNV_CONTROL_FLAGS, &mask, 0);
}

void aMatcenSetState(int state, int matcen_id) {
    if (matcen_id < 0) return;
    matcen_control_bit(matcen_id, state != 0, MCF_ACTIVE);
}

void aMatcenSetEnableState(int state, int matcen_id) {
    if (matcen_id < 0) return;
    // the host's bit says "disabled": enabling clears it
    matcen_control_bit(matcen_id, state == 0, MCF_DISABLED);
}

void aMatcenSetValues(int matcen_id, int max_produced, float multiplier, int max_alive) {
    if (matcen_id < 0) return;
    Matcen_Value(matcen_id, VF_SET, MTNV_MAX_PRODUCED, &max_produced, 0);
    Matcen_Value(matcen_id, VF_SET, MTNV_MULTIPLIER, &multiplier, 0);
    Matcen_Value(matcen_id, VF_SET, MTNV_MAX_ALIVE, &max_alive, 0);
}
