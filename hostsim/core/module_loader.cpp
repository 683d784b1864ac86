/*
 * Opens a module's library and hands out its exports as typed function pointers.
 * LoadedModule::load opens the file, resolves each export into a local table and, on win32,
 * redirects the module's random draws; only when all of that has worked does it store the handle
 * and the table. On a failure it closes what it opened and leaves the reason in error(). The
 * pointers are good only while the library is loaded: until unload, the next load or the object's
 * end.
 */
#include "module_loader.h"

#if defined(_WIN32)
#include <windows.h>

#include <cstdint>
#include <cstring>
#else
#include <dlfcn.h>
#endif

#include <sys/stat.h>

#include "module_rand.h"

namespace hostsim {

namespace {

#if defined(_WIN32)
// Each call gives both names. The number after @ is the size of the arguments in bytes: four of 4
// bytes make CallInstanceEvent's 16, and GetGOScriptID's ubyte still takes 4, which makes 8.
#define HOSTSIM_EXPORT_NAME(plain, decorated) decorated
#else
#define HOSTSIM_EXPORT_NAME(plain, decorated) plain
#endif

void* open_library(const std::string& path, std::string& error) {
    // The loaders' own words for a missing file are "error 126" or a dlerror text;
    // say it plainly, since it is the usual mistake (a module not built, a wrong folder).
    // A bare name is the system loader's to search for.
    struct stat st;
    const bool has_folder = path.find_first_of("/\\") != std::string::npos;
    if (has_folder && stat(path.c_str(), &st) != 0) {
        error = "cannot load " + path + ": no such file";
        return nullptr;
    }
    if (has_folder && (st.st_mode & S_IFDIR)) {
        error = "cannot load " + path + ": it is a folder";
        return nullptr;
    }
#if defined(_WIN32)
    HMODULE h = LoadLibraryA(path.c_str());
    if (h == nullptr) error = "cannot load " + path + " (error " + std::to_string(GetLastError()) + ")";
    return reinterpret_cast<void*>(h);
#else
    // RTLD_NOW makes a module with an unresolved function fail here and not at its first call.
    // RTLD_LOCAL keeps its symbols from libraries loaded later, which matters as modules share
    // their export names.
    void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (h == nullptr) {
        // Called once and kept, because reading dlerror also clears it.
        const char* why = dlerror();
        error = std::string("cannot load ") + (why ? why : path.c_str());  // dlerror names the file
    }
    return h;
#endif
}

void* find_symbol(void* handle, const char* name) {
#if defined(_WIN32)
    return reinterpret_cast<void*>(GetProcAddress(reinterpret_cast<HMODULE>(handle), name));
#else
    return dlsym(handle, name);
#endif
}

// Pointers taken from the library must not be called afterwards. Both callers pass a handle that
// is not null.
void close_library(void* handle) {
#if defined(_WIN32)
    FreeLibrary(reinterpret_cast<HMODULE>(handle));
#else
    dlclose(handle);
#endif
}

#if defined(_WIN32)
// Points the DLL's imports of msvcrt.dll's rand and srand at the host's draws, by
// rewriting their import-address-table slots: the module then draws from the
// scenario, not from the process's C run-time (whose sequence is not glibc's). A
// native module is bound to the program's own rand instead (rand_binding.cpp).
bool bind_draws(HMODULE module, std::string& error) {
    unsigned char* base = reinterpret_cast<unsigned char*>(module);
    const IMAGE_DOS_HEADER* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const IMAGE_NT_HEADERS* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    // The DOS magic is tested first: without it e_lfanew means nothing, and || then keeps `nt`
    // from being read.
    if (dos->e_magic != IMAGE_DOS_SIGNATURE || nt->Signature != IMAGE_NT_SIGNATURE) {
        error = "not a PE image in memory";
        return false;
    }
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    // A module that imports nothing has no draws to redirect, which is a success.
    if (imports.VirtualAddress == 0) return true;
    // Going through typed pointers has the compiler check both signatures before the casts to an
    // integer below drop them.
    int (*draw)() = &module_rand;
    void (*seed)(unsigned) = &module_srand;
    const IMAGE_IMPORT_DESCRIPTOR* first = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
    // An entry with Name 0 ends the table. The search goes on after a match, so a second entry for
    // the same library is handled too.
    for (const IMAGE_IMPORT_DESCRIPTOR* d = first; d->Name != 0; ++d) {
        if (_stricmp(reinterpret_cast<const char*>(base + d->Name), "msvcrt.dll") != 0) continue;
        if (d->OriginalFirstThunk == 0) {
            // the names are gone once the slots are bound; the draws cannot be found
            error = "msvcrt.dll imports without a name table";
            return false;
        }
        const IMAGE_THUNK_DATA* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + d->OriginalFirstThunk);
        IMAGE_THUNK_DATA* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->FirstThunk);
        // The two tables run side by side, entry i of `names` naming the function whose address is
        // in slot i, so both must step together, also past skipped entries.
        for (; names->u1.AddressOfData != 0; ++names, ++slots) {
            // An import by ordinal carries no name to compare.
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            const IMAGE_IMPORT_BY_NAME* by_name =
                reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            const char* name = reinterpret_cast<const char*>(by_name->Name);
            uintptr_t target = 0;
            if (strcmp(name, "rand") == 0) target = reinterpret_cast<uintptr_t>(draw);
            else if (strcmp(name, "srand") == 0) target = reinterpret_cast<uintptr_t>(seed);
            else continue;
            DWORD was = 0;
            // The slots may lie on a read-only page, where a write would fault, so the page is
            // made writable for the one store and then given its old protection back.
            if (!VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, PAGE_READWRITE, &was)) {
                error = std::string("cannot rebind ") + name + " (error " + std::to_string(GetLastError()) + ")";
                return false;
            }
            slots->u1.Function = static_cast<DWORD>(target);
            // VirtualProtect fails without a place for the old protection, so `was` serves for
            // both.
            VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, was, &was);
        }
    }
    return true;
}
#endif

