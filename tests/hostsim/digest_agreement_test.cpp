// The digest a search compares runs by, held against the trace: every step of the
// shipped scenarios is played once writing the trace and once digesting, and so is a
// table of single host calls that differ in one value each; two whose host-call lines
// are equal must have equal digests, two whose lines differ different ones.
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host_function_table.h"
#include "kavrin_values.h"
#include "read_file.h"
#include "recording_host.h"
#include "scenario.h"
#include "trace.h"

namespace {

// Pairs of (lines, digest) seen so far: equal lines must come with equal digests and
// equal digests with equal lines.
class Agreement {
public:
    void check(const std::string& where, const std::string& lines, uint64_t hash) {
        ++seen_;
        auto by_lines = digest_of_lines_.emplace(lines, hash);
        EXPECT_EQ(by_lines.first->second, hash) << where << ": equal lines, another digest:\n" << lines;
        auto by_digest = lines_of_digest_.emplace(hash, lines);
        EXPECT_EQ(by_digest.first->second, lines) << where << ": the digest of other lines:\n" << lines;
    }
    size_t distinct() const { return digest_of_lines_.size(); }
    size_t seen() const { return seen_; }

private:
    std::map<std::string, uint64_t> digest_of_lines_;
    std::map<uint64_t, std::string> lines_of_digest_;
    size_t seen_ = 0;
};

enum HostSlot {
#define HOSTSIM_TEST_SLOT(slot, result, name, ...) slot_##name = slot,
    KAVRIN_HOST_FUNCTIONS(HOSTSIM_TEST_SLOT, HOSTSIM_TEST_SLOT)
#undef HOSTSIM_TEST_SLOT
};

// One host call made through the filled table, as a module makes it.
struct Call {
    const char* what;
    std::function<void(const tKAVRINModuleInit&)> make;
};

template <typename F>
F host(const tKAVRINModuleInit& mi, int slot) {
    return reinterpret_cast<F>(mi.fp[slot]);
}

Call custom_anim(float end) {
    return {"Obj_SetCustomAnim", [=](const tKAVRINModuleInit& mi) {
                host<Obj_SetCustomAnim_fp>(mi, slot_Obj_SetCustomAnim)(5, 0, end, 1, 0, -1, 0);
            }};
}

msafe_struct record_with(const std::function<void(msafe_struct&)>& fill) {
    msafe_struct m;
    memset(&m, 0, sizeof m);
    fill(m);
    return m;
}

Call service_call(const char* what, int code, const std::function<void(msafe_struct&)>& fill, bool get = false) {
    return {what, [=](const tKAVRINModuleInit& mi) {
                msafe_struct m = record_with(fill);
                if (get) {
                    host<MSafe_GetValue_fp>(mi, slot_MSafe_GetValue)(code, &m);
                } else {
                    host<MSafe_CallFunction_fp>(mi, slot_MSafe_CallFunction)(code, &m);
                }
            }};
}

// Calls that differ from their neighbours in one value, or not at all: each kind of
// value a line shows (a handle, an int, a float, a vector, a text, a condition that
// brings a field in, a property code, an operation).
std::vector<Call> single_calls() {
    std::vector<Call> calls = {
        service_call("shields 1", MSAFE_OBJECT_SHIELDS, [](msafe_struct& m) { m.objhandle = 5; m.shields = 1; }),
        service_call("shields 1 again", MSAFE_OBJECT_SHIELDS, [](msafe_struct& m) { m.objhandle = 5; m.shields = 1; }),
        service_call("shields 1.5", MSAFE_OBJECT_SHIELDS, [](msafe_struct& m) { m.objhandle = 5; m.shields = 1.5f; }),
        service_call("shields -0", MSAFE_OBJECT_SHIELDS, [](msafe_struct& m) { m.objhandle = 5; m.shields = -0.0f; }),
        service_call("shields 0", MSAFE_OBJECT_SHIELDS, [](msafe_struct& m) { m.objhandle = 5; m.shields = 0; }),
        service_call("shields of 6", MSAFE_OBJECT_SHIELDS, [](msafe_struct& m) { m.objhandle = 6; m.shields = 1; }),
        service_call("wind", MSAFE_ROOM_WIND, [](msafe_struct& m) { m.roomnum = 2; m.wind = {1, 2, 3}; }),
        service_call("wind z", MSAFE_ROOM_WIND, [](msafe_struct& m) { m.roomnum = 2; m.wind = {1, 2, 4}; }),
        service_call("hud a", MSAFE_MISC_HUD_MESSAGE, [](msafe_struct& m) { strcpy(m.message, "a"); m.color = 7; }),
        service_call("hud b", MSAFE_MISC_HUD_MESSAGE, [](msafe_struct& m) { strcpy(m.message, "b"); m.color = 7; }),
        service_call("hud a, what follows its end", MSAFE_MISC_HUD_MESSAGE, [](msafe_struct& m) {
            strcpy(m.message, "a");
            m.message[2] = 'x';
            m.color = 7;
        }),
        service_call("hud a to a player", MSAFE_MISC_HUD_MESSAGE, [](msafe_struct& m) {
            strcpy(m.message, "a");
            m.color = 7;
            m.state = 1;
            m.objhandle = 0;
        }),
        service_call("hud a to player 3", MSAFE_MISC_HUD_MESSAGE, [](msafe_struct& m) {
            strcpy(m.message, "a");
            m.color = 7;
            m.state = 1;
            m.objhandle = 3;
        }),
        service_call("position", MSAFE_OBJECT_POS, [](msafe_struct& m) { m.objhandle = 5; }, true),
        service_call("position of 6", MSAFE_OBJECT_POS, [](msafe_struct& m) { m.objhandle = 6; }, true),
        service_call("unknown operation", 250, [](msafe_struct&) {}),
        service_call("another unknown operation", 251, [](msafe_struct&) {}),
    };
    const int ids[] = {1, 2};
    for (int code : {int(OBJV_FLAGS), int(OBJV_ANIM_FRAME), 999})
        for (int op : {int(VF_SET), int(VF_GET), int(VF_SET_FLAGS), 9})
            for (int value : ids)
                calls.push_back({"Obj_Value", [=](const tKAVRINModuleInit& mi) {
                                     int word = value;
                                     host<Obj_Value_fp>(mi, slot_Obj_Value)(5, char(op), char(code), &word, 0);
                                 }});
    for (const char* name : {"door", "Door", "", static_cast<const char*>(nullptr)})
        calls.push_back({"Scrpt_FindObjectName", [=](const tKAVRINModuleInit& mi) {
                             host<Scrpt_FindObjectName_fp>(mi, slot_Scrpt_FindObjectName)(name);
                         }});
    for (float end : {1.0f, 2.0f})
        calls.push_back(custom_anim(end));
    for (int goal : {AIG_GOTO_OBJECT, AIG_FOLLOW_PATH})
        calls.push_back({"AI_AddGoal", [=](const tKAVRINModuleInit& mi) {
                             host<AI_AddGoal_fp>(mi, slot_AI_AddGoal)(5, goal, 1, 1.0f, -1, 0, 7, 0, 0, 0);
                         }});
    return calls;
}

// The call in a fresh world writing its line, then in another digesting it.
std::pair<std::string, uint64_t> line_and_digest(const Call& call) {
    tKAVRINModuleInit mi;
    hostsim::reset();
    hostsim::fill_module_init(&mi, "test");
    call.make(mi);
    const std::string line = hostsim::take_trace();
    hostsim::reset();
    hostsim::set_trace_digest(true);
    call.make(mi);
    const uint64_t hash = hostsim::take_digest().hash;
    hostsim::set_trace_digest(false);
    return {line, hash};
}

TEST(DigestAgreement, CallsWithEqualLinesAndOnlyThoseHaveEqualDigests) {
    Agreement agreement;
    for (const Call& call : single_calls()) {
        const std::pair<std::string, uint64_t> seen = line_and_digest(call);
        agreement.check(call.what, seen.first, seen.second);
    }
    // "shields 1 again" is a repeat, and Obj_Value's unknown operation and code give
    // equal lines for both values
    EXPECT_LT(agreement.distinct(), agreement.seen());
}

// The one way a digest is finer than the line: a float by its bits, where the trace
// rounds to six decimals. Saved blocks are compared bit for bit too.
TEST(DigestAgreement, FloatsThatPrintAlikeDigestApart) {
    const std::pair<std::string, uint64_t> two = line_and_digest(custom_anim(2.0f));
    const std::pair<std::string, uint64_t> nearly = line_and_digest(custom_anim(2.0000002f));
    EXPECT_EQ(two.first, nearly.first);
    EXPECT_NE(two.second, nearly.second);
}

// What the recording host wrote in one step, as the trace shows it, as a digest, or
// both (the trace with the digest kept beside it).
struct StepRecords : hostsim::StepListener {
    bool tracing = true, digesting = false;
    std::vector<std::string> locations;
    std::vector<std::string> lines;  // the lines that went to the host's trace
    std::vector<hostsim::CallDigest> digests;
    void step(const std::string& location, const std::string&, const std::string& trace, hostsim::World&) override {
        locations.push_back(location);
        if (digesting) digests.push_back(hostsim::take_digest());
        if (tracing) lines.push_back(host_lines(trace));
    }
    // A step's trace without the runner's own export lines ("> ..."): the host calls
    // (indented) and the notes, each as the host wrote it. A save's and a restore's
    // value calls make no line in a digest, so none is taken here either.
    static std::string host_lines(const std::string& trace) {
        std::string out;
        for (std::string line : hostsim::split_lines(trace)) {
            if (line.compare(0, 2, "> ") == 0) continue;
            if (line.compare(0, 2, "  ") == 0) line.erase(0, 2);
            if (is_saved_value(line)) continue;
            out += line + "\n";
        }
        return out;
    }
    static bool is_saved_value(const std::string& line) {
        for (const char* head : {"File_WriteInt(", "File_WriteByte(", "File_WriteFloat(", "File_ReadInt(",
                                 "File_ReadByte(", "File_ReadFloat("})
            if (line.rfind(head, 0) == 0) return line.find(" ERROR: ") == std::string::npos;
        return false;
    }
};

// The scenario with its expectations taken out (a digest keeps no lines for them to
// read) and its handle names off: the digest names a handle by its number, and a
// number may carry another name in another scenario's world. Lines stay where they were.
std::string without_expectations(const std::string& text) {
    std::string out;
    for (const std::string& line : hostsim::split_lines(text)) {
        const size_t word = line.find_first_not_of(" \t");
        const bool drop = word != std::string::npos &&
                          (line.compare(word, 6, "expect") == 0 || line.compare(word, 10, "show_names") == 0);
        out += (drop ? std::string("#") : line) + "\n";
    }
    return out;
}

int run(const std::string& text, const std::string& path, StepRecords& records) {
    // a native module in a unit test draws from the C library (only the hostsim program
    // answers its rand): the same draws in both runs
    srand(1);
    hostsim::reset();
    hostsim::set_trace_digest(records.digesting && !records.tracing);
    hostsim::set_trace_and_digest(records.digesting && records.tracing);
    hostsim::TraceOptions plain_names;
    plain_names.names = false;
    hostsim::ScenarioRunner runner(HOSTSIM_MODULE_DIR, nullptr, plain_names);
    runner.set_listener(&records);
    testing::internal::CaptureStderr();
    const int rc = runner.run(text, path);
    testing::internal::GetCapturedStderr();
    hostsim::set_trace_digest(false);
    hostsim::set_trace_and_digest(false);
    return rc;
}

// Each shipped scenario of the seven modules, its expectations taken out, as `path`
// and `text`.
void each_scenario(const std::function<void(const std::string& path, const std::string& text)>& visit) {
    for (const char* module : {"obrenna", "Karvel", "quellar1", "KarvelSetup", "murn-halde", "veskar", "zandoric2"}) {
        const std::filesystem::path folder = std::filesystem::path(HOSTSIM_SCENARIO_DIR) / module;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() != ".scn") continue;
            const std::string path = entry.path().string();
            std::string text;
            ASSERT_TRUE(hostsim::read_file(path, text)) << path;
            visit(path, without_expectations(text));
        }
    }
}

