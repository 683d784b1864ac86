/*
 * Drives one loaded module with a seeded random sequence of export calls and host changes, and
 * stops at the first answer or host call that breaks a rule. A discovery session comes first, then
 * a drawn one, then the steps, some of which replace the session. The random choices come from one
 * generator, so a seed repeats its sequence. After the export calls the host's trace is taken,
 * which teaches the storm level names and shows forbidden calls. Saved blocks, timers and script
 * lists collected on the way feed later events.
 */
#include "storm.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <vector>

#include "module_loader.h"
#include "recording_host.h"
#include "storm_world.h"

namespace storm {

namespace {

// Host answers that mean the module handed the host something it never got from it,
// or called a slot no module may use. Any of them in any call fails the storm.
const char* const forbidden_calls[] = {
    "UNEXPECTED",
    " ERROR: not a save being",
    " ERROR: no such tape",
    " ERROR: not a message file",
    " ERROR: file is closed",
};

// What the tape reader answers when a restore reads more, or other widths, than the
// block holds: expected of short and junk blocks, never of a block the module wrote.
const char* const misread_block[] = {" ERROR: read past the end", ", read as "};

// Repeats are weights: of eleven entries three are collisions and three are timers, so each of
// those is drawn 3 times in 11. Save and restore stay out because illegal_id sends these codes
// without opening a host file for them.
const int known_codes[] = {EVT_COLLIDE, EVT_COLLIDE,    EVT_COLLIDE,        EVT_TIMER,          EVT_TIMER,
                           EVT_TIMER,   EVT_DESTROY,    EVT_DESTROY,        EVT_LEVELSTART,     EVT_PLAYER_RESPAWN,
                           EVT_PLAYER_DIES};

// Blocks and timers are kept in queues that drop the oldest entry first, so memory stays bounded
// however many steps are asked for.
const size_t KEPT_BLOCKS = 8;
const size_t KEPT_TIMERS = 64;
const long TRIM_EVERY = 256;

// A timer the module made, kept so that random_event can fire it later. The owner is an object
// handle, not a script id, and is used only when level is false.
struct TimerSeen {
    int id;
    bool level;
    int owner;
};

// random_event casts a draw of 0 to 2 to this type, so adding or removing a kind means changing
// that draw too.
enum class Block { Real, Short, Junk };

// The step methods return true to go on and false once fail has printed the reason. An id missing
// from instances_ is one whose instance is destroyed at the moment; events may still be sent to
// it, with a null instance.
class Storm {
public:
    Storm(const Options& options, Totals& totals) : options_(options), totals_(totals), rng_(options.seed) {
        size_t slash = options.module_path.find_last_of('/');
        // Keeps the file name without directory or last suffix: "/mods/level1.so" becomes
        // "level1". A path with no slash is taken from its start.
        module_name_ = options.module_path.substr(slash == std::string::npos ? 0 : slash + 1);
        size_t dot = module_name_.rfind('.');
        if (dot != std::string::npos) module_name_.resize(dot);
    }

    bool run() {
        level_.read_samples(options_.samples_dir);
        // A first session in a world that knows no names: the module's lookups teach
        // the storm the level's names, which later sessions answer.
        SessionSetup discovery = level_.draw_setup(module_name_, rng_);
        discovery.has_identifier = true;
        discovery.identifier = module_name_ + ".d3l";
        // The chain stops at the first failure. Both sessions are opened even for a storm of zero
        // steps, so a module that fails on loading fails at every length.
        bool ok = open_session(discovery) && close_session() && open_session(level_.draw_setup(module_name_, rng_));
        // Steps count from 1, so a report that names step 0 comes from the sessions opened before
        // the loop.
        for (step_ = 1; ok && step_ <= options_.steps; ++step_) {
            if (step_ % TRIM_EVERY == 0) trim();
            ok = step();
            totals_.steps += ok;
        }
        totals_.script_ids = script_count_;
        totals_.level_names = int(level_.names().size());
        // After a failed check the host still tears the module down, so that the
        // leak check at exit reports the module's leaks, not the storm's.
        if (lib_.loaded()) ok = close_session() && ok;
        return ok;
    }

private:
    // ---- checks ----

