/*
 * Runs a text of steps against a loaded module and writes a trace of what the module did. run
 * passes the text to run_lines, which splits a line into tokens and hands them to step; an include
 * step re-enters run_lines for another file. The other steps change or print the simulated world,
 * call the module's exports, or check recorded host calls and world state. Export steps go through
 * export_call, which stores the host-call lines that later expect steps search. Trace text gathers
 * in pending_ until flush writes it, and the first failing step ends the run.
 */
#include "scenario.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "kavrin_values.h"
#include "number_format.h"
#include "recording_host.h"
#include "report.h"
#include "save_layout.h"
#include "trace.h"
#include "world_state.h"

namespace hostsim {

namespace {

// Base 0 lets a scenario write decimal, 0x hex or octal with a leading 0, so "010" is 8. The range
// joins signed and unsigned 32-bit values: 4294967295 and 0xffffffff both arrive as -1. On failure
// v keeps its old value.
bool parse_int(const std::string& s, int& v) {
    if (s.empty()) return false;
    char* end = nullptr;
    long long x = strtoll(s.c_str(), &end, 0);
    if (*end != '\0' || x < -2147483648LL || x > 4294967295LL) return false;
    v = int(x);
    return true;
}

// A float as written; a finite number beyond the float range (1e39, 1e999) is refused
// rather than passed on as infinity.
bool parse_float(const std::string& s, float& v) {
    double d = 0;
    if (s.empty() || parse_number(s.c_str(), &d) != s.size()) return false;
    const float f = float(d);
    // Text containing "inf" is exempt from the refusal, so a caller that needs a finite number
    // tests for that itself, as frame_time does.
    if (std::isinf(f) && s.find("inf") == std::string::npos) return false;
    v = f;
    return true;
}

// Fills n consecutive floats starting at v. For "1,2,3" the first two pieces end at a comma and
// the last takes the rest of the text, so a fourth number would leave "3,4", which is not one
// number. Elements before a bad one have already been written when this returns false.
bool parse_floats(const std::string& s, float* v, int n) {
    size_t p = 0;
    for (int i = 0; i < n; ++i) {
        size_t comma = i + 1 < n ? s.find(',', p) : s.size();
        if (comma == std::string::npos) return false;
        if (!parse_float(s.substr(p, comma - p), v[i])) return false;
        p = comma + 1;
    }
    return true;
}

// "key=value" split; false when the token has no '='.
bool key_value(const std::string& token, std::string& key, std::string& value) {
    // The split is at the first '=', so a value may itself contain one. "key=" gives an empty
    // value, while "=5" is refused because a key is required.
    size_t eq = token.find('=');
    if (eq == std::string::npos || eq == 0) return false;
    key = token.substr(0, eq);
    value = token.substr(eq + 1);
    return true;
}

// word is what a scenario writes, name is what the trace shows, and code is what the module
// receives.
struct EventName {
    const char* word;
    int code;
    const char* name;
};

const EventName event_names[] = {
    {"COLLIDE", EVT_COLLIDE, "EVT_COLLIDE"},
    {"LEVELSTART", EVT_LEVELSTART, "EVT_LEVELSTART"},
    {"DESTROY", EVT_DESTROY, "EVT_DESTROY"},
    {"TIMER", EVT_TIMER, "EVT_TIMER"},
    {"SAVE", EVT_SAVESTATE, "EVT_SAVESTATE"},
    {"RESTORE", EVT_RESTORESTATE, "EVT_RESTORESTATE"},
    {"PLAYER_RESPAWN", EVT_PLAYER_RESPAWN, "EVT_PLAYER_RESPAWN"},
    {"PLAYER_DIES", EVT_PLAYER_DIES, "EVT_PLAYER_DIES"},
};

std::string event_label(int code) {
    for (const EventName& e : event_names)
        if (e.code == code) return e.name;
    // Reached for an event given as code=N whose number is not in the table.
    return "event " + format_hex(unsigned(code));
}

// Shows a result as four hex digits, so -1 reads 0xffff. Going through unsigned short stops the
// sign from being extended before the digits are cut out.
std::string result16(short r) {
    static const char hex[] = "0123456789abcdef";
    unsigned v = static_cast<unsigned short>(r);
    std::string s = "0x";
    for (int shift = 12; shift >= 0; shift -= 4) s += hex[(v >> shift) & 15];
    return s;
}

// A drive letter with a colon counts as absolute too, and so does a leading separator of either
// kind. The cast matters because isalpha is undefined for negative char values.
bool is_absolute(const std::string& path) {
    if (!path.empty() && (path[0] == '/' || path[0] == '\\')) return true;
    return path.size() >= 2 && path[1] == ':' && isalpha(static_cast<unsigned char>(path[0]));
}

// The folder part of a path with its trailing separator, "" for a bare name.
std::string folder_of(const std::string& path) {
    size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A path with "." and "dir/.." taken out and one kind of separator, so that one file
// reached two ways is recognised as the same (an include cycle).
std::string normalise(const std::string& path) {
    // Works on the text alone, without asking the file system. "a/./b/../c.txt" collects a and b,
    // drops b at "..", then adds c.txt, giving "a/c.txt".
    std::vector<std::string> parts;
    size_t p = 0;
    while (p <= path.size()) {
        size_t e = path.find_first_of("/\\", p);
        if (e == std::string::npos) e = path.size();
        std::string part = path.substr(p, e - p);
        // A ".." stays when there is no folder to cancel: at the start, after another "..", or
        // after the empty first part that stands for a leading slash. That empty part is kept only
        // in first place, so "/a//b" becomes "/a/b".
        if (part == ".." && !parts.empty() && parts.back() != ".." && !parts.back().empty()) {
            parts.pop_back();
        } else if (part != "." && !(part.empty() && !parts.empty())) {
            parts.push_back(part);
        }
        p = e + 1;
    }
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? "/" : "") + parts[i];
    return out;
}

// Includes nest at most this deep: a guard against a cycle the names do not show.
const size_t MAX_INCLUDE_DEPTH = 16;

// The tokens of a step as one text, for an error that shows what was written.
template <typename T>
std::string joined(const std::vector<T>& t) {
    std::string s;
    for (const T& x : t) s += (s.empty() ? "" : " ") + (x.quoted ? quote_bytes(x.text) : x.text);
    return s;
}

// A host-call line of one value of a save tape. Hidden unless file values are shown,
// but never when it reports a host error.
bool is_file_value_line(const std::string& line) {
    static const char* const heads[] = {"File_WriteInt(", "File_WriteByte(", "File_WriteFloat(",
                                        "File_ReadInt(",  "File_ReadByte(",  "File_ReadFloat("};
    // The opening parenthesis in each head makes the match cover the whole function name, not just
    // its beginning.
    for (const char* head : heads)
        if (line.compare(0, strlen(head), head) == 0) return line.find(" ERROR: ") == std::string::npos;
    return false;
}

// Names the step and the export now running, and is empty between calls. It lives outside the
// runner object so that the static export_in_progress can read it, for example when a module
// brings the host down. One text serves the whole process.
std::string export_in_progress_text;

std::string tapes_written(World& w) {
    if (w.tapes.empty()) return "no tape saved yet";
    if (w.tapes.size() == 1) return "tape 1 is the only one";
    return "tapes 1 to " + format_int((long long)w.tapes.size()) + " exist";
}

}  // namespace

bool read_file(const std::string& path, std::string& contents) {
    // Binary mode keeps the bytes as they are, so lines may end in a carriage return; tokenize
    // treats that as a blank. The data is appended to contents, so callers pass an empty string.
    FILE* f = fopen(path.c_str(), "rb");
    if (f == nullptr) return false;
    char buffer[4096];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, f)) > 0) contents.append(buffer, got);
    fclose(f);
    return true;
}

