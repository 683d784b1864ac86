#include "kavrin_import.h"

#include <cstring>

KavrinHostFunctions kavrin_host_functions;

void kavcommon_Initialize(tKAVRINModuleInit* mi) {
    // Slot i of the record is member i (checked where the record is declared), and a
    // host function pointer is one word like the record's entries.
    std::memcpy(&kavrin_host_functions, mi->fp, sizeof(kavrin_host_functions));
}
