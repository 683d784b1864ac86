#include "kavrin_import.h"

#define KAVRIN_DEFINE_CALLED(slot, result, name, params) name##_fp name;
#define KAVRIN_DEFINE_UNCALLED(slot, result, name) name##_fp name;
KAVRIN_HOST_FUNCTIONS(KAVRIN_DEFINE_CALLED, KAVRIN_DEFINE_UNCALLED)
#undef KAVRIN_DEFINE_CALLED
#undef KAVRIN_DEFINE_UNCALLED

void kavcommon_Initialize(tKAVRINModuleInit* mi) {
#define KAVRIN_BIND_CALLED(slot, result, name, params) name = reinterpret_cast<name##_fp>(mi->fp[slot]);
#define KAVRIN_BIND_UNCALLED(slot, result, name) name = reinterpret_cast<name##_fp>(mi->fp[slot]);
    KAVRIN_HOST_FUNCTIONS(KAVRIN_BIND_CALLED, KAVRIN_BIND_UNCALLED)
#undef KAVRIN_BIND_CALLED
#undef KAVRIN_BIND_UNCALLED
}
