// A module's scripts as one table: row r is script id r. The level script comes
// first, then the object scripts, each naming the Object_handles entry it serves,
// then the trigger scripts in trigger-table order. The factory, the
// custom-object list, the id range and GetTriggerScriptID's range all come from it,
// and the order rules are checked when the module is compiled.
#pragma once

#include <array>
#include <cstddef>

#include "base_script.h"

enum class ScriptOwner { Level, Object, Trigger };

struct ScriptRow {
    ScriptClass script;
    ScriptOwner kind;
    int owner;  // object script: index into Object_handles; trigger script: trigger position; level: -1
};

// What the exports read; made by script_table<rows>().
struct ScriptTable {
    const ScriptRow* rows = nullptr;
    int count = 0;                      // K + T + 1: ids 0 .. count - 1 are valid
    int object_count = 0;               // K
    int trigger_count = 0;              // T
    int* cust_handle_list = nullptr;    // K entries, refilled by every GetCOScriptList; null when K = 0
    const int* cust_id_list = nullptr;  // K entries 1, 2, ..., K; null when K = 0
};

namespace script_table_detail {

constexpr bool same_text(const char* a, const char* b) {
    while (*a != '\0' && *a == *b) ++a, ++b;
    return *a == *b;
}

// Reached only while compiling: a row whose index does not name the level name it
// states stops the build.
template <std::size_t N>
constexpr int checked_index(const char* const (&names)[N], int index, const char* name) {
    if (index < 0 || index >= int(N) || !same_text(names[index], name))
        throw "a script row's index does not name the level name it states";
    return index;
}

template <std::size_t N>
constexpr int count_of(const ScriptRow (&rows)[N], ScriptOwner kind) {
    int n = 0;
    for (const ScriptRow& row : rows) n += row.kind == kind;
    return n;
}

// The level script first and only once, then the object scripts, then the trigger
// scripts, trigger t at id K + 1 + t.
template <std::size_t N>
constexpr bool well_ordered(const ScriptRow (&rows)[N]) {
    const int objects = count_of(rows, ScriptOwner::Object);
    for (int r = 0; r < int(N); ++r) {
        const ScriptOwner want = r == 0 ? ScriptOwner::Level : r <= objects ? ScriptOwner::Object : ScriptOwner::Trigger;
        if (rows[r].kind != want) return false;
        if (want == ScriptOwner::Trigger && rows[r].owner != r - objects - 1) return false;
    }
    return N > 0;
}

template <int K>
constexpr std::array<int, K> consecutive_ids() {
    std::array<int, K> ids{};
    for (int i = 0; i < K; ++i) ids[i] = i + 1;
    return ids;
}

template <const auto& Rows>
struct Derived {
    static_assert(well_ordered(Rows), "script table: the level script, then object scripts, then trigger scripts in trigger order");
    static constexpr int count = int(std::size(Rows));
    static constexpr int K = count_of(Rows, ScriptOwner::Object);
    static constexpr int T = count_of(Rows, ScriptOwner::Trigger);
    static inline int handles[K > 0 ? K : 1];
    static constexpr std::array<int, K> ids = consecutive_ids<K>();
};

}  // namespace script_table_detail

template <class Script>
constexpr ScriptRow level_script() {
    return ScriptRow{script_class<Script>(), ScriptOwner::Level, -1};
}

// An object script serving Object_handles[index]; `name` must be Object_names[index].
template <class Script, std::size_t N>
constexpr ScriptRow object_script(const char* const (&object_names)[N], int index, const char* name) {
    return ScriptRow{script_class<Script>(), ScriptOwner::Object,
                     script_table_detail::checked_index(object_names, index, name)};
}

// A trigger script of trigger `index`; `name` must be Trigger_names[index].
template <class Script, std::size_t N>
constexpr ScriptRow trigger_script(const char* const (&trigger_names)[N], int index, const char* name) {
    return ScriptRow{script_class<Script>(), ScriptOwner::Trigger,
                     script_table_detail::checked_index(trigger_names, index, name)};
}

template <const auto& Rows>
constexpr ScriptTable script_table() {
    using D = script_table_detail::Derived<Rows>;
    return ScriptTable{Rows, D::count, D::K, D::T, D::K > 0 ? D::handles : nullptr, D::K > 0 ? D::ids.data() : nullptr};
}

// The number of object and trigger scripts of a table, for the module's own checks.
template <const auto& Rows>
inline constexpr int object_script_count = script_table_detail::Derived<Rows>::K;
template <const auto& Rows>
inline constexpr int trigger_script_count = script_table_detail::Derived<Rows>::T;
