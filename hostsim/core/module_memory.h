// A loaded module's own memory, kept and put back: the bytes of its writable sections
// (its statics, the run-time's inside a DLL), which is all it holds of a level between
// two calls. Put back, the module is as it was when they were kept, without a reload.
// What it keeps on the heap is not here: a module that holds a level's state there
// (none of ours between two events) would not go back with it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "module_loader.h"

namespace hostsim {

class ModuleMemory {
public:
    // The module's writable sections read; false with a message in `error` when they
    // cannot be found.
    bool take(const LoadedModule& module, std::string& error);
    // The bytes taken written back into the module they were taken from, which must
    // still be loaded.
    void put_back() const;
    size_t size() const { return bytes_.size(); }

private:
    struct Range {
        unsigned char* at;
        size_t size;
    };
    std::vector<Range> ranges_;
    std::vector<unsigned char> bytes_;
};

}  // namespace hostsim
