// The numbered user variables and flags that rules keep across events.
#include "library_state.h"
#include "messaging_actions.h"

void aUserVarSet(int varnum, float value) {
    if (valid_index(varnum, MAX_USER_VARS)) User_vars[varnum] = value;
}

void aUserVarInc(int varnum) {
    if (valid_index(varnum, MAX_USER_VARS)) User_vars[varnum] += 1.0f;
}

void aUserVarDec(int varnum) {
    if (valid_index(varnum, MAX_USER_VARS)) User_vars[varnum] -= 1.0f;
}

void aUserVarAdd(float value, int varnum) {
    if (valid_index(varnum, MAX_USER_VARS)) User_vars[varnum] += value;
}

void aUserVarSub(float value, int varnum) {
    if (valid_index(varnum, MAX_USER_VARS)) User_vars[varnum] -= value;
}

void aUserFlagSet(int flagnum, bool state) {
    const int flag_count = int(sizeof(User_flags) * 8);
    if (!valid_index(flagnum, flag_count)) return;
    // unsigned, so that flag 31 is the sign bit without a signed overflow
    unsigned bit = 1u << flagnum;
    unsigned flags = unsigned(User_flags);
    User_flags = int(state ? flags | bit : flags & ~bit);
}
