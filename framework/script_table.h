// A module's scripts, each written once: its id, its class name and its owner's
// level name in one entry (ScriptEntry), set in the row of its rule family's table or
// on its own. The module lists its families and its own scripts once (script_list);
// everything else comes from that list when the module is compiled: the table the
// exports read (script ids, factory, custom-object list, id range, trigger range) and
// the script records of the level map. Only ScriptRow reaches the DLL; the names are
// read while compiling and by the map writer.
//
// What stops the build, each naming the script or the row:
//   - an owner name that is not in the level's object or trigger names;
//   - a script id that is missing or doubled;
//   - a family whose rows are not in script-id order (a row out of step);
//   - the level script not first, or object scripts not before trigger scripts, or
//     trigger scripts not in trigger-table order;
//   - an event name that is not one of the host's.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "base_script.h"
#include "family_script.h"

enum class ScriptOwner { Level, Object, Trigger };

// A script as a table writes it.
struct ScriptEntry {
    int id;
    const char* class_name;  // the level's name for the script's class
    const char* owner;       // the owner's Object_names or Trigger_names entry; "" for the level script
};

// Everything the build knows of one script id.
struct ScriptInfo {
    ScriptEntry entry;
    ScriptOwner kind;
    int owner_index;     // position of the owner in its name table; -1 for the level script
    const char* family;  // its rule family, "-" for a script of its own
    int row;             // its row of the family's table, -1 for a script of its own
    const char* events;  // the events it answers, comma-separated: "COLLIDE,DESTROY"
    ScriptClass script;
};

// What the DLL keeps of a script: row r of the table is script id r.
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

template <std::size_t N>
constexpr int index_of(const char* const (&names)[N], const char* name) {
    for (int i = 0; i < int(N); ++i)
        if (same_text(names[i], name)) return i;
    return -1;
}

// The host's event names as the level map writes them.
constexpr const char* event_names[] = {"COLLIDE", "LEVELSTART",     "DESTROY",     "TIMER",       "SAVESTATE",
                                       "RESTORESTATE", "PLAYER_RESPAWN", "PLAYER_DIES"};

constexpr bool known_events(const char* events) {
    while (*events != '\0') {
        const char* end = events;
        while (*end != '\0' && *end != ',') ++end;
        bool known = false;
        for (const char* name : event_names) {
            const char* a = name;
            const char* b = events;
            while (*a != '\0' && b < end && *a == *b) ++a, ++b;
            known = known || (*a == '\0' && b == end);
        }
        if (!known) return false;
        events = *end == ',' ? end + 1 : end;
    }
    return true;
}

// Reached only while compiling, from a script written on its own: the compiler
// names this call with the entry's text.
void owner_is_not_a_level_name(const char* owner);
void events_are_not_host_events(const char* events);

template <std::size_t N>
constexpr int owner_index(const char* const (&names)[N], const ScriptEntry& entry) {
    const int index = index_of(names, entry.owner);
    if (index < 0) owner_is_not_a_level_name(entry.owner);
    return index;
}

constexpr const char* checked_events(const char* events) {
    if (!known_events(events)) events_are_not_host_events(events);
    return events;
}

// One row of a family, checked on its own so that the compiler names the table and
// the row when a check fails.
template <FamilyRule Rule, const auto& Rows, auto Entry, ScriptOwner Kind, const auto& Names, int Row>
constexpr ScriptInfo family_row(const char* family, const char* events) {
    constexpr int N = int(std::size(Rows));
    constexpr const ScriptEntry& entry = Rows[Row].*Entry;
    constexpr int owner = index_of(Names, entry.owner);
    static_assert(owner >= 0, "this family row's owner is not in the level's name table");
    static_assert(Row == 0 || (Rows[Row - 1].*Entry).id < entry.id,
                  "this family row is out of step: a family's rows are in script-id order");
    return ScriptInfo{entry, Kind, owner, family, Row, checked_events(events),
                      script_class<FamilyScript<Rule, N, Row>>()};
}

template <FamilyRule Rule, const auto& Rows, auto Entry, ScriptOwner Kind, const auto& Names, std::size_t... R>
constexpr std::array<ScriptInfo, sizeof...(R)> family_rows(const char* family, const char* events,
                                                           std::index_sequence<R...>) {
    return {family_row<Rule, Rows, Entry, Kind, Names, int(R)>(family, events)...};
}

template <const auto& List>
constexpr int count_of(ScriptOwner kind) {
    int n = 0;
    for (const ScriptInfo& s : List) n += s.kind == kind;
    return n;
}

template <const auto& List>
constexpr int scripts_with_id(int id) {
    int n = 0;
    for (const ScriptInfo& s : List) n += s.entry.id == id;
    return n;
}

// Script id Id: present once, of the kind its place asks for.
template <const auto& List, int Id>
constexpr ScriptRow row_of_id() {
    static_assert(scripts_with_id<List>(Id) == 1, "this script id is missing or doubled in the script list");
    constexpr int objects = count_of<List>(ScriptOwner::Object);
    constexpr ScriptOwner want = Id == 0 ? ScriptOwner::Level : Id <= objects ? ScriptOwner::Object : ScriptOwner::Trigger;
    constexpr const ScriptInfo& s = List[Id];
    static_assert(s.kind == want, "script ids: the level script 0, then object scripts, then trigger scripts");
    static_assert(want != ScriptOwner::Trigger || s.owner_index == Id - objects - 1,
                  "trigger scripts are in trigger-table order: trigger t is id K + 1 + t");
    return ScriptRow{s.script, s.kind, s.owner_index};
}

