// Object actions: each fills the host records for one object (or a player through
// one object) and calls the host.
#pragma once

// Starts a particle spew at a gun point. gunpoint, effect_type and gravity_type are
// narrowed to their low 8 bits; random nonzero asks for variation 22. A handle_slot
// inside the spew table remembers the spew's handle for aTurnOffSpew.
void aTurnOnSpew(int objref, int gunpoint, int effect_type, float mass, float drag, int gravity_type,
                 unsigned char isreal, float lifetime, float interval, float longevity, float size, float speed,
                 unsigned char random, int handle_slot);
// Stops the spew remembered in handle_slot; an empty or invalid slot sends nothing.
void aTurnOffSpew(int handle_slot);
