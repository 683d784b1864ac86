// Everything of the host boundary a module or the simulated host needs: scalar
// types, the module contract and event records, the service record and its
// operation codes, the value accessors' codes and the host enumerations.
#pragma once

#include "kavrin_events.h"
#include "kavrin_msafe.h"
#include "kavrin_types.h"
#include "kavrin_values.h"
#include "vecmat_external.h"
