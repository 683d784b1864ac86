// Handles on trace lines with the names the world knows them by, so that a call reads
// in the level's words: "objhandle=1073 (D_01)", "it=200 (player 0)". The names are
// the scenario's own (object, door and player declarations), so they serve a module
// without a level map too.
#pragma once

#include <string>

#include "recording_host.h"  // set_handle_names: the switch lives with the host's other modes

namespace hostsim {

// "1073 (D_01)", "200 (player 0)", or "4242" for a handle the world has no name for
// (and for every handle while names are off).
std::string handle_text(int handle);

// A trace line as it reads with names off: every " (NAME)" that handle_text put after a
// number taken out ("AI_Value(1008 (Battery1), ..." -> "AI_Value(1008, ..."), texts in
// quotes left alone. An expectation's text matches a host call in either form.
std::string without_handle_names(const std::string& line);

}  // namespace hostsim