    bool fail(const std::string& what, const std::string& calls = std::string()) {
        fprintf(stderr, "storm: %s seed %llu step %ld: %s\n", module_name_.c_str(),
                (unsigned long long)options_.seed, step_, what.c_str());
        if (!calls.empty()) {
            // Only the printed text is cut, at 4000 characters; the checks have already searched
            // the whole trace.
            const size_t shown = 4000;
            fprintf(stderr, "host calls of that export call:\n%.*s%s\n", int(calls.size() < shown ? calls.size() : shown),
                    calls.c_str(), calls.size() > shown ? "..." : "");
        }
        return false;
    }

    // The host calls of the export call just made; the storm learns names from them
    // and fails on a forbidden one.
    bool take_calls(const char* export_name, std::string& calls) {
        calls = hostsim::take_trace();
        // Learning is given the generator, so moving or skipping this call could change the draws
        // that follow and with them what a seed repeats.
        level_.learn(calls, rng_);
        // The trace has one line for each host call, so counting line ends counts the calls.
        for (char c : calls) totals_.host_calls += c == '\n';
        for (const char* bad : forbidden_calls)
            if (calls.find(bad) != std::string::npos)
                return fail(std::string(export_name) + " made a host call it must not make (" + bad + ")", calls);
        return true;
    }

    bool take_calls(const char* export_name) {
        std::string calls;
        return take_calls(export_name, calls);
    }

    const hostsim::ModuleExports& x() const { return lib_.exports(); }

    // ---- sessions ----

    bool open_session(const SessionSetup& setup) {
        // The setup is kept for the whole session: the identifier handed to the module below
        // points into this copy, and round_trip reopens with it.
        setup_ = setup;
        level_.build_world(setup_);
        // Only the position in the world's timer list starts over. The entries in timers_ stay, so
        // a later session can fire a timer seen in an earlier one.
        timers_seen_ = 0;
        if (!lib_.load(options_.module_path)) return fail(lib_.error());
        ++totals_.sessions;
        hostsim::fill_module_init(&init_, setup_.has_identifier ? setup_.identifier.c_str() : nullptr);
        char r = x().InitializeDLL(&init_);
        // The trace is checked before the return value, so a forbidden host call is what gets
        // reported when both are wrong.
        if (!take_calls("InitializeDLL")) return false;
        if (r != 1) return fail("InitializeDLL returned " + std::to_string(int(r)));
        // The first session counts the scripts: if ids 0 to 4 make instances and 5 does not, the
        // count is 5. If no id below 100000 ends the list, the count stays -1 and fails the check
        // below.
        if (script_count_ < 0) {
            // ids are 0 .. count - 1: the first id that makes no instance ends them
            for (int id = 0; id < 100000; ++id) {
                void* p = x().CreateInstance(id);
                if (p == nullptr) {
                    script_count_ = id;
                    break;
                }
                instances_[id] = p;
            }
            if (!take_calls("CreateInstance")) return false;
            if (script_count_ < 1) return fail("no level script (CreateInstance(0) returned null)");
        } else {
            for (int id = 0; id < script_count_; ++id) {
                void* p = x().CreateInstance(id);
                // In later sessions the count is known, so a null is a failure and not the end of
                // the list. Instances made before it are already in the map, where close_session
                // finds them.
                if (p == nullptr) return fail("CreateInstance(" + std::to_string(id) + ") returned null");
                instances_[id] = p;
            }
            if (!take_calls("CreateInstance")) return false;
        }
        // Rebuilt for each session, because setups differ in which names the host does not know;
        // the faces of unknown triggers are left out.
        trigger_faces_.clear();
        for (size_t i = 0; i < level_.names().size(); ++i)
            if (level_.names()[i].kind == hostsim::NameKind::Trigger && !setup_.unknown_names.count(i))
                trigger_faces_.push_back({level_.names()[i].room, level_.names()[i].face});
        // Reading the list here fills co_ids_ and co_handles_, which owner_of and the timer events
        // need from the first step on.
        return script_list();
    }

