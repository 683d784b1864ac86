// Internal to the recording host: the declarations of the recorders, one per host
// function that a module calls, generated from the host function table so that each
// has exactly the parameter list of its pointer type. The table in host_table.cpp
// assigns each one to a name##_fp variable, so a recorder whose definition differs
// from its declaration fails to build.
#pragma once

#include <string>

#include "host_function_table.h"
#include "handle_names.h"
#include "number_format.h"
#include "recording_host.h"

namespace hostsim {
namespace rec {

#define HOSTSIM_DECLARE_RECORDER(slot, result, name, params) result name params;
#define HOSTSIM_NO_RECORDER(slot, result, name)
KAVRIN_HOST_FUNCTIONS(HOSTSIM_DECLARE_RECORDER, HOSTSIM_NO_RECORDER)
#undef HOSTSIM_DECLARE_RECORDER
#undef HOSTSIM_NO_RECORDER

}  // namespace rec

inline void record(const std::string& line) { trace_line(line); }
inline std::string show_bool(bool b) { return b ? "true" : "false"; }
inline std::string show_vector_ptr(const vector* v) { return v ? format_vector(*v) : "null"; }

}  // namespace hostsim
