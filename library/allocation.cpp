/*
 * Wraps the run-time heap behind one shared countdown, which both allocating functions here
 * consult before they touch the heap.
 */
#include "allocation.h"

#include <cstdlib>
#include <new>

// Allocations left until the one that fails; 0: none fails.
static int allocations_until_failure = 0;

bool kavrin_allocation_fails() {
    if (allocations_until_failure == 0) return false;
    // Armed with 3, two calls pass; the third reaches 0, fails and leaves the hook disarmed.
    return --allocations_until_failure == 0;
}

void kavrin_fail_allocation(int nth) { allocations_until_failure = nth > 0 ? nth : 0; }

void* kavrin_malloc(size_t size) {
    if (kavrin_allocation_fails()) return nullptr;
    return malloc(size);
}

void kavrin_free(void* p) { free(p); }

void* kavrin_instance_memory(size_t size) {
    if (kavrin_allocation_fails()) return nullptr;
    return ::operator new(size, std::nothrow);
}

void kavrin_release_instance(void* p) { ::operator delete(p); }
