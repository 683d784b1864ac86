// obrenna's level names, as the level writes them: resolved once at InitializeDLL
// (level_data.cpp), and the owners every script row is checked against.
#pragma once

// Position i here belongs to Door_handles[i], so order and length (14) must match. The split doors
// take two places each: "D_05" sits at 5, but "D_12" at 13.
inline constexpr const char* Door_names[] = {
    /*  0 */ "D_01", "D_02", "D_03", "D_04-a", "D_04-b", "D_05", "D_06", "D_07-a", "D_07-b", "D_08", "D_09",
    /* 11 */ "D_10", "D_11", "D_12",
};

// The level script walks this list by ranges: 0 to 7 sleep, 9 to 23 get AI mode 4, 25 to 65 are
// ghosted. A name inserted in the middle shifts all later positions and changes which objects
// those loops reach. The doors appear again from 73 on in the order of Door_names, so door i is
// object 73 + i: "D_05" is door 5 and object 78.
inline constexpr const char* Object_names[] = {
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

// Level start uses positions 0 to 3 for the wind and the portals, so those four must stay in
// front. "R_09y11" is one entry, which leaves 21 in all.
inline constexpr const char* Room_names[] = {
    /*  0 */ "R-Viento", "R-Energia1", "R-Llave06", "Forcefields", "R-Inicio", "R_01", "R_02", "R-fluorescente",
    /*  8 */ "R-fluorescente-P", "R_03", "R_04a", "R_04b", "R-AnejoTubos", "R_05a", "R_05b", "R_06", "R_07",
    /* 17 */ "R_08", "R_09y11", "R_10", "R_12",
};

// The same position serves Trigger_indexes, Trigger_faces and Trigger_rooms; the glass scripts'
// owners come from this list.
inline constexpr const char* Trigger_names[] = {"P-Energia-Abajo", "P-Energia-Arriba", "Cristal_Llave06"};

inline constexpr const char* Sound_names[] = {
    /* 0 */ "ThunderA", "Cloak off", "GBotAfraidB1", "DprLvl6BossC", "Lev5Goal", "Menu Slider Click",
};

inline constexpr const char* Texture_names[] = {"Goal Blue Bulzeye", "CED Platform Glass"};

inline constexpr const char* Matcen_names[] = {"Matcen 3"};

// The level map looks up a key's goal_var here, so goal variable n and goal name n must keep the
// same position.
inline constexpr const char* Goal_names[] = {
    /* 0 */ "Gain access to Level 2", "Gain access to Level 3",
    /* 2 */ "Destroy the core element of the AntiAI-C.E.D.",
};

// After the plain numbers, the "a" and "z" messages alternate: "aNN" is at 11 + 2 * NN and "zNN"
// right behind it. "a08" is therefore at 27, "z08" at 28, and "MessageFinal" closes the list at
// 37.
inline constexpr const char* Message_names[] = {
    /*  0 */ "FueraForceField", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "a01",
    /* 14 */ "z01", "a02", "z02", "a03", "z03", "a04", "z04", "a05", "z05", "a06", "z06", "a07", "z07", "a08",
    /* 28 */ "z08", "a09", "z09", "a10", "z10", "a11", "z11", "a12", "z12", "MessageFinal",
};
