/*
 * Changes rooms and portals by filling a zeroed msafe_struct and handing it to MSafe_CallFunction
 * under a code for the property concerned. Small helpers fill the parts that several setters
 * share: fog, wind and the plain state switches. The gradual fog and wind changes use the same
 * fields as the immediate ones, plus a duration and a different code. The two toggles first ask
 * the host for the current state with MSafe_GetValue, then send the opposite in the same record.
 */
#include "kavrin_common.h"
#include "kavrin_import.h"
#include "world_actions.h"

void aRoomSetFaceTexture(int roomnum, int facenum, int texturenum) {
    msafe_struct mstruct = {};
    mstruct.roomnum = roomnum;
    mstruct.facenum = short(facenum);
    mstruct.index = texturenum;
    MSafe_CallFunction(MSAFE_ROOM_TEXTURE, &mstruct);
}

// Writes only the room and fog fields, so the caller must start from a zeroed record, add a
// duration if it needs one and choose the code.
static void fill_fog(msafe_struct& mstruct, int roomnum, float r, float g, float b, float depth) {
    mstruct.roomnum = roomnum;
    mstruct.fog_depth = depth;
    mstruct.fog_r = r;
    mstruct.fog_g = g;
    mstruct.fog_b = b;
}

void aRoomSetFog(int roomnum, float r, float g, float b, float depth) {
    msafe_struct mstruct = {};
    fill_fog(mstruct, roomnum, r, g, b, depth);
    MSafe_CallFunction(MSAFE_ROOM_FOG, &mstruct);
}

void aRoomChangeFog(int roomnum, float r, float g, float b, float depth, float time) {
    msafe_struct mstruct = {};
    fill_fog(mstruct, roomnum, r, g, b, depth);
    mstruct.interval = time;
    MSafe_CallFunction(MSAFE_ROOM_CHANGING_FOG, &mstruct);
}

// The state-first room switches share one shape.
static void room_switch(int code, int state, int roomnum) {
    msafe_struct mstruct = {};
    mstruct.roomnum = roomnum;
    // Narrowing keeps 0 and 1 as they are, while -1 arrives as 255 and is still nonzero.
    mstruct.state = ubyte(state);
    MSafe_CallFunction(code, &mstruct);
}

void aRoomFogSetState(int state, int roomnum) { room_switch(MSAFE_ROOM_FOG_STATE, state, roomnum); }

void aRoomToggleFog(int roomnum) {
    msafe_struct mstruct = {};
    mstruct.roomnum = roomnum;
    MSafe_GetValue(MSAFE_ROOM_FOG_STATE, &mstruct);
    // The reply must be saved here, because state is about to be overwritten with the command. Any
    // nonzero reply counts as on, so 2 leads to 0 being sent.
    const bool was_on = mstruct.state != 0;
    // the host may have touched other fields of the record while answering
    mstruct.roomnum = roomnum;
    mstruct.state = was_on ? 0 : 1;
    MSafe_CallFunction(MSAFE_ROOM_FOG_STATE, &mstruct);
}

// Direction and speed are multiplied into one vector, so the length of the direction counts too:
// (0, 0, 2) at speed 5 sends z = 10, and a speed of 0 sends a zero wind whatever the direction.
static void fill_wind(msafe_struct& mstruct, int roomnum, float x, float y, float z, float speed) {
    mstruct.roomnum = roomnum;
    mstruct.wind.x = x * speed;
    mstruct.wind.y = y * speed;
    mstruct.wind.z = z * speed;
}

void aRoomSetWind(int roomnum, float x, float y, float z, float speed) {
    msafe_struct mstruct = {};
    fill_wind(mstruct, roomnum, x, y, z, speed);
    MSafe_CallFunction(MSAFE_ROOM_WIND, &mstruct);
}

void aRoomChangeWind(int roomnum, float x, float y, float z, float speed, float time) {
    msafe_struct mstruct = {};
    fill_wind(mstruct, roomnum, x, y, z, speed);
    mstruct.interval = time;
    MSafe_CallFunction(MSAFE_ROOM_CHANGING_WIND, &mstruct);
}

