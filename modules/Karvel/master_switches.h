// The master switches: kill switches every active bank off, start every inactive
// bank on; both lock the bank switches for 3 seconds.
#pragma once

#include "Karvel.h"

KAVRIN_SCRIPT_CLASS(MasterKillSwitch);   // id 29, on "MasterKillSwitch"
KAVRIN_SCRIPT_CLASS(MasterStartSwitch);  // id 30, on "MasterStartSwitch"
