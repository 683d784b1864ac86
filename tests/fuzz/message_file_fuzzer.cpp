// libFuzzer target of the message reader. The input is the module's message file:
// InitializeDLL reads it into the message table and binds the level's message names
// to its texts, every text is then shown the ways a rule shows one (heads-up message,
// game message, lookup by name), and ShutdownDLL frees the table. The recording host
// answers File_Open with the input and records every call, so the texts also pass
// through the host's own quoting.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "exports.h"
#include "message_table.h"
#include "module_descriptor.h"
#include "recording_host.h"
#include "trellanfuncs.h"

#ifndef FUZZ_MODULE_NAME
#error "FUZZ_MODULE_NAME names the module whose level data is linked in"
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hostsim::reset();
    hostsim::world().message_files[FUZZ_MODULE_NAME ".msg"] = std::string(reinterpret_cast<const char*>(data), size);
    static tKAVRINModuleInit init;
    hostsim::fill_module_init(&init, FUZZ_MODULE_NAME ".d3l");
    InitializeDLL(&init);
    // A table entry comes from one line of at most MSG_LINE_LENGTH characters, less
    // its '=', and the table holds at most MAX_MESSAGES.
    if (num_messages < 0 || num_messages > MAX_MESSAGES) __builtin_trap();
    for (int i = 0; i < num_messages; ++i) {
        if (strlen(message_list[i]->name) + strlen(message_list[i]->message) >= size_t(MSG_LINE_LENGTH))
            __builtin_trap();
        const char* text = GetMessage(message_list[i]->name);
        aShowHUDMessage(text);
        aAddGameMessage(text, message_list[i]->message);
    }
    const LevelData& level = kavrin_module.level_data;
    for (int i = 0; i < level.message_count; ++i) aShowHUDMessage(level.message_strings[i]);
    ShutdownDLL();
    hostsim::take_trace();
    return 0;
}
