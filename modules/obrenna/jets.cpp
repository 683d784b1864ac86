// The level's particle jets: the torches at level start, the flames PK_07 lights and
// the smoke over the reactor differ only in these settings.
#include "obrenna.h"
#include "trellanfuncs.h"

void StartJet(int objref, const Jet& jet) {
    aTurnOnSpew(objref, 0, jet.effect_type, 0.0f, 0.0f, 65536, 0, jet.lifetime, jet.interval, -1.0f, jet.size,
                jet.speed, 1, -1);
}
