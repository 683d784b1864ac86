// zandoric2 states its own library sizes: larger saved arrays, nine stored object
// types and two position clipboards. Its tfGetPlayer is silent.
#pragma once

const int MAX_USER_VARS = 26;
const int MAX_SPEW_HANDLES = 101;
const int MAX_SOUND_HANDLES = 26;
const int MAX_SAVED_OBJECT_HANDLES = 26;
const int MAX_STORED_OBJECTS = 9;
const int MAX_POSITION_CLIPBOARDS = 2;
const bool TF_GET_PLAYER_REPORTS = false;
