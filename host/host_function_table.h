// The host function table, written once. Everything about a host function comes
// from this list: its slot in tKAVRINModuleInit::fp, its result type, its
// arguments (for the 59 functions some module calls), the _fp pointer type, the
// module-wide pointer bearing its name, the binder and the slot names the
// simulated host prints.
//
// CALLED(slot, result, name, params)   a function some module calls
// UNCALLED(slot, result, name)         bound but never called: its arguments are
//                                      the host's, only slot and result are fixed
//
// All host functions are caller-cleans (cdecl); byte and 16-bit arguments travel
// widened to one 32-bit word, floats as 32-bit floats.
#pragma once

#include "kavrin_events.h"
#include "kavrin_msafe.h"
#include "kavrin_types.h"
#include "vecmat_external.h"

// One macro list holds a row for each host function, and the rest of the code expands it with
// different row macros to get different declarations from the same rows. The first expansion turns
// each row into a function pointer type, the second reduces each row to its slot number in a
// constexpr array. Two static assertions then compare that array with the expected count and
// order, so a misnumbered or missing row stops the build instead of binding a pointer to the wrong
// slot. Each pair of row macros is defined just before its expansion and undefined after it, while
// the list stays defined for other code that supplies its own pair.
typedef int OMMSHANDLE;

