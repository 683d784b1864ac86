// Karvel's action counters, one per rule, in save order: the one list from which
// their declarations, definitions and save order are made. Only the list is here,
// so that tools can include it too.
#pragma once

#define KARVEL_ACTION_COUNTERS(C) C(001) C(002) C(003) C(004) C(005) C(006) C(007) C(008) C(009) C(010) C(011) \
    C(012) C(013) C(014) C(015) C(016) C(017) C(018) C(019) C(020) C(021) C(022) C(023) C(024) C(025) C(026) \
    C(027) C(028) C(029) C(030) C(031) C(032) C(033) C(034) C(035) C(036) C(037) C(038) C(039) C(040) C(041)
