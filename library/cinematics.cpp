// The simple cinematic and the complex cinematic builder.
#include "kavrin_import.h"
#include "library_state.h"
#include "messaging_actions.h"

// A simple cinematic: text mode 0x04 and nothing else (camera on a path).
static const unsigned SIMPLE_CINEMATIC_FLAGS = 0x04;

// The spans every cinematic starts with: text from 40 % of the running time on,
// camera tracking, player disabled and camera view throughout, and a quick exit only
// at the very end.
static void set_default_spans(tGameCinematic& info) {
    info.text_display = {0.4f, 1.0f};
    info.track_target = {0.0f, 1.0f};
    info.player_disabled = {0.0f, 1.0f};
    info.in_camera_view = {0.0f, 1.0f};
    info.quick_exit = {1.0f, 1.0f};
}

void aCinematicSimple(int pathid, const char* Text, int Target, float Seconds, bool FadeIn) {
    tGameCinematic info = {};  // position, orient and room stay unfilled: the camera is on a path
    info.flags = SIMPLE_CINEMATIC_FLAGS;
    info.target_objhandle = Target;
    info.max_time_play = Seconds;
    info.callback = nullptr;
    set_default_spans(info);
    info.end_transition = GCTT_DEFAULT_END;
    info.start_transition = FadeIn ? GCTT_FADE_IN : GCTT_NONE;
    info.pathid = pathid;
    Cine_Start(&info, Text);
}

void aComplexCinematicStart() {
    ccinematic.being_made = true;
    tGameCinematic& info = ccinematic.info;
    info = {};
    info.flags = GCF_NEW;
    info.target_objhandle = -1;
    info.max_time_play = 10.0f;
    info.callback = nullptr;
    set_default_spans(info);
    info.end_transition = GCTT_DEFAULT_END;
    info.start_transition = GCTT_NONE;
    info.pathid = -1;
}

void aComplexCinematicText(float Start, float End) { ccinematic.info.text_display = {Start, End}; }

void aComplexCinematicTrack(int Target, float Start, float End) {
    ccinematic.info.target_objhandle = Target;
    ccinematic.info.track_target = {Start, End};
}

void aComplexCinematicPlayerDisabled(float Start, float End) { ccinematic.info.player_disabled = {Start, End}; }
void aComplexCinematicCameraView(float Start, float End) { ccinematic.info.in_camera_view = {Start, End}; }
void aComplexCinematicQuickExit(float Start, float End) { ccinematic.info.quick_exit = {Start, End}; }
void aComplexCinematicEndTrans(int End) { ccinematic.info.end_transition = End; }

void aComplexCinematicStartTrans(bool Enable) {
    ccinematic.info.start_transition = Enable ? GCTT_FADE_IN : GCTT_NONE;
}

void aComplexCinematicCameraOnPath(int Path) {
    ccinematic.info.flags &= ~GCF_CAMERA_AT_POINT;
    ccinematic.info.pathid = Path;
}

void aComplexCinematicCameraAtPoint(vector* Position, int Room) {
    ccinematic.info.flags |= GCF_CAMERA_AT_POINT;
    ccinematic.info.position = *Position;
    ccinematic.info.room = Room;
}

void aComplexCinematicCameraAtStoredPt(int Room) {
    const cPositionClipboard& clip = PositionClipboard[0];
    if (!clip.has_pos) return;
    ccinematic.info.flags |= GCF_CAMERA_AT_POINT;
    ccinematic.info.position = clip.pos;
    ccinematic.info.room = Room;  // the caller's room, not the one stored with the position
}

// Clears the field and ORs in the caller's value whole: the host's mode numbers are
// passed through, so a value wider than its field reaches the neighbouring bits too.
static void set_mode(unsigned field, int mode) {
    ccinematic.info.flags = (ccinematic.info.flags & ~field) | unsigned(mode);
}

void aComplexCinematicScreenMode(int Mode) { set_mode(GCF_SCREEN_MODE, Mode); }
void aComplexCinematicTextMode(int Mode) { set_mode(GCF_TEXT_MODE, Mode); }
void aComplexCinematicTextLayoutMode(int Mode) { set_mode(GCF_TEXT_LAYOUT, Mode); }
void aComplexCinematicFlags(int flags) { set_mode(GCF_EXTRA_FLAGS, flags); }

void aComplexCinematicEnd(const char* Text, float Seconds) {
    if (!ccinematic.being_made) return;
    ccinematic.info.max_time_play = Seconds;
    Cine_Start(&ccinematic.info, Text);
    ccinematic.being_made = false;
}
