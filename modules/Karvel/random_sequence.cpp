#include "random_sequence.h"

#include "banks.h"
#include "trellanfuncs.h"

// Variable 0 picks one of B1 to B6: the first row whose bound it reaches, else B1.
struct AtLeast {
    float bound;
    BankId bank;
};
static const AtLeast kMainPicks[] = {{6.0f, B6}, {5.0f, B5}, {4.0f, B4}, {3.0f, B3}, {2.0f, B2}};
static const BankId kMainPickBelowAll = B1;

// Variables 1 to 3 each pick the first bank of a pair at or below 1.0, the second
// at or below 2.0, and none above.
struct PairPick {
    int variable;
    BankId at_most_1, at_most_2;
};
static const PairPick kPairPicks[] = {{VAR_PICK_C, C2, C3}, {VAR_PICK_M, M2, M3}, {VAR_PICK_S, S1, S2}};

static BankId MainPick(float v) {
    for (const AtLeast& pick : kMainPicks)
        if (v >= pick.bound) return pick.bank;
    return kMainPickBelowAll;
}

// The banks picked by the variables as they stand, in the order 0, 1, 2, 3.
template <class Light>
static void ForEachPick(Light light) {
    light(kBanks[MainPick(qUserVarValue(VAR_PICK_B))]);
    for (const PairPick& pick : kPairPicks) {
        const float v = qUserVarValue(pick.variable);
        if (v <= 1.0f)
            light(kBanks[pick.at_most_1]);
        else if (v <= 2.0f)
            light(kBanks[pick.at_most_2]);
    }
}

void RandomSequenceStep() {
    ForEachPick(LightOff);
    aUserVarSet(VAR_PICK_B, qRandomValue(1.0f, 6.99f));
    for (int v : {VAR_PICK_C, VAR_PICK_M, VAR_PICK_S}) aUserVarSet(v, qRandomValue(0.0f, 10.0f));
    if (qUserFlag(FLAG_RANDSEQ_RUNNING) == true) {
        aUserVarSet(VAR_PICK_B, qRandomValue(1.0f, 6.99f));  // the level picks B1 to B6 twice
        ForEachPick(LightOn);
        StartLevelTimer(RANDSEQ_STEP_TIMER);
    }
}

static void StopRandomSequence(int me_handle) {
    aObjPlayAnim(me_handle, 1, 2, 1.0f, false);
    aUserFlagSet(FLAG_BANK_SWITCHES_LOCKED, false);
    aShowColoredHUDMessage(255, 0, 0, Message_strings[4]);  // "RandSeqDeactivateMsg"
    aUserFlagSet(FLAG_RANDSEQ_RUNNING, false);
}

static void StartRandomSequence(int me_handle) {
    aObjPlayAnim(me_handle, 0, 1, 1.0f, false);
    aUserFlagSet(FLAG_BANK_SWITCHES_LOCKED, true);
    aUserFlagSet(FLAG_RANDSEQ_RUNNING, true);
    for (int v : {VAR_PICK_B, VAR_PICK_C, VAR_PICK_M, VAR_PICK_S}) aUserVarSet(v, 0.0f);
    StartLevelTimer(RANDSEQ_STEP_TIMER);
    for (BankId b : kOffStepOrder) BankOffStep(kBanks[b]);
    aShowColoredHUDMessage(255, 0, 0, Message_strings[8]);  // "RandSeqActivatedMsg"
}

short RandSeqSwitch::CallEvent(int event, tKAVRINEventInfo* data) {
    switch (event) {
    case EVT_LEVELSTART:
        aUserFlagSet(FLAG_RANDSEQ_SWITCH_LOCKED, false);
        aUserFlagSet(FLAG_RANDSEQ_RUNNING, false);
        StepActionCounter(ScriptActionCtr_018);
        break;
    case EVT_COLLIDE:
        if (ShotWhileUnlocked(data->evt_collide.it_handle, FLAG_RANDSEQ_SWITCH_LOCKED)) {
            aUserFlagSet(FLAG_RANDSEQ_SWITCH_LOCKED, true);
            StartLevelTimer(RANDSEQ_LOCK_TIMER);
            if (qUserFlag(FLAG_RANDSEQ_RUNNING) == true)
                StopRandomSequence(data->me_handle);
            else
                StartRandomSequence(data->me_handle);
            StepActionCounter(ScriptActionCtr_019);
        }
        break;
    }
    return EVT_RESULT_CONTINUE;
}