    bool close_session() {
        for (auto& [id, p] : instances_) x().DestroyInstance(id, p);
        instances_.clear();
        x().ShutdownDLL();
        // The result is held back so that the module is unloaded even when the trace fails the
        // check. Instances go before ShutdownDLL, and both need the library still loaded.
        bool ok = take_calls("DestroyInstance/ShutdownDLL");
        lib_.unload();
        return ok;
    }

    // ---- the steps ----

    bool step() {
        // The bounds are cumulative shares of 1000: 850 for events, 30 for trigger lookups, down
        // to 1 for a round trip and 2 for a new session. Changing a bound changes what every
        // existing seed does.
        uint32_t pick = rng_.below(1000);
        if (pick < 850) return random_event();
        if (pick < 880) return trigger_script_id();
        if (pick < 895) return script_list();
        if (pick < 900) return go_script_id();
        if (pick < 905) return save_restore_state();
        if (pick < 930) return destroy_or_create();
        if (pick < 940) return illegal_id();
        if (pick < 997) {
            level_.churn(rng_);
            return true;
        }
        // Sessions are rarer than events: each load of a sanitized .so costs the
        // sanitizer run-time some memory for good (about 30 KB).
        if (pick < 998) return round_trip();
        if (!close_session()) return false;
        return open_session(level_.draw_setup(module_name_, rng_));
    }

    // Needs at least one live instance, since it draws a position in the map; random_event turns
    // to an illegal id when there is none.
    int live_id() {
        auto it = instances_.begin();
        std::advance(it, rng_.below(uint32_t(instances_.size())));
        return it->first;
    }

    // Tries both edges of the legal range, ids somewhat above it, the smallest int and any other
    // int. With 5 scripts case 2 gives 6 to 105, and a random int that happens to be legal is
    // replaced by -2.
    int illegal_script_id() {
        switch (rng_.below(5)) {
        case 0: return -1;
        case 1: return script_count_;
        case 2: return script_count_ + 1 + int(rng_.below(100));
        case 3: return INT_MIN;
        default: {
            int id = rng_.any_int();
            return id >= 0 && id < script_count_ ? -2 : id;
        }
        }
    }

    // The owner a host names in me_handle for a script: its object for an object
    // script, anything for the level and the triggers.
    int owner_of(int id) {
        for (size_t i = 0; i < co_ids_.size(); ++i)
            if (co_ids_[i] == id) return co_handles_[i];
        return level_.any_handle(rng_);
    }

    // Callers must fill the record first and set the fields they care about afterwards, or the
    // junk would overwrite them. The extra_info pointer is cleared so that it does not hold random
    // bits.
    void fill_record(tKAVRINEventInfo& info) {
        unsigned char junk[20];
        for (unsigned char& b : junk) b = (unsigned char)rng_.below(256);
        memcpy(&info, junk, sizeof junk);
        info.extra_info = nullptr;
    }

    std::vector<hostsim::TapeValue> block(Block kind) {
        std::vector<hostsim::TapeValue> v;
        // Without a kept block, Real and Short fall through to junk values as well.
        if (kind != Block::Junk && !blocks_.empty()) {
            v = blocks_[rng_.below(uint32_t(blocks_.size()))].values;
            // The cut is always shorter than the original: a block of 10 values keeps 0 to 9. Kept
            // blocks are never empty, so there is a length to draw.
            if (kind == Block::Short) v.resize(rng_.below(uint32_t(v.size())));
            return v;
        }
        for (uint32_t n = rng_.below(400); n > 0; --n) {
            hostsim::TapeValue t{hostsim::TapeWidth(rng_.below(3)), uint32_t(rng_.any_int())};
            // Small values from -2 to 297 often land near the limits of tables, which full-range
            // ints would rarely do.
            if (rng_.chance(600)) t.bits = uint32_t(int(rng_.below(300)) - 2);  // counters, indexes, handles
            if (t.width == hostsim::TapeWidth::Byte) t.bits &= 0xFF;
            v.push_back(t);
        }
        return v;
    }

