// Action counters: one per generated rule, counting how often its actions ran.
// No rule reads them; the level script clears, saves and restores them, in the
// module's counter order (its declaration order), ahead of the library block.
#pragma once

#include <iterator>

const int ACTION_COUNTER_LIMIT = 100000;

// The step after a rule's actions: a counter stops at 100000.
inline void StepActionCounter(int& counter) {
    if (counter < ACTION_COUNTER_LIMIT) ++counter;
}

void ClearGlobalActionCtrs();
void SaveGlobalActionCtrs(void* file_ptr);
void RestoreGlobalActionCtrs(void* file_ptr);

// A module lists its counters once, in save order, as an X-macro of their
// three-digit suffixes:
//     #define OBRENNA_ACTION_COUNTERS(C) C(006) C(015) C(003) ...
// Everything else is derived from that list: the declarations the scripts use
// (KAVRIN_DECLARE_ACTION_COUNTERS, in the module's header), the definitions and the
// save order the framework walks (KAVRIN_DEFINE_ACTION_COUNTERS, once per module),
// and the count its checks compare with (KAVRIN_ACTION_COUNTER_COUNT).
#define KAVRIN_COUNTER_EXTERN_(n) extern int ScriptActionCtr_##n;
#define KAVRIN_COUNTER_DEFINE_(n) int ScriptActionCtr_##n;
#define KAVRIN_COUNTER_ADDRESS_(n) &ScriptActionCtr_##n,
#define KAVRIN_COUNTER_ONE_(n) +1
#define KAVRIN_COUNTER_NAME_(n) #n " "

#define KAVRIN_DECLARE_ACTION_COUNTERS(list) list(KAVRIN_COUNTER_EXTERN_)
#define KAVRIN_ACTION_COUNTER_COUNT(list) (0 list(KAVRIN_COUNTER_ONE_))
// The suffixes in save order as one text, "006 015 003 ", for tests that pin the order.
#define KAVRIN_ACTION_COUNTER_NAMES(list) (list(KAVRIN_COUNTER_NAME_))
#define KAVRIN_DEFINE_ACTION_COUNTERS(list) \
    list(KAVRIN_COUNTER_DEFINE_) static int* const kavrin_action_counter_order[] = {list(KAVRIN_COUNTER_ADDRESS_)}
// The descriptor's fields for the list defined above.
#define KAVRIN_ACTION_COUNTER_ORDER \
    .action_counters = kavrin_action_counter_order, .action_counter_count = int(std::size(kavrin_action_counter_order))
