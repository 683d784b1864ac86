// Instructions a module spends per call, counted by callgrind (bench/count_module_cost.sh
// runs it): each case runs once inside bench_measured, and its direct-call baseline
// once inside bench_baseline, and callgrind counts only inside those two.
//
// The host is a table of its own whose functions do nothing but note the call (slot,
// argument words, a copy of a service record) and answer zero; only the message-file
// functions serve a file from memory, and an object's type and parent are answered
// from a table of two objects (a player's ship and a shot it fired). So a figure is
// the module's own instructions plus a few per host call.
//
// The baseline is what the call costs at the least: the same host calls with the same
// records straight from a list and, for an event, the work every event must do
// besides: a call of an export that checks the script id and makes one virtual call
// of a handler that selects on the event code, and for a level start the reset of
// the saved state (as many bytes cleared, a word at a time, as the module's save
// writes). An
// InitializeDLL is also run with an empty message file (bench_empty_file), so that
// what the file's lines cost is the difference between the two.
//
//     module_bench MODULE_DIR SOURCE_DIR CASE    runs one case
//     module_bench MODULE_DIR SOURCE_DIR         lists the cases
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "host_function_table.h"
#include "kavrin_values.h"

extern "C" void* __libc_malloc(size_t size);

namespace {

// --- heap allocations made while measuring ---------------------------------------

bool g_counting_allocations = false;
int g_allocations = 0;

}  // namespace

// Every malloc of the process, the modules' and the run-time's new included, passes
// here (the executable's malloc comes first in symbol lookup).
extern "C" void* malloc(size_t size) {
    if (g_counting_allocations) ++g_allocations;
    return __libc_malloc(size);
}

namespace {

// --- the host ---------------------------------------------------------------------

struct HostCall {
    int slot;
    uint32_t words[8];
    bool has_record;
    msafe_struct record;
};

bool g_recording = false;
std::vector<HostCall> g_calls;

const int kServiceCallSlot = 1;  // MSafe_CallFunction
const int kServiceGetSlot = 2;   // MSafe_GetValue

void note_call(int slot, const void* frame) {
    if (!g_recording) return;
    HostCall call{};
    call.slot = slot;
    // cdecl on i386: the arguments follow the saved frame pointer and return address.
    std::memcpy(call.words, static_cast<const char*>(frame) + 8, sizeof(call.words));
    if (slot == kServiceCallSlot || slot == kServiceGetSlot) {
        call.has_record = true;
        std::memcpy(&call.record, reinterpret_cast<const void*>(uintptr_t(call.words[1])), sizeof(msafe_struct));
    }
    g_calls.push_back(call);
}

template <class R>
R zero() {
    if constexpr (std::is_void_v<R>) return;
    else return R();
}

#define BENCH_HOST_CALLED(slot, result, name, params)                \
    __attribute__((noinline)) result host_##name params {           \
        note_call(slot, __builtin_frame_address(0));                 \
        return zero<result>();                                       \
    }
#define BENCH_HOST_UNCALLED(slot, result, name)
KAVRIN_HOST_FUNCTIONS(BENCH_HOST_CALLED, BENCH_HOST_UNCALLED)
#undef BENCH_HOST_CALLED
#undef BENCH_HOST_UNCALLED

enum Slot {
#define BENCH_SLOT_CALLED(slot, result, name, params) slot_##name = slot,
#define BENCH_SLOT_UNCALLED(slot, result, name) slot_##name = slot,
    KAVRIN_HOST_FUNCTIONS(BENCH_SLOT_CALLED, BENCH_SLOT_UNCALLED)
#undef BENCH_SLOT_CALLED
#undef BENCH_SLOT_UNCALLED
};

// The bytes the module's saved state has: counted from the file values of a save.
int g_saved_bytes = 0;

void count_saved_bytes(int slot) {
    if (slot == slot_File_WriteInt || slot == slot_File_WriteFloat) g_saved_bytes += 4;
    if (slot == slot_File_WriteByte) g_saved_bytes += 1;
}

// The one message file the host has: its name and its lines.
std::string g_file_name;
std::vector<std::string> g_file_lines;
size_t g_next_line = 0;
int g_file_handle = 0;

