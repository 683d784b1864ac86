// What a module tells the shared framework about itself. The framework is written
// once; each module defines one `kavrin_module` and the framework reads it.
#pragma once

#include "action_counters.h"
#include "level_data.h"
#include "script_table.h"

// Language numbers of Game_GetLanguage.
enum { LANGUAGE_ENGLISH = 0, LANGUAGE_GERMAN = 1, LANGUAGE_SPANISH = 2, LANGUAGE_ITALIAN = 3,
       LANGUAGE_FRENCH = 4, LANGUAGE_POLISH = 5 };

// Which message file a module reads at InitializeDLL.
struct MessageFileVariant {
    const char* builtin_name;   // used when the script identifier is null; null: no message table at all
    int last_suffix_language;   // languages 1 .. this get a suffix (4: up to "_FRN", 5: also "_POL")
    bool english_fallback;      // retry base + ".msg" when the language file cannot be read
};

struct ModuleDescriptor {
    // Script ids: 0 the level script, 1..K object scripts, K+1..K+T trigger scripts.
    ScriptTable scripts;
    // Illegal ids and the base CallEvent print through mprintf unless the module is silent.
    bool reports_illegal_ids;
    MessageFileVariant message_file;
    LevelData level_data;
    // The action counters in save order, from the module's one counter list.
    int* const* action_counters;
    int action_counter_count;
};

extern const ModuleDescriptor kavrin_module;
