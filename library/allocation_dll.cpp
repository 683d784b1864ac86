// Linked into the win32 DLLs only: the nothrow forms of new and their deletes, on
// malloc and free. The run-time's own nothrow new wraps the throwing one in a
// handler, which would bring the whole exception and unwind machinery into every
// DLL for an allocation that only ever answers null. Test programs keep the
// run-time's (some replace these themselves), and the native build keeps the one
// the sanitizers supply.
#include <cstdlib>
#include <new>

void* operator new(size_t size, const std::nothrow_t&) noexcept { return malloc(size != 0 ? size : 1); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return malloc(size != 0 ? size : 1); }
void operator delete(void* p) noexcept { free(p); }
void operator delete[](void* p) noexcept { free(p); }
void operator delete(void* p, size_t) noexcept { free(p); }
void operator delete[](void* p, size_t) noexcept { free(p); }