template <typename F>
bool resolve(void* handle, const char* name, F& out, std::string& error) {
    void* p = find_symbol(handle, name);
    if (p == nullptr) {
        // Keeps the first missing export as the message when several are missing.
        if (error.empty()) error = std::string("missing export ") + name;
        return false;
    }
    out = reinterpret_cast<F>(p);
    return true;
}

}  // namespace

bool LoadedModule::load(const std::string& path) {
    // The old module goes first, so a failed load leaves none loaded, not the previous one.
    unload();
    // Must be empty before resolve runs, which writes its message only into an empty text.
    error_.clear();
    void* h = open_library(path, error_);
    if (h == nullptr) return false;
    ModuleExports e;
    // `&=` does not stop at a failure, so each export is looked up; `e` stays local until all are
    // known to be there.
    bool ok = true;
    ok &= resolve(h, HOSTSIM_EXPORT_NAME("InitializeDLL", "_InitializeDLL@4"), e.InitializeDLL, error_);
    ok &= resolve(h, HOSTSIM_EXPORT_NAME("ShutdownDLL", "_ShutdownDLL@0"), e.ShutdownDLL, error_);
    ok &= resolve(h, HOSTSIM_EXPORT_NAME("GetGOScriptID", "_GetGOScriptID@8"), e.GetGOScriptID, error_);
    ok &= resolve(h, HOSTSIM_EXPORT_NAME("CreateInstance", "_CreateInstance@4"), e.CreateInstance, error_);
    ok &= resolve(h, HOSTSIM_EXPORT_NAME("DestroyInstance", "_DestroyInstance@8"), e.DestroyInstance, error_);
    ok &= resolve(h, HOSTSIM_EXPORT_NAME("CallInstanceEvent", "_CallInstanceEvent@16"), e.CallInstanceEvent, error_);
    ok &= resolve(h, HOSTSIM_EXPORT_NAME("GetTriggerScriptID", "_GetTriggerScriptID@8"), e.GetTriggerScriptID, error_);
    ok &= resolve(h, HOSTSIM_EXPORT_NAME("GetCOScriptList", "_GetCOScriptList@8"), e.GetCOScriptList, error_);
    ok &= resolve(h, HOSTSIM_EXPORT_NAME("SaveRestoreState", "_SaveRestoreState@8"), e.SaveRestoreState, error_);
#if defined(_WIN32)
    // Runs only with every export found, and before exports_ is filled, so no export called
    // through this object can draw from the C run-time.
    ok = ok && bind_draws(reinterpret_cast<HMODULE>(h), error_);
#endif
    if (!ok) {
        error_ = path + ": " + error_;
        close_library(h);
        return false;
    }
    // The only place a handle is stored, so loaded() being true means that no pointer in exports_
    // is null.
    handle_ = h;
    exports_ = e;
    return true;
}

void LoadedModule::unload() {
    if (handle_ != nullptr) close_library(handle_);
    // Clearing both makes a second unload, as from the destructor, do nothing, and leaves null
    // pointers in exports_ instead of ones into a closed library.
    handle_ = nullptr;
    exports_ = ModuleExports();
}

// Gives no folder: passed to load as it is, the name is left to the system loader's search and
// skips the check for a missing file.
std::string module_file_name(const std::string& module) {
#if defined(_WIN32)
    return module + ".dll";
#else
    return module + ".so";
#endif
}

}  // namespace hostsim
