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
    // Not virtual: instances are destroyed as their own class (see ScriptClass).
    ~BaseScript() {}
    // Fallback of the base; every script class overrides it.
    virtual short CallEvent(int event, tKAVRINEventInfo* data);
};

// Declares a script class of the usual shape: final, no data, one handler.
#define KAVRIN_SCRIPT_CLASS(name)                                    \
    class name final : public BaseScript {                           \
    public:                                                          \
        short CallEvent(int event, tKAVRINEventInfo* data) override; \
    }

// How the framework makes and unmakes the instances of one script id.
struct ScriptClass {
    BaseScript* (*create)();            // null when the allocation fails
    void (*destroy)(BaseScript* ptr);   // deletes ptr as an object of its own class
};

// Script classes are final: an instance is deleted as exactly its own class.
template <class Script>
constexpr ScriptClass script_class() {
    static_assert(std::is_final_v<Script> && std::is_base_of_v<BaseScript, Script>, "a script class");
    return ScriptClass{
        []() -> BaseScript* { return kavrin_new<Script>(); },
        [](BaseScript* ptr) { delete static_cast<Script*>(ptr); },
    };
}
