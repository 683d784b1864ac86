// The twelve battery banks of "MainDome": one row per bank, copied from the level's
// bank table, and the bank operations written once over it.
#pragma once

#include "Karvel.h"
#include "row_list.h"

// Row order of kBanks.
enum BankId { B1, B2, B3, B4, B5, B6, S1, C2, C3, S2, M2, M3, BANK_COUNT };

// Two wall faces of "MainDome" that show a bank's state: inactive both show T0;
// active the first shows the bank's active texture and the second T2.
struct FacePair {
    int first, second;
};

// The level's exceptions to the common bank rules, as row fields.
enum BankQuirk {
    NO_QUIRK = 0,
    SETUP_KEEPS_LOCK = 1,        // setup leaves flag 1 alone (B2, B3, B4)
    SETUP_SETS_ALL_FACES = 2,    // setup sets both faces of each pair to T0, not only the first (M3)
    LIGHT_OFF_FACES_FIRST = 4,   // light off changes the faces before the batteries (B6)
};

struct Bank {
    int state_flag;                    // user flag: true while the bank is active
    RowList<int, 4> batteries;    // Object_handles positions; the first owns the setup script
    int switch_object;                 // Object_handles position
    int switch_script, setup_script;   // script ids
    RowList<FacePair, 4> faces;
    int active_texture;                // Texture_indexes position
    int off_message, on_message;       // Message_strings positions
    int* setup_counter;
    int* switch_counter;
    int quirks;                        // BankQuirk bits
};

// clang-format off
inline constexpr Bank kBanks[BANK_COUNT] = {
    //      flag  batteries          switch  ids     face pairs                                         active  off on  counters (setup, switch)                  exceptions
    /*B1*/ {0,   {8},                9,      5,  4,  {{518, 519}},                                      T1,     2,  3,  &ScriptActionCtr_005, &ScriptActionCtr_006, NO_QUIRK},
    /*B2*/ {2,   {10, 11},           12,     7,  6,  {{560, 561}, {581, 582}},                          T1,     2,  3,  &ScriptActionCtr_008, &ScriptActionCtr_009, SETUP_KEEPS_LOCK},
    /*B3*/ {3,   {13, 14, 15},       16,     9,  8,  {{602, 603}, {623, 624}, {644, 645}},              T1,     2,  3,  &ScriptActionCtr_010, &ScriptActionCtr_011, SETUP_KEEPS_LOCK},
    /*B4*/ {4,   {17, 18, 19, 20},   21,     11, 10, {{665, 666}, {686, 687}, {707, 708}, {728, 729}},  T1,     2,  3,  &ScriptActionCtr_012, &ScriptActionCtr_013, SETUP_KEEPS_LOCK},
    /*B5*/ {6,   {22},               23,     13, 12, {{749, 750}},                                      T1,     2,  3,  &ScriptActionCtr_014, &ScriptActionCtr_015, NO_QUIRK},
    /*B6*/ {7,   {24},               25,     15, 14, {{770, 771}},                                      T1,     2,  3,  &ScriptActionCtr_016, &ScriptActionCtr_017, LIGHT_OFF_FACES_FIRST},
    /*S1*/ {9,   {27},               28,     18, 17, {{539, 540}},                                      T5,     5,  9,  &ScriptActionCtr_022, &ScriptActionCtr_023, NO_QUIRK},
    /*C2*/ {10,  {29},               30,     20, 19, {{791, 792}},                                      T3,     6,  10, &ScriptActionCtr_024, &ScriptActionCtr_025, NO_QUIRK},
    /*C3*/ {11,  {31, 32},           33,     22, 21, {{812, 813}, {833, 834}},                          T3,     6,  10, &ScriptActionCtr_026, &ScriptActionCtr_027, NO_QUIRK},
    /*S2*/ {12,  {34},               35,     24, 23, {{963, 964}},                                      T5,     5,  9,  &ScriptActionCtr_028, &ScriptActionCtr_029, NO_QUIRK},
    /*M2*/ {13,  {36},               37,     26, 25, {{942, 943}},                                      T4,     7,  11, &ScriptActionCtr_030, &ScriptActionCtr_031, NO_QUIRK},
    /*M3*/ {14,  {38, 39},           40,     28, 27, {{900, 901}, {921, 922}},                          T4,     7,  11, &ScriptActionCtr_032, &ScriptActionCtr_033, SETUP_SETS_ALL_FACES},
};
// clang-format on

