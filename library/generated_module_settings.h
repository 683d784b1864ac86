// Library state sizes of the five generated modules. A module's module_settings.h
// includes this, or states its own sizes (the hand-written modules do).
#pragma once

const int MAX_USER_VARS = 25;
const int MAX_SPEW_HANDLES = 50;
const int MAX_SOUND_HANDLES = 10;
const int MAX_SAVED_OBJECT_HANDLES = 20;
const int MAX_STORED_OBJECTS = 0;        // stored object types and ids: none
const int MAX_POSITION_CLIPBOARDS = 1;
// tfGetPlayer prints a debug line for an object that is neither a player nor a player's weapon.
const bool TF_GET_PLAYER_REPORTS = true;
