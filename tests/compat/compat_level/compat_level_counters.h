// compat_level's action counters, one per rule, in save order.
#pragma once

#if defined(COMPAT_LEVEL_MOVED)
#define COMPAT_LEVEL_ACTION_COUNTERS(C) C(001) C(000) C(002)
#else
#define COMPAT_LEVEL_ACTION_COUNTERS(C) C(000) C(001) C(002)
#endif
