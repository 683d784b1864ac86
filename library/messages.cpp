// Heads-up and game messages.
#include <cstring>

#include "kavrin_import.h"
#include "library_state.h"
#include "messaging_actions.h"

namespace kavrin_hud {

void send(msafe_struct& mstruct, int color, bool to_player, int objhandle) {
    mstruct.color = color;
    mstruct.state = to_player ? 1 : 0;
    // A weapon's handle becomes its firing player's here; for a broadcast, objhandle keeps the 0
    // from the caller's zeroed record.
    if (to_player) mstruct.objhandle = tfGetPlayer(objhandle);
    MSafe_CallFunction(MSAFE_MISC_HUD_MESSAGE, &mstruct);
}

void show_text(int color, bool to_player, int objhandle, const char* text) {
    msafe_struct mstruct = {};
    // Copied byte for byte, so a '%' in a runtime text stays an ordinary character.
    std::strncpy(mstruct.message, text, sizeof(mstruct.message) - 1);
    mstruct.message[sizeof(mstruct.message) - 1] = '\0';
    send(mstruct, color, to_player, objhandle);
}

void show_literal(int color, bool to_player, int objhandle, const char* format) {
    msafe_struct mstruct = {};
    std::size_t out = 0;
    // The limit counts characters written, not read, so a "%%" pair uses one place and the last
    // byte keeps its zero.
    for (const char* in = format; *in != '\0' && out < sizeof(mstruct.message) - 1; ++in) {
        // Skips the first '%' of a pair and copies the second: "100%% done" arrives as "100%
        // done".
        if (in[0] == '%' && in[1] == '%') ++in;
        mstruct.message[out++] = *in;
    }
    send(mstruct, color, to_player, objhandle);
}

}  // namespace kavrin_hud

void aAddGameMessage(const char* game_message, const char* hud_message) {
    msafe_struct mstruct = {};
    std::strncpy(mstruct.message, game_message, sizeof(mstruct.message) - 1);
    mstruct.message[sizeof(mstruct.message) - 1] = '\0';
    // Each text is cut on its own, so a long game message takes no room from the heads-up line.
    std::strncpy(mstruct.message2, hud_message, sizeof(mstruct.message2) - 1);
    mstruct.message2[sizeof(mstruct.message2) - 1] = '\0';
    mstruct.color = GR_RGB(0, 242, 148);
    mstruct.state = 0;
    MSafe_CallFunction(MSAFE_MISC_GAME_MESSAGE, &mstruct);
}