ScenarioRunner::ScenarioRunner(std::string module_dir, FILE* out, TraceOptions options)
    : module_dir_(std::move(module_dir)), out_(out), options_(options) {}

// The pointer leads into the shared text and is good only until the next export call assigns or
// clears it.
const char* ScenarioRunner::export_in_progress() {
    return export_in_progress_text.c_str();
}

// Splits a line at spaces, tabs and carriage returns. Quotes may begin in the middle of a token:
// key="a b" is one token with the text key=a b, and its quoted flag is set as a whole. On an error
// the tokens found so far stay in out.
bool ScenarioRunner::tokenize(const std::string& line, std::vector<Token>& out, std::string& error) {
    static const char hex[] = "0123456789abcdefABCDEF";
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // A '#' opens a comment only where a token would begin; in a#b or inside quotes it is
        // ordinary text.
        if (c == '#') break;
        Token t;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
            if (line[i] == '#' && !t.quoted && t.text.empty()) break;
            if (line[i] != '"') {
                t.text += line[i++];
                continue;
            }
            // Set even for "", so an empty quoted text is still a token. The flag also lets steps
            // tell a quoted word from a keyword, as with "none" and none.
            t.quoted = true;
            ++i;
            for (;;) {
                if (i >= line.size()) {
                    error = "unterminated quoted text";
                    return false;
                }
                char q = line[i++];
                if (q == '"') break;
                if (q != '\\') {
                    t.text += q;
                    continue;
                }
                if (i >= line.size()) {
                    error = "unterminated escape";
                    return false;
                }
                char e = line[i++];
                switch (e) {
                case 'n': t.text += '\n'; break;
                case 'r': t.text += '\r'; break;
                case 't': t.text += '\t'; break;
                case '0': t.text += '\0'; break;
                case '\\': t.text += '\\'; break;
                case '"': t.text += '"'; break;
                case 'x':
                    // Both digits must be on the line, so "\x41" becomes 'A' and "\x4" is an
                    // error. The last two tests are needed because strchr also finds the list's
                    // terminating zero, which would let a zero byte in the line count as a hex
                    // digit.
                    if (i + 1 < line.size() && strchr(hex, line[i]) && strchr(hex, line[i + 1]) && line[i] &&
                        line[i + 1]) {
                        t.text += char(strtol(line.substr(i, 2).c_str(), nullptr, 16));
                        i += 2;
                        break;
                    }
                    error = "\\x needs two hex digits";
                    return false;
                default: error = std::string("unknown escape \\") + e; return false;
                }
            }
        }
        out.push_back(t);
    }
    return true;
}

// Returns false in every case, so that a step can end with return fail(...). The message is
// replaced each time, but an exit code that is already set stays; 2 is the code for a bad step or
// a failed expectation.
bool ScenarioRunner::fail(const std::string& message) {
    error_ = message;
    if (exit_code_ == 0) exit_code_ = 2;
    return false;
}

// A malformed step: what the step should look like and what was written.
bool ScenarioRunner::usage(const std::vector<Token>& t, const std::string& form) {
    return fail("expected " + form + ", got " + joined(t));
}

// An event or a destroy goes to an instance the scenario created, or to an id whose
// `create` the module refused (null): that tests the module's own id check, as the
// modules' illegal-id scenarios do. A destroy may also repeat one (the module must
// ignore the null). Any other null instance hands the module a state no host makes.
bool ScenarioRunner::need_instance(int id, const char* step) {
    if (instances_.count(id) || refused_ids_.count(id)) return true;
    if (strcmp(step, "destroy") == 0 && destroyed_ids_.count(id)) return true;
    std::string have;
    for (const auto& i : instances_) have += (have.empty() ? "" : ", ") + format_int(i.first);
    return fail(std::string(step) + " " + format_int(id) + ": script " + format_int(id) +
                " has no instance (create " + format_int(id) + " first; instances: " +
                (have.empty() ? "none" : have) + ")");
}

bool ScenarioRunner::need_module() {
    if (loaded_.loaded()) return true;
    return fail("no module is loaded");
}

// The name a scenario gave a handle (`object "NAME" handle=H`), for reports.
std::string ScenarioRunner::object_name(int handle) {
    // The map runs from name to handle, so this searches by value. When several names share a
    // handle, the first one in map order is reported.
    for (const auto& entry : world().names[int(NameKind::Object)])
        if (entry.second == handle) return quote_bytes(entry.first);
    return "(no object name)";
}

// Traces show a number in place of an address, so that two runs of one scenario can be compared as
// text. "instance?" marks a pointer that has no number, which includes one already destroyed.
std::string ScenarioRunner::instance_tag(void* ptr) {
    if (ptr == nullptr) return "null";
    auto it = instance_tags_.find(ptr);
    if (it == instance_tags_.end()) return "instance?";
    return "instance#" + format_int(it->second);
}

// One export call: "> Call(args) -> result" when the module called no host function
// meanwhile; otherwise the call line, the host calls indented, and "> Name -> result".
// The call line goes out (flushed) before the call, so that a module that brings the
// host down leaves the step that did it as the last line of the trace.
template <typename F>
void ScenarioRunner::export_call(const std::string& call, F&& body) {
    const std::string name = call.substr(0, call.find('('));
    // Earlier trace lines are taken first so that they stay ahead of the call. The call text ends
    // without a newline, which leaves the line open for a result to follow on it.
    pending_ += take_trace() + "> " + call;
    flush();
    export_in_progress_text = step_location_ + ": " + name;
    // body makes the actual call and turns the result into text. Host calls recorded meanwhile are
    // fetched only afterwards, and they replace the lines of the previous export call.
    std::string result = body();
    export_in_progress_text.clear();
    std::string during = take_trace();
    last_calls_ = split_lines(during);
    any_export_call_ = true;
    ++counts_.export_calls;
    counts_.host_calls += long(last_calls_.size());
    // The full list is stored here, before file-value lines are filtered for display, so an expect
    // step also counts calls that the trace hides.
    if (marked_) calls_since_mark_.insert(calls_since_mark_.end(), last_calls_.begin(), last_calls_.end());
    std::string shown;
    for (const std::string& line : last_calls_)
        if (options_.file_values || !is_file_value_line(line)) shown += "  " + line + "\n";
    // Empty when there were no host calls or when all of them are hidden; the result then
    // completes the open call line. Otherwise the open line is closed first and the name is
    // repeated with the result below the host calls.
    if (shown.empty()) {
        pending_ += (result.empty() ? "" : " -> " + result) + "\n";
    } else {
        pending_ += "\n" + shown + "> " + name + (result.empty() ? " done" : " -> " + result) + "\n";
    }
}

void ScenarioRunner::flush() {
    // Pending text is older than what the recorder still holds, so it goes first. When a report is
    // wanted, a copy collects in step_written_ until run_lines hands it over and clears it.
    std::string t = pending_ + take_trace();
    pending_.clear();
    fwrite(t.data(), 1, t.size(), out_);
    fflush(out_);
    if (report_) step_written_ += t;
}

