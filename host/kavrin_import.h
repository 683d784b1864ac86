// The module-wide host function pointers, one per host function, bearing the
// function's own name. All library and module code calls the host through them.
// They are null until InitializeDLL binds them and stay bound until unload.
#pragma once

#include "host_function_table.h"

#define KAVRIN_EXTERN_CALLED(slot, result, name, params) extern name##_fp name;
#define KAVRIN_EXTERN_UNCALLED(slot, result, name) extern name##_fp name;
KAVRIN_HOST_FUNCTIONS(KAVRIN_EXTERN_CALLED, KAVRIN_EXTERN_UNCALLED)
#undef KAVRIN_EXTERN_CALLED
#undef KAVRIN_EXTERN_UNCALLED

// Copies fp[0] .. fp[122] into the pointers above, slot 0 first, one slot per
// pointer. Reads nothing else of the record, checks nothing, calls nothing.
void kavcommon_Initialize(tKAVRINModuleInit* mi);
