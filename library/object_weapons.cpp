// Weapons: firing from a gun point and stripping a player's arsenal.
#include "kavrin_common.h"
#include "kavrin_import.h"
#include "object_actions.h"

void aObjFireWeapon(const char* weapon_name, int gun_num, int objhandle) {
    msafe_struct mstruct = {};
    mstruct.index = Wpn_FindID(weapon_name);
    if (mstruct.index == -1) return;
    mstruct.objhandle = objhandle;
    mstruct.gunpoint = sbyte(gun_num);
    MSafe_CallFunction(MSAFE_OBJECT_FIRE_WEAPON, &mstruct);
}

// Handle -1 with value -1 addresses every player; one player takes value 0.
void aStripWeaponsEnergy(int Object) {
    int value = 0;
    Player_Value(Object, VF_SET, PLYV_STRIP_WEAPONS_ENERGY, &value, 0);
}

void aStripWeaponsEnergyFromAll() {
    int value = -1;
    Player_Value(-1, VF_SET, PLYV_STRIP_WEAPONS_ENERGY, &value, 0);
}