TEST(DigestAgreement, StepsWithEqualLinesAndOnlyThoseHaveEqualDigests) {
    Agreement agreement;
    each_scenario([&](const std::string& path, const std::string& text) {
        StepRecords traced, digested;
        digested.tracing = false, digested.digesting = true;
        EXPECT_EQ(run(text, path, traced), run(text, path, digested)) << path;
        ASSERT_EQ(traced.lines.size(), digested.digests.size()) << path;
        for (size_t i = 0; i < traced.lines.size(); ++i) {
            const hostsim::CallDigest& d = digested.digests[i];
            EXPECT_EQ(d.lines, long(hostsim::split_lines(traced.lines[i]).size())) << traced.locations[i];
            agreement.check(traced.locations[i], traced.lines[i], d.hash);
        }
    });
    // the comparison says something only when many steps share their lines and many do not
    EXPECT_GT(agreement.distinct(), 200u);
    EXPECT_GT(agreement.seen() - agreement.distinct(), 100u);
}

// The trace with the digest kept beside it (the runs of explore --check-host): every step
// writes the lines the trace alone writes and folds the digest digest mode alone folds,
// draws and unexpected calls counted alike.
TEST(DigestAgreement, TraceAndDigestAtOnceAreEachAsAlone) {
    size_t steps = 0;
    each_scenario([&](const std::string& path, const std::string& text) {
        StepRecords traced, digested, both;
        digested.tracing = false, digested.digesting = true;
        both.digesting = true;
        const int rc = run(text, path, traced);
        EXPECT_EQ(run(text, path, digested), rc) << path;
        EXPECT_EQ(run(text, path, both), rc) << path;
        ASSERT_EQ(both.lines.size(), traced.lines.size()) << path;
        ASSERT_EQ(both.digests.size(), digested.digests.size()) << path;
        for (size_t i = 0; i < both.lines.size(); ++i) {
            EXPECT_EQ(both.lines[i], traced.lines[i]) << both.locations[i];
            const hostsim::CallDigest& a = both.digests[i];
            const hostsim::CallDigest& b = digested.digests[i];
            EXPECT_TRUE(a.hash == b.hash && a.lines == b.lines && a.draws == b.draws && a.unexpected == b.unexpected)
                << both.locations[i] << ": " << a.lines << " lines, " << a.draws << " draws against " << b.lines
                << " lines, " << b.draws << " draws";
        }
        steps += both.lines.size();
    });
    EXPECT_GT(steps, 1000u);  // the shipped scenarios' steps, not a few
}

}  // namespace
