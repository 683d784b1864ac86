// The module-wide host function pointers, one per host function, bearing the
// function's own name. All library and module code calls the host through them.
// They are null until InitializeDLL binds them and stay bound until unload.
//
// The pointers live in one record in slot order, and each name is a reference to
// its member: binding is then one copy of the host's first 123 slots, not 123
// separate stores (each of which would also cost the DLL a relocation).
#pragma once

#include <cstddef>

#include "host_function_table.h"

struct KavrinHostFunctions {
#define KAVRIN_MEMBER_CALLED(slot, result, name, params) name##_fp name;
#define KAVRIN_MEMBER_UNCALLED(slot, result, name) name##_fp name;
    KAVRIN_HOST_FUNCTIONS(KAVRIN_MEMBER_CALLED, KAVRIN_MEMBER_UNCALLED)
#undef KAVRIN_MEMBER_CALLED
#undef KAVRIN_MEMBER_UNCALLED
};
extern KavrinHostFunctions kavrin_host_functions;

// Member i of the record is slot i.
#define KAVRIN_AT_SLOT_CALLED(slot, result, name, params) \
    static_assert(offsetof(KavrinHostFunctions, name) == (slot) * sizeof(void*), #name " sits at its slot");
#define KAVRIN_AT_SLOT_UNCALLED(slot, result, name) KAVRIN_AT_SLOT_CALLED(slot, result, name, ())
KAVRIN_HOST_FUNCTIONS(KAVRIN_AT_SLOT_CALLED, KAVRIN_AT_SLOT_UNCALLED)
#undef KAVRIN_AT_SLOT_CALLED
#undef KAVRIN_AT_SLOT_UNCALLED
static_assert(sizeof(KavrinHostFunctions) == KAVRIN_BOUND_HOST_FUNCTIONS * sizeof(void*));

#define KAVRIN_NAME_CALLED(slot, result, name, params) inline name##_fp& name = kavrin_host_functions.name;
#define KAVRIN_NAME_UNCALLED(slot, result, name) inline name##_fp& name = kavrin_host_functions.name;
KAVRIN_HOST_FUNCTIONS(KAVRIN_NAME_CALLED, KAVRIN_NAME_UNCALLED)
#undef KAVRIN_NAME_CALLED
#undef KAVRIN_NAME_UNCALLED

// Copies fp[0] .. fp[122] into the pointers above, slot 0 first, one slot per
// pointer. Reads nothing else of the record, checks nothing, calls nothing.
void kavcommon_Initialize(tKAVRINModuleInit* mi);