int ScenarioRunner::run(const std::string& text, const std::string& scenario_name) {
    reading_.clear();
    error_location_.clear();
    error_includes_.clear();
    // The scenario is the first open file, so an include that leads back to it is found as a
    // cycle.
    reading_.push_back(normalise(scenario_name));
    const bool ok = run_lines(text, scenario_name);
    // Cleanup comes before the result is looked at, so a failed scenario gives its module back
    // too. The error then goes to stderr, apart from the trace in out_.
    finish_quietly();
    if (ok) return 0;
    fprintf(stderr, "%s: %s\n", error_location_.c_str(), error_.c_str());
    for (const std::string& at : error_includes_) fprintf(stderr, "  included from %s\n", at.c_str());
    return exit_code_;
}

// The steps of one file, the scenario or an included one; each step's trace is
// written before the next is read.
bool ScenarioRunner::run_lines(const std::string& text, const std::string& file) {
    // An include calls this function again and moves scenario_dir_, so the outer folder is kept
    // here and put back at the end. Without that, relative paths after an include would be
    // resolved from the wrong folder.
    const std::string outer_dir = scenario_dir_;
    scenario_dir_ = folder_of(file);
    size_t pos = 0;
    int line_number = 0;
    bool ok = true;
    // The test is <= so that text after the last newline is still read. A file that ends in a
    // newline gives one more empty line, which has no tokens and does nothing.
    while (ok && pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        ++line_number;
        step_location_ = file + ":" + format_int(line_number);
        std::vector<Token> tokens;
        std::string error;
        ok = tokenize(line, tokens, error);
        if (!ok) fail(error);
        if (ok && !tokens.empty()) ok = step(tokens);
        // Must precede the report, since flush is what puts the step's text into step_written_. An
        // include is not reported itself because its inner steps already were. A failing step is
        // still reported before the loop ends.
        flush();
        if (report_ && !tokens.empty() && tokens[0].text != "include")
            report_->step(step_location_, tokens[0].text, step_written_, world());
        step_written_.clear();
        // When an include returns, step_location_ already names a line of the inner file, so the
        // place is built again from this file and its own line number.
        if (!ok) {
            // the innermost failing step names the place; each include on the way out adds its own
            std::string here = file + ":" + format_int(line_number);
            if (error_location_.empty()) error_location_ = here;
            else error_includes_.push_back(here);
        }
    }
    scenario_dir_ = outer_dir;
    return ok;
}

// A scenario may end, or stop at a bad step, with instances alive and the module
// initialised, as a level the player leaves mid-way. The host then does what the game does at the end of a
// level, out of the trace: destroys the instances, shuts the module down, and unloads
// it, so that the module's memory is given back and a leak check sees only real leaks.
void ScenarioRunner::finish_quietly() {
    if (!loaded_.loaded()) return;
    // Writes out what the last step left, so that the take_trace below throws away only the lines
    // of the cleanup.
    flush();
    // The order is fixed: instances go while the module can still destroy them, then the shutdown,
    // and the unload last because the export functions go with the module.
    for (const auto& i : instances_) loaded_.exports().DestroyInstance(i.first, i.second);
    instances_.clear();
    if (initialised_) loaded_.exports().ShutdownDLL();
    initialised_ = false;
    take_trace();
    loaded_.unload();
}

// include "PATH": the steps of another file, here; PATH is relative to this file's folder.
bool ScenarioRunner::include_step(const std::vector<Token>& t) {
    if (t.size() != 2) return fail("include \"PATH\"");
    const std::string path = is_absolute(t[1].text) ? t[1].text : scenario_dir_ + t[1].text;
    const std::string id = normalise(path);
    // Only files still open are compared, so including the same file twice in a row is allowed;
    // only a file that is reached again from inside itself is refused.
    for (const std::string& open : reading_) {
        if (open != id) continue;
        std::string chain;
        for (const std::string& r : reading_) chain += r + " -> ";
        return fail("include: " + path + " is already being read (" + chain + id + ")");
    }
    // The scenario itself is one of the open files, so with a limit of 16 there can be 15 includes
    // open below it.
    if (reading_.size() >= MAX_INCLUDE_DEPTH)
        return fail("include: nested deeper than " + format_int((long long)MAX_INCLUDE_DEPTH) + " files");
    std::string text;
    if (!read_file(path, text)) return fail("include: cannot read " + path);
    // The normalised id is for comparing; run_lines gets the path as built, which supplies the
    // folder for nested includes and the file name in errors.
    reading_.push_back(id);
    bool ok = run_lines(text, path);
    reading_.pop_back();
    return ok;
}

bool ScenarioRunner::step(const std::vector<Token>& t) {
    const std::string& cmd = t[0].text;
    if (cmd == "include") return include_step(t);
    if (cmd == "expect") return expect_step(t);
    if (cmd == "mark") {
        if (t.size() != 1) return fail("mark takes nothing");
        // A new mark drops what was collected since the earlier one, so since_mark refers to the
        // latest mark.
        marked_ = true;
        calls_since_mark_.clear();
        trace_line("= mark");
        return true;
    }
    // world_step and export_step return false for a step that failed. For a word that is not
    // theirs they return true and leave handled false, which passes the step on to the next group
    // and finally to the unknown-step error.
    bool handled = false;
    if (!world_step(t, handled)) return false;
    if (handled) return true;
    if (!export_step(t, handled)) return false;
    if (handled) return true;
    return fail("unknown step " + t[0].text);
}

// expect [since_mark] count "TEXT" N: N host-call lines contain TEXT.
// expect [since_mark] one_of "A" "B" ...: exactly one of the texts occurs.
// Both look at the host calls of the last export call, or with since_mark at those of
// every export call since `mark`.
bool ScenarioRunner::expect_step(const std::vector<Token>& t) {
    const char* usage = "expect [since_mark] count \"TEXT\" N | expect [since_mark] one_of \"TEXT\" \"TEXT\" ... | "
                        "expect door|object|room|trigger|matcen|goal NAME FACT | expect level FACT | "
                        "expect message|sound \"TEXT\"";
    Section section;
    // An unquoted section word such as door or level in second place selects the world-state form;
    // everything below deals with host-call lines.
    if (t.size() >= 2 && !t[1].quoted && parse_section_word(t[1].text, &section)) return expect_state_step(t, section, usage);
    size_t i = 1;
    bool since_mark = i < t.size() && !t[i].quoted && t[i].text == "since_mark";
    if (since_mark) ++i;
    if (i >= t.size()) return fail(usage);
    const std::string kind = t[i++].text;
    const std::vector<std::string>* lines = &last_calls_;
    std::string scope = "the last export call";
    if (since_mark) {
        if (!marked_) return fail("expect since_mark: no mark before it");
        lines = &calls_since_mark_;
        scope = "the export calls since the mark";
    } else if (!any_export_call_) {
        return fail("expect: no export call yet");
    }
    // Counts lines, not occurrences: a line that holds the text twice adds one. The pointer lines
    // was settled above, so the same search serves both scopes.
    auto lines_with = [&](const std::string& text) {
        int count = 0;
        for (const std::string& line : *lines)
            if (line.find(text) != std::string::npos) ++count;
        return count;
    };
    std::string shown = std::string("expect ") + (since_mark ? "since_mark " : "") + kind;
    if (kind == "count") {
        int want = 0;
        // i stands just past the kind. In expect since_mark count "X" 2 it is 3, and the size must
        // be 5. An N of 0 is allowed and checks that the text does not occur.
        if (t.size() != i + 2 || !parse_int(t[i + 1].text, want) || want < 0) return fail(usage);
        const std::string& text = t[i].text;
        int got = lines_with(text);
        shown += " " + quote_bytes(text) + " " + format_int(want);
        if (got != want)
            return fail("expected " + format_int(want) + " host calls containing " + quote_bytes(text) + " in " +
                        scope + " but found " + format_int(got));
    } else if (kind == "one_of") {
        if (t.size() < i + 2) return fail(usage);
        std::string texts, found;
        int occurring = 0;
        // Counts how many of the given texts occur at all. One text found in three lines is still
        // one, while two different texts found in the same line are two and fail the step.
        for (; i < t.size(); ++i) {
            const std::string q = quote_bytes(t[i].text);
            shown += " " + q;
            texts += (texts.empty() ? "" : ", ") + q;
            if (lines_with(t[i].text) == 0) continue;
            ++occurring;
            found += (found.empty() ? "" : ", ") + q;
        }
        if (occurring != 1)
            return fail("expected exactly one of " + texts + " in " + scope + " but found " +
                        (occurring == 0 ? std::string("none") : found));
    } else {
        return fail(usage);
    }
    // A failed expectation has returned before this point, so the count holds those that were met.
    ++counts_.expectations;
    trace_line("= " + shown + ": ok");
    return true;
}

