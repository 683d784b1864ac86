// The canned cinematics the host offers: each fills only the fields its kind reads.
#include "kavrin_import.h"
#include "library_state.h"
#include "messaging_actions.h"

// The record's text pointer is not const, but the host only reads it for the call.
static char* host_text(const char* text) { return const_cast<char*>(text); }

// NoLongerUserTarget is accepted but has no effect on the intro; PlayerPath travels as the target
// path.
void aCinematicIntro(int camera_path, const char* Text, int NoLongerUserTarget, int PlayerPath, float Seconds) {
    (void)NoLongerUserTarget;
    // The empty braces zero each field not set below, so the host never reads leftover stack
    // contents.
    tCannedCinematicInfo info = {};
    info.type = CANNED_LEVEL_INTRO;
    info.camera_pathid = camera_path;
    info.target_pathid = PlayerPath;
    info.text_to_display = host_text(Text);
    info.time = Seconds;
    Cine_StartCanned(&info);
}

// An object takes the place of the camera path that aStartEndlevelSequencePath sends; both pass
// pathid as the target path.
void aStartEndlevelSequence(int objhandle, int pathid, float time, const char* text) {
    tCannedCinematicInfo info = {};
    info.type = CANNED_LEVEL_END_POINT;
    info.object_to_use_for_point = objhandle;
    info.target_pathid = pathid;
    info.text_to_display = host_text(text);
    info.time = time;
    Cine_StartCanned(&info);
}

void aStartEndlevelSequencePath(int camerapath, int pathid, float time, const char* text) {
    tCannedCinematicInfo info = {};
    info.type = CANNED_LEVEL_END_PATH;
    info.camera_pathid = camerapath;
    info.target_pathid = pathid;
    info.text_to_display = host_text(text);
    info.time = time;
    Cine_StartCanned(&info);
}

// Only text and time vary here; the path and object fields stay 0.
void aFadeWhiteAndEndlevel(float time, const char* text) {
    tCannedCinematicInfo info = {};
    info.type = CANNED_LEVEL_END_FADE_WHITE;
    info.text_to_display = host_text(text);
    info.time = time;
    Cine_StartCanned(&info);
}

void aFadeAndMovePlayer(int Player) {
    const cPositionClipboard& clip = PositionClipboard[0];
    // With no stored position the request ends in a debug line, before any host call.
    if (!clip.has_pos) {
        mprintf(0, "No ClipBoard Data Filled In\n");
        return;
    }
    tCannedCinematicInfo info = {};
    info.type = CANNED_MOVE_PLAYER_FADE;
    // Room, position and orientation come from the same clipboard, so the position stays paired
    // with the room it was stored with.
    info.room = clip.room;
    info.pos = clip.pos;
    info.orient = clip.orient;
    info.target_objhandle = Player;
    Cine_StartCanned(&info);
}

void aCinematicStop() { Cine_Stop(); }