    // One event with its record; a save or a restore gets a host file. `calls` and
    // `tape` tell the caller what happened.
    bool event(int id, int code, tKAVRINEventInfo& info, const std::vector<hostsim::TapeValue>* restore,
               std::string& calls, int& tape) {
        hostsim::World& w = hostsim::world();
        // Tape 0 tells the caller that the event had no host file.
        tape = 0;
        if (code == EVT_SAVESTATE || code == EVT_RESTORESTATE) {
            tape = w.new_tape();
            if (code == EVT_SAVESTATE) {
                info.evt_savestate.fileptr = w.open_save_for_writing(tape);
            } else {
                // The tape gets its own copy of the values; without a block to restore, the module
                // reads from an empty tape.
                if (restore) w.tape(tape)->values = *restore;
                info.evt_restorestate.fileptr = w.open_save_for_reading(tape);
            }
        }
        // An illegal id, or one whose instance is destroyed, is sent with a null instance.
        auto it = instances_.find(id);
        void* p = it == instances_.end() ? nullptr : it->second;
        short r = x().CallInstanceEvent(id, p, code, &info);
        ++totals_.events;
        if (!take_calls("CallInstanceEvent", calls)) return false;
        if (r != EVT_RESULT_CONTINUE)
            return fail("CallInstanceEvent(" + std::to_string(id) + ", code " + std::to_string(code) +
                            ") returned " + std::to_string(r),
                        calls);
        see_timers();
        return true;
    }

    bool random_event() {
        const bool illegal = instances_.empty() || rng_.chance(30);
        int id = illegal ? illegal_script_id() : live_id();
        tKAVRINEventInfo info;
        fill_record(info);
        info.me_handle = rng_.chance(750) ? owner_of(id) : level_.any_handle(rng_);
        // 70% known codes, 8% saves, 8% restores, 10% codes below 0x140 and 4% any int. The tests
        // below look at the code and not at this draw, so a known code from the last two ranges
        // still gets its fields.
        uint32_t pick = rng_.below(1000);
        int code;
        if (pick < 700) code = known_codes[rng_.below(sizeof known_codes / sizeof known_codes[0])];
        else if (pick < 780) code = EVT_SAVESTATE;
        else if (pick < 860) code = EVT_RESTORESTATE;
        else if (pick < 960) code = int(rng_.below(0x140));
        else code = rng_.any_int();

        if (code == EVT_COLLIDE || code == EVT_PLAYER_RESPAWN || code == EVT_PLAYER_DIES)
            info.evt_collide.it_handle = level_.any_handle(rng_);
        if (code == EVT_DESTROY) {
            uint32_t d = rng_.below(10);
            info.evt_destroy.is_dying = ubyte(d < 6 ? 1 : d < 9 ? 0 : rng_.below(256));
        }
        if (code == EVT_TIMER) {
            if (!timers_.empty() && rng_.chance(700)) {
                const TimerSeen& t = timers_[rng_.below(uint32_t(timers_.size()))];
                info.evt_timer.id = t.id;
                // This owner is a script id, unlike t.owner. Level timers go to script 0; for an
                // object timer on handle 700, with 700 at position 2 of co_handles_, it is
                // co_ids_[2]. It stays -1 when no script has that object.
                int owner = t.level ? 0 : -1;
                for (size_t i = 0; i < co_ids_.size() && owner < 0; ++i)
                    if (co_handles_[i] == t.owner) owner = co_ids_[i];
                // When the owner's instance is not live, the id drawn earlier stays, so the timer
                // reaches some other script.
                if (owner >= 0 && instances_.count(owner)) id = owner;
                if (!t.level) info.me_handle = t.owner;
            } else {
                info.evt_timer.id = rng_.chance(500) ? int(rng_.below(40)) : rng_.any_int();
            }
        }
        std::vector<hostsim::TapeValue> values;
        Block kind = Block::Junk;
        if (code == EVT_RESTORESTATE) {
            uint32_t k = rng_.below(3);
            // The kind is corrected here, although block would fall back by itself, because the
            // totals and the check for a whole read go by it.
            kind = blocks_.empty() ? Block::Junk : Block(k);
            values = block(kind);
            ++(kind == Block::Real ? totals_.restores_real : kind == Block::Short ? totals_.restores_short
                                                                                  : totals_.restores_junk);
        }
        std::string calls;
        int tape = 0;
        if (!event(id, code, info, &values, calls, tape)) return false;
        // Only a live level script's saves are kept and only its restores are checked; the other
        // scripts' files are ignored.
        if (id == 0 && instances_.count(0)) {
            if (code == EVT_SAVESTATE) keep_block(*hostsim::world().tape(tape));
            if (code == EVT_RESTORESTATE && kind == Block::Real && !whole_block_read(tape, calls)) return false;
        }
        return true;
    }