void* host_file_open(const char* name, const char* mode) {
    note_call(slot_File_Open, __builtin_frame_address(0));
    (void)mode;
    if (g_file_name.empty() || g_file_name != name) return nullptr;
    g_next_line = 0;
    return &g_file_handle;
}

int host_file_read_string(char* buf, int bufsize, void* file) {
    note_call(slot_File_ReadString, __builtin_frame_address(0));
    (void)file;
    if (g_next_line >= g_file_lines.size()) return 0;
    const std::string& line = g_file_lines[g_next_line++];
    size_t n = line.size() < size_t(bufsize) ? line.size() : size_t(bufsize);
    std::memcpy(buf, line.data(), n);
    buf[n] = '\0';
    return int(n);
}

ubyte host_file_eof(void* file) {
    note_call(slot_File_eof, __builtin_frame_address(0));
    (void)file;
    return g_next_line >= g_file_lines.size();
}

void host_file_close(void* file) {
    note_call(slot_File_Close, __builtin_frame_address(0));
    (void)file;
}

// The world's objects: the only handles whose type and parent the host knows. Any
// other handle is answered like every other query, with zero.
struct BenchObject {
    int handle, type, parent;
};
const int kPlayerShip = 0x1001;
const int kPlayerShot = 0x2001;
const BenchObject kObjects[] = {
    {kPlayerShip, OBJ_PLAYER, -1},
    {kPlayerShot, OBJ_WEAPON, kPlayerShip},
};

const BenchObject* find_object(uint handle) {
    for (const BenchObject& o : kObjects)
        if (uint(o.handle) == handle) return &o;
    return nullptr;
}

void host_msafe_get_value(int type, msafe_struct* mstruct) {
    note_call(slot_MSafe_GetValue, __builtin_frame_address(0));
    const BenchObject* o = find_object(mstruct->objhandle);
    if (o == nullptr) return;
    if (type == MSAFE_OBJECT_TYPE) mstruct->type = o->type;
    else if (type == MSAFE_OBJECT_PARENT) mstruct->objhandle = uint(o->parent);
}

void fill_host_table(tKAVRINModuleInit& init) {
#define BENCH_BIND_CALLED(slot, result, name, params) init.fp[slot] = reinterpret_cast<int*>(&host_##name);
#define BENCH_BIND_UNCALLED(slot, result, name)
    KAVRIN_HOST_FUNCTIONS(BENCH_BIND_CALLED, BENCH_BIND_UNCALLED)
#undef BENCH_BIND_CALLED
#undef BENCH_BIND_UNCALLED
    init.fp[slot_File_Open] = reinterpret_cast<int*>(&host_file_open);
    init.fp[slot_File_ReadString] = reinterpret_cast<int*>(&host_file_read_string);
    init.fp[slot_File_eof] = reinterpret_cast<int*>(&host_file_eof);
    init.fp[slot_File_Close] = reinterpret_cast<int*>(&host_file_close);
    init.fp[slot_MSafe_GetValue] = reinterpret_cast<int*>(&host_msafe_get_value);
}

// --- the baseline: the recorded host calls, straight ---------------------------------

using AnyHostFunction = int (*)(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t);

tKAVRINModuleInit g_init;
std::vector<HostCall> g_replay;

// The least an event's dispatch can be: an export that checks the id and calls the
// instance's handler virtually, the handler selecting on the event code.
struct ModelScript {
    virtual short CallEvent(int event, tKAVRINEventInfo* data);
    virtual ~ModelScript() = default;
};

__attribute__((noinline)) short ModelScript::CallEvent(int event, tKAVRINEventInfo* data) {
    switch (event) {
    case EVT_COLLIDE:
    case EVT_LEVELSTART:
    case EVT_DESTROY:
    case EVT_TIMER:
    case EVT_SAVESTATE:
    case EVT_RESTORESTATE:
    case EVT_PLAYER_RESPAWN:
    case EVT_PLAYER_DIES: asm volatile("" : : "r"(data) : "memory"); return EVT_RESULT_CONTINUE;
    default: return EVT_RESULT_CONTINUE;
    }
}

