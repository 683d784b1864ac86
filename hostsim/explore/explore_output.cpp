// What the explorer writes: finding scenarios, the summary, JSON and the HTML report.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "explore.h"
#include "explore_scenario.h"
#include "json_text.h"
#include "report.h"
#include "number_format.h"
#include "scenario_parse.h"
#include "write_file.h"

namespace hostsim {

namespace fs = std::filesystem;

namespace {

// The kinds of finding a scenario is written for, and the goals' scenarios.
const char* const finding_kinds[] = {"continuation", "fault", "slot", "counter", "soft-lock", "restore", "cut", "host", "goal"};

// Decides which files prepare_findings_folder may delete, so it accepts only the exact shape
// KIND-N.scn. For "soft-lock-12.scn" the prefix "soft-lock-" takes 10 of the 16 characters and
// ".scn" the last 4, leaving "12" as the number. A name that fails for one kind is still tried
// against the rest.
bool is_finding_file(const std::string& name) {
    for (const char* kind : finding_kinds) {
        const std::string prefix = std::string(kind) + "-";
        // The length test comes first because the substr below subtracts from an unsigned size. It
        // also demands at least one character between prefix and extension: "fault-.scn" has 10
        // characters, exactly 6 + 4, and is passed over.
        if (name.compare(0, prefix.size(), prefix) != 0 || name.size() <= prefix.size() + 4) continue;
        const std::string number = name.substr(prefix.size(), name.size() - prefix.size() - 4);
        // Numbers are counted from 1 and written without padding, so "fault-0.scn" and
        // "fault-01.scn" are not names a run gives and are kept.
        if (name.compare(name.size() - 4, 4, ".scn") != 0 || number.empty() || number[0] == '0') continue;
        // The parameter is unsigned char because isdigit is undefined for negative values, which a
        // plain char can hold for non-ASCII bytes.
        if (std::all_of(number.begin(), number.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) return true;
    }
    return false;
}

// The world as the scenario in `folder` includes it: by a path relative to the folder,
// so that the findings and the tree they came from can move together, and a scenario
// that the win32 build wrote (where an absolute path is a drive letter's) replays in the
// native build. Absolute only when no relative path leads there (another drive).
std::string world_from(const std::string& folder, const std::string& world) {
    // The error_code overloads keep a path that cannot be resolved from throwing; the world's path
    // is then written as it was given.
    std::error_code ec;
    fs::path from = fs::weakly_canonical(fs::absolute(folder, ec), ec);
    fs::path to = ec ? fs::path() : fs::weakly_canonical(fs::absolute(world, ec), ec);
    if (ec) return world;
    // lexically_relative compares the paths as text only, so both must be canonical first. From
    // /a/findings to /a/worlds/w.scn it gives ../worlds/w.scn, and it gives an empty path when the
    // roots differ. generic_string writes forward slashes on every platform.
    const fs::path relative = to.lexically_relative(from);
    return (relative.empty() ? to : relative).generic_string();
}

}  // namespace

// The order of the lines is the order of the replay: module and world, load and init, the script
// instances, the level start, and only then the caller's steps, which count on the state all of
// these leave. `header` has to end its own line, as the text after it starts a new comment line.
bool ExploreScenario::write(const std::string& name, const std::string& header, const std::string& steps) const {
    std::string text = header + "# Written by hostsim explore; replay with: hostsim " + name + "\nmodule " + options.module + "\n";
    if (!options.world_file.empty())
        text += "include " + quote_bytes(world_from(options.findings_dir, options.world_file)) + "\n";
    text += "load\ninit\n" + creates + level_start + steps;
    return write_file(options.findings_dir + "/" + name, text);
}

// The counterpart of is_finding_file: a kind missing from finding_kinds, or an `n` below 1, would
// give a file that the next run does not clear away.
std::string finding_file_name(const std::string& kind, int n) {
    return kind + "-" + format_int(n) + ".scn";
}

bool prepare_findings_folder(const std::string& dir, std::string& error) {
    std::error_code ec;
    const fs::file_status status = fs::status(dir, ec);
    // A path that does not exist, or whose status cannot be read, counts as not existing here and
    // goes on to create_directories, which reports the trouble if there is any.
    if (fs::exists(status) && !fs::is_directory(status)) {
        error = "--findings " + dir + " is not a folder (the finding scenarios go in a folder)";
        return false;
    }
    // create_directories can return false without setting an error, so the reason is added only
    // when `ec` holds one.
    if (!fs::exists(status) && !fs::create_directories(dir, ec)) {
        error = "cannot make the findings folder " + dir + (ec ? ": " + ec.message() : std::string());
        return false;
    }
    // Constructor and increment both report through `ec` instead of throwing. A failure leaves the
    // loop just as the end of the folder does, so the test after the loop tells the two apart.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Kept apart from `ec` so that trouble with one entry does not end the walk over the
        // others.
        std::error_code kind_error;
        if (is_finding_file(name) && it->is_regular_file(kind_error)) fs::remove(it->path(), kind_error);
    }
    if (ec) {
        error = "cannot read the findings folder " + dir + ": " + ec.message();
        return false;
    }
    return true;
}

// "never completable" is claimed only when the search was not bounded, since a bounded one may
// have stopped short of the completing state. A goal that the start state already completes reads
// "completed in 0 moves".
std::string goal_verdict(const GoalResult& g, const ExploreResult& r) {
    if (g.reached) return "completed in " + format_int(g.depth) + (g.depth == 1 ? " move" : " moves");
    return r.bounded ? "not reached within the bounds" : "never completable";
}

namespace {

// How far the search got: to its end, or to a bound (and what that leaves unchecked).
std::string extent(const ExploreResult& r) {
    if (!r.bounded)
        return "every reachable state explored: " + format_int(r.states) + (r.states == 1 ? " state" : " states") +
               ", depth " + format_int(r.depth_reached);
    return "bounded: the search stopped at " + r.bound + " with states left unexplored, so the soft-lock check was not "
           "made (it needs every reachable state explored)";
}

std::string path_text(const std::vector<std::string>& path, const char* separator) {
    std::string text;
    for (const std::string& step : path) text += (text.empty() ? "" : separator) + step;
    return text;
}

// The chance that two states shared a fingerprint, as "%.1e" ("0" for none).
std::string collision_text(const ExploreResult& r) {
    char text[32];
    snprintf(text, sizeof text, "%.1e", r.collision);
    // explore_json puts this text in unquoted, so both forms must be valid JSON numbers. One state
    // gives a chance of 0 and the text "0"; 1000 states give 499500 / 2^64, written "2.7e-14".
    return r.collision > 0 ? text : "0";
}

}  // namespace

void write_summary(const ExploreOptions& o, const ExploreResult& r, FILE* out) {
    fprintf(out, "explore %s: %ld states, %ld moves, %ld continuation runs, %ld fresh modules, depth %d of %d\n",
            o.module.c_str(), r.states, r.moves, r.checked, r.loads, r.depth_reached, o.depth);
    fprintf(out, "  %s\n", extent(r).c_str());
    fprintf(out, "  states told apart by 64-bit fingerprints: chance of a collision about %s\n",
            collision_text(r).c_str());
    // The subtraction cannot wrap: Search::finish takes each unreached rule from the same list it
    // fills `rules` with.
    fprintf(out, "  coverage: %zu of %zu rules ran\n", r.rules.size() - r.rules_unreached.size(), r.rules.size());
    if (!r.rules_unreached.empty())
        fprintf(out, "  rules no explored path runs: %s\n", path_text(r.rules_unreached, ", ").c_str());
    for (const GoalResult& g : r.goals) {
        std::string said = goal_verdict(g, r);
        // The path is empty for a goal not reached and also for one completed at the start; the
        // scenario is empty when no findings folder was named.
        if (!g.path.empty()) said += ": " + path_text(g.path, ", then ");
        if (!g.scenario.empty()) said += " (" + g.scenario + ")";
        fprintf(out, "  goal %s: %s\n", quote_bytes(g.name).c_str(), said.c_str());
    }
    for (const Finding& f : r.findings)
        fprintf(out, "  %s at depth %d: %s%s%s\n", f.kind.c_str(), f.depth, f.summary.c_str(),
                f.scenario.empty() ? "" : " -> ", f.scenario.c_str());
    if (!r.bounded)
        fprintf(out, "explore %s: %zu findings\n", o.module.c_str(), r.findings.size());
    else
        fprintf(out, "explore %s: %s in the %ld states explored; bounded, so no soft-lock check\n", o.module.c_str(),
                r.findings.empty() ? "no finding" : (format_int((long long)r.findings.size()) + " findings").c_str(),
                r.states);
}

// Builds the JSON by hand, so free text has to pass through json_text or json_list. A reader
// should look at "soft_locks_checked" before taking the absence of a soft-lock finding as a
// result: it is false whenever the search was bounded.
std::string explore_json(const ExploreOptions& o, const ExploreResult& r) {
    std::string s = "{\n  \"module\": " + json_text(o.module) + ",\n  \"states\": " + format_int(r.states) +
                    ",\n  \"moves\": " + format_int(r.moves) +
                    ",\n  \"continuation_runs\": " + format_int(r.checked) + ",\n  \"fresh_modules\": " + format_int(r.loads) +
                    ",\n  \"fingerprint_collision\": " + collision_text(r) +
                    ",\n  \"depth\": " + format_int(r.depth_reached) +
                    ",\n  \"bounded\": " + (r.bounded ? "true" : "false") + ",\n  \"bound\": " + json_text(r.bound) +
                    ",\n  \"soft_locks_checked\": " + (r.bounded ? "false" : "true") + ",\n  \"rules\": " + json_list(r.rules) +
                    ",\n  \"rules_unreached\": " + json_list(r.rules_unreached) + ",\n  \"goals\": [";
    for (size_t i = 0; i < r.goals.size(); ++i) {
        const GoalResult& g = r.goals[i];
        // The comma goes before each entry but the first, so an empty list and the last entry need
        // no special case.
        s += std::string(i ? "," : "") + "\n    {\"name\": " + json_text(g.name) + ", \"reached\": " +
             (g.reached ? "true" : "false") + ", \"verdict\": " + json_text(goal_verdict(g, r)) +
             ", \"moves\": " + format_int(g.depth) + ", \"path\": " + json_list(g.path) +
             ", \"scenario\": " + json_text(g.scenario) + "}";
    }
    s += "\n  ],\n  \"findings\": [";
    for (size_t i = 0; i < r.findings.size(); ++i) {
        const Finding& f = r.findings[i];
        s += std::string(i ? "," : "") + "\n    {\"kind\": " + json_text(f.kind) + ", \"depth\": " + format_int(f.depth) +
             ", \"summary\": " + json_text(f.summary) + ", \"scenario\": " + json_text(f.scenario) + "}";
    }
    return s + "\n  ]\n}\n";
}

// Builds one self-contained page with its style inline. Text from the module, the level or the
// findings goes through html_escape before it is joined to markup.
std::string explore_html(const ExploreOptions& o, const ExploreResult& r) {
    std::string h = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>explore " + html_escape(o.module) +
                    "</title><style>body{font-family:sans-serif;margin:2em}td,th{padding:2px 8px;text-align:left}"
                    ".miss{color:#a00}.ok{color:#070}.open{color:#666}</style></head><body>\n<h1>explore " + html_escape(o.module) + "</h1>\n";
    h += "<p>" + format_int(r.states) + " states, " + format_int(r.moves) + " moves, " + format_int(r.checked) +
         " continuation runs, depth " + format_int(r.depth_reached) + "</p>\n<p class=\"" + (r.bounded ? "open" : "ok") +
         "\">" + html_escape(extent(r)) + "</p>\n<h2>Findings</h2>\n<table><tr><th>kind</th><th>depth</th><th>what</th><th>scenario</th></tr>\n";
    for (const Finding& f : r.findings)
        h += "<tr><td class=\"miss\">" + html_escape(f.kind) + "</td><td>" + format_int(f.depth) + "</td><td>" +
             html_escape(f.summary) + "</td><td>" + html_escape(f.scenario) + "</td></tr>\n";
    h += "</table>\n<h2>Goals</h2>\n<table><tr><th>goal</th><th>result</th><th>path</th></tr>\n";
    for (const GoalResult& g : r.goals) {
        std::string path;
        // Each step is escaped by itself, because escaping the joined path would also turn the
        // arrow's entity into visible text.
        for (const std::string& step : g.path) path += (path.empty() ? "" : " &rarr; ") + html_escape(step);
        // An unreached goal counts as a miss only after a full search; after a bounded one it
        // stays open, matching goal_verdict.
        const char* mood = g.reached ? "ok" : r.bounded ? "open" : "miss";
        h += "<tr><td>" + html_escape(g.name) + "</td><td class=\"" + mood + "\">" + html_escape(goal_verdict(g, r)) +
             "</td><td>" + path + "</td></tr>\n";
    }
    h += "</table>\n<h2>Coverage</h2>\n<p>" + format_int((long long)(r.rules.size() - r.rules_unreached.size())) + " of " +
         format_int((long long)r.rules.size()) + " rules ran.</p>\n";
    // by family, in the order the families first come in the save
    std::vector<std::string> families;
    for (size_t i = 0; i < r.rules.size(); ++i) {
        // `families` runs parallel to `rules` by index; a rule past its end falls under the empty
        // family, shown as "(no family)".
        const std::string family = i < r.families.size() ? r.families[i] : std::string();
        if (std::find(families.begin(), families.end(), family) == families.end()) families.push_back(family);
    }
    h += "<table><tr><th>family</th><th>ran</th><th>rules that no explored path runs</th></tr>\n";
    for (const std::string& family : families) {
        int ran = 0, all = 0;
        std::string missed;
        for (size_t i = 0; i < r.rules.size(); ++i) {
            // Must use the same fallback as the loop that gathered the families, or rules without
            // one would drop out of the table.
            if ((i < r.families.size() ? r.families[i] : std::string()) != family) continue;
            ++all;
            // Rules are matched by name. With rules a, b, c in families X, Y, X and c unreached, X
            // shows "1 of 2" with c listed and Y shows "1 of 1".
            if (std::find(r.rules_unreached.begin(), r.rules_unreached.end(), r.rules[i]) == r.rules_unreached.end())
                ++ran;
            else
                missed += (missed.empty() ? "" : ", ") + html_escape(r.rules[i]);
        }
        h += "<tr><td>" + html_escape(family.empty() ? "(no family)" : family) + "</td><td class=\"" +
             (ran == all ? "ok" : "miss") + "\">" + format_int(ran) + " of " + format_int(all) + "</td><td>" + missed +
             "</td></tr>\n";
    }
    return h + "</table>\n</body></html>\n";
}

}  // namespace hostsim
