// The master switches: kill switches every active bank off, start every inactive
// bank on; both lock the bank switches for 3 seconds.
#pragma once

#include "Karvel.h"

KAVRIN_SCRIPT_CLASS(CustomObjectScript_001D);  // 29 "MasterKillSwitch"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_001E);  // 30 "MasterStartSwitch"