const int kModelScriptCount = 64;
ModelScript g_model_script;
unsigned char g_model_saved_state[16384];

extern "C" __attribute__((noinline, stdcall)) short model_export(int id, void* instance, int event,
                                                                 tKAVRINEventInfo* data) {
    if (id < 0 || id >= kModelScriptCount || instance == nullptr) return EVT_RESULT_CONTINUE;
    ModelScript* script = static_cast<ModelScript*>(instance);
    asm volatile("" : "+r"(script));  // a call through the vtable, as the module's is
    return script->CallEvent(event, data);
}
short(__attribute__((stdcall)) * volatile g_model_export)(int, void*, int, tKAVRINEventInfo*) = model_export;

// What the measured call must do besides its host calls (nothing for InitializeDLL:
// reading the file is the module's own work).
bool g_model_dispatch = false;
bool g_model_reset = false;
int g_model_event = 0;

tKAVRINEventInfo g_model_event_info;

// Clears the saved state as the modules' own resets compile: one rep stos of words.
void model_reset() {
    void* to = g_model_saved_state;
    unsigned words = unsigned(g_saved_bytes + 3) / 4;
    asm volatile("rep stosl" : "+D"(to), "+c"(words) : "a"(0) : "memory");
}

extern "C" __attribute__((noinline)) void bench_baseline() {
    if (g_model_reset) model_reset();
    if (g_model_dispatch) g_model_export(0, &g_model_script, g_model_event, &g_model_event_info);
    for (const HostCall& call : g_replay) {
        msafe_struct record;
        const uint32_t* w = call.words;
        uint32_t second = w[1];
        if (call.has_record) {
            std::memcpy(&record, &call.record, sizeof(record));
            second = uint32_t(uintptr_t(&record));
        }
        // Caller-cleans: a function given more argument words than it takes ignores them.
        reinterpret_cast<AnyHostFunction>(g_init.fp[call.slot])(w[0], second, w[2], w[3], w[4], w[5], w[6], w[7]);
    }
}

// --- the module ----------------------------------------------------------------------

// The exports are callee-cleans (stdcall), as the host calls them.
#define BENCH_STDCALL __attribute__((stdcall))
struct Module {
    char(BENCH_STDCALL* InitializeDLL)(tKAVRINModuleInit*);
    void(BENCH_STDCALL* ShutdownDLL)();
    void*(BENCH_STDCALL* CreateInstance)(int);
    void(BENCH_STDCALL* DestroyInstance)(int, void*);
    short(BENCH_STDCALL* CallInstanceEvent)(int, void*, int, tKAVRINEventInfo*);
};

template <class F>
void bind(void* handle, const char* name, F& f) {
    f = reinterpret_cast<F>(dlsym(handle, name));
}

Module load(const std::string& path) {
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        std::fprintf(stderr, "cannot load %s: %s\n", path.c_str(), dlerror());
        std::exit(2);
    }
    Module m{};
    bind(handle, "InitializeDLL", m.InitializeDLL);
    bind(handle, "ShutdownDLL", m.ShutdownDLL);
    bind(handle, "CreateInstance", m.CreateInstance);
    bind(handle, "DestroyInstance", m.DestroyInstance);
    bind(handle, "CallInstanceEvent", m.CallInstanceEvent);
    if (!m.InitializeDLL || !m.ShutdownDLL || !m.CreateInstance || !m.DestroyInstance || !m.CallInstanceEvent) {
        std::fprintf(stderr, "%s lacks an export\n", path.c_str());
        std::exit(2);
    }
    return m;
}

std::vector<std::string> read_lines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// --- the cases -----------------------------------------------------------------------

// One event to a new instance of a script.
struct Event {
    int script_id;
    int event;
    void (*fill)(tKAVRINEventInfo&);
};

struct Case {
    const char* name;
    const char* module;
    bool message_file;  // InitializeDLL with the module's sample message file
    Event event;        // otherwise: this event
    // Events delivered first, each to its own new instance, so that the measured one
    // finds the user flags and saved handles they set.
    std::initializer_list<Event> before;
};