// The two parameters are themselves macro names, and each row invokes one of them. Rows have no
// separator between them, so the macro passed in must supply its own semicolon or comma. A
// parameter list stays in parentheses so that its commas count as one macro argument. Notes
// between rows must use the block form: lines are joined before comments are removed, so a
// double-slash note would swallow every row after it. In rows 0 and 28, arguments passed through
// the ellipsis undergo the default promotions, so a float there travels as a double, while the
// named influence stays a 32-bit float.
#define KAVRIN_HOST_FUNCTIONS(CALLED, UNCALLED)                                                          \
    /* debug text; the first argument is always 0, the result is ignored */                              \
    CALLED(0, void, mprintf, (int level, const char* format, ...))                                       \
    CALLED(1, void, MSafe_CallFunction, (int type, msafe_struct* mstruct))                               \
    CALLED(2, void, MSafe_GetValue, (int type, msafe_struct* mstruct))                                   \
    UNCALLED(3, bool, Obj_CallEvent)                                                                     \
    UNCALLED(4, bool, Trgr_CallEvent)                                                                    \
    UNCALLED(5, void, Sound_TouchFile)                                                                   \
    /* -1 for a name the level does not have */                                                          \
    CALLED(6, int, Obj_FindID, (const char* name))                                                       \
    CALLED(7, int, Wpn_FindID, (const char* name))                                                       \
    UNCALLED(8, float, Obj_GetTimeLived)                                                                 \
    UNCALLED(9, void, Obj_GetGunPos)                                                                     \
    CALLED(10, void, Room_Value, (int roomnum, char op, char vtype, void* ptr, int index))               \
    UNCALLED(11, ubyte, Room_IsValid)                                                                    \
    UNCALLED(12, int, Obj_GetAttachParent)                                                               \
    UNCALLED(13, int, Obj_GetNumAttachSlots)                                                             \
    CALLED(14, int, Obj_GetAttachChildHandle, (int objhandle, char attachpoint))                         \
    /* nonzero on success; the modules ignore it */                                                      \
    CALLED(15, int, Obj_AttachObjectAP,                                                                  \
           (int parent, char parent_ap, int child, char child_ap, ubyte f_aligned))                      \
    UNCALLED(16, int, Obj_AttachObjectRad)                                                               \
    CALLED(17, void, Obj_UnattachFromParent, (int objhandle))                                            \
    UNCALLED(18, void, Obj_UnattachChild)                                                                \
    CALLED(19, void, Obj_UnattachChildren, (int objhandle))                                              \
    /* result is the fate, also stored in ray_info */                                                    \
    CALLED(20, int, FVI_RayCast,                                                                         \
           (int objhandle, vector* p0, vector* p1, int start_roomnum, float rad, int flags,              \
            ray_info* ri))                                                                               \
    UNCALLED(21, int, AI_GetPathID)                                                                      \
    /* never called with path -1; the result is ignored */                                               \
    CALLED(22, int, AI_GoalFollowPathSimple, (int objhandle, int path_id, int guid, int flags, int slot)) \
    CALLED(23, int, AI_PowerSwitch, (int objhandle, ubyte f_power_on))                                   \
    UNCALLED(24, ubyte, AI_TurnTowardsVectors)                                                           \
    CALLED(25, void, AI_SetType, (int objhandle, int type))                                              \
    UNCALLED(26, vector, AI_FindHidePos)                                                                 \
    UNCALLED(27, int, AI_GoalAddEnabler)                                                                 \
    /* Declared with the host's int result in every module: a float declaration    */                    \
    /* against an int-returning function would leave the x87 stack unbalanced.     */                    \
    /* The goal type's own arguments follow the common ones; the result is ignored. */                   \
    CALLED(28, int, AI_AddGoal, (int objhandle, int goal_type, int level, float influence, int guid,      \
                                 int flags, ...))                                                        \
    CALLED(29, void, AI_ClearGoal, (int objhandle, int goal_index))                                      \
    CALLED(30, void, AI_Value, (int objhandle, char op, char vtype, void* ptr))                          \
    UNCALLED(31, int, AI_FindObjOfType)                                                                  \
    UNCALLED(32, vector, AI_GetRoomPathPoint)                                                            \
    UNCALLED(33, int, AI_FindEnergyCenter)                                                               \
    UNCALLED(34, float, AI_GetDistToObj)                                                                 \
    UNCALLED(35, int, AI_SetGoalFlags)                                                                   \
    UNCALLED(36, void, AI_SetGoalCircleDist)                                                             \
    UNCALLED(37, int, File_ReadBytes)                                                                    \
    CALLED(38, int, File_ReadInt, (void* fileptr))                                                       \
    UNCALLED(39, short, File_ReadShort)                                                                  \
    CALLED(40, sbyte, File_ReadByte, (void* fileptr))                                                    \
    CALLED(41, float, File_ReadFloat, (void* fileptr))                                                   \
    UNCALLED(42, double, File_ReadDouble)                                                                \
    /* at most bufsize characters and a terminator: the buffer holds bufsize + 1 */                      \
    CALLED(43, int, File_ReadString, (char* buf, int bufsize, void* fileptr))                            \
    UNCALLED(44, int, File_WriteBytes)                                                                   \
    UNCALLED(45, int, File_WriteString)                                                                  \
    CALLED(46, void, File_WriteInt, (int value, void* fileptr))                                          \
    UNCALLED(47, void, File_WriteShort)                                                                  \
    CALLED(48, void, File_WriteByte, (char value, void* fileptr))                                        \
    CALLED(49, void, File_WriteFloat, (float value, void* fileptr))                                      \
    UNCALLED(50, void, File_WriteDouble)                                                                 \
    UNCALLED(51, void*, Scrpt_MemAlloc)                                                                  \
    UNCALLED(52, void, Scrpt_MemFree)                                                                    \
    UNCALLED(53, void, Scrpt_CancelTimer)                                                                \
    /* copies the record; the result is ignored */                                                       \
    CALLED(54, int, Scrpt_CreateTimer, (tKAVRINTIMER* timer))                                            \
    UNCALLED(55, void, MSafe_DoPowerup)                                                                  \
    /* new handle, or -1 when the object cannot be made */                                               \
    CALLED(56, int, Obj_Create, (ubyte type, ushort id, int roomnum, vector* pos, const matrix* orient,   \
                                 int parent_handle, vector* initial_velocity))                           \
    UNCALLED(57, float, Game_GetTime)                                                                    \
    CALLED(58, float, Game_GetFrameTime, ())                                                             \
    UNCALLED(59, void, Obj_WBValue)                                                                      \
    UNCALLED(60, ubyte, Scrpt_TimerExists)                                                               \
    CALLED(61, void, Obj_Value, (int objhandle, char op, char vtype, void* ptr, int index))              \
    CALLED(62, void, Matcen_Value, (int matcen_id, char op, char vtype, void* ptr, int index))           \
    UNCALLED(63, void, Matcen_Reset)                                                                     \
    UNCALLED(64, void, Matcen_Copy)                                                                      \
    UNCALLED(65, int, Matcen_Create)                                                                     \
    UNCALLED(66, int, Matcen_FindID)                                                                     \
    /* flag 32 is the secret-level flag */                                                               \
    CALLED(67, void, Msn_FlagSet, (int flag, ubyte value))                                               \
    CALLED(68, int, Msn_FlagGet, (int flag))                                                             \
    /* handle -1: every player */                                                                        \
    CALLED(69, void, Player_Value, (int objhandle, char op, char vtype, void* ptr, int index))           \
    CALLED(70, void, Obj_SetCustomAnim, (int objhandle, float start, float end, float time, char flags,  \
                                         int sound_handle, int next_anim_type))                          \
    UNCALLED(71, void, Player_AddHudMessage)                                                             \
    UNCALLED(72, void, Obj_Ghost)                                                                        \
    UNCALLED(73, void, Obj_Burning)                                                                      \
    UNCALLED(74, bool, Obj_IsEffect)                                                                     \
    /* null when the file cannot be opened */                                                            \
    CALLED(75, void*, File_Open, (const char* filename, const char* mode))                               \
    CALLED(76, void, File_Close, (void* fileptr))                                                        \
    UNCALLED(77, int, File_Tell)                                                                         \
    CALLED(78, ubyte, File_eof, (void* fileptr))                                                         \
    UNCALLED(79, void, Sound_Stop)                                                                       \
    UNCALLED(80, int, Sound_Play2d)                                                                      \
    UNCALLED(81, int, Sound_Play3d)                                                                      \
    UNCALLED(82, int, Sound_FindId)                                                                      \
    UNCALLED(83, bool, AI_IsObjFriend)                                                                   \
    UNCALLED(84, bool, AI_IsObjEnemy)                                                                    \
    /* the goal slot arrives as a signed byte; the result is ignored */                                  \
    CALLED(85, bool, AI_GoalValue, (int objhandle, char goal_index, char op, char vtype, void* ptr,       \
                                    int index))                                                          \
    UNCALLED(86, int, AI_GetNearbyObjs)                                                                  \
    UNCALLED(87, char, AI_GetCurGoalIndex)                                                               \
    UNCALLED(88, OMMSHANDLE, OMMS_Malloc)                                                                \
    UNCALLED(89, void*, OMMS_Attach)                                                                     \
    UNCALLED(90, void, OMMS_Detach)                                                                      \
    UNCALLED(91, void, OMMS_Free)                                                                        \
    UNCALLED(92, OMMSHANDLE, OMMS_Find)                                                                  \
    UNCALLED(93, char, OMMS_GetInfo)                                                                     \
    CALLED(94, bool, Cine_Start, (tGameCinematic* info, const char* text))                               \
    CALLED(95, void, Cine_Stop, ())                                                                      \
    CALLED(96, int, Scrpt_FindSoundName, (const char* name))                                             \
    CALLED(97, int, Scrpt_FindRoomName, (const char* name))                                              \
    CALLED(98, int, Scrpt_FindTriggerName, (const char* name))                                           \
    CALLED(99, int, Scrpt_FindObjectName, (const char* name))                                            \
    CALLED(100, int, Scrpt_GetTriggerRoom, (int trigger_index))                                          \
    CALLED(101, int, Scrpt_GetTriggerFace, (int trigger_index))                                          \
    CALLED(102, int, Scrpt_FindDoorName, (const char* name))                                             \
    CALLED(103, int, Scrpt_FindTextureName, (const char* name))                                          \
    UNCALLED(104, void, Game_CreateRandomSparks)                                                         \
    CALLED(105, void, Scrpt_CancelTimerID, (int id))                                                     \
    UNCALLED(106, void, Obj_GetGroundPos)                                                                \
    CALLED(107, void, Game_EnableShip, (const char* ship_name, ubyte enable))                            \
    CALLED(108, bool, Game_IsShipEnabled, (const char* ship_name))                                       \
    UNCALLED(109, bool, Path_GetInformation)                                                             \
    CALLED(110, void, Cine_StartCanned, (tCannedCinematicInfo* info))                                    \
    CALLED(111, int, Scrpt_FindMatcenName, (const char* name))                                           \
    CALLED(112, int, Scrpt_FindPathName, (const char* name))                                             \
    CALLED(113, int, Scrpt_FindLevelGoalName, (const char* name))                                        \
    /* passed on to Obj_Create as a byte */                                                              \
    CALLED(114, int, Obj_FindType, (const char* name))                                                   \
    CALLED(115, void, LGoal_Value, (char op, char vtype, void* ptr, int goal_index, int item_index))     \
    UNCALLED(116, int, Obj_MakeListOfType)                                                               \
    CALLED(117, void, Obj_Kill, (int objhandle, int killer, float damage, int flags, float min_delay,     \
                                 float max_delay))                                                       \
    UNCALLED(118, bool, AI_IsDestReachable)                                                              \
    UNCALLED(119, bool, AI_IsObjReachable)                                                               \
    CALLED(120, char, Game_GetDiffLevel, ())                                                             \
    /* 0 English, 1 German, 2 Spanish, 3 Italian, 4 French, 5 Polish */                                  \
    CALLED(121, int, Game_GetLanguage, ())                                                               \
    UNCALLED(122, void, Path_Value)

