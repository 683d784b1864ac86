// The digest a search compares runs by, held against the trace: every step of the
// shipped scenarios of three modules is played once writing the trace and once
// digesting, and two steps whose host-call lines are equal must have equal digests,
// two whose lines differ different ones.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "read_file.h"
#include "recording_host.h"
#include "scenario.h"
#include "trace.h"

namespace {

// What the recording host wrote in one step, as the trace shows it or as a digest.
struct StepRecords : hostsim::StepListener {
    bool digesting = false;
    std::vector<std::string> locations;
    std::vector<std::string> lines;  // trace mode: the lines that went to the host's trace
    std::vector<hostsim::CallDigest> digests;
    void step(const std::string& location, const std::string&, const std::string& trace, hostsim::World&) override {
        locations.push_back(location);
        if (digesting) {
            digests.push_back(hostsim::take_digest());
        } else {
            lines.push_back(host_lines(trace));
        }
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
    hostsim::set_trace_digest(records.digesting);
    hostsim::TraceOptions plain_names;
    plain_names.names = false;
    hostsim::ScenarioRunner runner(HOSTSIM_MODULE_DIR, nullptr, plain_names);
    runner.set_listener(&records);
    testing::internal::CaptureStderr();
    const int rc = runner.run(text, path);
    testing::internal::GetCapturedStderr();
    hostsim::set_trace_digest(false);
    return rc;
}

TEST(DigestAgreement, StepsWithEqualLinesAndOnlyThoseHaveEqualDigests) {
    std::map<std::string, uint64_t> digest_of_lines;
    std::map<uint64_t, std::string> lines_of_digest;
    size_t steps = 0;
    for (const char* module : {"obrenna", "Karvel", "quellar1"}) {
        const std::filesystem::path folder = std::filesystem::path(HOSTSIM_SCENARIO_DIR) / module;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() != ".scn") continue;
            const std::string path = entry.path().string();
            std::string text;
            ASSERT_TRUE(hostsim::read_file(path, text)) << path;
            text = without_expectations(text);
            StepRecords traced, digested;
            digested.digesting = true;
            EXPECT_EQ(run(text, path, traced), run(text, path, digested)) << path;
            ASSERT_EQ(traced.lines.size(), digested.digests.size()) << path;
            for (size_t i = 0; i < traced.lines.size(); ++i, ++steps) {
                const std::string& lines = traced.lines[i];
                const hostsim::CallDigest& d = digested.digests[i];
                EXPECT_EQ(d.lines, long(hostsim::split_lines(lines).size())) << traced.locations[i] << "\n" << lines;
                auto same_lines = digest_of_lines.emplace(lines, d.hash);
                EXPECT_EQ(same_lines.first->second, d.hash)
                    << traced.locations[i] << ": equal lines, another digest:\n" << lines;
                auto same_digest = lines_of_digest.emplace(d.hash, lines);
                EXPECT_EQ(same_digest.first->second, lines)
                    << traced.locations[i] << ": the digest of other lines:\n" << lines;
            }
        }
    }
    // the comparison says something only when many steps share their lines and many do not
    EXPECT_GT(digest_of_lines.size(), 200u);
    EXPECT_GT(steps - digest_of_lines.size(), 100u);
}

}  // namespace
