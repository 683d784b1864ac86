// `hostsim diff OLD_DIR NEW_DIR MODULE [WORLD]`: the command line, the summary and the JSON.
#include <filesystem>
#include <system_error>

#include "diff.h"
#include "json_text.h"
#include "number_format.h"
#include "parsing.h"
#include "report.h"
#include "trace.h"
#include "write_file.h"

namespace hostsim {

namespace {

const char diff_usage[] =
    "usage: hostsim diff OLD_DIR NEW_DIR MODULE [WORLD.inc] [--expected FILE] [--depth N] [--max-states N]\n"
    "                    [--findings DIR] [--json FILE|-] [--report FILE.html]\n"
    "  OLD_DIR and NEW_DIR each hold the module and its level map; --expected names the differences meant.\n";

// Returns the exit code for bad input, so that a caller can end with `return bad(...)`. The text
// goes to stderr, which leaves stdout to the JSON.
int bad(const std::string& problem) {
    fprintf(stderr, "hostsim diff: %s\n%s", problem.c_str(), diff_usage);
    return 2;
}

// A file, or stdout for "-".
bool write_text(const std::string& path, const std::string& text) {
    if (path == "-") return fwrite(text.data(), 1, text.size(), stdout) == text.size();
    return write_file(path, text);
}

// The options after the words; "" when they read, else what is wrong.
std::string read_options(const std::vector<std::string>& args, DiffOptions& o, std::vector<std::string>& words) {
    // Options and words may come in any order: what is no option goes to `words` in the order
    // given, and the caller tells the words apart by place.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool has_value = i + 1 < args.size();
        int n = 0;
        // An option takes the next argument as it stands, which is how `--json -` gets its "-"
        // before the test for a leading dash. `--depth 3` parses "3" in place, stores it and only
        // then steps over it; `--depth 0` fails n >= 1 and, like an option that ends the line,
        // falls through to the error.
        if (a == "--expected" && has_value) o.expected_file = args[++i];
        else if (a == "--findings" && has_value) o.findings_dir = args[++i];
        else if (a == "--json" && has_value) o.json_file = args[++i];
        else if (a == "--report" && has_value) o.report_file = args[++i];
        else if ((a == "--depth" || a == "--max-states") && has_value && parse_int(args[i + 1], n) && n >= 1)
            (a == "--depth" ? o.depth : o.max_states) = n, ++i;
        else if (!a.empty() && a[0] == '-')
            return "unknown option " + a + " (or one without its value; --depth and --max-states take a number from 1)";
        else
            words.push_back(a);
    }
    return "";
}

}  // namespace

// `bounded` decides how much the text claims: a search that stopped at a limit says so instead of
// "every state explored", both in the first line and in the verdict.
void write_diff_summary(const DiffOptions& o, const DiffResult& r, FILE* out) {
    fprintf(out, "diff %s: %s -> %s: %ld states, %ld moves in both builds, %ld restores of an old save, depth %d of %d%s\n",
            o.module.c_str(), o.old_dir.c_str(), o.new_dir.c_str(), r.states, r.moves, r.restore_checks, r.depth_reached,
            o.depth, r.bounded ? " (bounded)" : " (every state explored)");
    // The counts appear only when a file of declarations was given. With 3 seen and 1 not seen in
    // a bounded run the line ends "1 not seen within the bounds", as a deeper search might still
    // meet it.
    if (!o.expected_file.empty())
        fprintf(out, "  declared differences: %zu seen, %zu not seen%s\n", r.declared_seen.size(), r.declared_unseen.size(),
                r.declared_unseen.empty() ? "" : (r.bounded ? " within the bounds" : ""));
    for (const std::string& d : r.declared_unseen) fprintf(out, "  not seen: %s\n", d.c_str());
    // The arrow is printed only for a finding that has a scenario file; without one both last
    // fields are empty.
    for (const DiffFinding& f : r.findings)
        fprintf(out, "  %s at depth %d: %s: %s%s%s\n", f.kind.c_str(), f.depth, f.move.c_str(), f.summary.c_str(),
                f.scenario.empty() ? "" : " -> ", f.scenario.c_str());
    if (!r.findings.empty())
        fprintf(out, "diff %s: %zu finding%s\n", o.module.c_str(), r.findings.size(), r.findings.size() == 1 ? "" : "s");
    else
        fprintf(out, "diff %s: no difference found%s\n", o.module.c_str(),
                r.bounded ? " within the bounds (not every state was explored)" : " (every state explored)");
}