    void keep_block(const hostsim::Tape& t) {
        if (t.values.empty()) return;
        blocks_.push_back(t);
        if (blocks_.size() > KEPT_BLOCKS) blocks_.pop_front();
    }

    // A restore of a block the module wrote reads exactly that block, value for value.
    bool whole_block_read(int tape, const std::string& calls) {
        // Catches reads past the end and reads of the wrong width; a restore that reads too little
        // is caught by the position below.
        for (const char* bad : misread_block)
            if (calls.find(bad) != std::string::npos)
                return fail(std::string("restoring a block the module saved misread it (") + bad + ")", calls);
        hostsim::World& w = hostsim::world();
        // The position of the file opened on this tape is the number of values read. If a block
        // has 120 values and the module reads 119, the check fails with both numbers.
        size_t read = 0;
        for (const hostsim::OpenFile& f : w.files)
            if (f.kind == hostsim::OpenFile::SaveRead && f.tape == tape) read = f.pos;
        size_t size = w.tape(tape)->values.size();
        if (read != size)
            return fail("restoring a block of " + std::to_string(size) + " values read " + std::to_string(read), calls);
        return true;
    }

    void see_timers() {
        // Entries before timers_seen_ were taken by earlier calls, so each timer in the list is
        // noted once.
        const std::vector<tKAVRINTIMER>& made = hostsim::world().timers;
        for (; timers_seen_ < made.size(); ++timers_seen_) {
            const tKAVRINTIMER& t = made[timers_seen_];
            timers_.push_back(TimerSeen{t.id, (t.flags & TF_LEVEL) != 0, t.object_handle});
            if (timers_.size() > KEPT_TIMERS) timers_.pop_front();
        }
    }

    bool trigger_script_id() {
        int room, face;
        if (!trigger_faces_.empty() && rng_.chance(700)) {
            const auto& f = trigger_faces_[rng_.below(uint32_t(trigger_faces_.size()))];
            room = f.first;
            face = f.second;
        } else if (rng_.chance(500)) {
            // Gives -1 to 64, so small indexes and the one just below zero both come up.
            room = int(rng_.below(66)) - 1;
            face = int(rng_.below(66)) - 1;
        } else {
            room = rng_.any_int();
            face = rng_.any_int();
        }
        int id = x().GetTriggerScriptID(room, face);
        std::string calls;
        if (!take_calls("GetTriggerScriptID", calls)) return false;
        // -1 means no script. Id 0 is refused because it belongs to the level script, not to a
        // trigger.
        if (id != -1 && (id < 1 || id >= script_count_))
            return fail("GetTriggerScriptID(" + std::to_string(room) + ", " + std::to_string(face) +
                        ") answered " + std::to_string(id) + ", no script id",
                        calls);
        return true;
    }

