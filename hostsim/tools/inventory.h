// Looking at a module without a scenario.
// print_inventory loads a module, initialises it in an empty world and lists what a
// scenario writer needs: its script ids (the level script, the object scripts the
// custom-object list names, the trigger scripts), the level names InitializeDLL looks
// up (each as the scenario step that declares it), the message files it opens, and
// its save layout by name, from a real save. Returns 0, 3 when it cannot be loaded,
// or 2 for a level map that cannot be read, is malformed, or is not the module's (its
// module record or its count of saved values; with map_mismatch_warns such a map is
// used, with a warning).
#pragma once

#include <cstdio>
#include <string>

namespace hostsim {

int print_inventory(const std::string& module, const std::string& module_dir, FILE* out,
                    bool map_mismatch_warns = false);

}  // namespace hostsim
