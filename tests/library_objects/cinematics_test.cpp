// Canned cinematics, the simple cinematic and the complex cinematic builder.
#include "library_fixture.h"

#include <string>

namespace {

// Runs the cinematic actions against a recording host and compares the host calls they make, as
// text, with an exact expected trace. Canned and simple cinematics go out in one call, while a
// complex one is built step by step in the global ccinematic: Start opens it with defaults, the
// setters change it and End sends it as one Cine_Start. That record and slot 0 of
// PositionClipboard are shared state, which the fixture resets before each test. The orientation
// stored here is neither the identity nor symmetric, so swapped or transposed rows would show in
// the trace.
void store_clipboard(vector pos, int room) {
    cPositionClipboard& clip = PositionClipboard[0];
    clip.has_pos = true;
    clip.pos = pos;
    clip.room = room;
    clip.orient = {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}};
}

using CannedCinematicTest = LibraryTest;

// One trace covers five calls, so it also fixes their order. Each expected record lists just the
// fields its kind fills, and a stray field would fail the match.
TEST_F(CannedCinematicTest, EachKindFillsItsOwnFields) {
    // 3 arrives as camera_pathid and 4 as target_pathid, while the third argument, 99, appears
    // nowhere in the expected record.
    aCinematicIntro(3, "Welcome", 99, 4, 6.5f);
    aStartEndlevelSequence(7, 2, 8.0f, "Bye");
    // Takes the same argument types as the call above, but the first number is a camera path here
    // and an object there. The different kind and field name in the trace tell them apart.
    aStartEndlevelSequencePath(5, 2, 8.0f, "So long");
    aFadeWhiteAndEndlevel(3.0f, "Done");
    aCinematicStop();
    EXPECT_EQ(trace(),
              lines({"Cine_StartCanned({CANNED_LEVEL_INTRO, camera_pathid=3, target_pathid=4, text=\"Welcome\", "
                     "time=6.5})",
                     "Cine_StartCanned({CANNED_LEVEL_END_POINT, object_to_use_for_point=7, target_pathid=2, "
                     "text=\"Bye\", time=8})",
                     "Cine_StartCanned({CANNED_LEVEL_END_PATH, camera_pathid=5, target_pathid=2, text=\"So long\", "
                     "time=8})",
                     "Cine_StartCanned({CANNED_LEVEL_END_FADE_WHITE, text=\"Done\", time=3})", "Cine_Stop()"}));
}

// The fixture leaves slot 0 default-constructed, without a stored position. The action must then
// stop after its debug line: the trace is compared whole, so a Cine_StartCanned after it would
// fail.
TEST_F(CannedCinematicTest, FadeAndMoveWithAnEmptyClipboardOnlyPrints) {
    aFadeAndMovePlayer(7);
    EXPECT_EQ(trace(), lines({"mprintf(0, \"No ClipBoard Data Filled In\\n\")"}));
}

// Only the object handle, 7, comes from the argument. Room, position and orientation are taken
// from clipboard slot 0, which has to be filled before the call.
TEST_F(CannedCinematicTest, FadeAndMoveTakesTheStoredPlace) {
    store_clipboard({1.5f, -2.0f, 3.0f}, 14);
    aFadeAndMovePlayer(7);
    EXPECT_EQ(trace(), lines({"Cine_StartCanned({CANNED_MOVE_PLAYER_FADE, target_objhandle=7, room=14, "
                              "pos=(1.5, -2, 3), orient=((0, 1, 0), (0, 0, 1), (1, 0, 0))})"}));
}

// The spans and transitions every cinematic starts with, as the host shows them.
const std::string default_spans =
    "text_display=0.4 to 1, track_target=0 to 1, player_disabled=0 to 1, in_camera_view=0 to 1, quick_exit=1 to 1";

// The last argument picks the start transition: true gives 2 and false gives 0, while the end
// transition stays 3. The text travels beside the record as a second argument of Cine_Start, not
// as a field of it.
TEST_F(LibraryTest, SimpleCinematic) {
    aCinematicSimple(6, "Look", 7, 12.0f, true);
    aCinematicSimple(6, "Again", 7, 2.5f, false);
    EXPECT_EQ(trace(),
              "Cine_Start({flags=0x4, target=7, end_transition=3, start_transition=2, pathid=6, max_time_play=12, " +
                  default_spans + "}, \"Look\") -> true\n" +
                  "Cine_Start({flags=0x4, target=7, end_transition=3, start_transition=0, pathid=6, "
                  "max_time_play=2.5, " +
                  default_spans + "}, \"Again\") -> true\n");
}

