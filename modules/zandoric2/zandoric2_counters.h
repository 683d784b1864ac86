// zandoric2's action counters, one per rule, in save order: the one list from which
// their declarations, definitions and save order are made. Only the list is here,
// so that tools can include it too.
#pragma once

#define ZANDORIC2_ACTION_COUNTERS(C) C(000) C(001) C(002) C(003) C(004) C(005) C(006) C(007)
