// A heads-up message formatted from a literal format and its arguments.
#include <cstdarg>
#include <cstdio>

#include "kavrin_import.h"
#include "messaging_actions.h"

namespace kavrin_hud {

void show_formatted(int color, bool to_player, int objhandle, const char* format, ...) {
    msafe_struct mstruct = {};
    va_list args;
    va_start(args, format);
    // Some C runtimes leave a cut result without its terminator (and answer -1):
    // the last byte is set here, whatever the formatter did.
    std::vsnprintf(mstruct.message, sizeof(mstruct.message), format, args);
    va_end(args);
    mstruct.message[sizeof(mstruct.message) - 1] = '\0';
    send(mstruct, color, to_player, objhandle);
}

}  // namespace kavrin_hud
