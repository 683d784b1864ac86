// Heads-up and game messages, sounds, timers, user variables and flags, pop-up
// views. The formatting cases here are the ones that prove the variadic and float
// calling conventions when this program runs on the win32 target.
#include "library_fixture.h"

#include <string>

#include "test_module.h"

namespace {

// The heads-up line the host gets for a text in a colour, to everyone.
std::string hud_line(const std::string& quoted_text, const char* color) {
    // Here state=0 addresses everyone. The Obj forms send state=1 and an objhandle, so their tests
    // spell the line out instead. The text must already carry its quotation marks, and the colour
    // is given as the host prints it, such as "0xff00".
    return "MSafe_CallFunction(MSAFE_MISC_HUD_MESSAGE {message=" + quoted_text + ", color=" + color + ", state=0})\n";
}

// Adds the quotation marks the trace prints around a text. It escapes nothing, so it suits texts
// without quotes or control characters.
std::string quoted(const std::string& text) { return std::string(1, '"').append(text).append(1, '"'); }

using HudMessageTest = LibraryTest;

TEST_F(HudMessageTest, MessageTableTextArrivesLiterallyNotAsAFormat) {
    const char* saved = Message_strings[0];
    // Used as a format, this text would make %s and %d read arguments that were not passed and %n
    // write through one.
    Message_strings[0] = "100% %s %n %d";
    aShowHUDMessage(Message_strings[0]);
    aShowColoredHUDMessage(255, 0, 0, Message_strings[0]);
    // The table is global, so the entry is put back before the check; a failed expectation then
    // leaves nothing changed for later tests.
    Message_strings[0] = saved;
    EXPECT_EQ(trace(), hud_line("\"100% %s %n %d\"", "0xff00") + hud_line("\"100% %s %n %d\"", "0xff0000"));
}

TEST_F(HudMessageTest, LiteralFormatIsFormattedWithItsArguments) {
    aShowHUDMessage("%d and %d", 3, 7);
    // In a variadic call 2.5f is promoted to double and 'A' to int, so the formatter has to read
    // them at those sizes. A wrong size would also shift the arguments after it.
    aShowHUDMessage("%s: %.1f of %d (%c) %x%%", "Shields", 2.5f, 10, 'A', 255u);
    // 3.14159 is rounded to "3.14" and padded on the left to five characters, while -3 is padded
    // on the right to four, which gives " 3.14|-3  |end".
    aShowHUDMessage("%5.2f|%-4d|%s", 3.14159, -3, "end");
    aShowHUDMessage("no conversions, 50%%");
    EXPECT_EQ(trace(), hud_line("\"3 and 7\"", "0xff00") + hud_line("\"Shields: 2.5 of 10 (A) ff%\"", "0xff00") +
                           hud_line("\" 3.14|-3  |end\"", "0xff00") + hud_line("\"no conversions, 50%\"", "0xff00"));
}

// Results of any length fit the 255-byte field: at most 254 characters and a 0.
TEST_F(HudMessageTest, LongResultsAreCutAt254) {
    // The lengths surround the limit: 253 and 254 arrive whole, and from 255 on the text is cut.
    // substr leaves a shorter text as it is, so one expression serves them all.
    for (int length : {253, 254, 255, 300, 1000}) {
        SCOPED_TRACE(length);
        std::string text(length, 'x');
        std::string kept = quoted(text.substr(0, 254));
        aShowHUDMessage(text.c_str());
        // Reading the trace also empties it, so each check in this loop sees only the message just
        // sent.
        EXPECT_EQ(trace(), hud_line(kept, "0xff00"));
        aShowHUDMessage("%s", text.c_str());
        EXPECT_EQ(trace(), hud_line(kept, "0xff00"));
        // The prefix "12:" takes three places, so just 251 x's are kept, even for the
        // 253-character text. The limit applies to the finished result and not to the argument.
        aShowHUDMessage("%d:%s", 12, text.c_str());
        EXPECT_EQ(trace(), hud_line(quoted(("12:" + text).substr(0, 254)), "0xff00"));
    }
}

// A literal without arguments takes no formatter, yet arrives as one would make it:
// each "%%" as "%", cut at 254 characters.
#define TEN_X "xxxxxxxxxx"
// The compiler joins adjacent literals, so the message is still a literal when it reaches the
// call. A std::string built at run time would not exercise this path.
#define HUNDRED_X TEN_X TEN_X TEN_X TEN_X TEN_X TEN_X TEN_X TEN_X TEN_X TEN_X
TEST_F(HudMessageTest, LiteralWithoutArgumentsIsCutAfterItsPercentsAreHalved) {
    // 200 + 50 + 3 makes 253 x's, and the halved percent sign takes the 254th and last place, so
    // "yy" is dropped.
    aShowHUDMessage(HUNDRED_X HUNDRED_X TEN_X TEN_X TEN_X TEN_X TEN_X "xxx%%yy");  // 253 x, then "%"
    aShowHUDMessage(HUNDRED_X HUNDRED_X TEN_X TEN_X TEN_X TEN_X TEN_X "xxxx%%yy");  // 254 x: "%" is cut
    // Pairs are halved from left to right: four signs give two, and the pair after the bar gives
    // one.
    aShowHUDMessage("%%%%|%%");
    EXPECT_EQ(trace(), hud_line(quoted(std::string(253, 'x') + "%"), "0xff00") +
                           hud_line(quoted(std::string(254, 'x')), "0xff00") + hud_line("\"%%|%\"", "0xff00"));
}

// 300 is 0x12c and keeps 0x2c, -1 keeps 0xff, 256 keeps 0 and 511 keeps 0xff, so the last call
// gives 0xff00ff. The 31s arrive as 0x1f, unscaled.
TEST_F(HudMessageTest, ColourComponentsAreCutToTheirLow8Bits) {
    aShowColoredHUDMessage(300, 0, 0, "red");
    aShowColoredHUDMessage(255, 31, 31, "%s", "pink");
    aShowColoredHUDMessage(-1, 256, 511, "wrap");
    EXPECT_EQ(trace(), hud_line("\"red\"", "0x2c0000") + hud_line("\"pink\"", "0xff1f1f") +
                           hud_line("\"wrap\"", "0xff00ff"));
}

// The Obj forms aim the message at the player behind the object: a ship as it is,
// the ship that fired a shot, anything else unchanged after a debug line.
class HudMessageToPlayer : public LibraryTest {
protected:
    // Sets up the three situations: 7 is a ship, 50 is a shot whose parent is that ship, and 60
    // has type 2 and is neither. The base set-up runs first so that the objects are added to the
    // world it prepares.
    void SetUp() override {
        LibraryTest::SetUp();
        add_object(7, OBJ_PLAYER);
        add_object(50, OBJ_WEAPON).parent = 7;
        add_object(60, 2);
    }
};

TEST_F(HudMessageToPlayer, ShipGetsTheMessage) {
    const char* text = "Go on";
    aShowHUDMessageObj(text, 7);
    // The handle stands between the format and its arguments, so 7 picks the receiver and 40 fills
    // %d.
    aShowHUDMessageObj("%d%%", 7, 40);
    // The receiver is looked up anew for each message, so this line is expected twice.
    const char* type_of_7 = "MSafe_GetValue(MSAFE_OBJECT_TYPE {objhandle=7}) -> {type=4}";
    EXPECT_EQ(trace(), lines({type_of_7,
                              "MSafe_CallFunction(MSAFE_MISC_HUD_MESSAGE {message=\"Go on\", color=0xff00, state=1, "
                              "objhandle=7})",
                              type_of_7,
                              "MSafe_CallFunction(MSAFE_MISC_HUD_MESSAGE {message=\"40%\", color=0xff00, state=1, "
                              "objhandle=7})"}));
}

TEST_F(HudMessageToPlayer, ShotIsRoutedToTheShipThatFiredIt) {
    // Three lookups lead to the receiver: 50 has type 5, its parent is 7, and 7 has type 4. The
    // message goes to 7, and the shot's own handle does not reach the message record.
    aShowColoredHUDMessageObj(255, 0, 0, "%s %.1f", 50, "hit", 0.5f);
    EXPECT_EQ(trace(), lines({"MSafe_GetValue(MSAFE_OBJECT_TYPE {objhandle=50}) -> {type=5}",
                              "MSafe_GetValue(MSAFE_OBJECT_PARENT {objhandle=50}) -> {objhandle=7}",
                              "MSafe_GetValue(MSAFE_OBJECT_TYPE {objhandle=7}) -> {type=4}",
                              "MSafe_CallFunction(MSAFE_MISC_HUD_MESSAGE {message=\"hit 0.5\", color=0xff0000, "
                              "state=1, objhandle=7})"}));
}

TEST_F(HudMessageToPlayer, OtherObjectIsUsedAsItIsAfterADebugLine) {
    const char* text = "%n";
    // The text is held in a variable, so %n must arrive unchanged. Blue 300 keeps its low byte,
    // 0x2c. The debug line does not stop the message, which is still sent with handle 60.
    aShowColoredHUDMessageObj(0, 0, 300, text, 60);
    EXPECT_EQ(trace(), lines({"MSafe_GetValue(MSAFE_OBJECT_TYPE {objhandle=60}) -> {type=2}",
                              "mprintf(0, \"---------------------NOT A PLAYER OR PLAYER "
                              "WEAPON!!!!!!!!!-------------\\n\")",
                              "MSafe_CallFunction(MSAFE_MISC_HUD_MESSAGE {message=\"%n\", color=0x2c, state=1, "
                              "objhandle=60})"}));
}

TEST_F(LibraryTest, GameMessageCutsBothTexts) {
    // The two lengths differ and both exceed the limit, so each text has to be cut to 254 by
    // itself. The short pair sent first shows that texts below the limit pass whole.
    std::string game(260, 'g'), hud(300, 'h');
    aAddGameMessage("Found the key", "Key!");
    aAddGameMessage(game.c_str(), hud.c_str());
    EXPECT_EQ(trace(), "MSafe_CallFunction(MSAFE_MISC_GAME_MESSAGE {message=\"Found the key\", message2=\"Key!\", "
                       "color=0xf294, state=0})\n"
                       "MSafe_CallFunction(MSAFE_MISC_GAME_MESSAGE {message=" +
                           quoted(game.substr(0, 254)) + ", message2=" + quoted(hud.substr(0, 254)) +
                           ", color=0xf294, state=0})\n");
}

// --- sounds, timers, pop-up views ---------------------------------------------------

class MessagingActionTable : public ActionTable {
protected:
    // The rows use handle 7 as a ship and 50 as the shot it fired. Without these objects, the row
    // for a sound sent to the shooter would have no types or parent to look up.
    void SetUp() override {
        ActionTable::SetUp();
        add_object(7, OBJ_PLAYER);
        add_object(50, OBJ_WEAPON).parent = 7;
    }
};

// Runs once for each row. The trace is compared whole, so an extra, missing or reordered host call
// fails as surely as a wrong field.
TEST_P(MessagingActionTable, MakesExactlyTheseHostCalls) {
    GetParam().run();
    EXPECT_EQ(trace(), GetParam().expected);
}

// Each row gives a name, the action to run and the expected trace. Only Sound2DObj resolves shot
// 50 to ship 7; the sound at an object and the stream to an object send 50 as it is. The long
// stream name keeps 31 characters, the 26 letters and "01234", so its extension is lost. Popup gun
// point 257 is 0x101 and arrives as its low byte, 1.
INSTANTIATE_TEST_SUITE_P(
    Messaging, MessagingActionTable,
    ::testing::Values(
        ActionCase{"Sound2D", [] { aSoundPlay2D(4, 0.75f); },
                   lines({"MSafe_CallFunction(MSAFE_SOUND_2D {index=4, volume=0.75, state=0})"})},
        ActionCase{"Sound2DObjGoesToTheShooter", [] { aSoundPlay2DObj(4, 50, 1.0f); },
                   lines({"MSafe_GetValue(MSAFE_OBJECT_TYPE {objhandle=50}) -> {type=5}",
                          "MSafe_GetValue(MSAFE_OBJECT_PARENT {objhandle=50}) -> {objhandle=7}",
                          "MSafe_GetValue(MSAFE_OBJECT_TYPE {objhandle=7}) -> {type=4}",
                          "MSafe_CallFunction(MSAFE_SOUND_2D {index=4, volume=1, state=1, objhandle=7})"})},
        ActionCase{"SoundAtObject", [] { aSoundPlayObject(4, 50, 0.5f); },
                   lines({"MSafe_CallFunction(MSAFE_SOUND_OBJECT {index=4, volume=0.5, objhandle=50})"})},
        ActionCase{"StreamToEveryone", [] { aSoundPlaySteaming("music01.osf", 0.25f); },
                   lines({"MSafe_CallFunction(MSAFE_SOUND_STREAMING {name=\"music01.osf\", volume=0.25, state=0})"})},
        ActionCase{"StreamNameCutAt31", [] { aSoundPlaySteaming("abcdefghijklmnopqrstuvwxyz0123456789.osf", 1.0f); },
                   lines({"MSafe_CallFunction(MSAFE_SOUND_STREAMING {name=\"abcdefghijklmnopqrstuvwxyz01234\", "
                          "volume=1, state=0})"})},
        ActionCase{"StreamToObjectHasNoPlayerLookup", [] { aSoundPlaySteamingObj("voice.osf", 50, 1.0f); },
                   lines({"MSafe_CallFunction(MSAFE_SOUND_STREAMING {name=\"voice.osf\", volume=1, state=1, "
                          "objhandle=50})"})},
        ActionCase{"VolumeObj", [] { aSoundVolumeObj(7, 0.1f); },
                   lines({"MSafe_CallFunction(MSAFE_SOUND_VOLUME_OBJ {objhandle=7, volume=0.1})"})},
        ActionCase{"StopObj", [] { aSoundStopObj(7); },
                   lines({"MSafe_CallFunction(MSAFE_SOUND_STOP_OBJ {objhandle=7})"})},
        ActionCase{"ObjectTimer", [] { aSetObjectTimer(7, 1.5f, 2); },
                   lines({"Scrpt_CreateTimer({flags=0x0, id=2, repeat_count=0, object_handle=7, detonator=-1, "
                          "interval=1.5}) -> 1"})},
        // the repeat count repeats the flags word: 4, not 0 or 1
        ActionCase{"LevelTimerRepeatCount4", [] { aSetLevelTimer(5.0f, 3); },
                   lines({"Scrpt_CreateTimer({flags=0x4, id=3, repeat_count=4, detonator=-1, interval=5}) -> 1"})},
        ActionCase{"CancelTimer", [] { aCancelTimer(3); }, lines({"Scrpt_CancelTimerID(3)"})},
        ActionCase{"TimerShowInGreen", [] { aTimerShow(3); },
                   lines({"MSafe_CallFunction(MSAFE_MISC_SHOW_TIMER {index=3, color=0xff00})"})},
        ActionCase{"PopupGunPointNarrowed", [] { aCreatePopupView(257, 7, 5.0f, 1.5f); },
                   lines({"MSafe_CallFunction(MSAFE_MISC_POPUP_CAMERA {objhandle=7, gunpoint=1, interval=5, "
                          "scalar=1.5})"})},
        ActionCase{"ClosePopupHasNoRecord", [] { aClosePopupView(); },
                   lines({"MSafe_CallFunction(MSAFE_MISC_CLOSE_POPUP, null)"})}),
    case_name);

// The timer record the host copies: the level timer's object field is left unfilled.
TEST_F(LibraryTest, LevelTimerRecord) {
    aSetLevelTimer(5.0f, 3);
    // An assertion that ends the test at once, because the next line would otherwise index an
    // empty list.
    ASSERT_EQ(hostsim::world().timers.size(), 1u);
    const tKAVRINTIMER& t = hostsim::world().timers[0];
    EXPECT_EQ(t.flags, TF_LEVEL);
    EXPECT_EQ(t.repeat_count, 4);
    EXPECT_EQ(t.object_handle, 0);
    EXPECT_EQ(t.timer_interval, 5.0f);
}

// --- user variables and flags -------------------------------------------------------

using UserVarTest = LibraryTest;

// The variable starts at 0 after set-up. It goes 1, -1.5, then up twice and down once to -0.5, and
// finally to 2.5. These values are exact in binary, so floats can be compared with EXPECT_EQ.
TEST_F(UserVarTest, ArithmeticOnOneVariable) {
    aUserVarSet(0, 1.0f);
    aUserVarSub(2.5f, 0);
    EXPECT_EQ(User_vars[0], -1.5f);
    aUserVarInc(0);
    aUserVarInc(0);
    aUserVarDec(0);
    EXPECT_EQ(User_vars[0], -0.5f);
    aUserVarAdd(3.0f, 0);
    EXPECT_EQ(User_vars[0], 2.5f);
    // The variables live in the library itself, so changing them makes no host call.
    EXPECT_EQ(trace(), "");
}

// Add and Sub take the value first: a swapped order would change variable 3 or
// write variable 2 by 3.
TEST_F(UserVarTest, AddAndSubTakeTheValueFirst) {
    aUserVarAdd(2.0f, 3);
    aUserVarSub(0.5f, 3);
    // Set takes the index first, the other way round from Add and Sub. Both parameters convert
    // silently between int and float, so the compiler does not reject a swapped call.
    aUserVarSet(2, 4.0f);
    EXPECT_EQ(User_vars[3], 1.5f);
    EXPECT_EQ(User_vars[2], 4.0f);
    for (int i : {0, 1, 4}) EXPECT_EQ(User_vars[i], 0.0f) << i;
}

TEST_F(UserVarTest, IndexOutsideTheTableChangesNothing) {
    // These are the first index past the end, a negative one and a huge one. With 4-byte floats
    // and 32-bit addresses, 1 << 30 scales to an offset of 0, so an unchecked write would land on
    // variable 0.
    for (int bad : {MAX_USER_VARS, -1, 1 << 30}) {
        SCOPED_TRACE(bad);
        aUserVarSet(bad, 9.0f);
        aUserVarInc(bad);
        aUserVarDec(bad);
        aUserVarAdd(9.0f, bad);
        aUserVarSub(9.0f, bad);
    }
    // The whole table is checked, so a write that strayed to a valid index would be found.
    for (int i = 0; i < MAX_USER_VARS; ++i) EXPECT_EQ(User_vars[i], 0.0f) << i;
}

TEST_F(UserVarTest, FlagsAreBitsOfOneWord) {
    aUserFlagSet(31, true);
    // Flag 31 is the sign bit of the word, so the comparison is made as unsigned.
    EXPECT_EQ(unsigned(User_flags), 0x80000000u);
    aUserFlagSet(0, true);
    aUserFlagSet(5, true);
    // The word goes from 0x80000021 to 0x80000001: clearing flag 5 must leave flags 0 and 31
    // alone.
    aUserFlagSet(5, false);
    EXPECT_EQ(unsigned(User_flags), 0x80000001u);
    aUserFlagSet(31, false);
    EXPECT_EQ(User_flags, 1);
    aUserFlagSet(32, true);
    // A shift count of -1 that wrapped round to 31 would set the top bit, and the final word would
    // not be 0.
    aUserFlagSet(-1, true);
    aUserFlagSet(0, false);
    EXPECT_EQ(User_flags, 0);
}

}  // namespace
