#pragma once

#include "base_script.h"

extern int Object_handles[3];
extern int Room_indexes[2];
extern int Trigger_faces[2];
extern int Trigger_rooms[2];
extern const char* Message_strings[2];
extern int ScriptActionCtr_000, ScriptActionCtr_001, ScriptActionCtr_002;

KAVRIN_SCRIPT_CLASS(TestLevelScript);

KAVRIN_SCRIPT_CLASS(TestObjectScript);
