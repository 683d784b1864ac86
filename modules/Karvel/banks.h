// The twelve battery banks of "MainDome": one row per bank, copied from the level's
// bank table, and the bank operations written once over it.
#pragma once

#include "Karvel.h"
#include "level_names.h"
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
    RowList<FacePair, 4> faces;
    int active_texture;                // Texture_indexes position
    int off_message, on_message;       // Message_strings positions
    int* setup_counter;
    int* switch_counter;
    int quirks;                        // BankQuirk bits
};

struct BankRow {
    ScriptEntry setup, toggle;  // the bank's setup and switch scripts: id, class, owner
    Bank rule;
};

// clang-format off
// Each bank's two scripts: the setup script on its first battery, the switch script on its switch.
inline constexpr BankRow kBankRows[BANK_COUNT] = {
    //   setup script: id, class, owner           switch script: id, class, owner
    //      flag  batteries          switch  face pairs                                         active  off on  counters (setup, switch)                  exceptions
    /*B1*/ {{4,  "BankSetup_B1", "Battery1"},      {5,  "BankSwitch_B1", "Switch1"},
            {0,   {8},                9,      {{518, 519}},                                      T1,     2,  3,  &ScriptActionCtr_005, &ScriptActionCtr_006, NO_QUIRK}},
    /*B2*/ {{6,  "BankSetup_B2", "Battery2-A"},    {7,  "BankSwitch_B2", "Switch2"},
            {2,   {10, 11},           12,     {{560, 561}, {581, 582}},                          T1,     2,  3,  &ScriptActionCtr_008, &ScriptActionCtr_009, SETUP_KEEPS_LOCK}},
    /*B3*/ {{8,  "BankSetup_B3", "Battery3-A"},    {9,  "BankSwitch_B3", "Switch3"},
            {3,   {13, 14, 15},       16,     {{602, 603}, {623, 624}, {644, 645}},              T1,     2,  3,  &ScriptActionCtr_010, &ScriptActionCtr_011, SETUP_KEEPS_LOCK}},
    /*B4*/ {{10, "BankSetup_B4", "Battery4-A"},    {11, "BankSwitch_B4", "Switch4"},
            {4,   {17, 18, 19, 20},   21,     {{665, 666}, {686, 687}, {707, 708}, {728, 729}},  T1,     2,  3,  &ScriptActionCtr_012, &ScriptActionCtr_013, SETUP_KEEPS_LOCK}},
    /*B5*/ {{12, "BankSetup_B5", "Battery5"},      {13, "BankSwitch_B5", "Switch5"},
            {6,   {22},               23,     {{749, 750}},                                      T1,     2,  3,  &ScriptActionCtr_014, &ScriptActionCtr_015, NO_QUIRK}},
    /*B6*/ {{14, "BankSetup_B6", "Battery6"},      {15, "BankSwitch_B6", "Switch6"},
            {7,   {24},               25,     {{770, 771}},                                      T1,     2,  3,  &ScriptActionCtr_016, &ScriptActionCtr_017, LIGHT_OFF_FACES_FIRST}},
    /*S1*/ {{17, "BankSetup_S1", "SmartBattery1"}, {18, "BankSwitch_S1", "SmartSwitch1"},
            {9,   {27},               28,     {{539, 540}},                                      T5,     5,  9,  &ScriptActionCtr_022, &ScriptActionCtr_023, NO_QUIRK}},
    /*C2*/ {{19, "BankSetup_C2", "CycBattery2"},   {20, "BankSwitch_C2", "CycSwitch2"},
            {10,  {29},               30,     {{791, 792}},                                      T3,     6,  10, &ScriptActionCtr_024, &ScriptActionCtr_025, NO_QUIRK}},
    /*C3*/ {{21, "BankSetup_C3", "CycBattery3-A"}, {22, "BankSwitch_C3", "CycSwitch3"},
            {11,  {31, 32},           33,     {{812, 813}, {833, 834}},                          T3,     6,  10, &ScriptActionCtr_026, &ScriptActionCtr_027, NO_QUIRK}},
    /*S2*/ {{23, "BankSetup_S2", "SmartBattery2"}, {24, "BankSwitch_S2", "SmartSwitch2"},
            {12,  {34},               35,     {{963, 964}},                                      T5,     5,  9,  &ScriptActionCtr_028, &ScriptActionCtr_029, NO_QUIRK}},
    /*M2*/ {{25, "BankSetup_M2", "MegaBattery2"},  {26, "BankSwitch_M2", "MegaSwitch2"},
            {13,  {36},               37,     {{942, 943}},                                      T4,     7,  11, &ScriptActionCtr_030, &ScriptActionCtr_031, NO_QUIRK}},
    /*M3*/ {{27, "BankSetup_M3", "MegaBattery3-A"},{28, "BankSwitch_M3", "MegaSwitch3"},
            {14,  {38, 39},           40,     {{900, 901}, {921, 922}},                          T4,     7,  11, &ScriptActionCtr_032, &ScriptActionCtr_033, SETUP_SETS_ALL_FACES}},
};
// clang-format on
inline constexpr auto kBanks = rule_fields<kBankRows, &BankRow::rule>();

// Bank and master switch hits lock the bank switches for 3 seconds.
inline constexpr LevelTimer BANK_LOCK_TIMER{0, 3.0f};

// The owners of a bank's scripts are its first battery and its switch.
constexpr bool banks_agree_with_their_scripts() {
    for (const BankRow& row : kBankRows) {
        if (!script_table_detail::same_text(Object_names[row.rule.batteries[0]], row.setup.owner)) return false;
        if (!script_table_detail::same_text(Object_names[row.rule.switch_object], row.toggle.owner)) return false;
    }
    return true;
}
static_assert(banks_agree_with_their_scripts(), "a bank's scripts are on its first battery and its switch");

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

// The rules of a bank's two scripts: the setup script answers level start, the switch
// script a collision.
void BankSetupRule(int bank, int event, tKAVRINEventInfo* data);
void BankSwitchRule(int bank, int event, tKAVRINEventInfo* data);