// expect door "D_04-a" unlocked, expect goal "..." completed, expect level ended success,
// expect message "TEXT": a fact of the world's state now (world_state.h), whatever
// export call made it.
bool ScenarioRunner::expect_state_step(const std::vector<Token>& t, Section section, const char* usage) {
    const std::string& kind = t[1].text;
    // For messages and sounds the third token is the text looked for and there is no fact. For the
    // level there is no name, so the fact starts one token earlier.
    const bool listed = section == Section::Messages || section == Section::Sounds;
    const bool level = section == Section::Level;
    size_t first_fact = level ? 2 : 3;
    // So a level step needs at least 3 tokens, a door step at least 4, and a message or sound step
    // exactly 3.
    if (t.size() < first_fact + (listed ? 0 : 1) || (listed && t.size() != 3)) return fail(usage);
    const std::string name = level ? std::string() : t[2].text;
    std::string fact;
    // the fact's words as the state writes them: a quoted text keeps its quotes
    for (size_t i = first_fact; i < t.size(); ++i)
        fact += (fact.empty() ? "" : " ") + (t[i].quoted ? quote_bytes(t[i].text) : t[i].text);
    std::string shown = "expect " + kind;
    if (!level) shown += " " + (listed ? quote_bytes(name) : shown_name(name));
    if (!fact.empty()) shown += " " + fact;
    // An empty answer means the fact holds; otherwise the text says what was found and becomes the
    // second half of the error.
    const std::string problem = check_state(world(), section, name, fact);
    // Cuts off the seven characters of "expect " so that the sentence does not say it twice.
    if (!problem.empty()) return fail("expected " + shown.substr(7) + " but " + problem);
    ++counts_.expectations;
    trace_line("= " + shown + ": ok");
    return true;
}

