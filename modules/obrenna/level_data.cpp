// obrenna's level names, action counters and script table.
#include <iterator>

#include "module_descriptor.h"
#include "obrenna.h"

static const char* const Door_names[] = {
    /*  0 */ "D_01", "D_02", "D_03", "D_04-a", "D_04-b", "D_05", "D_06", "D_07-a", "D_07-b", "D_08", "D_09",
    /* 11 */ "D_10", "D_11", "D_12",
};
int Door_handles[14];
static_assert(std::size(Door_names) == std::size(Door_handles));

static const char* const Object_names[] = {
    /*   0 */ "Lance-dormido", "Guardian4", "defuego1-a", "defuego1-b", "Propiciatoria", "Tubbs01", "Tubbs02",
    /*   7 */ "Tubbs03", "Camara", "Guardian", "Guardian2", "Guardian3", "QW1", "QW2", "QW3", "QW4", "Pest1",
    /*  17 */ "Pest2", "P01", "P02", "P03", "P04", "P05", "SewerStop", "TubbsG", "SP-torso", "Fantasma_01",
    /*  27 */ "Fantasma_02", "Fantasma_03", "Fantasma_04", "Finalizator", "PH-1", "PH-2", "PH-3", "PH-4", "PH-5",
    /*  36 */ "PH-6", "SG-01", "SG-02", "SG-03", "SG-04", "SG-05", "Dormilon1", "Dormilon2", "Dormilon3",
    /*  45 */ "Dormilon4", "Dormilon5", "Dormilon6", "ZZZ01", "ZZZ02", "ZZZ03", "ZZZ04", "ZZZ05", "ZZZ06",
    /*  54 */ "ZZZ07", "ZZZ08", "ZZZ09", "Black1", "Black2", "OU1", "OU2", "OU3", "OU4", "OU5", "OU6", "OU7",
    /*  66 */ "Llama_Izqda", "Llama_Dcha", "Forcefield_Rojo", "Forcefield_Verde", "Inocente_01", "Inocente2",
    /*  72 */ "Fuego1", "D_01", "D_02", "D_03", "D_04-a", "D_04-b", "D_05", "D_06", "D_07-a", "D_07-b", "D_08",
    /*  83 */ "D_09", "D_10", "D_11", "D_12", "PK_01", "PK_02", "PK_03", "PK_04", "PK_05", "PK_06", "Guardian5",
    /*  94 */ "PK_07", "M-Llama01", "M-Llama02", "PK_08", "PK_09", "PK_10", "PK_11", "PK_12", "ReactorFinal",
    /* 103 */ "Humillo",
};
int Object_handles[104];
static_assert(std::size(Object_names) == std::size(Object_handles));

static const char* const Room_names[] = {
    /*  0 */ "R-Viento", "R-Energia1", "R-Llave06", "Forcefields", "R-Inicio", "R_01", "R_02", "R-fluorescente",
    /*  8 */ "R-fluorescente-P", "R_03", "R_04a", "R_04b", "R-AnejoTubos", "R_05a", "R_05b", "R_06", "R_07",
    /* 17 */ "R_08", "R_09y11", "R_10", "R_12",
};
int Room_indexes[21];
static_assert(std::size(Room_names) == std::size(Room_indexes));

static const char* const Trigger_names[] = {"P-Energia-Abajo", "P-Energia-Arriba", "Cristal_Llave06"};
int Trigger_indexes[3];
int Trigger_faces[3];
int Trigger_rooms[3];
static_assert(std::size(Trigger_names) == std::size(Trigger_indexes));

static const char* const Sound_names[] = {
    /* 0 */ "ThunderA", "Cloak off", "GBotAfraidB1", "DprLvl6BossC", "Lev5Goal", "Menu Slider Click",
};
int Sound_indexes[6];
static_assert(std::size(Sound_names) == std::size(Sound_indexes));

static const char* const Texture_names[] = {"Goal Blue Bulzeye", "CED Platform Glass"};
int Texture_indexes[2];
static_assert(std::size(Texture_names) == std::size(Texture_indexes));

static const char* const Matcen_names[] = {"Matcen 3"};
int Matcen_indexes[1];
static_assert(std::size(Matcen_names) == std::size(Matcen_indexes));