// The JSON is put together by hand, so each text has to go through json_text or json_list to be
// quoted; numbers and the true/false of `bounded` go in bare.
std::string diff_json(const DiffOptions& o, const DiffResult& r) {
    std::string s = "{\n  \"module\": " + json_text(o.module) + ",\n  \"old\": " + json_text(o.old_dir) +
                    ",\n  \"new\": " + json_text(o.new_dir) + ",\n  \"states\": " + format_int(r.states) +
                    ",\n  \"moves\": " + format_int(r.moves) + ",\n  \"restore_checks\": " + format_int(r.restore_checks) +
                    ",\n  \"depth\": " + format_int(r.depth_reached) + ",\n  \"bounded\": " + (r.bounded ? "true" : "false") +
                    ",\n  \"declared_seen\": " + json_list(r.declared_seen) +
                    ",\n  \"declared_unseen\": " + json_list(r.declared_unseen) + ",\n  \"findings\": [";
    for (size_t i = 0; i < r.findings.size(); ++i) {
        const DiffFinding& f = r.findings[i];
        // The comma goes before each finding but the first, so none trails the last. The
        // std::string is needed for the + to join texts, as two literals cannot be added.
        s += std::string(i ? "," : "") + "\n    {\"kind\": " + json_text(f.kind) + ", \"depth\": " + format_int(f.depth) +
             ", \"move\": " + json_text(f.move) + ", \"summary\": " + json_text(f.summary) +
             ", \"scenario\": " + json_text(f.scenario) + ", \"replay\": " + json_text(f.replay) + "}";
    }
    // Without findings the bracket closes at once, giving "[]"; otherwise it gets a line of its
    // own.
    return s + (r.findings.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

// Names and finding texts pass through html_escape, since a `<` or `&` in them would be read as
// markup. `title` is escaped once here and used twice.
std::string diff_html(const DiffOptions& o, const DiffResult& r) {
    const std::string title = "diff " + html_escape(o.module);
    std::string h = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + title +
                    "</title><style>body{font-family:sans-serif;margin:2em}td,th{padding:2px 8px;text-align:left}"
                    ".miss{color:#a00}.ok{color:#070}</style></head><body>\n<h1>" + title + "</h1>\n<p>" +
                    html_escape(o.old_dir) + " &rarr; " + html_escape(o.new_dir) + ": " + format_int(r.states) +
                    " states, " + format_int(r.moves) + " moves in both builds, " + format_int(r.restore_checks) +
                    " restores of an old save, depth " + format_int(r.depth_reached) +
                    (r.bounded ? " (bounded)" : " (every state explored)") + "</p>\n";
    // Unlike the text summary, the page has this table even when nothing was declared; it then
    // holds just its heading row.
    h += "<h2>Declared differences</h2>\n<table><tr><th>declaration</th><th>seen</th></tr>\n";
    for (const std::string& d : r.declared_seen) h += "<tr><td>" + html_escape(d) + "</td><td class=\"ok\">seen</td></tr>\n";
    for (const std::string& d : r.declared_unseen)
        h += "<tr><td>" + html_escape(d) + "</td><td class=\"miss\">not seen</td></tr>\n";
    h += "</table>\n<h2>Findings</h2>\n<table><tr><th>kind</th><th>moves</th><th>move</th><th>where the builds part</th>"
         "<th>scenario</th></tr>\n";
    for (const DiffFinding& f : r.findings)
        h += "<tr><td class=\"miss\">" + html_escape(f.kind) + "</td><td>" + format_int(f.depth) + "</td><td>" +
             html_escape(f.move) + "</td><td>" + html_escape(f.summary) + "</td><td>" + html_escape(f.scenario) + "<br>" +
             html_escape(f.replay) + "</td></tr>\n";
    // Findings outrank the bounds: `bounded` matters to the verdict only when nothing was found.
    const std::string verdict = !r.findings.empty() ? format_int((long long)r.findings.size()) + " findings"
                                : r.bounded       ? "no difference found within the bounds"
                                                  : "no difference found (every state explored)";
    return h + "</table>\n<p class=\"" + (r.findings.empty() ? "ok" : "miss") + "\">" + verdict + "</p>\n</body></html>\n";
}

// Checks the whole command line before the search starts, then turns the outcome into the exit
// code: run_diff's own code when it fails, 2 for a page that cannot be written, else 1 or 0 by the
// findings.
int diff_command(const std::vector<std::string>& args) {
    DiffOptions o;
    std::vector<std::string> words;
    // Help is looked for ahead of the parsing, so it wins over a wrong option elsewhere in the
    // line.
    for (const std::string& a : args)
        if (a == "--help" || a == "-h") return fputs(diff_usage, stdout), 0;
    const std::string problem = read_options(args, o, words);
    if (!problem.empty()) return bad(problem);
    if (words.size() < 3 || words.size() > 4) return bad("give two module folders and a module name");
    o.old_dir = words[0];
    o.new_dir = words[1];
    o.module = words[2];
    if (words.size() == 4) o.world_file = words[3];
    // The folder is made before the search, so that a bad path ends the command at once and not
    // after a long run. Missing parents are made too, and a folder already there is no error.
    if (!o.findings_dir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(o.findings_dir, ec);
        if (ec) return bad("cannot make the findings folder " + o.findings_dir + ": " + ec.message());
    }
    DiffResult r;
    const int rc = run_diff(o, r, stderr);
    // A run that failed leaves no summary and no pages.
    if (rc != 0) return rc;
    // The summary goes to stderr so that `--json -` leaves only the JSON on stdout.
    write_diff_summary(o, r, stderr);
    // Pairs each path with the function that makes its text; the two share one signature, which
    // lets them stand in one list. An empty path means the page was not asked for, and its text is
    // then not built. The JSON comes first, and a failure there returns before the report is
    // tried.
    for (const auto& page : {std::make_pair(o.json_file, &diff_json), std::make_pair(o.report_file, &diff_html)})
        if (!page.first.empty() && !write_text(page.first, page.second(o, r))) {
            fprintf(stderr, "hostsim diff: cannot write %s\n", page.first.c_str());
            return 2;
        }
    return r.findings.empty() ? 0 : 1;
}

}  // namespace hostsim