bool ScenarioRunner::world_step(const std::vector<Token>& t, bool& handled) {
    World& w = world();
    const std::string& cmd = t[0].text;
    size_t n = t.size();
    // Assumed true here; only the last branch, for a word this function does not know, sets it
    // back.
    handled = true;
    int v = 0;
    NameKind kind;

    if (cmd == "module") {
        if (n != 2) return usage(t, "module NAME");
        // Only stores the name; the load step does the loading. Tape listings and the rules line
        // also look up their field names by it.
        module_ = t[1].text;
    } else if (cmd == "language" || cmd == "difficulty") {
        if (n != 2 || !parse_int(t[1].text, v)) return usage(t, cmd + " N (an int)");
        (cmd == "language" ? w.language : w.difficulty) = v;
    } else if (cmd == "frame_time") {
        float f = 0;
        if (n != 2 || !parse_float(t[1].text, f) || !std::isfinite(f) || f < 0)
            return usage(t, "frame_time SECONDS (a float from 0 to 3.4028235e38)");
        w.frame_time = f;
    } else if (cmd == "show_file_values" || cmd == "show_names" || cmd == "show_rules") {
        if (n != 2 || (t[1].text != "on" && t[1].text != "off")) return usage(t, cmd + " on|off");
        bool& option = cmd == "show_file_values" ? options_.file_values
                       : cmd == "show_names"     ? options_.names
                                                 : options_.rules;
        option = t[1].text == "on";
    } else if (cmd == "script_identifier") {
        if (n != 2) return usage(t, "script_identifier \"TEXT\" | script_identifier none");
        // Unquoted none means that init passes a null pointer. A quoted "none" is an identifier
        // with that text, and a quoted "" is an empty one, not null.
        has_script_identifier_ = t[1].quoted || t[1].text != "none";
        script_identifier_ = t[1].text;
    } else if (cmd == "message_file") {
        // Four tokens with an unquoted from select the file form. The contents are read now, so a
        // later change to the file does not reach the world.
        if (n == 4 && !t[2].quoted && t[2].text == "from") {
            // the contents of a file of the tree, e.g. a module's sample message file
            std::string path = is_absolute(t[3].text) ? t[3].text : scenario_dir_ + t[3].text;
            std::string contents;
            if (!read_file(path, contents)) return fail("message_file: cannot read " + path);
            w.message_files[t[1].text] = contents;
        } else {
            if (n != 3) return fail("message_file \"NAME\" \"CONTENTS\" | message_file \"NAME\" from \"PATH\"");
            w.message_files[t[1].text] = t[2].text;
        }
    } else if (cmd == "draws") {
        // draws N ...: the module's next rand() results, before hostsim's generator
        if (n < 2) return fail("draws N ...");
        // Every draw is checked before the first is queued, so a bad number leaves the queue as it
        // was.
        for (size_t i = 1; i < n; ++i)
            if (!parse_int(t[i].text, v) || v < 0 || v > RandomDraws::MAX)
                return fail("draws: " + t[i].text + " is not a draw 0.." + format_int(RandomDraws::MAX));
        for (size_t i = 1; i < n; ++i) {
            parse_int(t[i].text, v);
            w.random.queue(v);
        }
    } else if (cmd == "seed") {
        if (n != 2 || !parse_int(t[1].text, v)) return fail("seed N");
        w.random.seed(unsigned(v));
    } else if (cmd == "note") {
        std::string s;
        for (size_t i = 1; i < n; ++i) s += (i > 1 ? " " : "") + t[i].text;
        trace_line("= " + s);
    } else if (cmd == "object") {
        size_t i = 1;
        std::string name;
        bool named = n > 1 && t[1].quoted;
        if (named) name = t[i++].text;
        // The object is built in a local and enters the world only after every property and the
        // name have been accepted.
        WorldObject o;
        bool has_handle = false;
        for (; i < n; ++i) {
            std::string key, value;
            if (!key_value(t[i].text, key, value)) return fail("object: expected key=value, got " + t[i].text);
            bool ok = true;
            if (key == "handle") {
                ok = parse_int(value, o.handle);
                has_handle = ok;
            } else if (key == "type") {
                ok = parse_int(value, o.type);
            } else if (key == "id") {
                ok = parse_int(value, o.id);
            } else if (key == "parent") {
                ok = parse_int(value, o.parent);
            } else if (key == "room") {
                ok = parse_int(value, o.room);
            } else if (key == "pos") {
                // Writes three floats in a row from pos.x, so x, y and z must stay adjacent and in
                // that order.
                ok = parse_floats(value, &o.pos.x, 3);
            } else if (key == "orient") {
                // Nine numbers fill the orientation from rvec.x onward in the struct's own member
                // order, which therefore decides how a scenario writes them.
                ok = parse_floats(value, &o.orient.rvec.x, 9);
            } else if (key == "shields") {
                ok = parse_float(value, o.shields);
            } else if (key == "shields_original") {
                ok = parse_float(value, o.shields_original);
            } else if (key == "energy") {
                ok = parse_float(value, o.energy);
            } else if (key == "light_distance") {
                ok = parse_float(value, o.light_distance);
            } else if (key == "damage_amount") {
                ok = parse_float(value, o.damage_amount);
            } else if (key == "scalar") {
                ok = parse_float(value, o.scalar_e);
            } else {
                return fail("object: unknown property " + key);
            }
            if (!ok) return fail("object: bad value for " + key + ": " + value);
        }
        if (!has_handle) return fail("object needs handle=H");
        if (named && w.find_name(NameKind::Object, name) != -1)
            return fail("object " + quote_bytes(name) + " is already declared (handle " +
                        format_int(w.find_name(NameKind::Object, name)) + "); one name answers one handle");
        // An object step that repeats a handle replaces the whole record, and properties it leaves
        // out return to their defaults.
        w.objects[o.handle] = o;
        if (named) w.set_name(NameKind::Object, name, o.handle);
    } else if (cmd == "unknown") {
        if (n != 3 || !parse_name_kind(t[1].text, &kind)) return fail("unknown KIND \"NAME\"");
        w.forget_name(kind, t[2].text);
    } else if (cmd == "trigger") {
        // trigger "NAME" index=N room=R face=F
        if (n < 3) return fail("trigger \"NAME\" index=N room=R face=F");
        // -1 stands for not given, so the check after the loop catches both a missing and a
        // negative index. room and face may be left out and keep their defaults.
        int index = -1;
        TriggerFace face;
        for (size_t i = 2; i < n; ++i) {
            std::string key, value;
            bool ok = key_value(t[i].text, key, value);
            if (ok && key == "index") ok = parse_int(value, index);
            else if (ok && key == "room") ok = parse_int(value, face.room);
            else if (ok && key == "face") ok = parse_int(value, face.face);
            else ok = false;
            if (!ok) return fail("trigger: bad " + t[i].text);
        }
        if (index < 0) return fail("trigger needs index=N");
        w.set_name(NameKind::Trigger, t[1].text, index);
        w.triggers[index] = face;
    } else if (cmd == "objtype") {
        // objtype "NAME" type=T id=I: Obj_FindType and Obj_FindID answers
        if (n < 3) return fail("objtype \"NAME\" type=T id=I");
        // One name can hold two separate answers, a type and an id, and a step may give just one
        // of them. Each is stored as it is read, so a pair before a bad one has already taken
        // effect.
        for (size_t i = 2; i < n; ++i) {
            std::string key, value;
            bool ok = key_value(t[i].text, key, value) && parse_int(value, v);
            if (ok && key == "type") w.set_name(NameKind::ObjectType, t[1].text, v);
            else if (ok && key == "id") w.set_name(NameKind::ObjectId, t[1].text, v);
            else return fail("objtype: bad " + t[i].text);
        }
    } else if (parse_name_kind(cmd, &kind)) {
        // room "NAME" N, door "NAME" H, sound, texture, path, matcen, goal, weapon, objid
        if (n != 3 || !parse_int(t[2].text, v)) return fail(cmd + " \"NAME\" VALUE");
        // The steps with a form of their own were matched further up, so this serves the kinds
        // that need just a name and a number.
        w.set_name(kind, t[1].text, v);
    } else if (cmd == "player") {
        std::string key, value;
        int handle = 0;
        if (n != 3 || !parse_int(t[1].text, v) || v < 0 || v > 31 || !key_value(t[2].text, key, value) ||
            key != "handle" || !parse_int(value, handle))
            return fail("player SLOT handle=H");
        w.players[v] = handle;
        // Gives the slot an object to refer to when the scenario declared none under that handle.
        // An object declared earlier keeps its own type and values, and handle -1 creates nothing.
        if (handle != -1 && w.object(handle) == nullptr) w.add_object(handle).type = OBJ_PLAYER;
    } else if (cmd == "ray") {
        RayAnswer r;
        for (size_t i = 1; i < n; ++i) {
            std::string key, value;
            bool ok = key_value(t[i].text, key, value);
            if (ok && key == "fate") ok = parse_int(value, r.fate);
            else if (ok && key == "hit_object") ok = parse_int(value, r.hit_object);
            else ok = false;
            if (!ok) return fail("ray fate=F hit_object=H");
        }
        w.rays.push_back(r);
    } else if (cmd == "spew_handles") {
        std::string key, value;
        if (n != 2 || !key_value(t[1].text, key, value) || key != "next" || !parse_int(value, w.next_spew_handle))
            return fail("spew_handles next=N");
    } else if (cmd == "new_objects") {
        std::string key, value;
        if (n == 2 && t[1].text == "fail") {
            // Stays in force until a new_objects next=H step turns it off.
            w.object_creation_fails = true;
        } else if (n == 2 && key_value(t[1].text, key, value) && key == "next" &&
                   parse_int(value, w.next_object_handle)) {
            w.object_creation_fails = false;
        } else {
            return fail("new_objects next=H | new_objects fail");
        }
    } else if (cmd == "answer") {
        // answer MSAFE_NAME key=value ...: key fields the get reads select the answer
        const ServiceOperation* op = n >= 2 ? find_service_operation(t[1].text) : nullptr;
        // Only operations with a get can be answered. The short-circuit keeps op from being read
        // when the name was missing or not found.
        if (op == nullptr || !op->get) return fail("answer needs a get operation, got " + (n >= 2 ? t[1].text : ""));
        ServiceAnswer a;
        a.code = op->code;
        // The field lists are padded with spaces so that a key is found only as a whole word: " id
        // " does not match inside a longer field name.
        std::string in = std::string(" ") + op->get_in + " ", out = std::string(" ") + op->get_out + " ";
        for (size_t i = 2; i < n; ++i) {
            std::string key, value;
            const ServiceField* f = nullptr;
            if (key_value(t[i].text, key, value)) f = find_service_field(key);
            // A field listed as output is an answer even if it is also listed as input. A field
            // that is only input becomes a condition the later request has to meet.
            bool answered = f && out.find(" " + key + " ") != std::string::npos;
            bool matched = f && !answered && in.find(" " + key + " ") != std::string::npos;
            // answered and matched can be true only when f was found, so f is not null where it is
            // used here.
            if (!(answered || matched) || !write_service_field(a.record, *f, value))
                return fail("answer: " + t[i].text + " is no field of " + op->name);
            (answered ? a.answer : a.match).push_back(f);
        }
        w.service_answers.push_back(a);
    } else if (cmd == "value") {
        // value KEY CODE VALUE: what a get of that accessor property answers
        const ValueCode* c = n == 4 ? find_value_code(t[2].text) : nullptr;
        if (c == nullptr || !parse_int(t[1].text, v)) return fail("value KEY PROPERTY VALUE | unanswered");
        if (!t[3].quoted && t[3].text == "unanswered") {
            w.unanswered.insert(AccessorKey{c->accessor, v, c->code});
            return true;
        }
        // Twelve bytes hold the largest kind, a vector of three floats. Starting from zero leaves
        // the unused bytes of shorter values defined.
        std::array<unsigned char, 12> bytes{};
        int i = 0;
        float f[3] = {0, 0, 0};
        bool ok = true;
        switch (c->type) {
        case ValueType::Int:
        case ValueType::Flags: ok = parse_int(t[3].text, i); memcpy(bytes.data(), &i, 4); break;
        case ValueType::Char:
        case ValueType::Bool: ok = parse_int(t[3].text, i); bytes[0] = (unsigned char)i; break;
        case ValueType::Float: ok = parse_float(t[3].text, f[0]); memcpy(bytes.data(), f, 4); break;
        case ValueType::Vector: ok = parse_floats(t[3].text, f, 3); memcpy(bytes.data(), f, 12); break;
        case ValueType::Text: ok = false; break;
        }
        if (!ok) return fail("value: bad value " + t[3].text);
        w.values[AccessorKey{c->accessor, v, c->code}] = bytes;
    } else if (cmd == "tape") {
        // Tape numbers start at 1, in the order the SAVE events made them.
        if (n != 2 || !parse_int(t[1].text, v)) return usage(t, "tape N (a tape number)");
        Tape* tape = w.tape(v);
        if (tape == nullptr) return fail("tape " + format_int(v) + ": no such tape (" + tapes_written(w) + ")");
        trace_line("= tape " + format_int(v) + ": " + format_int((long long)tape->values.size()) + " values");
        // A run of equal values is one line: "=   2-61: int -1"; with names, a run stays
        // within one array: "=   2-51 Spew_handles[0-49]: int -1".
        const std::vector<TapeValue>& values = tape->values;
        // saved_fields pads its list to at least the number of values, so fields[i] is valid for
        // every i below.
        const std::vector<SavedField> fields = saved_fields(save_layout(module_), values.size());
        for (size_t i = 0; i < values.size();) {
            // j ends one past the run. A run from i = 1 to j = 51 prints as 2-51, because the
            // shown numbers count from 1.
            size_t j = i + 1;
            // Values are compared by width and stored bits, not as numbers, so an int and a float
            // with equal bits do not merge. With names on, an ungrouped field stands alone.
            while (j < values.size() && values[j].width == values[i].width && values[j].bits == values[i].bits &&
                   (!options_.names || (!fields[i].group.empty() && fields[j].group == fields[i].group)))
                ++j;
            std::string where = format_int((long long)i + 1);
            if (j - i > 1) where += "-" + format_int((long long)j);
            if (options_.names) {
                where += " " + (j - i > 1 ? fields[i].group + "[" + format_int(fields[i].index) + "-" +
                                                format_int(fields[j - 1].index) + "]"
                                          : fields[i].name);
            }
            trace_line("=   " + where + ": " + format_tape_value(values[i]));
            i = j;
        }
    } else if (cmd == "compare_tapes") {
        int b = 0;
        if (n != 3 || !parse_int(t[1].text, v) || !parse_int(t[2].text, b))
            return usage(t, "compare_tapes A B (two tape numbers)");
        Tape* x = w.tape(v);
        Tape* y = w.tape(b);
        if (x == nullptr || y == nullptr)
            return fail("compare_tapes: no tape " + format_int(x == nullptr ? v : b) + " (" + tapes_written(w) + ")");
        // A difference is only written to the trace; the step succeeds either way.
        std::string head = "= compare_tapes " + format_int(v) + " " + format_int(b) + ": ";
        // Without names only the first difference is shown.
        if (!options_.names) {
            std::string diff = first_tape_difference(*x, *y);
            trace_line(head + (diff.empty() ? "identical (" + format_int((long long)x->values.size()) + " values)"
                                            : "differ at " + diff));
            return true;
        }
        // every difference, each value by its name in the module's save layout
        const size_t common = std::min(x->values.size(), y->values.size());
        // Sized for the longer tape, so an index into either tape has a name.
        const std::vector<SavedField> fields = saved_fields(save_layout(module_), std::max(x->values.size(), y->values.size()));
        std::vector<std::string> lines;
        for (size_t i = 0; i < common; ++i) {
            const TapeValue& p = x->values[i];
            const TapeValue& q = y->values[i];
            if (p.width == q.width && p.bits == q.bits) continue;
            lines.push_back("=   " + format_int((long long)i + 1) + " " + fields[i].name + ": " + format_tape_value(p) +
                            " vs " + format_tape_value(q));
        }
        // Unequal lengths add one line of their own, and it counts as a place. Tapes of 100 and 98
        // values that agree in the first 98 differ in 1 place.
        if (x->values.size() != y->values.size())
            lines.push_back("=   lengths " + format_int((long long)x->values.size()) + " vs " +
                            format_int((long long)y->values.size()));
        if (lines.empty()) {
            trace_line(head + "identical (" + format_int((long long)x->values.size()) + " values)");
        } else {
            trace_line(head + "differ in " + format_int((long long)lines.size()) +
                       (lines.size() == 1 ? " place" : " places"));
            for (const std::string& line : lines) trace_line(line);
        }
    } else if (cmd == "state") {
        if (n != 1) return usage(t, "state");
        trace_line("= state");
        for (const std::string& line : state_lines(world_state(w))) trace_line(line);
    } else if (cmd == "timers") {
        trace_line("= timers: " + format_int((long long)w.timers.size()));
        for (size_t i = 0; i < w.timers.size(); ++i) {
            const tKAVRINTIMER& tm = w.timers[i];
            std::string s = "=   " + format_int((long long)i + 1) + ": id=" + format_int(tm.id) +
                            ", flags=" + format_hex(tm.flags);
            if (!(tm.flags & TF_LEVEL)) s += ", object_handle=" + format_int(tm.object_handle);
            trace_line(s + ", interval=" + format_float(tm.timer_interval));
        }
    } else {
        handled = false;
    }
    return true;
}

