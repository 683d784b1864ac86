// Sounds and streamed sounds.
#include <cstring>

#include "kavrin_import.h"
#include "library_state.h"
#include "messaging_actions.h"

void aSoundPlay2D(int soundnum, float volume) {
    msafe_struct mstruct = {};
    mstruct.state = 0;  // every player
    mstruct.index = soundnum;
    mstruct.volume = volume;
    MSafe_CallFunction(MSAFE_SOUND_2D, &mstruct);
}

void aSoundPlay2DObj(int soundnum, int objhandle, float volume) {
    msafe_struct mstruct = {};
    mstruct.state = 1;  // only the player in objhandle
    mstruct.index = soundnum;
    // What reaches the host is the result of tfGetPlayer, not the handle passed in. The streaming
    // version has no such step.
    mstruct.objhandle = tfGetPlayer(objhandle);
    mstruct.volume = volume;
    MSafe_CallFunction(MSAFE_SOUND_2D, &mstruct);
}

// The function code alone selects a sound played at an object, so state keeps its initial 0 and
// the handle goes out unconverted.
void aSoundPlayObject(int soundnum, int objref, float volume) {
    msafe_struct mstruct = {};
    mstruct.index = soundnum;
    mstruct.volume = volume;
    mstruct.objhandle = objref;
    MSafe_CallFunction(MSAFE_SOUND_OBJECT, &mstruct);
}

static void stream(const char* soundname, bool to_object, int objhandle, float volume) {
    msafe_struct mstruct = {};
    mstruct.state = to_object ? 1 : 0;
    // Without a target the record keeps the zero handle from its initialiser, and the objhandle
    // argument is ignored.
    if (to_object) mstruct.objhandle = objhandle;
    // A longer name is cut to sizeof(name) - 1 characters. strncpy adds no terminator in that
    // case, which is why the last byte is set separately. soundname must not be null, since
    // strncpy reads it at once.
    std::strncpy(mstruct.name, soundname, sizeof(mstruct.name) - 1);
    mstruct.name[sizeof(mstruct.name) - 1] = '\0';
    mstruct.volume = volume;
    MSafe_CallFunction(MSAFE_SOUND_STREAMING, &mstruct);
}

void aSoundPlaySteaming(const char* soundname, float volume) { stream(soundname, false, 0, volume); }

// Unlike the 2D sound, the object is taken as given: a shot streams to the shot.
void aSoundPlaySteamingObj(const char* soundname, int objhandle, float volume) {
    stream(soundname, true, objhandle, volume);
}

// No sound number is sent: the object's handle is the only thing that says which sound is meant,
// as in aSoundStopObj.
void aSoundVolumeObj(int objhandle, float volume) {
    msafe_struct mstruct = {};
    mstruct.objhandle = objhandle;
    mstruct.volume = volume;
    MSafe_CallFunction(MSAFE_SOUND_VOLUME_OBJ, &mstruct);
}

void aSoundStopObj(int objhandle) {
    msafe_struct mstruct = {};
    mstruct.objhandle = objhandle;
    MSafe_CallFunction(MSAFE_SOUND_STOP_OBJ, &mstruct);
}