static const char* const Goal_names[] = {
    /* 0 */ "Gain access to Level 2", "Gain access to Level 3",
    /* 2 */ "Destroy the core element of the AntiAI-C.E.D.",
};
int Goal_indexes[3];
static_assert(std::size(Goal_names) == std::size(Goal_indexes));

static const char* const Message_names[] = {
    /*  0 */ "FueraForceField", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "a01",
    /* 14 */ "z01", "a02", "z02", "a03", "z03", "a04", "z04", "a05", "z05", "a06", "z06", "a07", "z07", "a08",
    /* 28 */ "z08", "a09", "z09", "a10", "z10", "a11", "z11", "a12", "z12", "MessageFinal",
};
const char* Message_strings[38];
static_assert(std::size(Message_names) == std::size(Message_strings));

// Declared, cleared, saved and restored in this order.
int ScriptActionCtr_006, ScriptActionCtr_015, ScriptActionCtr_003, ScriptActionCtr_016, ScriptActionCtr_017,
    ScriptActionCtr_002, ScriptActionCtr_000, ScriptActionCtr_018, ScriptActionCtr_001, ScriptActionCtr_043,
    ScriptActionCtr_045, ScriptActionCtr_004, ScriptActionCtr_008, ScriptActionCtr_046, ScriptActionCtr_005,
    ScriptActionCtr_009, ScriptActionCtr_010, ScriptActionCtr_011, ScriptActionCtr_019, ScriptActionCtr_020,
    ScriptActionCtr_021, ScriptActionCtr_022, ScriptActionCtr_023, ScriptActionCtr_024, ScriptActionCtr_025,
    ScriptActionCtr_026, ScriptActionCtr_027, ScriptActionCtr_028, ScriptActionCtr_007, ScriptActionCtr_029,
    ScriptActionCtr_030, ScriptActionCtr_031, ScriptActionCtr_032, ScriptActionCtr_033, ScriptActionCtr_034,
    ScriptActionCtr_035, ScriptActionCtr_036, ScriptActionCtr_037, ScriptActionCtr_038, ScriptActionCtr_039,
    ScriptActionCtr_042, ScriptActionCtr_013, ScriptActionCtr_014, ScriptActionCtr_040, ScriptActionCtr_041,
    ScriptActionCtr_012, ScriptActionCtr_044;
static int* const action_counters[] = {&ScriptActionCtr_006, &ScriptActionCtr_015, &ScriptActionCtr_003,
    &ScriptActionCtr_016, &ScriptActionCtr_017, &ScriptActionCtr_002, &ScriptActionCtr_000,
    &ScriptActionCtr_018, &ScriptActionCtr_001, &ScriptActionCtr_043, &ScriptActionCtr_045,
    &ScriptActionCtr_004, &ScriptActionCtr_008, &ScriptActionCtr_046, &ScriptActionCtr_005,
    &ScriptActionCtr_009, &ScriptActionCtr_010, &ScriptActionCtr_011, &ScriptActionCtr_019,
    &ScriptActionCtr_020, &ScriptActionCtr_021, &ScriptActionCtr_022, &ScriptActionCtr_023,
    &ScriptActionCtr_024, &ScriptActionCtr_025, &ScriptActionCtr_026, &ScriptActionCtr_027,
    &ScriptActionCtr_028, &ScriptActionCtr_007, &ScriptActionCtr_029, &ScriptActionCtr_030,
    &ScriptActionCtr_031, &ScriptActionCtr_032, &ScriptActionCtr_033, &ScriptActionCtr_034,
    &ScriptActionCtr_035, &ScriptActionCtr_036, &ScriptActionCtr_037, &ScriptActionCtr_038,
    &ScriptActionCtr_039, &ScriptActionCtr_042, &ScriptActionCtr_013, &ScriptActionCtr_014,
    &ScriptActionCtr_040, &ScriptActionCtr_041, &ScriptActionCtr_012, &ScriptActionCtr_044};