bool ScenarioRunner::export_step(const std::vector<Token>& t, bool& handled) {
    const std::string& cmd = t[0].text;
    size_t n = t.size();
    handled = true;
    int id = 0;

    if (cmd == "load" || cmd == "reload") {
        if (n != 1) return fail(cmd + " takes nothing");
        if (module_.empty()) return fail("no module named (module NAME)");
        if (cmd == "reload" && loaded_.loaded()) {
            loaded_.unload();
            trace_line("= unload " + module_);
        }
        // Pointers and id records from an earlier load mean nothing to the new one, so all four
        // sets are emptied together. A set left behind would let need_instance accept an id the
        // new module has not seen.
        instances_.clear();
        instance_tags_.clear();
        refused_ids_.clear();
        destroyed_ids_.clear();
        std::string path = module_dir_ + "/" + module_file_name(module_);
        if (!loaded_.load(path)) {
            // Set directly instead of through fail, because a module that does not load ends the
            // run with code 3, apart from the 2 of a bad step.
            error_ = loaded_.error();
            exit_code_ = 3;
            return false;
        }
        trace_line("= load " + module_);
    } else if (cmd == "unload") {
        if (!need_module()) return false;
        loaded_.unload();
        instances_.clear();
        instance_tags_.clear();
        refused_ids_.clear();
        destroyed_ids_.clear();
        trace_line("= unload " + module_);
    } else if (!loaded_.loaded() && (cmd == "init" || cmd == "shutdown" || cmd == "create" || cmd == "destroy" ||
                                     cmd == "event" || cmd == "colist" || cmd == "trigger_script_id" ||
                                     cmd == "go_script_id" || cmd == "save_restore_state")) {
        // Only the words that need a module are caught above, so a misspelt step still ends as an
        // unknown step when nothing is loaded.
        return need_module();
    } else if (cmd == "init") {
        // Static, so the record keeps its address after this step ends and a pointer to it held by
        // a module stays valid. Each init fills it again.
        static tKAVRINModuleInit mi;
        fill_module_init(&mi, has_script_identifier_ ? script_identifier_.c_str() : nullptr);
        std::string arg = has_script_identifier_ ? quote(script_identifier_.c_str()) : "null";
        if (n != 1) return usage(t, "init");
        export_call("InitializeDLL(script_identifier " + arg + ")",
                    [&] { return format_int(loaded_.exports().InitializeDLL(&mi)); });
        initialised_ = true;
    } else if (cmd == "shutdown") {
        if (n != 1) return usage(t, "shutdown");
        export_call("ShutdownDLL()", [&] {
            loaded_.exports().ShutdownDLL();
            return std::string();
        });
        initialised_ = false;
    } else if (cmd == "create") {
        if (n != 2 || !parse_int(t[1].text, id)) return usage(t, "create ID (a script id)");
        export_call("CreateInstance(" + format_int(id) + ")", [&] {
            void* p = loaded_.exports().CreateInstance(id);
            // Remembering the refused id lets a later event or destroy step send it with a null
            // instance. A later create of the same id that succeeds removes it again.
            if (p == nullptr) refused_ids_.insert(id);
            if (p) {
                refused_ids_.erase(id);
                instances_[id] = p;
                instance_tags_[p] = next_instance_tag_++;  // a new number even when the address is reused
            }
            return instance_tag(p);
        });
    } else if (cmd == "destroy") {
        if (n != 2 || !parse_int(t[1].text, id)) return usage(t, "destroy ID (a script id)");
        if (!need_instance(id, "destroy")) return false;
        auto it = instances_.find(id);
        // Null when the id was refused or is already destroyed. The call is still made, since the
        // module's handling of null is what such a scenario tests.
        void* p = it == instances_.end() ? nullptr : it->second;
        export_call("DestroyInstance(" + format_int(id) + ", " + instance_tag(p) + ")", [&] {
            loaded_.exports().DestroyInstance(id, p);
            return std::string();
        });
        if (it != instances_.end()) instances_.erase(it);
        // Allows a repeated destroy of this id. The tag goes as well, so the old pointer no longer
        // has a number.
        destroyed_ids_.insert(id);
        instance_tags_.erase(p);
    } else if (cmd == "event") {
        return event_step(t);
    } else if (cmd == "colist") {
        int* list = nullptr;
        int* ids = nullptr;
        int count = 0;
        export_call("GetCOScriptList()", [&] {
            count = loaded_.exports().GetCOScriptList(&list, &ids);
            return format_int(count);
        });
        std::string s = "= GetCOScriptList: " + format_int(count);
        // Bounds the loops below when a module returns a nonsensical count. The mismatch shows as
        // ERROR in the trace, and the step itself does not fail. A count of 0 is fine with null
        // arrays, and a negative count is shown alone.
        const int most = 4096;
        if (count > 0 && (count > most || list == nullptr || ids == nullptr)) {
            s += " ERROR: arrays missing or count too large";
        } else if (count >= 0) {
            std::string handles, script_ids;
            for (int i = 0; i < count; ++i) {
                handles += (i ? ", " : "") + format_int(list[i]);
                script_ids += (i ? ", " : "") + format_int(ids[i]);
            }
            s += ", handles [" + handles + "], ids [" + script_ids + "]";
            if (options_.names) {
                trace_line(s);
                for (int i = 0; i < count; ++i)
                    trace_line("=   id " + format_int(ids[i]) + ": handle " + format_int(list[i]) + " " +
                               object_name(list[i]));
                return true;
            }
        }
        trace_line(s);
    } else if (cmd == "trigger_script_id") {
        int face = 0;
        // id holds the room number in this step.
        if (n != 3 || !parse_int(t[1].text, id) || !parse_int(t[2].text, face)) return fail("trigger_script_id ROOM FACE");
        export_call("GetTriggerScriptID(" + format_int(id) + ", " + format_int(face) + ")",
                    [&] { return format_int(loaded_.exports().GetTriggerScriptID(id, face)); });
    } else if (cmd == "go_script_id") {
        int door = 0;
        if (n != 3 || !parse_int(t[2].text, door)) return fail("go_script_id \"NAME\" ISDOOR");
        // The export takes a writable character pointer, so it gets a local copy; whatever a
        // module writes there does not reach the token.
        std::string name = t[1].text;
        export_call("GetGOScriptID(" + quote_bytes(name) + ", " + format_int(door) + ")",
                    [&] { return format_int(loaded_.exports().GetGOScriptID(&name[0], ubyte(door))); });
    } else if (cmd == "save_restore_state") {
        // Without an argument the call is made as for saving, and the file pointer passed is null
        // in both cases.
        int saving = 1;
        if (n > 2 || (n == 2 && !parse_int(t[1].text, saving))) return fail("save_restore_state [SAVING]");
        export_call("SaveRestoreState(null, " + format_int(saving) + ")",
                    [&] { return format_int(loaded_.exports().SaveRestoreState(nullptr, ubyte(saving))); });
    } else {
        handled = false;
    }
    return true;
}