// Number of bound slots; slots 123 to 255 of the record are never read.
const int KAVRIN_BOUND_HOST_FUNCTIONS = 123;
// Equal to the length of the fp array in tKAVRINModuleInit, so the two must change together. With
// 4-byte pointers, 256 slots take 1024 bytes, which is the offset asserted for string_table; a
// different length would move every later field of the record. The list fills 123 of these slots,
// leaving 133 that have no row.
const int KAVRIN_HOST_TABLE_SLOTS = 256;

// The pointer types: name##_fp.
#define KAVRIN_DECLARE_FP_CALLED(slot, result, name, params) typedef result(*name##_fp) params;
// In C++ an empty parameter list means no arguments, not unknown arguments, so this type records
// the slot's result but not its real signature. Row 72 becomes typedef void (*Obj_Ghost_fp)(), and
// passing an object handle through it does not compile. Before a module starts calling such a
// function, turn its row into a CALLED one with the host's exact parameters; under cdecl the
// caller lays out the arguments, so nothing at run time would correct a wrong list.
#define KAVRIN_DECLARE_FP_UNCALLED(slot, result, name) typedef result (*name##_fp)();
// Expands to one typedef per row at global scope; row 6 gives typedef int(*Obj_FindID_fp)(const
// char* name). No semicolon follows because each row already ends with its own. The list is plain
// text until it is expanded, so this is the first place where the compiler sees the types in the
// rows, and vector, ray_info, OMMSHANDLE and the others must be declared above it. A misspelt type
// is therefore reported here and not at its row.
KAVRIN_HOST_FUNCTIONS(KAVRIN_DECLARE_FP_CALLED, KAVRIN_DECLARE_FP_UNCALLED)
#undef KAVRIN_DECLARE_FP_CALLED
#undef KAVRIN_DECLARE_FP_UNCALLED

