// The destruction rules: an object that dies wakes or reveals others. The chain
// "ReactorFinal" -> "Fantasma_01" .. "Fantasma_04" -> "Finalizator" reveals one ghost
// per death and ends the level with a fade to white. A destroy event whose object
// is not dying does nothing.
#include <iterator>

#include "obrenna.h"
#include "trellanfuncs.h"

namespace {

struct Destruction {
    const char* owner;     // for the reader
    void (*actions)(int me);
    int* counter;
};

// The table's recurring actions, by level-data position.
void CloakSound(int objref) { aSoundPlayObject(Sound_indexes[1], objref, 1.0f); }  // "Cloak off"
void Wake(int object) { aAISetState(1, Object_handles[object]); }
void Reveal(int first, int last) {
    for (int i = first; i <= last; ++i) aObjGhostSet(0, Object_handles[i]);
}
void Reveal(int object) { Reveal(object, object); }

const Jet smoke = {7, 0.45f, 0.1f, 1.35f, 20.0f};

const Destruction destructions[] = {
    /*  3 */ {"Inocente_01", [](int) { Wake(0); /* "Lance-dormido" */ }, &ScriptActionCtr_001},
    /*  4 */ {"Inocente2", [](int) { CloakSound(Object_handles[25]); Reveal(25); /* "SP-torso" */ },
              &ScriptActionCtr_043},
    /*  5 */ {"Propiciatoria", [](int me) { CloakSound(me); Reveal(59, 65); /* "OU1" .. "OU7" */ },
              &ScriptActionCtr_045},
    /*  6 */ {"Guardian2", [](int me) { CloakSound(me); Wake(7); /* "Tubbs03" */ }, &ScriptActionCtr_004},
    /*  7 */ {"Tubbs03", [](int me) { CloakSound(me); Wake(5); Wake(6); /* "Tubbs01", "Tubbs02" */ },
              &ScriptActionCtr_008},
    /*  8 */ {"Fuego1", [](int me) { CloakSound(me); Wake(2); Wake(3); /* "defuego1-a", "defuego1-b" */ },
              &ScriptActionCtr_046},
    /* 35 */ {"ReactorFinal",
              [](int) {
                  StartJet(Object_handles[103], smoke);  // "Humillo"
                  Reveal(26);                            // "Fantasma_01"
                  CloakSound(Object_handles[26]);
              },
              &ScriptActionCtr_042},
    /* 36 */ {"Fantasma_01", [](int) { Reveal(27); CloakSound(Object_handles[27]); /* "Fantasma_02" */ },
              &ScriptActionCtr_013},
    /* 37 */ {"Fantasma_02", [](int) { Reveal(28); CloakSound(Object_handles[28]); /* "Fantasma_03" */ },
              &ScriptActionCtr_014},
    /* 38 */ {"Fantasma_03", [](int) { Reveal(29); CloakSound(Object_handles[29]); /* "Fantasma_04" */ },
              &ScriptActionCtr_040},
    /* 39 */ {"Fantasma_04",
              [](int) {
                  Reveal(30);                                                 // "Finalizator"
                  aSoundPlayObject(Sound_indexes[3], Object_handles[30], 1.0f);  // "DprLvl6BossC"
              },
              &ScriptActionCtr_041},
    /* 40 */ {"Finalizator",
              [](int) {
                  aGoalCompleted(Goal_indexes[2], 1);
                  aMiscViewerShake(55.0f);
                  aSoundPlay2D(Sound_indexes[4], 1.0f);               // "Lev5Goal"
                  aFadeWhiteAndEndlevel(18.0f, Message_strings[37]);  // "MessageFinal"
              },
              &ScriptActionCtr_012},
};
static_assert(std::size(destructions) == DESTRUCTION_ROWS);

void Destroyed(const Destruction& rule, int me) {
    rule.actions(me);
    StepActionCounter(*rule.counter);
}

}  // namespace

void DestructionRule(int row, int event, tKAVRINEventInfo* data) {
    if (event == EVT_DESTROY && data->evt_destroy.is_dying != 0) Destroyed(destructions[row], data->me_handle);
}
