// Looking at a module and its message files without a scenario.
//
// print_inventory loads a module, initialises it in an empty world and lists what a
// scenario writer needs: its script ids (the level script, the object scripts the
// custom-object list names, the trigger scripts), the level names InitializeDLL looks
// up (each as the scenario step that declares it), the message files it opens, and
// its save layout by name, from a real save. Returns 0, or 3 when it cannot be loaded.
//
// check_message_file reads a message file as a module does and lists its problems,
// "FILE:LINE: ...": lines past the 1024 characters a module reads at once, more than
// the 256 messages a module keeps, names given twice (the later is never found),
// texts with "%", and the names of the reference file (the module's own sample file)
// that it lacks. Returns 0 when there is none, 1 when there are, 2 when a file cannot
// be read.
#pragma once

#include <cstdio>
#include <string>

namespace hostsim {

int print_inventory(const std::string& module, const std::string& module_dir, FILE* out);
int check_message_file(const std::string& file, const std::string& reference, FILE* out);

}  // namespace hostsim
