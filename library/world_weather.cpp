/*
 * Switches rain, snow and lightning on or off and creates single lightning bolts, all through
 * MSafe_CallFunction. The switches differ only in code and strength, so they share weather_switch,
 * except that turning lightning on needs a second value and fills its own record. Both kinds of
 * bolt first make sure there is something to attach to, collect position and room from the host,
 * let fill_bolt add the appearance, and go out under one code, with flags telling the host which
 * kind it is.
 */
#include "kavrin_common.h"
#include "kavrin_import.h"
#include "world_actions.h"

static void weather_switch(int code, bool on, float scalar) {
    msafe_struct mstruct = {};
    mstruct.state = on ? 1 : 0;
    // When switching off, scalar stays zero and the argument is ignored, so the value passed by
    // the off functions has no effect.
    if (on) mstruct.scalar = scalar;
    MSafe_CallFunction(code, &mstruct);
}

void aRainTurnOn(float density) { weather_switch(MSAFE_WEATHER_RAIN, true, density); }
void aRainTurnOff() { weather_switch(MSAFE_WEATHER_RAIN, false, 0.0f); }
void aSnowTurnOn(float density) { weather_switch(MSAFE_WEATHER_SNOW, true, density); }
void aSnowTurnOff() { weather_switch(MSAFE_WEATHER_SNOW, false, 0.0f); }

void aLightningTurnOn(float check_delay, float prob) {
    msafe_struct mstruct = {};
    mstruct.state = 1;
    mstruct.scalar = check_delay;
    // the host draws 0..32767 against this; truncation keeps 1.0 at 32767
    mstruct.randval = int(prob * 32767.0);
    MSafe_CallFunction(MSAFE_WEATHER_LIGHTNING, &mstruct);
}

void aLightningTurnOff() { weather_switch(MSAFE_WEATHER_LIGHTNING, false, 0.0f); }

// 5-5-5 colour from 0..255 components; the shifts are arithmetic, as the host expects.
static int bolt_color(int red, int green, int blue) { return ((red >> 3) << 10) | ((green >> 3) << 5) | (blue >> 3); }

// The fields both kinds of bolt share.
static void fill_bolt(msafe_struct& mstruct, float lifetime, float thickness, int numtiles, int texture_id,
                      float slidetime, int timesdrawn, int red, int green, int blue, bool autotile) {
    // Several fields have a meaning particular to bolts: interval holds the slide time, count the
    // times drawn and index the number of tiles. A colour of 255, 128, 0 packs to 31744 + 512 + 0
    // = 32256.
    mstruct.lifetime = lifetime;
    mstruct.size = thickness;
    mstruct.interval = slidetime;
    mstruct.count = timesdrawn;
    mstruct.index = numtiles;
    mstruct.texnum = short(texture_id);
    mstruct.color = bolt_color(red, green, blue);
    mstruct.state = autotile ? 1 : 0;
}

// Asks the host for the object's type. The variable starts as OBJ_NONE, so a handle for which the
// host writes nothing also counts as no object.
static bool names_object(int objhandle) {
    int type = OBJ_NONE;
    Obj_Value(objhandle, VF_GET, OBJV_TYPE, &type, 0);
    return type != OBJ_NONE;
}

void aLightningCreate(int objhandle1, int objhandle2, float lifetime, float thickness, int numtiles, int texture_id,
                      float slidetime, int timesdrawn, int red, int green, int blue, bool autotile) {
    // Both handles are checked before anything is collected, so a bolt with one missing end makes
    // no position or room query.
    if (!names_object(objhandle1)) return;
    if (!names_object(objhandle2)) return;
    msafe_struct mstruct = {};
    // The host writes straight into the record. The room comes from the first object alone, while
    // each end supplies its own position: pos for the first, pos2 for the second.
    Obj_Value(objhandle1, VF_GET, OBJV_ROOMNUM, &mstruct.roomnum, 0);
    Obj_Value(objhandle1, VF_GET, OBJV_POS, &mstruct.pos, 0);
    Obj_Value(objhandle2, VF_GET, OBJV_POS, &mstruct.pos2, 0);
    mstruct.objhandle = objhandle1;
    mstruct.ithandle = objhandle2;
    fill_bolt(mstruct, lifetime, thickness, numtiles, texture_id, slidetime, timesdrawn, red, green, blue, autotile);
    mstruct.flags = 0;  // between two objects
    MSafe_CallFunction(MSAFE_WEATHER_LIGHTNING_BOLT, &mstruct);
}

void aLightningCreateGunpoints(int gunpoint1, int gunpoint2, int objhandle, float lifetime, float thickness,
                               int numtiles, int texture_id, float slidetime, int timesdrawn, int red, int green,
                               int blue, bool autotile) {
    msafe_struct mstruct = {};
    mstruct.objhandle = objhandle;
    // Both questions go through the record that later becomes the command, with objhandle naming
    // the object; the answers gather in pos and roomnum.
    MSafe_GetValue(MSAFE_OBJECT_POS, &mstruct);
    MSafe_GetValue(MSAFE_OBJECT_ROOMNUM, &mstruct);
    // This room test takes the place of the names_object checks in aLightningCreate, and it has to
    // follow the room query that fills the field.
    if (mstruct.roomnum == -1) return;
    // pos and roomnum stay in the record as the host answered them
    mstruct.objhandle = objhandle;
    mstruct.g1 = float(gunpoint1);
    mstruct.g2 = float(gunpoint2);
    fill_bolt(mstruct, lifetime, thickness, numtiles, texture_id, slidetime, timesdrawn, red, green, blue, autotile);
    mstruct.flags = 1;  // between gun points
    MSafe_CallFunction(MSAFE_WEATHER_LIGHTNING_BOLT, &mstruct);
}
