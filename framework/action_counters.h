// Action counters: one per generated rule, counting how often its actions ran.
// No rule reads them; the level script clears, saves and restores them, in the
// module's counter order (its declaration order), ahead of the library block.
#pragma once

const int ACTION_COUNTER_LIMIT = 100000;

// The step after a rule's actions: a counter stops at 100000.
inline void StepActionCounter(int& counter) {
    if (counter < ACTION_COUNTER_LIMIT) ++counter;
}

void ClearGlobalActionCtrs();
void SaveGlobalActionCtrs(void* file_ptr);
void RestoreGlobalActionCtrs(void* file_ptr);
