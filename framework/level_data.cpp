/*
 * Turns the level's names into host values, each stored at its name's own position, so that a
 * script can use one position for both.
 */
#include "level_data.h"

#include "kavrin_import.h"
#include "message_table.h"

static void resolve(const NameTable& table, int (*find)(const char*)) {
    for (int j = 0; j < table.count; ++j) table.resolved[j] = find(table.names[j]);
}

void BindLevelData(const LevelData& data) {
    resolve(data.doors, Scrpt_FindDoorName);
    resolve(data.objects, Scrpt_FindObjectName);
    resolve(data.rooms, Scrpt_FindRoomName);
    for (int j = 0; j < data.triggers.count; ++j) {
        int trigger = Scrpt_FindTriggerName(data.triggers.names[j]);
        data.triggers.resolved[j] = trigger;
        // asked for even when the trigger is unknown (-1)
        data.trigger_faces[j] = Scrpt_GetTriggerFace(trigger);
        data.trigger_rooms[j] = Scrpt_GetTriggerRoom(trigger);
    }
    resolve(data.sounds, Scrpt_FindSoundName);
    resolve(data.textures, Scrpt_FindTextureName);
    resolve(data.paths, Scrpt_FindPathName);
    resolve(data.matcens, Scrpt_FindMatcenName);
    resolve(data.goals, Scrpt_FindLevelGoalName);
    // Needs the message file to be loaded already, which InitializeDLL does first. An unknown name
    // gets GetMessage's fixed text instead of null; a found one points into the message list and
    // is valid until ClearMessageList frees it.
    for (int j = 0; j < data.message_count; ++j) data.message_strings[j] = GetMessage(data.message_names[j]);
}
