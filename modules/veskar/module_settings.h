// veskar states its own library sizes: more spews, variables and saved handles
// than the generated modules.
#pragma once

const int MAX_USER_VARS = 100;
const int MAX_SPEW_HANDLES = 100;
const int MAX_SOUND_HANDLES = 10;
const int MAX_SAVED_OBJECT_HANDLES = 40;
const int MAX_STORED_OBJECTS = 0;
const int MAX_POSITION_CLIPBOARDS = 1;
const bool TF_GET_PLAYER_REPORTS = true;
