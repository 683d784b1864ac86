// Messages, sounds, timers, user variables and flags, pop-up views and cinematics:
// the actions rules use to talk to the player and to pace a level.
//
// Heads-up messages: texts are data, formats are code
// ----------------------------------------------------
// Rules show texts from the message table: aShowHUDMessage(Message_strings[2]).
// Those texts come from a message file beside the module, which anyone can edit, so
// a "%s" or "%n" in one must never reach printf as a conversion. Each heads-up action
// therefore has two forms, and the compiler picks between them by the type of the
// text argument:
//
//  - a runtime text (const char* or char*, as Message_strings[i] is) is copied
//    literally: "100% %s %n" arrives as "100% %s %n". This form takes no further
//    arguments, so a message-file text can never be handed arguments to format.
//  - a string literal is a format: aShowHUDMessage("%d and %d", 3, 7) arrives as
//    "3 and 7". The literal is taken by hud_format, whose only constructor is
//    consteval and takes const char (&)[N]: it exists only for a text known at
//    compile time, and while it is built the conversions are checked against the
//    argument types (count, integer / floating / string / pointer, and no %n at
//    all). A mismatch is a compile error, not undefined behaviour at run time.
//
// A runtime char array (not a pointer) picks neither form and does not compile;
// pass its address (&buf[0]) to show it as a text.
//
// Either way the result is written into the record's 255-byte message field: at
// most 254 characters, byte 254 always 0, longer results cut, never overrun.
#pragma once

#include <cstddef>
#include <type_traits>

#include "kavrin_common.h"

// The heads-up and timer colour word: (r << 16) + (g << 8) + b. No component is
// masked here; the coloured messages narrow theirs to 8 bits before packing.
constexpr int GR_RGB(int r, int g, int b) { return (r << 16) + (g << 8) + b; }

namespace kavrin_hud {

enum class ArgKind { Integer, Floating, Text, Pointer, Other };

template <class T>
constexpr ArgKind arg_kind() {
    using U = std::decay_t<T>;
    if constexpr (std::is_enum_v<U>) return sizeof(U) <= sizeof(int) ? ArgKind::Integer : ArgKind::Other;
    else if constexpr (std::is_integral_v<U>) return sizeof(U) <= sizeof(int) ? ArgKind::Integer : ArgKind::Other;
    else if constexpr (std::is_same_v<U, float> || std::is_same_v<U, double>) return ArgKind::Floating;
    else if constexpr (std::is_pointer_v<U>) {
        using P = std::remove_cv_t<std::remove_pointer_t<U>>;
        return std::is_same_v<P, char> ? ArgKind::Text : ArgKind::Pointer;
    } else return ArgKind::Other;
}

// Not constexpr: reaching one of these while a hud_format is built stops the
// compilation, and the function's name tells what is wrong with the format.
void format_has_more_conversions_than_arguments();
void format_has_fewer_conversions_than_arguments();
void format_argument_does_not_match_its_conversion();
void format_uses_an_unsupported_conversion();
void format_uses_percent_n();
void format_is_not_terminated();

template <class... Args>
struct hud_format {
    const char* text;

