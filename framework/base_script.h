// The base of every script class. A script instance is its dispatch pointer and
// nothing else: everything a level remembers lives in module-wide variables.
#pragma once

#include <new>
#include <type_traits>

#include "allocation.h"
#include "kavrin_common.h"

class BaseScript {
public:
    BaseScript() {}
    // Not virtual, and trivial: a script class holds no data, so destroying an
    // instance of any class is giving its memory back (see ScriptClass).
    ~BaseScript() = default;
    // Fallback of the base; every script class overrides it.
    virtual short CallEvent(int event, tKAVRINEventInfo* data);
};

// Declares a script class of the usual shape: final, no data, one handler.
#define KAVRIN_SCRIPT_CLASS(name)                                    \
    class name final : public BaseScript {                           \
    public:                                                          \
        short CallEvent(int event, tKAVRINEventInfo* data) override; \
    }

// How the framework makes the instances of one script id.
struct ScriptClass {
    BaseScript* (*create)();  // null when the allocation fails
};

// Ends an instance's life as an object of its own class and frees it. A script
// class holds no data and its destructor does nothing, so one function serves
// every class.
void release_script(BaseScript* ptr);

// Script classes are final and hold no data (checked here), so any instance may be
// released by release_script.
template <class Script>
constexpr ScriptClass script_class() {
    static_assert(std::is_final_v<Script> && std::is_base_of_v<BaseScript, Script>, "a script class");
    static_assert(std::is_trivially_destructible_v<Script> && sizeof(Script) == sizeof(BaseScript),
                  "a script class holds no data");
    return ScriptClass{
        []() -> BaseScript* {
            void* memory = kavrin_instance_memory(sizeof(Script));
            return memory != nullptr ? ::new (memory) Script : nullptr;
        },
    };
}
