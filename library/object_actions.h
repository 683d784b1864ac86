// Object actions: each fills the host records for one object (or a player through
// one object) and calls the host. None returns a result and none checks the handle:
// a handle that names nothing is the host's to ignore. A parameter named state or
// enable that goes into msafe_struct.state travels as its low 8 bits (256 arrives
// as 0); the flag-word actions only test it for nonzero.
#pragma once

#include "library_state.h"

// --- shields, energy, damage, death, removal ---------------------------------------

// Sets the object's shield points.
void aObjSetShields(int objref, float shields);
// Sets the object's energy points.
void aObjSetEnergy(int objref, float energy);
// Applies damage points of type 0, credited to the object itself (no other killer).
void aObjApplyDamage(int objref, float damage);
// Kills the object. expl_size is shifted into the death flags from bit 10 up;
// delay_type 2 adds the second delay mode, delay_type 0 ignores both delays.
void aObjKill(int objhandle, int delay_type, int expl_size, int death_flags, float min_delay, float max_delay);
// Kills the object at once with every death flag set.
void aObjDestroy(int objhandle);
// Removes the object from the world silently: no explosion, no sound.
void aObjDelete(int objhandle);
// state nonzero: the object's death is left to the scripts; 0: the host's own death again.
void aSetScriptedDeath(int objhandle, int state);

// --- animation, visibility, invulnerability, cloaking ------------------------------

// Plays frames startframe..endframe over cycletime seconds, once or looping.
void aObjPlayAnim(int objref, int startframe, int endframe, float cycletime, bool looping);
// state nonzero ghosts the object, 0 unghosts it (two different host operations).
void aObjGhostSet(int state, int objref);
// Stops rendering the object; no action of the library renders it again.
void aObjHide(int objref);
// Invulnerable for time whole seconds.
void aObjMakeInvuln(int objref, int time);
// Ends an invulnerability early.
void aObjMakeVulnerable(int objref);
// Cloaks the object for Seconds.
void aCloakObject(int Object, float Seconds);
// Ends a cloak early.
void aUnCloakObject(int Object);
// Cloaks every player for Seconds.
void aCloakAllPlayers(float Seconds);
void aUnCloakAllPlayers();

// --- looks: deformation, sparks, light, fire ---------------------------------------

// Deforms the model by amount for time seconds.
void aObjDeform(int objhandle, float amount, float time);
// Sparks at rate per second for time seconds.
void aObjSpark(int objhandle, float rate, float time);
// Radius of the object's light.
void aObjSetLightingDist(int objhandle, float dist);
// Colour of the object's light, each component 0.0 to 1.0.
void aObjSetLightingColor(int objhandle, float r, float g, float b);
// Burns for seconds at dps damage per second, credited to no one.
void aSetObjectOnFire(int obj, float seconds, float dps);

// --- physics -----------------------------------------------------------------------

// enable nonzero sets the gravity physics flag, 0 clears it; other flags are kept.
void aObjGravityEnable(int enable, int objhandle);
// The movement type number is the host's; it passes through unchanged.
void aObjSetMovementType(int objhandle, int mtype);
// Velocity = direction (x, y, z) times speed; the direction is not normalised.
void aObjSetVelocity(int objhandle, float x, float y, float z, float speed);
// enable nonzero infects the object with the virus, 0 cures it.
void aEnableVirusInfection(int enable, int handle);
// enable nonzero makes the object's light negative, 0 normal again.
void aEnableNegativeLighting(int enable, int handle);

// --- attachment --------------------------------------------------------------------

// Creates an object of the named kind at objref's position and attaches its
// childpoint to objref's parentpoint (attach points narrowed to signed 8 bits).
// An unknown name or a failed creation does nothing more, silently.
void aAttachObject(const char* objtypename, int childpoint, int objref, int parentpoint);
// Attaches an existing object, aligned; attach points narrowed to signed 8 bits.
void aAttachExistingObject(int child_ref, int childpoint, int objref, int parentpoint);
// Detaches the object from whatever holds it.
void aUnAttachObject(int objref);
// Detaches everything attached to the object.
void aDropObjects(int objref);

