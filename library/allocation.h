// Every heap allocation of a module (message table, script instances, robot list)
// goes through these few functions. They are the run-time heap and nothing more,
// except for one test hook: a test can make the nth allocation from now fail, so
// that each failure path is driven for real rather than assumed.
#pragma once

#include <cstddef>
#include <new>
#include <utility>

// Whether this allocation is the one a test asked to fail; false unless armed.
bool kavrin_allocation_fails();

// Test hook: the nth allocation from now (1: the next one) fails, once; 0 disarms.
// Nothing in a module calls it and no module exports it, so a deliverable never
// fails an allocation on purpose.
void kavrin_fail_allocation(int nth);

// malloc and free; null when the allocation fails.
void* kavrin_malloc(size_t size);
void kavrin_free(void* p);

// Memory for one script instance (null when the allocation fails), and its release:
// out of line, so that each of a level's script classes adds only its constructor
// call to the two. Construct into it with placement new; end the object with its
// destructor before the release.
void* kavrin_instance_memory(size_t size);
void kavrin_release_instance(void* p);

// A nothrow new of one object: null when the allocation fails. Delete it with delete.
template <class T, class... Args>
T* kavrin_new(Args&&... args) {
    if (kavrin_allocation_fails()) return nullptr;
    return new (std::nothrow) T(std::forward<Args>(args)...);
}

// A nothrow new of an array: null when the allocation fails. Delete it with delete[].
template <class T>
T* kavrin_new_array(size_t count) {
    if (kavrin_allocation_fails()) return nullptr;
    return new (std::nothrow) T[count];
}
