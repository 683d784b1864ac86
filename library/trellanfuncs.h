// The action and query library: its state and every family of actions and queries.
#pragma once

#include "ai_actions.h"
#include "library_state.h"
#include "messaging_actions.h"
#include "object_actions.h"
#include "queries.h"
#include "world_actions.h"