    template <std::size_t N>
    consteval hud_format(const char (&format)[N]) : text(format) {
        if (format[N - 1] != '\0') format_is_not_terminated();
        constexpr ArgKind kinds[sizeof...(Args) + 1] = {arg_kind<Args>()..., ArgKind::Other};
        std::size_t next = 0;
        auto take = [&](bool accepts_pointer, ArgKind wanted) {
            if (next >= sizeof...(Args)) format_has_more_conversions_than_arguments();
            ArgKind got = kinds[next++];
            if (got == wanted) return;
            if (accepts_pointer && got == ArgKind::Text) return;
            format_argument_does_not_match_its_conversion();
        };
        for (std::size_t i = 0; i + 1 < N; ++i) {
            if (format[i] != '%') continue;
            ++i;
            if (format[i] == '%') continue;
            while (format[i] == '-' || format[i] == '+' || format[i] == ' ' || format[i] == '#' || format[i] == '0') ++i;
            if (format[i] == '*') {
                take(false, ArgKind::Integer);
                ++i;
            } else {
                while (format[i] >= '0' && format[i] <= '9') ++i;
            }
            if (format[i] == '.') {
                ++i;
                if (format[i] == '*') {
                    take(false, ArgKind::Integer);
                    ++i;
                } else {
                    while (format[i] >= '0' && format[i] <= '9') ++i;
                }
            }
            // h, hh and l only: l is 32 bits in both builds; ll, L and the rest are
            // spelled differently by the two C runtimes
            if (format[i] == 'h') {
                ++i;
                if (format[i] == 'h') ++i;
            } else if (format[i] == 'l') {
                ++i;
            }
            switch (format[i]) {
            case 'd': case 'i': case 'o': case 'u': case 'x': case 'X': case 'c': take(false, ArgKind::Integer); break;
            case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
                take(false, ArgKind::Floating);
                break;
            case 's': take(false, ArgKind::Text); break;
            case 'p': take(true, ArgKind::Pointer); break;
            case 'n': format_uses_percent_n(); break;
            default: format_uses_an_unsupported_conversion(); break;
            }
        }
        if (next != sizeof...(Args)) format_has_fewer_conversions_than_arguments();
    }
};

// Selects the literal form: a pointer to char, not an array (a literal is an array).
template <class T>
concept runtime_text = std::is_pointer_v<T> && std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, char>;

// The two ways into the message field. to_player routes objhandle through
// tfGetPlayer and aims the message at that player alone.
void show_text(int color, bool to_player, int objhandle, const char* text);
// The formatter lives apart (messages_formatted.cpp), linked only into a module that
// calls it: the C99 printf behind it brings imports of its own (locale and
// wide-character functions) that stay in a DLL even when the code is dropped.
void show_formatted(int color, bool to_player, int objhandle, const char* format, ...);
// A literal without arguments holds no conversion but "%%" (hud_format checked it),
// so it is shown with each "%%" as "%" and no formatter: the same text, without
// linking the C formatter into a module that never formats.
void show_literal(int color, bool to_player, int objhandle, const char* format);
// Fills the fields every heads-up message has besides its text and sends it.
void send(msafe_struct& mstruct, int color, bool to_player, int objhandle);

template <class... Args>
void show(int color, bool to_player, int objhandle, const char* format, Args... args) {
    if constexpr (sizeof...(Args) == 0)
        show_literal(color, to_player, objhandle, format);
    else
        show_formatted(color, to_player, objhandle, format, args...);
}

inline int narrowed_rgb(int red, int green, int blue) { return GR_RGB(ubyte(red), ubyte(green), ubyte(blue)); }

}  // namespace kavrin_hud

// --- heads-up and game messages -----------------------------------------------------

// Shows a text in green to every player.
template <kavrin_hud::runtime_text Text>
void aShowHUDMessage(const Text& text) {
    kavrin_hud::show_text(GR_RGB(0, 255, 0), false, 0, text);
}
template <class... Args>
void aShowHUDMessage(kavrin_hud::hud_format<std::type_identity_t<Args>...> format, Args... args) {
    kavrin_hud::show(GR_RGB(0, 255, 0), false, 0, format.text, args...);
}

// Shows a text in green to the player behind objhandle (a ship, or a shot it fired).
template <kavrin_hud::runtime_text Text>
void aShowHUDMessageObj(const Text& text, int objhandle) {
    kavrin_hud::show_text(GR_RGB(0, 255, 0), true, objhandle, text);
}
template <class... Args>
void aShowHUDMessageObj(kavrin_hud::hud_format<std::type_identity_t<Args>...> format, int objhandle, Args... args) {
    kavrin_hud::show(GR_RGB(0, 255, 0), true, objhandle, format.text, args...);
}

// Shows a text to every player in a colour; each component is cut to its low 8 bits
// (300 arrives as 44).
template <kavrin_hud::runtime_text Text>
void aShowColoredHUDMessage(int red, int green, int blue, const Text& text) {
    kavrin_hud::show_text(kavrin_hud::narrowed_rgb(red, green, blue), false, 0, text);
}
template <class... Args>
void aShowColoredHUDMessage(int red, int green, int blue,
                            kavrin_hud::hud_format<std::type_identity_t<Args>...> format, Args... args) {
    kavrin_hud::show(kavrin_hud::narrowed_rgb(red, green, blue), false, 0, format.text, args...);
}

// Coloured, to the player behind objhandle.
template <kavrin_hud::runtime_text Text>
void aShowColoredHUDMessageObj(int red, int green, int blue, const Text& text, int objhandle) {
    kavrin_hud::show_text(kavrin_hud::narrowed_rgb(red, green, blue), true, objhandle, text);
}
template <class... Args>
void aShowColoredHUDMessageObj(int red, int green, int blue,
                               kavrin_hud::hud_format<std::type_identity_t<Args>...> format, int objhandle,
                               Args... args) {
    kavrin_hud::show(kavrin_hud::narrowed_rgb(red, green, blue), true, objhandle, format.text, args...);
}

// Adds a game message and its heads-up line, both plain texts cut to 254 characters.
void aAddGameMessage(const char* game_message, const char* hud_message);

// --- sounds -------------------------------------------------------------------------
// volume: 1.0 is full volume.