void no_fields(tKAVRINEventInfo&) {}
void timer_0(tKAVRINEventInfo& e) { e.evt_timer.id = 0; }
void timer_2(tKAVRINEventInfo& e) { e.evt_timer.id = 2; }
void hit_by_ship(tKAVRINEventInfo& e) {
    e.me_handle = 0x3001;
    e.evt_collide.it_handle = kPlayerShip;
}
void hit_by_shot(tKAVRINEventInfo& e) {
    e.me_handle = 0x3001;
    e.evt_collide.it_handle = kPlayerShot;
}
void ship_dies(tKAVRINEventInfo& e) { e.evt_player_dies.it_handle = kPlayerShip; }

const int kUnhandledEvent = 0x100;  // an AI frame: no level's rules take it

const Event kNone{0, 0, nullptr};

const Case kCases[] = {
    {"Karvel.init", "Karvel", true, kNone, {}},
    {"KarvelSetup.init", "KarvelSetup", true, kNone, {}},
    {"obrenna.init", "obrenna", true, kNone, {}},
    {"Karvel.level_start", "Karvel", false, {0, EVT_LEVELSTART, no_fields}, {}},
    {"KarvelSetup.level_start", "KarvelSetup", false, {0, EVT_LEVELSTART, no_fields}, {}},
    {"obrenna.level_start", "obrenna", false, {0, EVT_LEVELSTART, no_fields}, {}},
    {"quellar1.level_start", "quellar1", false, {0, EVT_LEVELSTART, no_fields}, {}},
    {"murn-halde.level_start", "murn-halde", false, {0, EVT_LEVELSTART, no_fields}, {}},
    {"veskar.level_start", "veskar", false, {0, EVT_LEVELSTART, no_fields}, {}},
    {"zandoric2.level_start", "zandoric2", false, {0, EVT_LEVELSTART, no_fields}, {}},
    {"Karvel.timer", "Karvel", false, {0, EVT_TIMER, timer_0}, {}},
    // "MasterStart" (script 30) hit by a player's shot: every bank's on step.
    {"Karvel.master_start", "Karvel", false, {30, EVT_COLLIDE, hit_by_shot}, {}},
    // The random sequence started (script 16 hit by a player's shot sets flag 8),
    // then its step timer.
    {"Karvel.random_step", "Karvel", false, {0, EVT_TIMER, timer_2}, {{16, EVT_COLLIDE, hit_by_shot}}},
    // "PK_01" (script 23) touched by a player's ship.
    {"obrenna.key_pickup", "obrenna", false, {23, EVT_COLLIDE, hit_by_ship}, {}},
    // "Vohrhead" (script 1) touched by a player's ship.
    {"zandoric2.pickup", "zandoric2", false, {1, EVT_COLLIDE, hit_by_ship}, {}},
    // The holder of the powers (the ship that touched "Vohrhead") dies.
    {"zandoric2.death", "zandoric2", false, {0, EVT_PLAYER_DIES, ship_dies}, {{1, EVT_COLLIDE, hit_by_ship}}},
    {"Karvel.unhandled", "Karvel", false, {0, kUnhandledEvent, no_fields}, {}},
    {"KarvelSetup.unhandled", "KarvelSetup", false, {0, kUnhandledEvent, no_fields}, {}},
    {"obrenna.unhandled", "obrenna", false, {0, kUnhandledEvent, no_fields}, {}},
    {"quellar1.unhandled", "quellar1", false, {0, kUnhandledEvent, no_fields}, {}},
    {"murn-halde.unhandled", "murn-halde", false, {0, kUnhandledEvent, no_fields}, {}},
    {"veskar.unhandled", "veskar", false, {0, kUnhandledEvent, no_fields}, {}},
    {"zandoric2.unhandled", "zandoric2", false, {0, kUnhandledEvent, no_fields}, {}},
};

Module g_module;
const Case* g_case = nullptr;
void* g_instance = nullptr;
tKAVRINEventInfo g_event;

extern "C" __attribute__((noinline)) void bench_empty_file() { g_module.InitializeDLL(&g_init); }

