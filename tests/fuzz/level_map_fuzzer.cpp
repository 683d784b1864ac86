// libFuzzer target of the level-map reader. The input is a level map. A map that the
// reader accepts is then read by every reader of maps: the save layout names saves of
// lengths around the map's own, its names, scripts and counters are looked up, and it
// is handed to a scenario (as --map, with --warn-map-mismatch so that a map of another
// module is used all the same), to inventory (beside the module) and to check-messages
// (against the module's sample message file). The module is the one the map names,
// or obrenna for a name that is none of the seven; the scenario loads it, starts its
// level, saves, restores and shows the tape by the map's names.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "inventory.h"
#include "level_map.h"
#include "message_check.h"
#include "recording_host.h"
#include "save_layout.h"
#include "scenario.h"
#include "world_state.h"

#ifndef FUZZ_MODULE_DIR
#error "FUZZ_MODULE_DIR names the folder of the modules built for the fuzzers"
#endif

namespace {

namespace fs = std::filesystem;

const char* const modules[] = {"Karvel", "KarvelSetup", "obrenna", "quellar1", "murn-halde", "veskar", "zandoric2"};

// A folder of this process with a link to each module, beside which the map is put:
// under $FUZZ_WORK_DIR, by default the build's fuzz folder, which the bounded run
// empties first (libFuzzer ends with _Exit, so a process cannot remove its own).
const std::string& folder() {
    static const std::string dir = [] {
        const char* work = getenv("FUZZ_WORK_DIR");
        const fs::path d = fs::path(work != nullptr ? work : FUZZ_WORK_DIR) / std::to_string(getpid());
        fs::remove_all(d);
        fs::create_directories(d);
        for (const char* m : modules)
            fs::create_symlink(std::string(FUZZ_MODULE_DIR) + "/" + m + ".so", d / (std::string(m) + ".so"));
        return d.string();
    }();
    return dir;
}

FILE* nowhere() {
    static FILE* f = fopen("/dev/null", "w");
    return f;
}

std::string module_of(const hostsim::LevelMap& map) {
    for (const char* m : modules)
        if (map.module == m) return m;
    return "obrenna";
}

void read_by_the_host(const hostsim::LevelMap& map) {
    const hostsim::SaveLayout layout = hostsim::save_layout(map);
    for (size_t n : {size_t(0), map.saved.size() / 2, map.saved.size(), map.saved.size() + 3})
        (void)hostsim::saved_fields(layout, n);
    for (const hostsim::MapCounter& c : map.counters) {
        (void)hostsim::rule_text(c, true);
        (void)map.counter(c.name());
    }
    for (size_t id = 0; id <= map.scripts.size(); ++id) (void)map.script(int(id));
    (void)map.names_of("object");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    hostsim::LevelMap map;
    std::string error;
    if (!hostsim::parse_level_map(text, "fuzz.levelmap", map, error)) return 0;
    read_by_the_host(map);
    const std::string module = module_of(map);
    const std::string path = folder() + "/" + module + ".levelmap";
    FILE* f = fopen(path.c_str(), "wb");
    if (f == nullptr) __builtin_trap();  // the fuzzer's own folder is gone: stop rather than fuzz nothing
    fwrite(text.data(), 1, text.size(), f);
    fclose(f);

    hostsim::TraceOptions options;
    options.level_map = path;
    options.map_mismatch_warns = true;
    {
        hostsim::reset();
        hostsim::ScenarioRunner runner(folder(), nowhere(), options);
        runner.run("module " + module +
                       "\nload\ninit\ncreate 0\nevent 0 LEVELSTART\nevent 0 SAVE\ntape 1\nevent 0 RESTORE 1\ndestroy 0\nshutdown\n",
                   "fuzz.scn");
    }
    hostsim::print_inventory(module, folder(), nowhere(), true);
    hostsim::MessageCheckOptions check{module, folder(), path, "", false, true};
    // the module's sample message file, or obrenna's for a module that has none
    std::string sample = std::string(FUZZ_SOURCE_DIR) + "/modules/" + module + "/" + module + ".msg";
    if (!fs::exists(sample)) sample = std::string(FUZZ_SOURCE_DIR) + "/modules/obrenna/obrenna.msg";
    hostsim::check_message_file(sample, check, nowhere());
    hostsim::take_trace();
    return 0;
}
