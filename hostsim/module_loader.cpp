/*
 * Opens a module's shared library and looks up the nine exports the host calls, through
 * LoadLibrary on Windows and dlopen elsewhere. A load first drops the module held before, then
 * gathers the new handle and pointers in locals and stores them once every export is found. A
 * failed load therefore leaves the object empty, with the reason in error_.
 */
#include "module_loader.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace hostsim {

namespace {

#if defined(_WIN32)
// The decorated form is 32-bit __stdcall naming: a leading underscore, then @ and the bytes of
// arguments, so _CallInstanceEvent@16 takes 16.
#define HOSTSIM_EXPORT_NAME(plain, decorated) decorated
#else
#define HOSTSIM_EXPORT_NAME(plain, decorated) plain
#endif

void* open_library(const std::string& path, std::string& error) {
#if defined(_WIN32)
    HMODULE h = LoadLibraryA(path.c_str());
    if (h == nullptr) error = "cannot load " + path + " (error " + std::to_string(GetLastError()) + ")";
    return reinterpret_cast<void*>(h);
#else
    // RTLD_NOW makes an unresolved symbol fail here, not in the middle of a run; RTLD_LOCAL keeps
    // the module's symbols from resolving those of libraries loaded later.
    void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (h == nullptr) {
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

void close_library(void* handle) {
#if defined(_WIN32)
    FreeLibrary(reinterpret_cast<HMODULE>(handle));
#else
    dlclose(handle);
#endif
}

template <typename F>
bool resolve(void* handle, const char* name, F& out, std::string& error) {
    void* p = find_symbol(handle, name);
    if (p == nullptr) {
        if (error.empty()) error = std::string("missing export ") + name;
        return false;
    }
    out = reinterpret_cast<F>(p);
    return true;
}

}  // namespace

bool LoadedModule::load(const std::string& path) {
    unload();
    // resolve writes only into an empty error, so old text left here would hide the new reason.
    error_.clear();
    void* h = open_library(path, error_);
    if (h == nullptr) return false;
    ModuleExports e;
    bool ok = true;
    // &= does not short-circuit: the lookups go on after a miss, and the error names the first one
    // missing.
    ok &= resolve(h, HOSTSIM_EXPORT_NAME("InitializeDLL", "_InitializeDLL@4"), e.InitializeDLL, error_);
    ok &= resolve(h, HOSTSIM_EXPORT_NAME("ShutdownDLL", "_ShutdownDLL@0"), e.ShutdownDLL, error_);
    ok &= resolve(h, HOSTSIM_EXPORT_NAME("GetGOScriptID", "_GetGOScriptID@8"), e.GetGOScriptID, error_);
    ok &= resolve(h, HOSTSIM_EXPORT_NAME("CreateInstance", "_CreateInstance@4"), e.CreateInstance, error_);
    ok &= resolve(h, HOSTSIM_EXPORT_NAME("DestroyInstance", "_DestroyInstance@8"), e.DestroyInstance, error_);
    ok &= resolve(h, HOSTSIM_EXPORT_NAME("CallInstanceEvent", "_CallInstanceEvent@16"), e.CallInstanceEvent, error_);
    ok &= resolve(h, HOSTSIM_EXPORT_NAME("GetTriggerScriptID", "_GetTriggerScriptID@8"), e.GetTriggerScriptID, error_);
    ok &= resolve(h, HOSTSIM_EXPORT_NAME("GetCOScriptList", "_GetCOScriptList@8"), e.GetCOScriptList, error_);
    ok &= resolve(h, HOSTSIM_EXPORT_NAME("SaveRestoreState", "_SaveRestoreState@8"), e.SaveRestoreState, error_);
    if (!ok) {
        error_ = path + ": " + error_;
        // handle_ is not set yet, so unload would not close this library.
        close_library(h);
        return false;
    }
    handle_ = h;
    exports_ = e;
    return true;
}

void LoadedModule::unload() {
    if (handle_ != nullptr) close_library(handle_);
    handle_ = nullptr;
    // The old pointers lead into code that may no longer be mapped.
    exports_ = ModuleExports();
}

std::string module_file_name(const std::string& module) {
#if defined(_WIN32)
    return module + ".dll";
#else
    return module + ".so";
#endif
}

}  // namespace hostsim