    bool script_list() {
        int* list = nullptr;
        int* ids = nullptr;
        int n = x().GetCOScriptList(&list, &ids);
        std::string calls;
        if (!take_calls("GetCOScriptList", calls)) return false;
        // At most count - 1 scripts can be listed, as the level script is not an object's. Null
        // arrays are accepted only with a count of 0.
        if (n < 0 || n >= script_count_ || (n > 0 && (list == nullptr || ids == nullptr)))
            return fail("GetCOScriptList answered " + std::to_string(n) + " scripts of " +
                            std::to_string(script_count_) + " ids, or no arrays",
                        calls);
        // The lists are copied, so nothing here points into the module's arrays after this call.
        co_handles_.assign(list, list + n);
        co_ids_.assign(ids, ids + n);
        for (int id : co_ids_)
            if (id < 1 || id >= script_count_) return fail("GetCOScriptList lists script id " + std::to_string(id));
        return true;
    }

    bool go_script_id() {
        std::string name;
        if (!level_.names().empty() && rng_.chance(500)) name = level_.names()[rng_.below(uint32_t(level_.names().size()))].name;
        else for (uint32_t n = rng_.below(30); n > 0; --n) name += char(1 + rng_.below(255));
        // The module gets a writable buffer, so the original is kept to show whether it was
        // changed. Random names leave out the zero byte, which would end them early.
        std::string copy = name;
        int id = x().GetGOScriptID(&copy[0], ubyte(rng_.below(256)));
        if (!take_calls("GetGOScriptID")) return false;
        if (id != -1) return fail("GetGOScriptID answered " + std::to_string(id));
        if (copy != name) return fail("GetGOScriptID changed the name it was given");
        return true;
    }

    bool save_restore_state() {
        int file[8];
        for (int& v : file) v = rng_.any_int();
        // The array stands where a file would be passed, and the copy shows whether the module
        // wrote to it. The call must answer 0, make no host call and leave the array alone.
        int before[8];
        memcpy(before, file, sizeof file);
        int r = x().SaveRestoreState(rng_.chance(500) ? nullptr : file, ubyte(rng_.below(256)));
        std::string calls;
        if (!take_calls("SaveRestoreState", calls)) return false;
        if (r != 0 || !calls.empty() || memcmp(before, file, sizeof file) != 0)
            return fail("SaveRestoreState did something: answered " + std::to_string(r), calls);
        return true;
    }

    bool destroy_or_create() {
        int id = int(rng_.below(uint32_t(script_count_)));
        auto it = instances_.find(id);
        // A live instance is destroyed and a missing one is made again, so later events meet both
        // states.
        if (it != instances_.end()) {
            if (rng_.chance(100)) {
                x().DestroyInstance(id, nullptr);  // ignored: the instance lives on
            } else {
                x().DestroyInstance(id, it->second);
                instances_.erase(it);
            }
            return take_calls("DestroyInstance");
        }
        void* p = x().CreateInstance(id);
        if (!take_calls("CreateInstance")) return false;
        // The id is below the known count, so here a null is a failure, unlike in illegal_id.
        if (p == nullptr) return fail("CreateInstance(" + std::to_string(id) + ") returned null");
        instances_[id] = p;
        return true;
    }

    bool illegal_id() {
        int id = illegal_script_id();
        void* p = x().CreateInstance(id);
        x().DestroyInstance(id, nullptr);
        tKAVRINEventInfo info;
        fill_record(info);
        short r = x().CallInstanceEvent(id, nullptr, known_codes[rng_.below(sizeof known_codes / sizeof known_codes[0])], &info);
        ++totals_.events;
        std::string calls;
        if (!take_calls("CreateInstance/DestroyInstance/CallInstanceEvent of an illegal id", calls)) return false;
        if (p != nullptr) {
            // This instance is not in instances_, so close_session would not destroy it; it has to
            // go before the failure is returned.
            x().DestroyInstance(id, p);
            return fail("CreateInstance(" + std::to_string(id) + ") made an instance", calls);
        }
        if (r != EVT_RESULT_CONTINUE) return fail("CallInstanceEvent of illegal id " + std::to_string(id) + " returned " + std::to_string(r), calls);
        return true;
    }

