// Each module's counter list against the save order its level gives: the list is
// written once, so a swap in it changes the saved games, and this is where that
// shows. Karvel's and zandoric2's counters are named by their save positions.
#include <gtest/gtest.h>

#include <string>

#include "action_counters.h"
#include "Karvel/Karvel_counters.h"
#include "KarvelSetup/KarvelSetup_counters.h"
#include "murn-halde/murn-halde_counters.h"
#include "obrenna/obrenna_counters.h"
#include "quellar1/quellar1_counters.h"
#include "veskar/veskar_counters.h"
#include "zandoric2/zandoric2_counters.h"

namespace {

struct CounterOrder {
    const char* module;
    std::string listed;    // the module's list, as "006 015 "
    const char* in_saves;  // the order of the level's saved games
};

TEST(CounterOrder, EveryModuleSavesItsCountersInItsLevelsOrder) {
    const CounterOrder modules[] = {
        {"obrenna", KAVRIN_ACTION_COUNTER_NAMES(OBRENNA_ACTION_COUNTERS),
         "006 015 003 016 017 002 000 018 001 043 045 004 008 046 005 009 010 011 019 020 021 022 023 024 "
         "025 026 027 028 007 029 030 031 032 033 034 035 036 037 038 039 042 013 014 040 041 012 044 "},
        {"Karvel", KAVRIN_ACTION_COUNTER_NAMES(KARVEL_ACTION_COUNTERS),
         "001 002 003 004 005 006 007 008 009 010 011 012 013 014 015 016 017 018 019 020 021 022 023 024 "
         "025 026 027 028 029 030 031 032 033 034 035 036 037 038 039 040 041 "},
        {"KarvelSetup", KAVRIN_ACTION_COUNTER_NAMES(KARVELSETUP_ACTION_COUNTERS), "000 001 "},
        {"quellar1", KAVRIN_ACTION_COUNTER_NAMES(QUELLAR1_ACTION_COUNTERS), "000 "},
        {"murn-halde", KAVRIN_ACTION_COUNTER_NAMES(MURN_HALDE_ACTION_COUNTERS), "000 "},
        {"veskar", KAVRIN_ACTION_COUNTER_NAMES(VESKAR_ACTION_COUNTERS), "000 001 002 003 "},
        {"zandoric2", KAVRIN_ACTION_COUNTER_NAMES(ZANDORIC2_ACTION_COUNTERS), "000 001 002 003 004 005 006 007 "},
    };
    for (const CounterOrder& m : modules) EXPECT_EQ(m.listed, m.in_saves) << m.module;
}

}  // namespace
