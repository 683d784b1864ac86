// Visibility and the closest player. The host reads are made in a fixed order (and,
// for the plain player test, repeated per player) so that a recorded trace of a
// query is always the same.
#include <cfloat>
#include <cmath>

#include "kavrin_common.h"
#include "kavrin_import.h"
#include "kavrin_vector.h"
#include "library_state.h"
#include "queries.h"

static const int MAX_PLAYER_NUMBERS = 32;
static const int NO_OBJECT = -1;

// cos of half the cone, in double precision; compared with a float dot product.
static double cone_test_angle(int cone) { return std::cos((cone / 2.0) * 3.141592654 / 180.0); }

// Strictly greater: a direction exactly on the cone's edge is outside.
static bool inside_cone(vector* dir, vector* fvec, double testangle) { return vm_DotProduct(dir, fvec) > testangle; }

static vector object_pos(int handle) {
    msafe_struct mstruct = {};
    mstruct.objhandle = handle;
    MSafe_GetValue(MSAFE_OBJECT_POS, &mstruct);
    return mstruct.pos;
}

static matrix object_orient(int handle) {
    msafe_struct mstruct = {};
    mstruct.objhandle = handle;
    MSafe_GetValue(MSAFE_OBJECT_ORIENT, &mstruct);
    return mstruct.orient;
}

static int object_room(int handle) {
    msafe_struct mstruct = {};
    mstruct.objhandle = handle;
    MSafe_GetValue(MSAFE_OBJECT_ROOMNUM, &mstruct);
    return mstruct.roomnum;
}

static int object_type(int handle) {
    msafe_struct mstruct = {};
    mstruct.objhandle = handle;
    MSafe_GetValue(MSAFE_OBJECT_TYPE, &mstruct);
    return mstruct.type;
}

// The object of player number p, or NO_OBJECT.
static int player_object(int p) {
    msafe_struct mstruct = {};
    mstruct.slot = sbyte(p);
    MSafe_GetValue(MSAFE_OBJECT_PLAYER_HANDLE, &mstruct);
    return int(mstruct.objhandle);
}

// Whether the target lies inside the source's cone; fills in what the ray needs.
static bool target_in_cone(int handletarget, int cone, int handlesrc, vector* target, vector* source) {
    const double testangle = cone_test_angle(cone);
    *target = object_pos(handletarget);
    *source = object_pos(handlesrc);
    matrix orient = object_orient(handlesrc);
    vector dir;
    vm_SubVectors(&dir, target, source);
    vm_VectorNormalizeFast(&dir);
    return inside_cone(&dir, &orient.fvec, testangle);
}

bool qObjCanSeeObj(int handletarget, int cone, int handlesrc) {
    vector target, source;
    return target_in_cone(handletarget, cone, handlesrc, &target, &source);
}

bool qObjCanSeeObjAdvanced(int handletarget, int cone, int handlesrc, int fvi_flags) {
    vector target, source;
    const bool in_cone = target_in_cone(handletarget, cone, handlesrc, &target, &source);
    const int room = object_room(handlesrc);  // read whether or not the ray is cast
    if (!in_cone) return false;

    ray_info ray = {};
    const int fate = FVI_RayCast(handlesrc, &source, &target, room, 0.0f, fvi_flags | RCF_BASE, &ray);
    // the target itself may stop the ray: that is seeing it
    return fate == HIT_NONE || (fate == HIT_OBJECT && ray.hit_object == handletarget);
}

bool qObjCanSeePlayer(int cone, int handlesrc, float max_distance) {
    const double testangle = cone_test_angle(cone);
    for (int p = 0; p < MAX_PLAYER_NUMBERS; ++p) {
        const int player = player_object(p);
        if (player == NO_OBJECT) continue;
        vector player_pos = object_pos(player);
        vector source = object_pos(handlesrc);
        matrix orient = object_orient(handlesrc);
        vector dir;
        const float dist = vm_GetNormalizedDirFast(&dir, &player_pos, &source);
        if (inside_cone(&dir, &orient.fvec, testangle) && dist < max_distance) return true;
    }
    return false;
}

// The player the source sees, or NO_OBJECT. A ray stopped by an object that is not a
// player counts as blocked (something stands between the two), like a ray stopped by
// a wall; the search then goes on with the next player.
static int player_seen(int cone, int handlesrc, float max_distance, int fvi_flags) {
    const double testangle = cone_test_angle(cone);
    vector source = object_pos(handlesrc);
    matrix orient = object_orient(handlesrc);
    const int room = object_room(handlesrc);
    for (int p = 0; p < MAX_PLAYER_NUMBERS; ++p) {
        const int player = player_object(p);
        if (player == NO_OBJECT) continue;
        vector player_pos = object_pos(player);
        vector dir;
        const float dist = vm_GetNormalizedDirFast(&dir, &player_pos, &source);
        if (!inside_cone(&dir, &orient.fvec, testangle) || !(dist < max_distance)) continue;

        fvi_flags |= RCF_BASE | RCF_PLAYER_TEST;
        ray_info ray = {};
        const int fate = FVI_RayCast(handlesrc, &source, &player_pos, room, 0.0f, fvi_flags, &ray);
        if (fate == HIT_NONE) return player;
        // the player test may stop the ray at a player, possibly another than this one
        if (fate == HIT_OBJECT && object_type(ray.hit_object) == OBJ_PLAYER) return ray.hit_object;
    }
    return NO_OBJECT;
}

bool qObjCanSeePlayerAdvanced(int cone, int handlesrc, float max_distance, int fvi_flags) {
    return player_seen(cone, handlesrc, max_distance, fvi_flags) != NO_OBJECT;
}

bool qObjCanSeePlayerAdvancedWithStore(int slot, int cone, int handlesrc, float max_distance, int fvi_flags) {
    const int player = player_seen(cone, handlesrc, max_distance, fvi_flags);
    if (valid_index(slot, MAX_SAVED_OBJECT_HANDLES)) Saved_object_handles[slot] = player;
    return player != NO_OBJECT;
}

int qPlayerClosest(int objhandle, int varnum) {
    float closest_dist = FLT_MAX;  // 3.4028235e38: "no player" when nothing is closer
    int closest = NO_OBJECT;
    vector pos = object_pos(objhandle);
    for (int p = 0; p < MAX_PLAYER_NUMBERS; ++p) {
        const int player = player_object(p);
        if (player == NO_OBJECT) continue;
        vector player_pos = object_pos(player);
        const float dist = vm_VectorDistanceQuick(&pos, &player_pos);
        // strictly less: of two equally near players the lower number stays
        if (dist < closest_dist) {
            closest_dist = dist;
            closest = player;
        }
    }
    if (valid_index(varnum, MAX_USER_VARS)) User_vars[varnum] = closest_dist;
    return closest;
}