// The slots are 0..122, ascending and without gaps: slot i is the i-th entry.
namespace kavrin_host_table_check {
// Keeps the slot number and drops the result, name and parameters, so the expansion is a plain
// list of integers. The trailing comma separates this row from the next: rows 0, 1 and 2 become
// "0, 1, 2,".
#define KAVRIN_SLOT_CALLED(slot, result, name, params) slot,
// Must yield the same number and comma as the CALLED form, because both kinds of row are
// interleaved in one array and an uncalled function still occupies its slot. If these rows
// produced nothing, the element after 0, 1 and 2 would be 6 instead of 3, and the order check
// would fail at index 3.
#define KAVRIN_SLOT_UNCALLED(slot, result, name) slot,
// A row's position in the list becomes the array index and its written slot becomes the value,
// which is what lets the two be compared. The length comes from the number of rows, not from
// KAVRIN_BOUND_HOST_FUNCTIONS, so the count can be checked independently. The comma left after the
// last row is allowed in an initializer list. Being constexpr, the elements can be read during
// compilation, as the assertions below require.
constexpr int slots[] = {KAVRIN_HOST_FUNCTIONS(KAVRIN_SLOT_CALLED, KAVRIN_SLOT_UNCALLED)};
#undef KAVRIN_SLOT_CALLED
#undef KAVRIN_SLOT_UNCALLED
// Comparing each value with its own index catches gaps, duplicates and swapped rows in one pass.
// Were row 57 deleted, slots[57] would hold 58 and the result would be false; were slot 5 written
// twice, slots[6] would hold 5. Rows missing from the end do not show here, since 0 to 121 is
// still an unbroken run, so the count is asserted separately. A loop inside a constexpr function
// needs C++14 or later.
constexpr bool ascending_without_gaps() {
    // The bound is the array's own length, so the loop stays within it even when the number of
    // rows differs from the declared count. With 123 four-byte ints this is 492 / 4 = 123. The
    // cast turns the unsigned sizeof result into an int, which keeps the comparison with i signed.
    for (int i = 0; i < int(sizeof(slots) / sizeof(slots[0])); ++i)
        if (slots[i] != i) return false;
    // Reached only when every element equals its index, so the values are exactly 0 to length
    // minus 1, whatever the length is.
    return true;
}
// Catches rows added to or dropped from the end, which the order check accepts. Appending a row
// for slot 123 makes the length 124 and stops the build until KAVRIN_BOUND_HOST_FUNCTIONS is
// raised as well, which keeps code that relies on the constant in step with the list.
static_assert(sizeof(slots) / sizeof(slots[0]) == KAVRIN_BOUND_HOST_FUNCTIONS, "123 bound host functions");
// Together with the count above, this proves that the slots are exactly 0 to 122, each used once,
// so code that walks the list by position and code that uses the written slot number reach the
// same entry of fp. Only the numbers are compared: which name and signature belong to a slot is
// set by the host's order, so a row's number and name must be moved or edited as a pair.
static_assert(ascending_without_gaps(), "host function slots must be 0..122 in order");
}  // namespace kavrin_host_table_check