// The orders in which the master switches and the random-sequence start walk the
// banks; the master start takes S2 before C2.
inline constexpr BankId kOffStepOrder[] = {B1, B2, B3, B4, B5, B6, S1, C2, C3, S2, M2, M3};
inline constexpr BankId kOnStepOrder[] = {B1, B2, B3, B4, B5, B6, S1, S2, C2, C3, M2, M3};

// The operations of the level description, each over one row.
void BankSetup(const Bank& bank, int me_handle);             // level start of the setup script
void BankSwitch(const Bank& bank, int me_handle, int it_handle);  // collide with the switch script
void BankOffStep(const Bank& bank);
void BankOnStep(const Bank& bank);
// The random sequence's lighting: flags, switches and messages untouched.
void LightOff(const Bank& bank);
void LightOn(const Bank& bank);

// One class per bank and script kind, so that every script id runs its own class:
// the setup script answers level start, the switch script a collision.
void BankSetupRule(int bank, int event, tKAVRINEventInfo* data);
void BankSwitchRule(int bank, int event, tKAVRINEventInfo* data);
template <BankId B> using BankSetupScript = FamilyScript<BankSetupRule, BANK_COUNT, B>;
template <BankId B> using BankSwitchScript = FamilyScript<BankSwitchRule, BANK_COUNT, B>;

using CustomObjectScript_0004 = BankSetupScript<B1>;   // "Battery1"
using CustomObjectScript_0005 = BankSwitchScript<B1>;  // "Switch1"
using CustomObjectScript_0006 = BankSetupScript<B2>;   // "Battery2-A"
using CustomObjectScript_0007 = BankSwitchScript<B2>;  // "Switch2"
using CustomObjectScript_0008 = BankSetupScript<B3>;   // "Battery3-A"
using CustomObjectScript_0009 = BankSwitchScript<B3>;  // "Switch3"
using CustomObjectScript_000A = BankSetupScript<B4>;   // "Battery4-A"
using CustomObjectScript_000B = BankSwitchScript<B4>;  // "Switch4"
using CustomObjectScript_000C = BankSetupScript<B5>;   // "Battery5"
using CustomObjectScript_000D = BankSwitchScript<B5>;  // "Switch5"
using CustomObjectScript_000E = BankSetupScript<B6>;   // "Battery6"
using CustomObjectScript_000F = BankSwitchScript<B6>;  // "Switch6"
using CustomObjectScript_0011 = BankSetupScript<S1>;   // "SmartBattery1"
using CustomObjectScript_0012 = BankSwitchScript<S1>;  // "SmartSwitch1"
using CustomObjectScript_0013 = BankSetupScript<C2>;   // "CycBattery2"
using CustomObjectScript_0014 = BankSwitchScript<C2>;  // "CycSwitch2"
using CustomObjectScript_0015 = BankSetupScript<C3>;   // "CycBattery3-A"
using CustomObjectScript_0016 = BankSwitchScript<C3>;  // "CycSwitch3"
using CustomObjectScript_0017 = BankSetupScript<S2>;   // "SmartBattery2"
using CustomObjectScript_0018 = BankSwitchScript<S2>;  // "SmartSwitch2"
using CustomObjectScript_0019 = BankSetupScript<M2>;   // "MegaBattery2"
using CustomObjectScript_001A = BankSwitchScript<M2>;  // "MegaSwitch2"
using CustomObjectScript_001B = BankSetupScript<M3>;   // "MegaBattery3-A"
using CustomObjectScript_001C = BankSwitchScript<M3>;  // "MegaSwitch3"