// event ID NAME [key=value ...] | event ID code=N [key=value ...]
// The record's fields are checked and shown as the host passes them: `id=0x10` is
// passed and shown as id=16.
bool ScenarioRunner::event_step(const std::vector<Token>& t) {
    World& w = world();
    int id = 0;
    const std::string form = "event ID NAME [key=value ...] (NAME: COLLIDE, LEVELSTART, DESTROY, TIMER, "
                             "PLAYER_RESPAWN, PLAYER_DIES, SAVE, RESTORE or code=N)";
    if (t.size() < 3 || !parse_int(t[1].text, id)) return usage(t, form);
    tKAVRINEventInfo info;
    // Fields the scenario does not give reach the module as zero, apart from the dying default set
    // below.
    memset(&info, 0, sizeof info);
    info.me_handle = 0;
    int code = -1;
    size_t i = 2;
    std::string key, value;
    // A number equal to a known event still gets that event's handling, for example a new tape for
    // the save code. The difference is that it= is then accepted for every code and required for
    // none.
    const bool any_code = key_value(t[2].text, key, value) && key == "code";
    if (any_code) {
        if (!parse_int(value, code)) return fail("event: code=" + value + " is not an int");
    } else {
        for (const EventName& e : event_names)
            if (t[2].text == e.word) code = e.code;
        // Here -1 means that no word matched. The test covers words only, so code=-1 passes as a
        // number.
        if (code < 0) return usage(t, form);
    }
    ++i;
    std::string shown;
    int tape = 0;
    void* file = nullptr;
    if (code == EVT_RESTORESTATE) {
        // RESTORE has one positional argument, the tape number, ahead of the key=value pairs.
        if (i >= t.size() || !parse_int(t[i].text, tape))
            return usage(t, "event ID RESTORE N (N: the number of a tape a SAVE wrote)");
        if (w.tape(tape) == nullptr)
            return fail("event RESTORE " + format_int(tape) + ": no such tape (" + tapes_written(w) + ")");
        ++i;
    }
    // The record fields each event has; `it` is the first word of every record that has one.
    const bool has_it = any_code || code == EVT_COLLIDE || code == EVT_PLAYER_RESPAWN || code == EVT_PLAYER_DIES;
    const bool needs_it = !any_code && has_it;
    bool seen_it = false, seen_id = false, seen_me = false, seen_time = false, seen_dying = false;
    // A destroy event counts as dying unless dying=0 is written; the default is added to the shown
    // call when the key is left out.
    if (code == EVT_DESTROY) info.evt_destroy.is_dying = 1;
    for (; i < t.size(); ++i) {
        if (!key_value(t[i].text, key, value))
            return fail("event: expected key=value, got " + (t[i].quoted ? quote_bytes(t[i].text) : t[i].text));
        // Picks the flag of a field this event has, or null for one it lacks; me belongs to every
        // event. The same flag then catches a key given twice, and the branches below need not
        // check the event again.
        bool* seen = key == "me"                            ? &seen_me
                     : key == "it" && has_it                ? &seen_it
                     : key == "id" && code == EVT_TIMER     ? &seen_id
                     : key == "time" && code == EVT_TIMER   ? &seen_time
                     : key == "dying" && code == EVT_DESTROY ? &seen_dying
                                                             : nullptr;
        if (seen == nullptr) return fail("event: " + key + "= does not belong to " + event_label(code));
        if (*seen) return fail("event: " + key + "= is given twice");
        *seen = true;
        int v = 0;
        float f = 0;
        // The one float field, handled before the integer parse that the remaining keys share.
        if (key == "time") {
            if (!parse_float(value, f)) return fail("event: time=" + value + " is not a float (seconds of game time)");
            info.evt_timer.game_time = f;
            shown += ", time=" + format_float(f);
            continue;
        }
        if (!parse_int(value, v)) return fail("event: " + key + "=" + value + " is not an int");
        if (key == "me") {
            info.me_handle = v;
        } else if (key == "it") {
            info.evt_collide.it_handle = v;
        } else if (key == "id") {
            info.evt_timer.id = v;
        } else if (key == "dying") {
            // a byte: any nonzero counts as dying, and bad-input scenarios pass 128 or 255
            if (v < 0 || v > 255) return fail("event: dying=" + value + " does not fit the record's byte (0 to 255)");
            info.evt_destroy.is_dying = ubyte(v);
        }
        // me is left out because the call text prints me_handle for every event, given or not.
        if (key != "me") shown += ", " + key + "=" + format_int(v);
    }
    if (needs_it && !seen_it) return fail("event: " + event_label(code) + " needs it=H (the other object)");
    if (code == EVT_TIMER && !seen_id) return fail("event: EVT_TIMER needs id=N (the timer's id)");
    if (code == EVT_DESTROY && !seen_dying) shown += ", dying=" + format_int(info.evt_destroy.is_dying);
    // Comes before a save opens its tape, so a refused event leaves no empty tape behind and does
    // not shift the numbers of later ones.
    if (!need_instance(id, "event")) return false;
    if (code == EVT_SAVESTATE) {
        tape = w.new_tape();
        file = w.open_save_for_writing(tape);
        info.evt_savestate.fileptr = file;
        // Put in front of the given fields, so that the file pointer directly follows me in the
        // shown call.
        shown = ", fileptr=" + w.file_tag(file) + shown;
    }
    if (code == EVT_RESTORESTATE) {
        file = w.open_save_for_reading(tape);
        info.evt_restorestate.fileptr = file;
        shown = ", fileptr=" + w.file_tag(file) + shown;
    }
    // The rules that ran are the counters that stepped: a save before and after the
    // event, kept out of the trace. A save or restore steps none.
    std::vector<TapeValue> before;
    // The snapshot is the last operand, so the additional save happens only with show_rules on and
    // for an event that is not itself a save or restore. It is false as well when script 0 has no
    // instance.
    const bool rules = options_.rules && code != EVT_SAVESTATE && code != EVT_RESTORESTATE && counter_snapshot(before);
    // The level start clears every counter before its rules run, so a rule that ran
    // there shows as a counter above zero.
    if (rules && code == EVT_LEVELSTART && id == 0)
        for (TapeValue& v : before) v.bits = 0;
    auto found = instances_.find(id);
    void* p = found == instances_.end() ? nullptr : found->second;
    ++counts_.events;
    export_call("CallInstanceEvent(" + format_int(id) + ", " + instance_tag(p) + ", " + event_label(code) +
                    ", me=" + format_int(info.me_handle) + shown + ")",
                [&] { return result16(loaded_.exports().CallInstanceEvent(id, p, code, &info)); });
    // tape is nonzero only for a save or a restore, since tape numbers begin at 1.
    if (tape != 0) {
        const OpenFile* f = w.file(file);
        size_t total = w.tape(tape)->values.size();
        if (code == EVT_SAVESTATE) {
            trace_line("= save#" + format_int(tape) + " written: " + format_int((long long)total) + " values");
        } else {
            // The position after the call shows how much the module read, so a restore that stops
            // early is visible as, say, 90 of 100.
            trace_line("= save#" + format_int(tape) + " read: " + format_int((long long)f->pos) + " of " +
                       format_int((long long)total) + " values");
        }
    }
    if (rules) rules_line(before);
    // The world is told about the timer only after the module has handled the event.
    if (code == EVT_TIMER) timer_fired(w, id, info.me_handle, info.evt_timer.id);
    return true;
}

