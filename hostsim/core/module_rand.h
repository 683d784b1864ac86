// The loaded module's rand() and srand(), answered from the world's draws
// (random_draws.h says why the host answers them itself).
#pragma once

namespace hostsim {

// What the module's rand() and srand() reach: a draw from the world's RandomDraws,
// written to the trace as "rand() -> N"; a module's seed is written as "srand(N)" and
// leaves the generator alone, so only the scenario decides the values. The hostsim
// program binds the module's calls here (rand_binding.cpp for a native module, the
// loader's import patch for a DLL); other programs that link hostsim_core keep the C
// run-time's own rand.
int module_rand();
void module_srand(unsigned seed);

}  // namespace hostsim