// --- particle spews ----------------------------------------------------------------

// Starts a particle spew at a gun point. gunpoint, effect_type and gravity_type are
// narrowed to their low 8 bits; random nonzero asks for variation 22. A handle_slot
// inside the spew table remembers the spew's handle for aTurnOffSpew.
void aTurnOnSpew(int objref, int gunpoint, int effect_type, float mass, float drag, int gravity_type,
                 unsigned char isreal, float lifetime, float interval, float longevity, float size, float speed,
                 unsigned char random, int handle_slot);
// Stops the spew remembered in handle_slot; an empty or invalid slot sends nothing.
void aTurnOffSpew(int handle_slot);

// --- inventory, keys, player controls ----------------------------------------------

// Puts Object into PlayerObject's inventory under the item's own name; Spewable is
// sent inverted (flags 0 when true, 1 when false), as the host reads it.
void aAddObjectToInventory(int Object, int PlayerObject, bool Spewable);
// As above, shown under name (cut to 254 characters).
void aAddObjectToInventoryNamed(int Object, int PlayerObject, const char* name, bool Spewable);
void aRemoveObjectFromInventory(int Object, int PlayerObject);
// Gives the player key key_num, named key_name (cut to 254 characters). A nonzero
// show_on_hud then shows the name on the heads-up display as plain text: a '%' in a
// key name is shown, never taken as a format.
void aObjectPlayerGiveKey(int player_handle, int key_handle, int key_num, const char* key_name, int show_on_hud);
// Gives a key that no object stands for and that has no name.
void aObjectPlayerGiveInvisibleKey(int player_handle, int key_num);
// Enables (low 8 bits of enable: 1) or disables (0) the controls in controlmask.
// Only the low byte counts: 256 disables.
void aTogglePlayerObjControl(int enable, int controlmask, int objhandle);
// Every control at once; here any nonzero enable enables (256 included).
void aTogglePlayerObjAllControls(int enable, int objhandle);
// Takes the player's weapons and energy.
void aStripWeaponsEnergy(int Object);
// Takes every player's weapons and energy.
void aStripWeaponsEnergyFromAll();

// --- weapons, saved handles, position clipboard ------------------------------------

// Fires the named weapon from gun point gun_num (low 8 bits, signed). A weapon name
// the host does not know fires nothing, silently.
void aObjFireWeapon(const char* weapon_name, int gun_num, int objhandle);
// Remembers objhandle in a numbered slot for qObjSavedHandle; a slot outside the
// table does nothing.
void aObjSaveHandle(int objhandle, int slot);
// Stores where the object is (position, orientation, room) in the position clipboard.
void aStoreObjectInPositionClipboard(int Object);
// Moves the object to the stored place; with nothing stored, nothing happens.
void aMoveObjectToPositionClipboard(int Object);
// The same two over a given clipboard, for modules that keep more than one.
void StoreObjectPosition(cPositionClipboard& clip, int objhandle);
void MoveObjectToPosition(const cPositionClipboard& clip, int objhandle);

// --- destroying all robots with exceptions -----------------------------------------
// Used as Init, any number of Spare calls, End, within one event handler. The list
// of exceptions survives between events but not a saved game.

// Forgets every exception gathered so far.
void aDestroyAllRobotsInit();
// Spares every object of the named kind; an unknown name adds nothing.
void aDestroyAllRobotsSpareType(const char* name);
// Spares one object; handle -1 adds nothing.
void aDestroyAllRobotsSpareHandle(int handle);
// Destroys every robot but the exceptions, then empties the list. With no
// exceptions nothing is sent and nothing destroyed; when the request cannot be
// built for lack of memory, nothing is sent and the list is kept.
void aDestroyAllRobotsEnd();
