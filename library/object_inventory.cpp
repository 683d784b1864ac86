// Inventory, keys and player controls.
#include <cstring>

#include "kavrin_common.h"
#include "kavrin_import.h"
#include "messaging_actions.h"
#include "object_actions.h"

// A text field of the service record: at most its size less one characters, the last
// byte always 0, whatever the length of the source.
template <int N>
static void copy_text(char (&field)[N], const char* text) {
    std::strncpy(field, text, N - 1);
    field[N - 1] = '\0';
}

static void add_to_inventory(int Object, int PlayerObject, const char* name, bool Spewable) {
    msafe_struct mstruct = {};
    mstruct.objhandle = PlayerObject;
    mstruct.ithandle = Object;
    copy_text(mstruct.message, name);  // empty: the item keeps its own name
    mstruct.flags = Spewable ? 0 : 1;
    MSafe_CallFunction(MSAFE_INVEN_ADD_OBJECT, &mstruct);
}

void aAddObjectToInventory(int Object, int PlayerObject, bool Spewable) {
    add_to_inventory(Object, PlayerObject, "", Spewable);
}

void aAddObjectToInventoryNamed(int Object, int PlayerObject, const char* name, bool Spewable) {
    add_to_inventory(Object, PlayerObject, name, Spewable);
}

void aRemoveObjectFromInventory(int Object, int PlayerObject) {
    msafe_struct mstruct = {};
    mstruct.objhandle = PlayerObject;
    mstruct.ithandle = Object;
    MSafe_CallFunction(MSAFE_INVEN_REMOVE_OBJECT, &mstruct);
}

static void give_key(int key_handle, int player_handle, int key_num, const char* key_name) {
    msafe_struct mstruct = {};
    mstruct.objhandle = key_handle;
    mstruct.ithandle = player_handle;
    mstruct.index = key_num;
    copy_text(mstruct.message, key_name);
    MSafe_CallFunction(MSAFE_OBJECT_PLAYER_KEY, &mstruct);
}

void aObjectPlayerGiveKey(int player_handle, int key_handle, int key_num, const char* key_name, int show_on_hud) {
    give_key(key_handle, player_handle, key_num, key_name);
    // a runtime text: shown as it is, never formatted
    if (show_on_hud) aShowHUDMessage(key_name);
}

void aObjectPlayerGiveInvisibleKey(int player_handle, int key_num) {
    give_key(-1, player_handle, key_num, "");
}

void aTogglePlayerObjControl(int enable, int controlmask, int objhandle) {
    msafe_struct mstruct = {};
    mstruct.objhandle = objhandle;
    mstruct.control_mask = uint(controlmask);
    mstruct.control_val = ubyte(enable);  // the low byte only: 256 disables
    MSafe_CallFunction(MSAFE_OBJECT_PLAYER_CONTROLS, &mstruct);
}

void aTogglePlayerObjAllControls(int enable, int objhandle) {
    msafe_struct mstruct = {};
    mstruct.objhandle = objhandle;
    mstruct.control_mask = ~0u;  // every control
    mstruct.control_val = enable ? 1 : 0;
    MSafe_CallFunction(MSAFE_OBJECT_PLAYER_CONTROLS, &mstruct);
}