// Plays a sound without position for every player.
void aSoundPlay2D(int soundnum, float volume);
// Plays a sound without position for the player behind objhandle.
void aSoundPlay2DObj(int soundnum, int objhandle, float volume);
// Plays a sound at an object.
void aSoundPlayObject(int soundnum, int objref, float volume);
// Streams a sound file for every player; the file name is cut to 31 characters.
// (Steaming is the name generated code calls.)
void aSoundPlaySteaming(const char* soundname, float volume);
// Streams a sound file for the object objhandle as it is: no player lookup here.
void aSoundPlaySteamingObj(const char* soundname, int objhandle, float volume);
void aSoundVolumeObj(int objhandle, float volume);
void aSoundStopObj(int objhandle);

// --- timers -------------------------------------------------------------------------
// The host reports an expired timer as EVT_TIMER with the id, to the owning
// object's script or, for a level timer, to the level script.

// One-shot timer owned by objref, time seconds from now.
void aSetObjectTimer(int objref, float time, int id);
// Timer for the level script, time seconds from now.
void aSetLevelTimer(float time, int id);
void aCancelTimer(int id);
// Shows the running timer id on the heads-up display, in green.
void aTimerShow(int id);

// --- user variables and flags ---------------------------------------------------------
// An index outside the table is ignored silently. Mind the order: Set takes the
// index first, Add and Sub take the value first.

void aUserVarSet(int varnum, float value);
void aUserVarInc(int varnum);
void aUserVarDec(int varnum);
void aUserVarAdd(float value, int varnum);
void aUserVarSub(float value, int varnum);
// Flags 0 to 31, bit n of User_flags.
void aUserFlagSet(int flagnum, bool state);

// --- pop-up camera views ------------------------------------------------------------

// Opens a view from objref's gun point (low 8 bits, signed) for time seconds at zoom.
void aCreatePopupView(int gunpoint, int objref, float time, float zoom);
void aClosePopupView();

// --- canned cinematics --------------------------------------------------------------
// The host keeps no pointer to the texts beyond the call.

// The level's opening sequence: camera on camera_path, the player along PlayerPath.
// NoLongerUserTarget is accepted for the generated calls and not used.
void aCinematicIntro(int camera_path, const char* Text, int NoLongerUserTarget, int PlayerPath, float Seconds);
// Ends the level with the camera at objhandle while the player follows pathid.
void aStartEndlevelSequence(int objhandle, int pathid, float time, const char* text);
// Ends the level with the camera on camerapath while the player follows pathid.
void aStartEndlevelSequencePath(int camerapath, int pathid, float time, const char* text);
// Ends the level fading to white.
void aFadeWhiteAndEndlevel(float time, const char* text);
// Fades out and moves Player to the place stored in the position clipboard; with
// nothing stored it only prints a debug line.
void aFadeAndMovePlayer(int Player);
// Stops whatever cinematic is running.
void aCinematicStop();

// --- simple cinematic -----------------------------------------------------------------

// Camera on pathid tracking Target for Seconds, showing Text; FadeIn fades in.
void aCinematicSimple(int pathid, const char* Text, int Target, float Seconds, bool FadeIn);

// --- complex cinematic ----------------------------------------------------------------
// Built in ccinematic: Start resets it to the defaults and opens it, the setters
// change it in any order, End starts it. The setters do not look at whether one is
// open: between an End and the next Start they change the record the next End would
// use (and Start discards). Spans are fractions 0.0 to 1.0 of the running time.

void aComplexCinematicStart();
void aComplexCinematicText(float Start, float End);
void aComplexCinematicTrack(int Target, float Start, float End);
void aComplexCinematicPlayerDisabled(float Start, float End);
void aComplexCinematicCameraView(float Start, float End);
void aComplexCinematicQuickExit(float Start, float End);
void aComplexCinematicEndTrans(int End);
// Enable: fade in; otherwise no start transition.
void aComplexCinematicStartTrans(bool Enable);
// The camera follows Path.
void aComplexCinematicCameraOnPath(int Path);
// The camera stands at *Position in Room.
void aComplexCinematicCameraAtPoint(vector* Position, int Room);
// The camera stands at the clipboard's position, in Room (not the clipboard's room);
// with nothing stored, nothing changes.
void aComplexCinematicCameraAtStoredPt(int Room);
// The mode setters clear their field and OR in Mode as given, unmasked: bits of Mode
// outside the field land in the neighbouring fields too (the host's values are
// passed through, not interpreted).
void aComplexCinematicScreenMode(int Mode);
void aComplexCinematicTextMode(int Mode);
void aComplexCinematicTextLayoutMode(int Mode);
void aComplexCinematicFlags(int flags);
// Starts the cinematic built since Start, Seconds long, showing Text, and closes it;
// without an open cinematic (never started, or already ended) it does nothing.
void aComplexCinematicEnd(const char* Text, float Seconds);
