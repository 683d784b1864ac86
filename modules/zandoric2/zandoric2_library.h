// zandoric2's own library pieces: the actions and queries whose signatures or
// behaviour differ from the shared library's. They live in namespace zandoric2 so
// that the rules, written in the same namespace, find these first: a shared function
// of the same name (aObjMakeInvuln with whole seconds, the one-clipboard
// aStoreObjectInPositionClipboard) is hidden there, never picked by an overload.
// Everything else the rules call is the shared library's, unchanged.
#pragma once

#include "trellanfuncs.h"

namespace zandoric2 {

// Invulnerable for `seconds`, passed to the host unchanged (fractions kept).
void aObjMakeInvuln(int objhandle, float seconds);

// Stores the object's room, position and orientation in clipboard `clip`. A clip
// other than 0 or 1 is refused: nothing is read or stored.
void aStoreObjectInPositionClipboard(int objhandle, int clip);
// Moves the object to clipboard `clip`'s place; an empty or invalid clipboard does nothing.
void aMoveObjectToPositionClipboard(int objhandle, int clip);

// A level timer with the caller's own flags on top of the level flag and its own
// repeat count (-1 is the host's to interpret).
void aSetLevelTimerEx(float time, int id, int extra_flags, int repeat_count);

// Remembers the host's type and id of an object kind in stored slot 0..8; another
// slot is refused without asking the host.
void aStoreObjectTypeID(const char* name, int slot);
// Creates an object of stored slot `slot` at clipboard `clip`, thrown with a random
// velocity of up to `speed` per axis. An empty or invalid clipboard, or an invalid
// slot, creates nothing and draws nothing.
void aCreateStoredObjectAtClipboard(int slot, int clip, float speed);

// Mask bits of aObjSetScalars, one per host scalar.
enum ScalarMask {
    SCALAR_SET_A = 0x01,     // scalar A = a
    SCALAR_LOWER_E = 0x02,   // scalar E = E as read - b
    SCALAR_SET_B = 0x04,     // scalar B = c
    SCALAR_SET_C = 0x08,     // scalar C = d
    SCALAR_SET_D = 0x10,     // scalar D = e
    SCALAR_ALL = 0x1F,
};
// Sets the object's host scalars selected by `mask`, in bit order, through one record.
void aObjSetScalars(int objhandle, int mask, float a, float b, float c, float d, float e);

// The ship of player slot `slot` (narrowed to 8 bits); the host's answer, -1 for an empty slot.
int qPlayerObject(int slot);

}  // namespace zandoric2
