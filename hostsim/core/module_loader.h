// Opens a module as the game does and resolves its nine exports: on win32 with
// LoadLibraryA and the decorated stdcall names (_InitializeDLL@4 ...), natively with
// dlopen(RTLD_NOW | RTLD_LOCAL) and the plain names, so that every module keeps its
// own globals. A DLL's imports of msvcrt.dll's rand and srand are pointed at the
// host's draws (random_draws.h).
#pragma once

#include <string>

#include "exports.h"

namespace hostsim {

struct ModuleExports {
    char(KAVRIN_STDCALL* InitializeDLL)(tKAVRINModuleInit* func_list) = nullptr;
    void(KAVRIN_STDCALL* ShutdownDLL)() = nullptr;
    int(KAVRIN_STDCALL* GetGOScriptID)(char* name, ubyte isdoor) = nullptr;
    void*(KAVRIN_STDCALL* CreateInstance)(int id) = nullptr;
    void(KAVRIN_STDCALL* DestroyInstance)(int id, void* ptr) = nullptr;
    short(KAVRIN_STDCALL* CallInstanceEvent)(int id, void* ptr, int event, tKAVRINEventInfo* data) = nullptr;
    int(KAVRIN_STDCALL* GetTriggerScriptID)(int trigger_room, int trigger_face) = nullptr;
    int(KAVRIN_STDCALL* GetCOScriptList)(int** list, int** id_list) = nullptr;
    int(KAVRIN_STDCALL* SaveRestoreState)(void* file_ptr, ubyte saving_state) = nullptr;
};

class LoadedModule {
public:
    LoadedModule() = default;
    ~LoadedModule() { unload(); }
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    // False with a message in error() when the file cannot be opened or an export is
    // missing; nothing stays loaded then.
    bool load(const std::string& path);
    void unload();
    bool loaded() const { return handle_ != nullptr; }
    const ModuleExports& exports() const { return exports_; }
    const std::string& error() const { return error_; }
    // The loader's handle: the HMODULE on win32, dlopen's natively (module_memory.h).
    void* native_handle() const { return handle_; }

private:
    void* handle_ = nullptr;
    ModuleExports exports_;
    std::string error_;
};

// The module file name of this build: name.dll on win32, name.so natively.
std::string module_file_name(const std::string& module);

}  // namespace hostsim
