// One draw of the run-time library's generator, as 0..32767: the Windows run-time's
// range. A run-time with a wider RAND_MAX keeps the low 15 bits, so that every
// scaling by 32767 means the same in both builds. No code here seeds the generator.
#pragma once

#include <cstdlib>

inline int RandomDraw() {
#if RAND_MAX > 32767
    return std::rand() & 0x7FFF;
#else
    return std::rand();
#endif
}
