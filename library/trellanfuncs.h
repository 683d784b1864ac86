// The action and query library: its state and every family of actions and queries.
#pragma once

#include "library_state.h"
#include "object_actions.h"
