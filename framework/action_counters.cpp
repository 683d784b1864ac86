/*
 * Walks the module descriptor's counter pointers to zero, write or read each as one int; no count
 * is written, so save and restore need the same list.
 */
#include "action_counters.h"

#include "kavrin_import.h"
#include "module_descriptor.h"

void ClearGlobalActionCtrs() {
    for (int i = 0; i < kavrin_module.action_counter_count; ++i) *kavrin_module.action_counters[i] = 0;
}

void SaveGlobalActionCtrs(void* file_ptr) {
    for (int i = 0; i < kavrin_module.action_counter_count; ++i) File_WriteInt(*kavrin_module.action_counters[i], file_ptr);
}

void RestoreGlobalActionCtrs(void* file_ptr) {
    for (int i = 0; i < kavrin_module.action_counter_count; ++i) *kavrin_module.action_counters[i] = File_ReadInt(file_ptr);
}
