// The 256-slot host function table handed to a module, generated from the host
// function table: a recorder for each function a module calls, an "unexpected call"
// recorder for each bound function no module calls and for the unbound slots.
#include <utility>

#include "recorders.h"

namespace hostsim {

namespace {

template <typename T>
T zero_result() {
    return T();
}
template <>
void zero_result<void>() {}

#define HOSTSIM_UNEXPECTED(slot, result, name)                                     \
    result unexpected_##name() {                                                   \
        record("UNEXPECTED " #name " (slot " #slot ")");                            \
        return zero_result<result>();                                              \
    }
#define HOSTSIM_NOTHING(slot, result, name, params)
KAVRIN_HOST_FUNCTIONS(HOSTSIM_NOTHING, HOSTSIM_UNEXPECTED)
#undef HOSTSIM_UNEXPECTED
#undef HOSTSIM_NOTHING

// Slots 123 to 255 are never bound by a module; a call through one is recorded.
template <int Slot>
int unexpected_slot() {
    record("UNEXPECTED slot " + format_int(Slot));
    return 0;
}

typedef int (*SlotFunction)();

template <int... I>
constexpr std::array<SlotFunction, sizeof...(I)> unbound_slots(std::integer_sequence<int, I...>) {
    return {&unexpected_slot<KAVRIN_BOUND_HOST_FUNCTIONS + I>...};
}

}  // namespace

void fill_module_init(tKAVRINModuleInit* mi, const char* script_identifier) {
    *mi = tKAVRINModuleInit();
#define HOSTSIM_BIND_CALLED(slot, result, name, params)          \
    {                                                            \
        name##_fp f = &rec::name;                                \
        mi->fp[slot] = reinterpret_cast<int*>(f);                \
    }
#define HOSTSIM_BIND_UNCALLED(slot, result, name)                \
    {                                                            \
        name##_fp f = &unexpected_##name;                        \
        mi->fp[slot] = reinterpret_cast<int*>(f);                \
    }
    KAVRIN_HOST_FUNCTIONS(HOSTSIM_BIND_CALLED, HOSTSIM_BIND_UNCALLED)
#undef HOSTSIM_BIND_CALLED
#undef HOSTSIM_BIND_UNCALLED
    static const auto unbound = unbound_slots(
        std::make_integer_sequence<int, KAVRIN_HOST_TABLE_SLOTS - KAVRIN_BOUND_HOST_FUNCTIONS>());
    for (int i = 0; i < int(unbound.size()); ++i)
        mi->fp[KAVRIN_BOUND_HOST_FUNCTIONS + i] = reinterpret_cast<int*>(unbound[i]);
    mi->script_identifier = const_cast<char*>(script_identifier);
}

}  // namespace hostsim