using ComplexCinematicTest = LibraryTest;

// Builds the expected line for a complex cinematic whose target, path, transitions and spans are
// untouched; -1 stands for no target and no path. The seconds come as text because they must match
// the way the host prints the float, so 1.0f is given as "1" and 7.5f as "7.5".
std::string default_complex_start(const char* flags, const char* text, const char* seconds) {
    return std::string("Cine_Start({flags=") + flags + ", target=-1, end_transition=3, start_transition=0, pathid=-1, " +
           "max_time_play=" + seconds + ", " + default_spans + "}, \"" + text + "\") -> true\n";
}

TEST_F(ComplexCinematicTest, StartThenEndSendsTheDefaults) {
    aComplexCinematicStart();
    EXPECT_EQ(trace(), "");  // nothing reaches the host before End
    // End supplies the text and the play time, which have no setter of their own, and makes the
    // single host call.
    aComplexCinematicEnd("Intro", 7.5f);
    EXPECT_EQ(trace(), default_complex_start("0x104", "Intro", "7.5"));
}

// Nearly every value differs from its default, so a setter that did nothing or wrote to a
// neighbouring field would show.
TEST_F(ComplexCinematicTest, EverySetterLandsInTheStartedRecord) {
    vector at = {1.0f, 2.0f, 3.0f};
    aComplexCinematicStart();
    aComplexCinematicText(0.1f, 0.9f);
    aComplexCinematicTrack(9, 0.2f, 0.8f);
    aComplexCinematicPlayerDisabled(0.0f, 0.5f);
    aComplexCinematicCameraView(0.25f, 0.75f);
    aComplexCinematicQuickExit(0.5f, 1.0f);
    // The end transition is passed through as a number, here 1 in place of the default 3, while
    // the start transition below is a bool that becomes 2 or 0.
    aComplexCinematicEndTrans(1);
    aComplexCinematicStartTrans(true);
    // A camera point adds bit 0x2 to the default flags, 0x104 to 0x106. The host line then shows
    // position and room where it would otherwise show pathid.
    aComplexCinematicCameraAtPoint(&at, 5);
    aComplexCinematicEnd("Watch", 4.0f);
    EXPECT_EQ(trace(), lines({"Cine_Start({flags=0x106, target=9, end_transition=1, start_transition=2, "
                              "position=(1, 2, 3), room=5, max_time_play=4, text_display=0.1 to 0.9, "
                              "track_target=0.2 to 0.8, player_disabled=0 to 0.5, in_camera_view=0.25 to 0.75, "
                              "quick_exit=0.5 to 1}, \"Watch\") -> true"}));
}

// The order matters here: the later path call must clear bit 0x2 again, taking the flags from
// 0x106 back to 0x104, or the host would still be told to use the point.
TEST_F(ComplexCinematicTest, CameraOnPathUndoesCameraAtPoint) {
    vector at = {1.0f, 2.0f, 3.0f};
    aComplexCinematicStart();
    aComplexCinematicCameraAtPoint(&at, 5);
    aComplexCinematicCameraOnPath(8);
    aComplexCinematicStartTrans(false);
    aComplexCinematicEnd("Path", 3.0f);
    EXPECT_EQ(trace(), lines({"Cine_Start({flags=0x104, target=-1, end_transition=3, start_transition=0, pathid=8, "
                              "max_time_play=3, text_display=0.4 to 1, track_target=0 to 1, player_disabled=0 to 1, "
                              "in_camera_view=0 to 1, quick_exit=1 to 1}, \"Path\") -> true"}));
}