// The action counters of the module now, by a save of the level script's instance
// into a tape that is not one of the scenario's; its host calls are dropped. False
// when there is no level script instance.
bool ScenarioRunner::counter_snapshot(std::vector<TapeValue>& counters) {
    auto level = instances_.find(0);
    if (level == instances_.end()) return false;
    World& w = world();
    // Lines already recorded are moved to pending_, so that the take_trace after the save drops
    // nothing but the save's own host calls.
    pending_ += take_trace();
    // The tape is last in the list only for the length of this function. Popping it again keeps
    // the number the next SAVE event gets the same as without show_rules.
    w.tapes.emplace_back();
    const int number = int(w.tapes.size());
    tKAVRINEventInfo info;
    memset(&info, 0, sizeof info);
    info.evt_savestate.fileptr = w.open_save_for_writing(number);
    // Called directly, not through export_call, so the counts and the lines that expect steps
    // search still belong to the scenario's own event.
    loaded_.exports().CallInstanceEvent(0, level->second, EVT_SAVESTATE, &info);
    take_trace();
    Tape tape = w.tapes.back();
    w.tapes.pop_back();
    const SaveLayout layout = save_layout(module_);
    // The counters come first on a tape. When their names are not known, their number is whatever
    // precedes the library block, the same reckoning as in saved_fields.
    size_t count = layout.counters.size();
    if (!layout.counters_known) count = tape.values.size() > layout.library.size() ? tape.values.size() - layout.library.size() : 0;
    if (!layout.known) count = 0;
    // The smaller of the two sizes keeps the copy inside a tape shorter than the counter list. An
    // unknown module yields no counters and false, so no rules line follows.
    counters.assign(tape.values.begin(), tape.values.begin() + std::min(count, tape.values.size()));
    return layout.known;
}

// "= rules ran: ScriptActionCtr_006, ScriptActionCtr_015", or "none".
void ScenarioRunner::rules_line(const std::vector<TapeValue>& before) {
    std::vector<TapeValue> after;
    if (!counter_snapshot(after)) return;
    // saved_fields puts the counters first, so entry i names counter i of the snapshot.
    const std::vector<SavedField> fields = saved_fields(save_layout(module_), after.size());
    std::string ran;
    // With 0, 2, 5 before and 0, 3, 5 after, only the second counter is named. Any change counts,
    // in either direction, and the names come out in save order, not in the order the rules ran.
    for (size_t i = 0; i < after.size() && i < before.size(); ++i)
        if (after[i].bits != before[i].bits) ran += (ran.empty() ? "" : ", ") + fields[i].name;
    trace_line("= rules ran: " + (ran.empty() ? std::string("none") : ran));
}

}  // namespace hostsim
