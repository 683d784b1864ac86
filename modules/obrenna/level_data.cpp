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

static constexpr const char* Object_names[] = {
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

static constexpr const char* Trigger_names[] = {"P-Energia-Abajo", "P-Energia-Arriba", "Cristal_Llave06"};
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

KAVRIN_DEFINE_ACTION_COUNTERS(OBRENNA_ACTION_COUNTERS);

// Row r is script id r: the level, the object scripts with the Object_handles entry
// each serves, the trigger scripts in trigger order.
static constexpr ScriptRow scripts[] = {
    level_script<LevelScript_0000>(),
    object_script<CustomObjectScript_0886>(Object_names, 68, "Forcefield_Rojo"),  // 1
    object_script<CustomObjectScript_0887>(Object_names, 69, "Forcefield_Verde"),  // 2
    object_script<CustomObjectScript_08C7>(Object_names, 70, "Inocente_01"),  // 3
    object_script<CustomObjectScript_09D3>(Object_names, 71, "Inocente2"),  // 4
    object_script<CustomObjectScript_11AC>(Object_names, 4, "Propiciatoria"),  // 5
    object_script<CustomObjectScript_09C6>(Object_names, 10, "Guardian2"),  // 6
    object_script<CustomObjectScript_19C8>(Object_names, 7, "Tubbs03"),  // 7
    object_script<CustomObjectScript_08E4>(Object_names, 72, "Fuego1"),  // 8
    object_script<CustomObjectScript_080D>(Object_names, 73, "D_01"),  // 9
    object_script<CustomObjectScript_080F>(Object_names, 74, "D_02"),  // 10
    object_script<CustomObjectScript_0825>(Object_names, 75, "D_03"),  // 11
    object_script<CustomObjectScript_082A>(Object_names, 76, "D_04-a"),  // 12
    object_script<CustomObjectScript_082D>(Object_names, 77, "D_04-b"),  // 13
    object_script<CustomObjectScript_0827>(Object_names, 78, "D_05"),  // 14
    object_script<CustomObjectScript_0820>(Object_names, 79, "D_06"),  // 15
    object_script<CustomObjectScript_101D>(Object_names, 80, "D_07-a"),  // 16
    object_script<CustomObjectScript_0824>(Object_names, 81, "D_07-b"),  // 17
    object_script<CustomObjectScript_0835>(Object_names, 82, "D_08"),  // 18
    object_script<CustomObjectScript_0839>(Object_names, 83, "D_09"),  // 19
    object_script<CustomObjectScript_0844>(Object_names, 84, "D_10"),  // 20
    object_script<CustomObjectScript_083A>(Object_names, 85, "D_11"),  // 21
    object_script<CustomObjectScript_0855>(Object_names, 86, "D_12"),  // 22
    object_script<CustomObjectScript_185E>(Object_names, 87, "PK_01"),  // 23
    object_script<CustomObjectScript_105F>(Object_names, 88, "PK_02"),  // 24
    object_script<CustomObjectScript_0860>(Object_names, 89, "PK_03"),  // 25
    object_script<CustomObjectScript_0861>(Object_names, 90, "PK_04"),  // 26
    object_script<CustomObjectScript_086B>(Object_names, 91, "PK_05"),  // 27
    object_script<CustomObjectScript_0863>(Object_names, 92, "PK_06"),  // 28
    object_script<CustomObjectScript_105A>(Object_names, 94, "PK_07"),  // 29
    object_script<CustomObjectScript_0864>(Object_names, 97, "PK_08"),  // 30
    object_script<CustomObjectScript_1062>(Object_names, 98, "PK_09"),  // 31
    object_script<CustomObjectScript_0868>(Object_names, 99, "PK_10"),  // 32
    object_script<CustomObjectScript_0869>(Object_names, 100, "PK_11"),  // 33
    object_script<CustomObjectScript_086A>(Object_names, 101, "PK_12"),  // 34
    object_script<CustomObjectScript_0854>(Object_names, 102, "ReactorFinal"),  // 35
    object_script<CustomObjectScript_0892>(Object_names, 26, "Fantasma_01"),  // 36
    object_script<CustomObjectScript_1091>(Object_names, 27, "Fantasma_02"),  // 37
    object_script<CustomObjectScript_0897>(Object_names, 28, "Fantasma_03"),  // 38
    object_script<CustomObjectScript_1090>(Object_names, 29, "Fantasma_04"),  // 39
    object_script<CustomObjectScript_3096>(Object_names, 30, "Finalizator"),  // 40
    trigger_script<TriggerScript_0000>(Trigger_names, 0, "P-Energia-Abajo"),  // 41
    trigger_script<TriggerScript_0001>(Trigger_names, 1, "P-Energia-Arriba"),  // 42
    trigger_script<TriggerScript_0002>(Trigger_names, 2, "Cristal_Llave06"),  // 43
};
static_assert(std::size(scripts) == 1 + 40 + 3);  // the level, 40 object scripts and 3 trigger scripts
static_assert(trigger_script_count<scripts> == std::size(Trigger_names));

const ModuleDescriptor kavrin_module = {
    .scripts = script_table<scripts>(),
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
    KAVRIN_ACTION_COUNTER_ORDER,
};