// The mode setters clear their field and OR in the whole value: bits outside the
// field are not masked off.
TEST_F(ComplexCinematicTest, ModeSettersOrInTheirValueUnmasked) {
    // Each case starts from the default word 0x104. Text mode 0 clears 0x4 and leaves 0x100; text
    // mode 0x14 gives 0x100 | 0x14 = 0x114. Layout 0x401 gives 0x104 | 0x401 = 0x505, and flags
    // 0x200 replace 0x100, giving 0x204.
    struct {
        void (*setter)(int);
        int mode;
        const char* flags;
    } cases[] = {
        {aComplexCinematicScreenMode, 1, "0x105"},     {aComplexCinematicScreenMode, 0x21, "0x125"},
        {aComplexCinematicTextMode, 0, "0x100"},       {aComplexCinematicTextMode, 0x14, "0x114"},
        {aComplexCinematicTextLayoutMode, 0x30, "0x134"}, {aComplexCinematicTextLayoutMode, 0x401, "0x505"},
        {aComplexCinematicFlags, 0x200, "0x204"},      {aComplexCinematicFlags, 0, "0x4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        // Start restores the default flags, so no case inherits bits from the one before it.
        aComplexCinematicStart();
        c.setter(c.mode);
        aComplexCinematicEnd("M", 1.0f);
        EXPECT_EQ(trace(), default_complex_start(c.flags, "M", "1"));
    }
}

// Each mode setter clears its own field before ORing in the new value.
TEST_F(ComplexCinematicTest, ModeSettersReplaceTheirField) {
    // The first value sets bits that the second lacks, so a setter that only ORed would leave them
    // behind. Text mode 0xC makes 0x10C and then 0x8 makes 0x108; flags 0x300 make 0x304 and then
    // 0x100 makes 0x104.
    struct {
        void (*setter)(int);
        int first, second;
        const char* flags;
    } cases[] = {
        {aComplexCinematicScreenMode, 1, 0, "0x104"},
        {aComplexCinematicTextMode, 0xC, 0x8, "0x108"},
        {aComplexCinematicTextLayoutMode, 0x30, 0x10, "0x114"},
        {aComplexCinematicFlags, 0x300, 0x100, "0x104"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        aComplexCinematicStart();
        c.setter(c.first);
        c.setter(c.second);
        aComplexCinematicEnd("M", 1.0f);
        EXPECT_EQ(trace(), default_complex_start(c.flags, "M", "1"));
    }
}

TEST_F(ComplexCinematicTest, ASecondStartWhileOpenRestartsWithTheDefaults) {
    aComplexCinematicStart();
    aComplexCinematicScreenMode(1);
    // The flags are now 0x104 | 0x1 | 0x30 = 0x135. The second Start must drop them without
    // sending anything for the abandoned record.
    aComplexCinematicTextLayoutMode(0x30);
    aComplexCinematicStart();
    aComplexCinematicEnd("Again", 2.0f);
    EXPECT_EQ(trace(), default_complex_start("0x104", "Again", "2"));
}

TEST_F(ComplexCinematicTest, EndTwiceStartsOneCinematic) {
    aComplexCinematicStart();
    aComplexCinematicEnd("Once", 2.0f);
    // The first End closed the record, so this one has nothing to send, and its text must not
    // appear in the trace.
    aComplexCinematicEnd("Twice", 2.0f);
    EXPECT_EQ(trace(), default_complex_start("0x104", "Once", "2"));
}

TEST_F(ComplexCinematicTest, EndWithoutStartDoesNothing) {
    // A setter does not open a record: being_made stays false, so the End that follows is ignored.
    aComplexCinematicText(0.0f, 1.0f);
    aComplexCinematicEnd("Never", 2.0f);
    EXPECT_EQ(trace(), "");
}

TEST_F(ComplexCinematicTest, SettersBetweenCinematicsAreResetByTheNextStart) {
    aComplexCinematicStart();
    aComplexCinematicEnd("First", 2.0f);
    aComplexCinematicTrack(9, 0.3f, 0.6f);
    // This turns the flags of the closed record into 0x108. The second expected line still has
    // 0x104 and target -1, which holds only if Start refills the whole record.
    aComplexCinematicTextMode(0x8);
    EXPECT_EQ(ccinematic.info.target_objhandle, 9);  // the closed record did change
    EXPECT_FALSE(ccinematic.being_made);
    aComplexCinematicStart();
    aComplexCinematicEnd("Second", 2.0f);
    EXPECT_EQ(trace(), default_complex_start("0x104", "First", "2") + default_complex_start("0x104", "Second", "2"));
}

TEST_F(ComplexCinematicTest, CameraAtStoredPointUsesTheGivenRoom) {
    aComplexCinematicStart();
    aComplexCinematicCameraAtStoredPt(2);  // nothing stored: no change
    aComplexCinematicEnd("Empty", 1.0f);
    // The stored room is 11 but the call below passes 2, and the trace must show room=2: only the
    // position is taken from the clipboard.
    store_clipboard({4.0f, 5.0f, 6.0f}, 11);
    aComplexCinematicStart();
    aComplexCinematicCameraAtStoredPt(2);
    aComplexCinematicEnd("Stored", 1.0f);
    EXPECT_EQ(trace(), default_complex_start("0x104", "Empty", "1") +
                           "Cine_Start({flags=0x106, target=-1, end_transition=3, start_transition=0, "
                           "position=(4, 5, 6), room=2, max_time_play=1, " +
                           default_spans + "}, \"Stored\") -> true\n");
}

}  // namespace
