// explore_faults' action counters, one per rule, in save order.
#pragma once

#define EXPLORE_FAULTS_ACTION_COUNTERS(C) C(000) C(001) C(002) C(003) C(004) C(005) C(006) C(007) C(008) C(009) C(010)