template <const auto& List, std::size_t... I>
constexpr std::array<ScriptRow, sizeof...(I)> rows_of(std::index_sequence<I...>) {
    return {row_of_id<List, int(I)>()...};
}

template <int K>
constexpr std::array<int, K> consecutive_ids() {
    std::array<int, K> ids{};
    for (int i = 0; i < K; ++i) ids[i] = i + 1;
    return ids;
}

template <const auto& Rows>
struct Derived {
    static constexpr int count = int(std::size(Rows));
    static constexpr int K = [] {
        int n = 0;
        for (const ScriptRow& r : Rows) n += r.kind == ScriptOwner::Object;
        return n;
    }();
    static constexpr int T = count - 1 - K;
    static inline int handles[K > 0 ? K : 1];
    static constexpr std::array<int, K> ids = consecutive_ids<K>();
};

}  // namespace script_table_detail

// The rows of a family's table, as a script list takes them: row r of `Rows` runs
// `Rule` with r as the script whose entry is the row's member `Entry`. The owners are
// objects (object_family) or triggers (trigger_family) of `Names`.
template <FamilyRule Rule, const auto& Rows, auto Entry, const auto& Names>
constexpr auto object_family(const char* family, const char* events) {
    return script_table_detail::family_rows<Rule, Rows, Entry, ScriptOwner::Object, Names>(
        family, events, std::make_index_sequence<std::size(Rows)>());
}
template <FamilyRule Rule, const auto& Rows, auto Entry, const auto& Names>
constexpr auto trigger_family(const char* family, const char* events) {
    return script_table_detail::family_rows<Rule, Rows, Entry, ScriptOwner::Trigger, Names>(
        family, events, std::make_index_sequence<std::size(Rows)>());
}

// Scripts of classes of their own.
template <class Script>
constexpr std::array<ScriptInfo, 1> level_script(const char* class_name, const char* events) {
    return {ScriptInfo{{0, class_name, ""}, ScriptOwner::Level, -1, "-", -1,
                       script_table_detail::checked_events(events), script_class<Script>()}};
}
template <class Script, std::size_t N>
constexpr std::array<ScriptInfo, 1> object_script(const char* const (&object_names)[N], ScriptEntry entry,
                                                  const char* events) {
    return {ScriptInfo{entry, ScriptOwner::Object, script_table_detail::owner_index(object_names, entry), "-", -1,
                       script_table_detail::checked_events(events), script_class<Script>()}};
}
template <class Script, std::size_t N>
constexpr std::array<ScriptInfo, 1> trigger_script(const char* const (&trigger_names)[N], ScriptEntry entry,
                                                   const char* events) {
    return {ScriptInfo{entry, ScriptOwner::Trigger, script_table_detail::owner_index(trigger_names, entry), "-",
                       -1, script_table_detail::checked_events(events), script_class<Script>()}};
}

// Every script of a module in id order, from its families and its own scripts.
template <std::size_t... N>
constexpr auto script_list(const std::array<ScriptInfo, N>&... parts) {
    std::array<ScriptInfo, (N + ... + 0)> out{};
    std::size_t n = 0;
    ((std::copy_n(parts.begin(), parts.size(), out.begin() + n), n += parts.size()), ...);
    // in id order (a missing or doubled id is named by script_rows)
    for (std::size_t i = 1; i < out.size(); ++i)
        for (std::size_t j = i; j > 0 && out[j - 1].entry.id > out[j].entry.id; --j) std::swap(out[j - 1], out[j]);
    return out;
}

// What the DLL keeps of a script list: row r is script id r.
template <const auto& List>
constexpr auto script_rows() {
    return script_table_detail::rows_of<List>(std::make_index_sequence<std::size(List)>());
}

template <const auto& Rows>
constexpr ScriptTable script_table() {
    using D = script_table_detail::Derived<Rows>;
    return ScriptTable{Rows.data(), D::count, D::K, D::T, D::K > 0 ? D::handles : nullptr,
                       D::K > 0 ? D::ids.data() : nullptr};
}

// The number of trigger scripts of a list, for the module's own checks.
template <const auto& List>
inline constexpr int trigger_script_count = script_table_detail::count_of<List>(ScriptOwner::Trigger);

// A script of a class of its own, its class name taken from the class:
//     KAVRIN_LEVEL_SCRIPT(LevelScript_0000, "LEVELSTART,TIMER,SAVESTATE,RESTORESTATE")
//     KAVRIN_OBJECT_SCRIPT(VohrheadScript, Object_names, 1, "Vohrhead", "COLLIDE")
#define KAVRIN_LEVEL_SCRIPT(Class, events) level_script<Class>(#Class, events)
#define KAVRIN_OBJECT_SCRIPT(Class, names, id, owner, events) \
    object_script<Class>(names, ScriptEntry{id, #Class, owner}, events)
#define KAVRIN_TRIGGER_SCRIPT(Class, names, id, owner, events) \
    trigger_script<Class>(names, ScriptEntry{id, #Class, owner}, events)