    // Save, restore into a freshly loaded module, save again: the two blocks hold the
    // same values, width for width and bit for bit.
    bool round_trip() {
        // An earlier step may have destroyed the level script, and without it there is no block to
        // compare.
        if (!instances_.count(0)) {
            instances_[0] = x().CreateInstance(0);
            if (!take_calls("CreateInstance")) return false;
            if (instances_[0] == nullptr) return fail("CreateInstance(0) returned null");
        }
        tKAVRINEventInfo info;
        fill_record(info);
        std::string calls;
        int tape = 0;
        if (!event(0, EVT_SAVESTATE, info, nullptr, calls, tape)) return false;
        // Taken as a copy, because the next session builds its world again while the comparison at
        // the end still needs these values.
        hostsim::Tape first = *hostsim::world().tape(tape);
        keep_block(first);

        // The same setup is used for both sessions, so a difference between the blocks does not
        // come from the host knowing other names.
        SessionSetup same = setup_;
        if (!close_session() || !open_session(same)) return false;
        fill_record(info);
        if (!event(0, EVT_RESTORESTATE, info, &first.values, calls, tape)) return false;
        // Checked before the second save, so that a wrong read is reported as such and not as a
        // difference between blocks.
        if (!whole_block_read(tape, calls)) return false;
        fill_record(info);
        if (!event(0, EVT_SAVESTATE, info, nullptr, calls, tape)) return false;
        std::string diff = hostsim::first_tape_difference(first, *hostsim::world().tape(tape));
        if (!diff.empty()) return fail("save, restore into a fresh module, save: the blocks differ at " + diff, calls);
        ++totals_.round_trips;
        return true;
    }

    // Keeps the simulated host's memory flat over a long storm: between two export
    // calls no module holds a host file, so files and tapes can go; what the host
    // remembers of the module's changes is cut back.
    void trim() {
        // New timers are noted before the list is emptied, or they would be lost. The position
        // must return to 0 with it: left at 40, it would make see_timers skip the next 40 timers.
        see_timers();
        hostsim::World& w = hostsim::world();
        w.timers.clear();
        timers_seen_ = 0;
        w.cancelled_timer_ids.clear();
        w.files.clear();
        // The blocks in blocks_ are copies of their tapes, so they outlive this.
        w.tapes.clear();
        if (w.service_answers.size() > 256)
            w.service_answers.erase(w.service_answers.begin(), w.service_answers.end() - 256);
        if (w.values.size() > 4096) w.values.clear();
        if (w.rays.size() > 64) w.rays.clear();
        // Only entries with keys of 5000 and above are dropped; lower ones stay, whatever the size
        // of the map.
        if (w.objects.size() > 4096) w.objects.erase(w.objects.lower_bound(5000), w.objects.end());
        if (w.attached.size() > 4096) w.attached.clear();
        if (w.mission_flags.size() > 4096) w.mission_flags.clear();
    }

    // Both references must outlive the storm; run below holds it as a local, so they do.
    const Options& options_;
    Totals& totals_;
    Rng rng_;
    std::string module_name_;
    LevelModel level_;
    hostsim::LoadedModule lib_;
    SessionSetup setup_;
    tKAVRINModuleInit init_;
    int script_count_ = -1;  // learned in the first session
    std::map<int, void*> instances_;
    // Parallel arrays: the object at position i belongs to the script id at position i, so both
    // are replaced together.
    std::vector<int> co_handles_, co_ids_;
    std::vector<std::pair<int, int>> trigger_faces_;
    std::deque<TimerSeen> timers_;
    size_t timers_seen_ = 0;  // of the world's timer list
    std::deque<hostsim::Tape> blocks_;  // recent blocks the level script saved
    long step_ = 0;
};

}  // namespace

bool run(const Options& options, Totals& totals) {
    Storm storm(options, totals);
    bool ok = storm.run();
    // The simulated host is global, so it is reset on success and on failure alike, after the
    // module has been closed.
    hostsim::reset();
    return ok;
}

}  // namespace storm