static const ScriptClass scripts[] = {
    script_class<LevelScript_0000>(),         // 0
    script_class<CustomObjectScript_0886>(),  // 1
    script_class<CustomObjectScript_0887>(),  // 2
    script_class<CustomObjectScript_08C7>(),  // 3
    script_class<CustomObjectScript_09D3>(),  // 4
    script_class<CustomObjectScript_11AC>(),  // 5
    script_class<CustomObjectScript_09C6>(),  // 6
    script_class<CustomObjectScript_19C8>(),  // 7
    script_class<CustomObjectScript_08E4>(),  // 8
    script_class<CustomObjectScript_080D>(),  // 9
    script_class<CustomObjectScript_080F>(),  // 10
    script_class<CustomObjectScript_0825>(),  // 11
    script_class<CustomObjectScript_082A>(),  // 12
    script_class<CustomObjectScript_082D>(),  // 13
    script_class<CustomObjectScript_0827>(),  // 14
    script_class<CustomObjectScript_0820>(),  // 15
    script_class<CustomObjectScript_101D>(),  // 16
    script_class<CustomObjectScript_0824>(),  // 17
    script_class<CustomObjectScript_0835>(),  // 18
    script_class<CustomObjectScript_0839>(),  // 19
    script_class<CustomObjectScript_0844>(),  // 20
    script_class<CustomObjectScript_083A>(),  // 21
    script_class<CustomObjectScript_0855>(),  // 22
    script_class<CustomObjectScript_185E>(),  // 23
    script_class<CustomObjectScript_105F>(),  // 24
    script_class<CustomObjectScript_0860>(),  // 25
    script_class<CustomObjectScript_0861>(),  // 26
    script_class<CustomObjectScript_086B>(),  // 27
    script_class<CustomObjectScript_0863>(),  // 28
    script_class<CustomObjectScript_105A>(),  // 29
    script_class<CustomObjectScript_0864>(),  // 30
    script_class<CustomObjectScript_1062>(),  // 31
    script_class<CustomObjectScript_0868>(),  // 32
    script_class<CustomObjectScript_0869>(),  // 33
    script_class<CustomObjectScript_086A>(),  // 34
    script_class<CustomObjectScript_0854>(),  // 35
    script_class<CustomObjectScript_0892>(),  // 36
    script_class<CustomObjectScript_1091>(),  // 37
    script_class<CustomObjectScript_0897>(),  // 38
    script_class<CustomObjectScript_1090>(),  // 39
    script_class<CustomObjectScript_3096>(),  // 40
    script_class<TriggerScript_0000>(),       // 41
    script_class<TriggerScript_0001>(),       // 42
    script_class<TriggerScript_0002>(),       // 43
};
static_assert(std::size(scripts) == 1 + 40 + 3);  // the level, 40 object scripts and 3 trigger scripts

// Object script id i + 1 serves Object_handles[custom_object_owners[i]].
static const int custom_object_owners[] = {68, 69, 70, 71, 4, 10, 7, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81,
    82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 94, 97, 98, 99, 100, 101, 102, 26, 27, 28, 29, 30};
static int cust_handle_list[40];
static const int cust_id_list[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
    22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40};
static_assert(std::size(custom_object_owners) == 40 && std::size(cust_id_list) == 40);

const ModuleDescriptor kavrin_module = {
    .scripts = scripts,
    .script_count = int(std::size(scripts)),
    .object_script_count = int(std::size(custom_object_owners)),
    .custom_object_owners = custom_object_owners,
    .cust_handle_list = cust_handle_list,
    .cust_id_list = cust_id_list,
    .reports_illegal_ids = true,
    .message_file = {.builtin_name = "obrenna.msg", .last_suffix_language = LANGUAGE_POLISH, .english_fallback = true},
    .level_data =
        {
            .doors = KAVRIN_NAME_TABLE(Door_names, Door_handles),
            .objects = KAVRIN_NAME_TABLE(Object_names, Object_handles),
            .rooms = KAVRIN_NAME_TABLE(Room_names, Room_indexes),
            .triggers = KAVRIN_NAME_TABLE(Trigger_names, Trigger_indexes),
            .trigger_faces = Trigger_faces,
            .trigger_rooms = Trigger_rooms,
            .sounds = KAVRIN_NAME_TABLE(Sound_names, Sound_indexes),
            .textures = KAVRIN_NAME_TABLE(Texture_names, Texture_indexes),
            .matcens = KAVRIN_NAME_TABLE(Matcen_names, Matcen_indexes),
            .goals = KAVRIN_NAME_TABLE(Goal_names, Goal_indexes),
            .message_names = Message_names,
            .message_count = int(std::size(Message_names)),
            .message_strings = Message_strings,
        },
    .action_counters = action_counters,
    .action_counter_count = int(std::size(action_counters)),
};