void aRoomSetDamage(int roomnum, float damage, int soundtype) {
    msafe_struct mstruct = {};
    mstruct.roomnum = roomnum;
    // qRoomGetDamage reads this same field back under the same code; the sound number in index is
    // not part of that query.
    mstruct.amount = damage;
    mstruct.index = soundtype;
    MSafe_CallFunction(MSAFE_ROOM_DAMAGE, &mstruct);
}

void aRoomSetLightingStrobe(int state, int roomnum) { room_switch(MSAFE_ROOM_LIGHT_STROBE, state, roomnum); }

void aRoomSetLightingFlicker(int state, int roomnum) { room_switch(MSAFE_ROOM_LIGHT_FLICKER, state, roomnum); }

void aRoomSetFuelcen(int state, int roomnum) { room_switch(MSAFE_ROOM_REFUEL, state, roomnum); }

// Seconds to hundredths in single precision, truncated, then the low 8 bits: the
// fields are one byte and the scripts' values are meant to fit, so nothing clamps.
static ubyte pulse_hundredths(float seconds) { return ubyte(int(seconds * 100.0f)); }

void aRoomSetLightingPulse(int roomnum, float time, float offset) {
    msafe_struct mstruct = {};
    mstruct.roomnum = roomnum;
    // For example, 1.5 s becomes 150 and fits, while 3.0 s becomes 300 and arrives as 44 (300 -
    // 256).
    mstruct.pulse_time = pulse_hundredths(time);
    mstruct.pulse_offset = pulse_hundredths(offset);
    MSafe_CallFunction(MSAFE_ROOM_LIGHT_PULSE, &mstruct);
}

void aPortalRenderSet(int state, int portalnum, int roomnum, bool doublesided) {
    msafe_struct mstruct = {};
    mstruct.roomnum = roomnum;
    mstruct.portalnum = short(portalnum);
    mstruct.flags = doublesided ? 1 : 0;
    mstruct.state = ubyte(state);
    MSafe_CallFunction(MSAFE_ROOM_PORTAL_RENDER, &mstruct);
}

void aPortalRenderToggle(int portalnum, int roomnum, bool doublesided) {
    msafe_struct mstruct = {};
    mstruct.roomnum = roomnum;
    mstruct.portalnum = short(portalnum);
    // Only room and portal are filled in for the question; flags is still 0 at this point, since
    // doublesided matters just for the command.
    MSafe_GetValue(MSAFE_ROOM_PORTAL_RENDER, &mstruct);
    const bool was_shown = mstruct.state != 0;
    // Room and portal are written again for the reason given in aRoomToggleFog: the record has
    // been through the host and now goes back as a command.
    mstruct.roomnum = roomnum;
    mstruct.portalnum = short(portalnum);
    mstruct.flags = doublesided ? 1 : 0;
    mstruct.state = was_shown ? 0 : 1;
    MSafe_CallFunction(MSAFE_ROOM_PORTAL_RENDER, &mstruct);
}

// Goes out under its own code, separate from rendering, so the request says nothing about whether
// the portal is drawn.
void aPortalBlockageSet(int state, int portalnum, int roomnum) {
    msafe_struct mstruct = {};
    mstruct.roomnum = roomnum;
    mstruct.portalnum = short(portalnum);
    mstruct.state = ubyte(state);
    MSafe_CallFunction(MSAFE_ROOM_PORTAL_BLOCK, &mstruct);
}

void aPortalBreakGlass(int portalnum, int roomnum) {
    msafe_struct mstruct = {};
    mstruct.roomnum = roomnum;
    mstruct.portalnum = short(portalnum);
    MSafe_CallFunction(MSAFE_ROOM_BREAK_GLASS, &mstruct);
}

void aRemovePowerupsInRoom(int Room) {
    msafe_struct mstruct = {};
    // The room number is the whole request; choosing what to remove is left to the host.
    mstruct.roomnum = Room;
    MSafe_CallFunction(MSAFE_ROOM_REMOVE_ALL_POWERUPS, &mstruct);
}
