// The scenario runner: reads a scenario line by line (tokens, includes, the include
// stack for errors) and hands each step to the step files, which act on the world
// and the loaded module.
#include "scenario.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "handle_names.h"
#include "number_format.h"
#include "recording_host.h"
#include "scenario_parse.h"
#include "world_state.h"

namespace hostsim {

namespace {

// The folder part of a path with its trailing separator, "" for a bare name.
std::string folder_of(const std::string& path) {
    size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A path with "." and "dir/.." taken out and one kind of separator, so that one file
// reached two ways is recognised as the same (an include cycle).
std::string normalise(const std::string& path) {
    std::vector<std::string> parts;
    size_t p = 0;
    while (p <= path.size()) {
        size_t e = path.find_first_of("/\\", p);
        if (e == std::string::npos) e = path.size();
        std::string part = path.substr(p, e - p);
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
// And read at most this many lines in all: the depth bounds nesting, not fan-out (nine
// files each including the next eight times read eight to the eighth files). The
// largest scenario of the tree reads a few hundred.
const size_t MAX_INCLUDED_LINES = 100000;

// The tokens of a step as one text, for an error that shows what was written.
template <typename T>
std::string joined(const std::vector<T>& t) {
    std::string s;
    for (const T& x : t) s += (s.empty() ? "" : " ") + (x.quoted ? quote_bytes(x.text) : x.text);
    return s;
}

}  // namespace

ScenarioRunner::ScenarioRunner(std::string module_dir, FILE* out, TraceOptions options)
    : module_dir_(std::move(module_dir)), out_(out), options_(options) {}

bool ScenarioRunner::tokenize(const std::string& line, std::vector<Token>& out, std::string& error) {
    static const char hex[] = "0123456789abcdefABCDEF";
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '#') break;
        Token t;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
            if (line[i] == '#' && !t.quoted && t.text.empty()) break;
            if (line[i] != '"') {
                t.text += line[i++];
                continue;
            }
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
    for (const auto& entry : world().names[int(NameKind::Object)])
        if (entry.second == handle) return quote_bytes(entry.first);
    return "(no object name)";
}

std::string ScenarioRunner::instance_tag(void* ptr) {
    if (ptr == nullptr) return "null";
    auto it = instance_tags_.find(ptr);
    if (it == instance_tags_.end()) return "instance?";
    return "instance#" + format_int(it->second);
}

void ScenarioRunner::flush() {
    std::string t = pending_ + take_trace();
    pending_.clear();
    if (out_ != nullptr) {
        fwrite(t.data(), 1, t.size(), out_);
        fflush(out_);
    }
    if (listener_) step_written_ += t;
}

int ScenarioRunner::run(const std::string& text, const std::string& scenario_name) {
    return run_text(text, scenario_name, true);
}

int ScenarioRunner::run_steps(const std::string& text, const std::string& scenario_name) {
    return run_text(text, scenario_name, false);
}

// A runner remembers the tokens of this many lines at most; past that it starts afresh
// (a long scenario of distinct lines gains nothing from them).
const size_t MAX_REMEMBERED_LINES = 4096;

bool ScenarioRunner::tokens_of(const std::string& line, std::vector<Token>& out, std::string& error) {
    auto known = line_tokens_.find(line);
    if (known != line_tokens_.end()) {
        out = known->second;
        return true;
    }
    if (!tokenize(line, out, error)) return false;
    if (line_tokens_.size() >= MAX_REMEMBERED_LINES) line_tokens_.clear();
    line_tokens_.emplace(line, out);
    return true;
}

int ScenarioRunner::run_text(const std::string& text, const std::string& scenario_name, bool close) {
    reading_.clear();
    included_lines_ = 0;
    error_location_.clear();
    error_includes_.clear();
    if (scenario_name != name_read_ || name_normalised_.empty()) {
        name_read_ = scenario_name;
        name_normalised_ = normalise(scenario_name);
    }
    reading_.push_back(name_normalised_);
    const bool ok = run_lines(text, scenario_name);
    if (close) finish_quietly();
    if (ok) return 0;
    std::string said = error_location_ + ": " + error_ + "\n";
    for (const std::string& at : error_includes_) said += "  included from " + at + "\n";
    if (error_text_ != nullptr) *error_text_ += said;
    else fputs(said.c_str(), stderr);
    return exit_code_;
}

// The steps of one file, the scenario or an included one; each step's trace is
// written before the next is read.
bool ScenarioRunner::run_lines(const std::string& text, const std::string& file) {
    const std::string outer_dir = scenario_dir_;
    scenario_dir_ = folder_of(file);
    size_t pos = 0;
    int line_number = 0;
    bool ok = true;
    while (ok && pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        ++line_number;
        step_location_ = file + ":" + format_int(line_number);
        std::vector<Token> tokens;
        std::string error;
        ok = tokens_of(line, tokens, error);
        if (!ok) fail(error);
        if (ok && !tokens.empty()) ok = step(tokens);
        flush();
        if (listener_ && !tokens.empty() && tokens[0].text != "include")
            listener_->step(step_location_, tokens[0].text, step_written_, world());
        step_written_.clear();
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
// initialised, as a level the player leaves mid-way. The host then closes the level
// as the game does, out of the trace, and unloads the module, so that the module's
// memory is given back and a leak check sees only real leaks.
void ScenarioRunner::finish_quietly() {
    close_level_quietly();
    loaded_.unload();
}

// include "PATH": the steps of another file, here; PATH is relative to this file's folder.
bool ScenarioRunner::include_step(const std::vector<Token>& t) {
    if (t.size() != 2) return fail("include \"PATH\"");
    const std::string path = is_absolute(t[1].text) ? t[1].text : scenario_dir_ + t[1].text;
    const std::string id = normalise(path);
    for (const std::string& open : reading_) {
        if (open != id) continue;
        std::string chain;
        for (const std::string& r : reading_) chain += r + " -> ";
        return fail("include: " + path + " is already being read (" + chain + id + ")");
    }
    if (reading_.size() >= MAX_INCLUDE_DEPTH)
        return fail("include: nested deeper than " + format_int((long long)MAX_INCLUDE_DEPTH) + " files");
    std::string text;
    if (!read_file(path, text)) return fail("include: cannot read " + path);
    const size_t lines = size_t(std::count(text.begin(), text.end(), '\n')) + 1;
    if (included_lines_ + lines > MAX_INCLUDED_LINES)
        return fail("include: " + path + " would take the lines the includes read past " +
                    format_int((long long)MAX_INCLUDED_LINES) + " (" + format_int((long long)included_lines_) +
                    " read so far); an include tree that fans out reads its files over and over");
    included_lines_ += lines;
    reading_.push_back(id);
    bool ok = run_lines(text, path);
    reading_.pop_back();
    return ok;
}

bool ScenarioRunner::step(const std::vector<Token>& t) {
    const std::string& cmd = t[0].text;
    if (cmd == "include") return include_step(t);
    if (cmd == "expect") return expect_step(t);
    if (cmd == "state") return state_step(t);
    if (cmd == "world") return world_keep_step(t);
    if (cmd == "mark") {
        if (t.size() != 1) return fail("mark takes nothing");
        marked_ = true;
        calls_since_mark_.clear();
        start_scope(true);
        trace_line("= mark");
        return true;
    }
    if ((cmd == "create" || cmd == "destroy") && t.size() == 2 && t[1].text.find("..") != std::string::npos)
        return id_range_step(t);
    bool handled = false;
    if (!world_step(t, handled)) return false;
    if (handled) return true;
    if (!export_step(t, handled)) return false;
    if (handled) return true;
    if (!time_step(t, handled)) return false;
    if (handled) return true;
    return fail("unknown step " + t[0].text);
}

// world keep: the world as it is now is kept; world back: it is put back as it was kept,
// the save tapes written since staying as they are, so that a restore of one of them
// without a reload (`event 0 RESTORE N`) puts the module back to that point too, as a
// game that loads a save without starting the level anew does.
bool ScenarioRunner::world_keep_step(const std::vector<Token>& t) {
    if (t.size() != 2 || t[1].quoted || (t[1].text != "keep" && t[1].text != "back"))
        return usage(t, "world keep | world back");
    World& w = world();
    if (t[1].text == "keep") {
        kept_world_.reset(new World(w));
        trace_line("= world kept");
        return true;
    }
    if (!kept_world_) return fail("world back: no world kept before it (world keep)");
    const std::vector<Tape> tapes = w.tapes;
    w.assign_play(*kept_world_);
    w.tapes = tapes;
    trace_line("= world back as it was kept");
    return true;
}

// create FIRST..LAST, destroy FIRST..LAST: the step for each id in turn, as if written
// on lines of their own; the first that fails stops the rest.
bool ScenarioRunner::id_range_step(const std::vector<Token>& t) {
    const std::string& range = t[1].text;
    const size_t dots = range.find("..");
    int first = 0, last = 0;
    // a range is a list written short, not a loop: a few thousand ids at most
    const int most = 4096;
    if (!parse_int(range.substr(0, dots), first) || !parse_int(range.substr(dots + 2), last) || first > last ||
        (long long)last - first >= most)
        return usage(t, t[0].text + " FIRST..LAST (script ids, FIRST <= LAST, at most " + format_int(most) + " of them)");
    for (long long id = first; id <= last; ++id) {
        std::vector<Token> one = {t[0], Token()};
        one[1].text = format_int(id);
        if (!step(one)) return false;
        flush();
    }
    return true;
}

// expect [not] [since_mark] count "TEXT" N: N host-call lines contain TEXT.
// expect [not] [since_mark] one_of "A" "B" ...: exactly one of the texts occurs.
// Both look at the host calls of the last export call, or with since_mark at those of
// every export call since `mark`; `not` passes when the check does not hold.
bool ScenarioRunner::expect_step(const std::vector<Token>& t) {
    const char* usage = "expect [not] [since_mark] count \"TEXT\" N | expect [not] [since_mark] one_of \"TEXT\" \"TEXT\" ... | "
                        "expect [not] door|object|room|trigger|matcen|goal|timer NAME [not] FACT | expect [not] level [not] FACT | "
                        "expect [not] message|sound \"TEXT\"";
    size_t i = 1;
    const bool negated = i < t.size() && !t[i].quoted && t[i].text == "not";
    if (negated) ++i;
    Section section;
    if (i < t.size() && !t[i].quoted && parse_section_word(t[i].text, &section))
        return expect_state_step(std::vector<Token>(t.begin() + i, t.end()), section, negated, usage);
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
    auto lines_with = [&](const std::string& text) {
        int count = 0;
        for (const std::string& line : *lines)
            if (line.find(text) != std::string::npos || without_handle_names(line).find(text) != std::string::npos)
                ++count;
        return count;
    };
    std::string shown = std::string("expect ") + (negated ? "not " : "") + (since_mark ? "since_mark " : "") + kind;
    const std::string other = negated ? "other than " : "";
    if (kind == "count") {
        int want = 0;
        if (t.size() != i + 2 || !parse_int(t[i + 1].text, want) || want < 0) return fail(usage);
        const std::string& text = t[i].text;
        int got = lines_with(text);
        shown += " " + quote_bytes(text) + " " + format_int(want);
        if ((got != want) != negated)
            return fail("expected " + other + format_int(want) + " host calls containing " + quote_bytes(text) + " in " +
                        scope + " but found " + format_int(got));
    } else if (kind == "one_of") {
        if (t.size() < i + 2) return fail(usage);
        std::string texts, found;
        int occurring = 0;
        for (; i < t.size(); ++i) {
            const std::string q = quote_bytes(t[i].text);
            shown += " " + q;
            texts += (texts.empty() ? "" : ", ") + q;
            if (lines_with(t[i].text) == 0) continue;
            ++occurring;
            found += (found.empty() ? "" : ", ") + q;
        }
        if ((occurring != 1) != negated)
            return fail("expected " + std::string(negated ? "other than " : "") + "exactly one of " + texts + " in " +
                        scope + " but found " + (occurring == 0 ? std::string("none") : found));
    } else {
        return fail(usage);
    }
    ++counts_.expectations;
    trace_line("= " + shown + ": ok");
    return true;
}

// expect door "D_04-a" unlocked, expect goal "..." not completed, expect level ended
// success, expect message "TEXT": a fact of the world's state now (world_state.h),
// whatever export call made it; t begins with the section's word. `not` before the
// fact (or before the word, `negated`) passes when the item lacks the fact.
bool ScenarioRunner::expect_state_step(const std::vector<Token>& t, Section section, bool negated, const char* usage) {
    const std::string& kind = t[0].text;
    const bool listed = section == Section::Messages || section == Section::Sounds;
    const bool level = section == Section::Level;
    size_t first_fact = level ? 1 : 2;
    const bool not_fact = !listed && t.size() > first_fact && !t[first_fact].quoted && t[first_fact].text == "not";
    if (not_fact && negated) return fail("expect: one not is enough");
    if (not_fact) ++first_fact;
    if (t.size() < first_fact + (listed ? 0 : 1) || (listed && t.size() != 2)) return fail(usage);
    const std::string name = level ? std::string() : t[1].text;
    std::string fact;
    // the fact's words as the state writes them: a quoted text keeps its quotes
    for (size_t i = first_fact; i < t.size(); ++i)
        fact += (fact.empty() ? "" : " ") + (t[i].quoted ? quote_bytes(t[i].text) : t[i].text);
    std::string shown = std::string(negated ? "not " : "") + kind;
    if (!level) shown += " " + (listed ? quote_bytes(name) : shown_name(name));
    if (not_fact) shown += " not";
    if (!fact.empty()) shown += " " + fact;
    const std::string wrong_fact = fact_problem(section, fact);
    if (!wrong_fact.empty()) return fail("expect " + shown + ": " + wrong_fact);
    ExpectScope scope;
    scope.messages_from = messages_from_;
    scope.sounds_from = sounds_from_;
    scope.map = map_or_null();
    const std::string problem = check_state(world(), section, name, fact, negated || not_fact, scope);
    if (!problem.empty()) return fail("expected " + shown + " but " + problem);
    ++counts_.expectations;
    trace_line("= expect " + shown + ": ok");
    return true;
}

// state: the world's state; state KIND NAME: one item, untouched ones in their
// starting state; state since mark: what changed since the last mark.
bool ScenarioRunner::state_step(const std::vector<Token>& t) {
    World& w = world();
    Section section;
    if (t.size() == 1) {
        trace_line("= state");
        for (const std::string& line : state_lines(world_state(w))) trace_line(line);
        return true;
    }
    if (t.size() == 3 && !t[1].quoted && t[1].text == "since" && !t[2].quoted && t[2].text == "mark") {
        if (!marked_) return fail("state since mark: no mark before it");
        std::vector<StateSection> changes = state_changes(state_at_mark_, world_state(w));
        changes[int(Section::Messages)].items.clear();
        changes[int(Section::Sounds)].items.clear();
        StateItem m = listed_item(w.effects.messages, messages_at_mark_, "shown");
        StateItem s = listed_item(w.effects.sounds, sounds_at_mark_, "started");
        if (!m.facts.empty()) changes[int(Section::Messages)].items.push_back(m);
        if (!s.facts.empty()) changes[int(Section::Sounds)].items.push_back(s);
        const std::vector<std::string> lines = state_lines(changes);
        trace_line("= state since mark" + std::string(lines.empty() ? ": nothing changed" : ""));
        for (const std::string& line : lines) trace_line(line);
        return true;
    }
    const bool listed_kind = t.size() >= 2 && !t[1].quoted && parse_section_word(t[1].text, &section) &&
                             section != Section::Messages && section != Section::Sounds;
    const bool level = listed_kind && section == Section::Level;
    if (!listed_kind || t.size() != (level ? 2u : 3u))
        return usage(t, "state | state door|object|room|trigger|matcen|goal|timer NAME | state level | state since mark");
    StateItem item;
    std::string problem;
    const std::string name = level ? std::string() : t[2].text;
    if (!find_state_item(w, section, name, map_or_null(), item, problem))
        return fail("state " + t[1].text + " " + shown_name(name) + ": " + problem);
    std::vector<StateSection> one(SECTION_COUNT);
    for (int i = 0; i < SECTION_COUNT; ++i) one[i].section = Section(i);
    item.ordinal = -1;
    one[int(section)].items.push_back(item);
    trace_line("= state " + t[1].text + (level ? "" : " " + shown_name(name)));
    for (const std::string& line : state_lines(one)) trace_line(line);
    return true;
}

// The scope of what an expectation looks at starts again at a load and at a mark.
void ScenarioRunner::start_scope(bool at_mark) {
    messages_from_ = world().effects.messages.size();
    sounds_from_ = world().effects.sounds.size();
    if (!at_mark) return;
    state_at_mark_ = world_state(world());
    messages_at_mark_ = messages_from_;
    sounds_at_mark_ = sounds_from_;
}

}  // namespace hostsim
