// `hostsim explore MODULE [WORLD] [options]`: the command line of the explorer.
#include <cstdlib>

#include "explore.h"
#include "number_format.h"
#include "scenario_parse.h"
#include "write_file.h"

namespace hostsim {

namespace {

// Turns the words of an explore command line into one ExploreOptions, runs the explorer on it
// once, then writes the files asked for and a summary. Words are read left to right and the first
// bad one ends the command, so the explorer starts only on a command line that parsed whole. The
// exit code tells the outcome: 0 for no findings, 1 for findings, 2 for a bad command line or an
// output file that could not be written, and otherwise whatever nonzero code the explorer gave.
const char explore_usage[] =
    "usage: hostsim explore MODULE [WORLD.inc] [--modules DIR] [--map FILE.levelmap] [--reach FILE] [--depth N]\n"
    "                       [--max-states N] [-j N] [--draws V,V,...] [--check-host] [--findings DIR] [--json FILE]\n"
    "                       [--report FILE.html]\n"
    "  --reach FILE: lines \"reach NAME through DOOR [DOOR ...]\": a touch of NAME only while those doors are unlocked.\n"
    "  -j N: N workers (threads, 1 to 64) take the states of each depth; the result is the same for any N.\n"
    "  --check-host: every move played again through the scenario runner's traced host; a difference is a finding.\n";

int bad(const std::string& problem) {
    fprintf(stderr, "hostsim explore: %s\n%s", problem.c_str(), explore_usage);
    return 2;
}

}  // namespace

int explore_command(const std::vector<std::string>& args, const std::string& default_module_dir) {
    ExploreOptions o;
    o.module_dir = default_module_dir;
    std::vector<std::string> words;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Steps `i` onto the option's value, so the loop goes on after it. The next word is taken
        // whatever it looks like: `--json --report` names a file "--report".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        // `out` may already hold a number below `least` when this fails, so callers must return on
        // false.
        auto number = [&](int& out, int least) {
            std::string v;
            return value(v) && parse_int(v, out) && out >= least;
        };
        if (a == "--help" || a == "-h") {
            fputs(explore_usage, stdout);
            return 0;
        }
        if (a == "--modules") {
            if (!value(o.module_dir)) return bad("--modules needs a folder");
        } else if (a == "--map") {
            if (!value(o.map_file)) return bad("--map needs a level map file");
        } else if (a == "--reach") {
            if (!value(o.reach_file)) return bad("--reach needs a file of reach lines");
        } else if (a == "--depth") {
            if (!number(o.depth, 0)) return bad("--depth needs a number from 0");
        } else if (a == "--max-states") {
            if (!number(o.max_states, 1)) return bad("--max-states needs a number from 1");
        } else if (a == "-j") {
            if (!number(o.jobs, 1) || o.jobs > MAX_EXPLORE_JOBS)
                return bad("-j needs a number from 1 to " + format_int(MAX_EXPLORE_JOBS));
        } else if (a == "--draws") {
            std::string list;
            if (!value(list)) return bad("--draws needs values, e.g. 0,16384,32767");
            // The list given replaces the default draws, and a later --draws replaces an earlier
            // one.
            o.draws.clear();
            size_t p = 0;
            // `<=` gives an empty list or the end after a trailing comma a pass too, so at least
            // one draw is stored or the command fails. For "0,16384" (size 7), `p` goes 0, 2, 8
            // and the loop ends.
            while (p <= list.size()) {
                size_t e = list.find(',', p);
                if (e == std::string::npos) e = list.size();
                int v = 0;
                if (!parse_int(list.substr(p, e - p), v) || v < 0 || v > 32767)
                    return bad("--draws: " + list.substr(p, e - p) + " is not a draw (0 to 32767)");
                o.draws.push_back(v);
                p = e + 1;
            }
        } else if (a == "--check-host") {
            o.check_host = true;
        } else if (a == "--findings") {
            if (!value(o.findings_dir)) return bad("--findings needs a folder");
        } else if (a == "--json") {
            if (!value(o.json_file)) return bad("--json needs a file");
        } else if (a == "--report") {
            if (!value(o.report_file)) return bad("--report needs a file");
        } else if (!a.empty() && a[0] == '-') {
            // A lone "-" ends here as well, while an empty word counts as a module or world name.
            return bad("unknown option " + a);
        } else {
            words.push_back(a);
        }
    }
    if (words.empty() || words.size() > 2) return bad("give a module and, if it has one, its world");
    o.module = words[0];
    if (words.size() == 2) o.world_file = words[1];
    ExploreResult r;
    // On a nonzero code nothing is written, neither files nor summary.
    const int rc = explore(o, r, stderr);
    if (rc != 0) return rc;
    if (!o.json_file.empty() && !write_file(o.json_file, explore_json(o, r)))
        return bad("cannot write " + o.json_file);
    if (!o.report_file.empty() && !write_file(o.report_file, explore_html(o, r)))
        return bad("cannot write " + o.report_file);
    write_summary(o, r, stderr);
    return r.findings.empty() ? 0 : 1;
}

}  // namespace hostsim