extern "C" __attribute__((noinline)) void bench_measured() {
    if (g_case->message_file) {
        g_module.InitializeDLL(&g_init);
    } else {
        g_module.CallInstanceEvent(g_case->event.script_id, g_instance, g_case->event.event, &g_event);
    }
}

// Initialises the module, seeds the generator, delivers the events that come first
// and makes the instance and the record of the measured event, so the recorded and
// the measured call start from the same state.
void prepare_event(const Case& c) {
    g_module.InitializeDLL(&g_init);
    std::srand(1);
    for (const Event& e : c.before) {
        void* instance = g_module.CreateInstance(e.script_id);
        tKAVRINEventInfo data;
        std::memset(&data, 0, sizeof(data));
        e.fill(data);
        g_module.CallInstanceEvent(e.script_id, instance, e.event, &data);
        g_module.DestroyInstance(e.script_id, instance);
    }
    g_instance = g_module.CreateInstance(c.event.script_id);
    std::memset(&g_event, 0, sizeof(g_event));
    c.event.fill(g_event);
}

void run(const Case& c, const std::string& module_dir, const std::string& source_dir) {
    g_case = &c;
    g_module = load(module_dir + "/" + c.module + ".so");
    fill_host_table(g_init);
    std::string identifier = std::string(c.module) + ".dll";
    g_init.script_identifier = identifier.data();
    if (c.message_file) {
        g_file_name = std::string(c.module) + ".msg";
        g_file_lines = read_lines(source_dir + "/modules/" + c.module + "/" + g_file_name);
    }
    if (c.message_file) {
        // A first InitializeDLL (and ShutdownDLL) that records the host calls; then the
        // measured one, on the same state.
        g_recording = true;
        g_module.InitializeDLL(&g_init);
        g_recording = false;
        g_module.ShutdownDLL();
    } else {
        prepare_event(c);
        // Recorded once, then measured from a state made the same way (the module
        // shut down and initialised again, the same events first, a new instance,
        // the same record).
        g_recording = true;
        g_module.CallInstanceEvent(c.event.script_id, g_instance, c.event.event, &g_event);
        g_recording = false;
        g_module.DestroyInstance(c.event.script_id, g_instance);
        g_module.ShutdownDLL();
        prepare_event(c);
    }
    g_replay = g_calls;
    g_calls.clear();

    if (!c.message_file) {
        g_model_dispatch = true;
        g_model_event = c.event.event;
        g_model_reset = c.event.event == EVT_LEVELSTART;
        // The saved state's size, from a save of a module prepared the same way (on
        // another instance, after the measured state is set up again below).
        g_recording = true;
        void* saver = g_module.CreateInstance(0);
        tKAVRINEventInfo save;
        std::memset(&save, 0, sizeof(save));
        save.evt_savestate.fileptr = &g_file_handle;
        g_module.CallInstanceEvent(0, saver, EVT_SAVESTATE, &save);
        g_module.DestroyInstance(0, saver);
        g_recording = false;
        for (const HostCall& call : g_calls) count_saved_bytes(call.slot);
        g_calls.clear();
        g_module.DestroyInstance(c.event.script_id, g_instance);
        g_module.ShutdownDLL();
        prepare_event(c);
    }

    g_allocations = 0;
    g_counting_allocations = true;
    bench_measured();
    g_counting_allocations = false;
    int measured_allocations = g_allocations;
    bench_baseline();

    int lines = int(g_file_lines.size());
    if (c.message_file) {
        g_module.ShutdownDLL();
        g_file_lines.clear();
        bench_empty_file();
    }
    std::printf("case %s host_calls %zu allocations %d lines %d saved_bytes %d\n", c.name, g_replay.size(),
                measured_allocations, lines, g_model_reset ? g_saved_bytes : 0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s MODULE_DIR SOURCE_DIR [CASE]\n", argv[0]);
        return 2;
    }
    if (argc == 3) {
        for (const Case& c : kCases) std::printf("%s\n", c.name);
        return 0;
    }
    for (const Case& c : kCases)
        if (std::strcmp(c.name, argv[3]) == 0) {
            run(c, argv[1], argv[2]);
            return 0;
        }
    std::fprintf(stderr, "no case %s\n", argv[3]);
    return 2;
}
