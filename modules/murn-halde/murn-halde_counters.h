// murn-halde's action counters, one per rule, in save order: the one list from which
// their declarations, definitions and save order are made. Only the list is here,
// so that tools can include it too.
#pragma once

#define MURN_HALDE_ACTION_COUNTERS(C) C(000)
