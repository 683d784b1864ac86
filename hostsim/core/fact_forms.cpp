#include "fact_forms.h"

#include <cctype>
#include <cstring>

#include "number_format.h"
#include "value_codes.h"

namespace hostsim {

namespace {

// Each section's facts as the state writes them. A capital word stands for a value:
// N a number, HEX a flag word, TEXT a quoted text, NAME one word or quoted text, OBJ
// an object as the state names it (a name, "player N" or a handle), N,N,N and N/N
// numbers so joined, REST any words; a|b is either word. What follows " [" is the
// fact's value, which a check may leave out.
const char* const door_forms[] = {"locked", "unlocked", "position [N]", "activated", "stopped", nullptr};
const char* const object_forms[] = {
    "ghosted", "unghosted", "removed", "created", "killed", "vulnerable", "invulnerable [N s]", "cloaked [N s]",
    "uncloaked", "on fire [N s]", "not rendered", "AI on", "AI off", "AI type [N]", "shields [N]", "energy [N]",
    "light distance [N]", "light colour [N,N,N]", "scalar A|B|C|D|E [N]", "animation [REST]", "holds [OBJ]",
    "key N [TEXT]", "controls HEX off", "all controls on", "in room N", "at REST", "in room N at REST", nullptr};
const char* const room_forms[] = {
    "fog on|off", "fog colour [REST]", "damage [N]", "face N [NAME]", "wind [REST]", "light pulse [N/N]",
    "flicker on|off", "strobe on|off", "refuel on|off", "portal N shown|hidden", "portal N glass broken",
    "portal N blocked|unblocked", "powerups removed", nullptr};
const char* const trigger_forms[] = {"enabled", "disabled", nullptr};
const char* const matcen_forms[] = {"enabled", "disabled", "active", "inactive", nullptr};
const char* const goal_forms[] = {"enabled", "completed", "failed", "no guide-bot knowledge", "no flags", nullptr};
const char* const timer_forms[] = {"level", "on OBJ", "after N s", nullptr};
const char* const level_forms[] = {
    "running", "ended [success|failure]", "players cloaked [N s]", "players uncloaked", "robots destroyed but [N]",
    "rain [N]", "rain off", "snow [N]", "snow off", "lightning every [N s]", "lightning off", "waypoint [N]",
    "pop-up view of [OBJ]", "pop-up view closed", "music region [N]", "timer N shown", "cinematic stopped",
    "cinematic [REST]", "ship TEXT disabled", "mission flag N [N]", "enabled", "completed", "failed",
    "no guide-bot knowledge", "no flags", nullptr};

// The section whose items show a value code's values (as the state's view files them).
bool code_shown_in(const ValueCode& c, Section s) {
    // flag words read as their bits (the forms above), texts are no fact
    if (c.type == ValueType::Text || std::strcmp(c.name, "LGV_FLAGS") == 0 || std::strcmp(c.name, "MTNV_CONTROL_FLAGS") == 0)
        return false;
    switch (c.accessor) {
    case Accessor::Room: return s == Section::Rooms;
    case Accessor::Matcen: return s == Section::Matcens;
    case Accessor::LevelGoal: return s == Section::Goals || s == Section::Level;
    default: return s == Section::Objects;
    }
}

// The forms by section, built once: a function-local static is built by the first
// thread that asks while any other waits for it.
struct FormTable {
    std::vector<std::string> forms[SECTION_COUNT];
    FormTable() {
        const struct {
            Section section;
            const char* const* list;
        } lists[] = {{Section::Doors, door_forms},     {Section::Objects, object_forms}, {Section::Rooms, room_forms},
                     {Section::Triggers, trigger_forms}, {Section::Matcens, matcen_forms}, {Section::Goals, goal_forms},
                     {Section::Timers, timer_forms}, {Section::Level, level_forms}};
        for (const auto& l : lists) {
            for (const char* const* f = l.list; *f; ++f) forms[int(l.section)].push_back(*f);
            for (size_t i = 0; i < value_code_count(); ++i)
                if (code_shown_in(value_code(i), l.section))
                    forms[int(l.section)].push_back(std::string(value_code(i).name) + " [REST]");
        }
    }
};

const std::vector<std::string>& forms_of(Section s) {
    static const FormTable table;
    return table.forms[int(s)];
}

bool is_number(const std::string& w) {
    double d = 0;
    return !w.empty() && parse_number(w.c_str(), &d) == w.size();
}

// Numbers joined by `separator`, `count` of them.
bool numbers_joined(const std::string& w, char separator, int count) {
    size_t p = 0;
    for (int i = 0; i < count; ++i) {
        size_t e = i + 1 < count ? w.find(separator, p) : w.size();
        if (e == std::string::npos || !is_number(w.substr(p, e - p))) return false;
        p = e + 1;
    }
    return true;
}

bool quoted(const std::string& w) {
    return w.size() >= 2 && w.front() == '"' && w.back() == '"';
}

// One word of a form against one written word.
bool word_fits(const std::string& form_word, const std::string& w) {
    if (form_word == "N") return is_number(w);
    if (form_word == "HEX") return w.size() > 2 && w.compare(0, 2, "0x") == 0 && w.find_first_not_of("0123456789abcdefABCDEF", 2) == std::string::npos;
    if (form_word == "TEXT") return quoted(w);
    if (form_word == "NAME") return true;
    if (form_word == "N,N,N") return numbers_joined(w, ',', 3);
    if (form_word == "N/N") return numbers_joined(w, '/', 2);
    if (form_word.find('|') == std::string::npos) return form_word == w;
    const std::string choices = "|" + form_word + "|";
    return choices.find("|" + w + "|") != std::string::npos;
}

bool words_fit(const std::vector<std::string>& form, size_t f, const std::vector<std::string>& w, size_t i) {
    if (f == form.size()) return i == w.size();
    if (i >= w.size()) return false;
    if (form[f] == "REST") return true;
    if (form[f] == "OBJ" && w[i] == "player" && i + 1 < w.size() && is_number(w[i + 1]) && words_fit(form, f + 1, w, i + 2))
        return true;
    const std::string& one = form[f] == "OBJ" ? std::string("NAME") : form[f];
    return word_fits(one, w[i]) && words_fit(form, f + 1, w, i + 1);
}

// A form's words before its value and after.
void split_form(const std::string& form, std::vector<std::string>& head, std::vector<std::string>& value) {
    const size_t open = form.find(" [");
    head = fact_words(form.substr(0, open));
    value.clear();
    if (open != std::string::npos) value = fact_words(form.substr(open + 2, form.size() - open - 3));
}

}  // namespace

std::vector<std::string> fact_words(const std::string& fact) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < fact.size()) {
        if (fact[i] == ' ') {
            ++i;
            continue;
        }
        size_t e = i;
        while (e < fact.size() && fact[e] != ' ') {
            if (fact[e++] != '"') continue;
            while (e < fact.size() && fact[e] != '"') e += fact[e] == '\\' ? 2 : 1;
            if (e < fact.size()) ++e;
        }
        words.push_back(fact.substr(i, e - i));
        i = e;
    }
    return words;
}

const std::string* fact_form(Section s, const std::vector<std::string>& words, FactFit& fit) {
    const std::string* left_out = nullptr;
    for (const std::string& form : forms_of(s)) {
        std::vector<std::string> head, value;
        split_form(form, head, value);
        std::vector<std::string> whole = head;
        whole.insert(whole.end(), value.begin(), value.end());
        if (words_fit(whole, 0, words, 0)) {
            fit = FactFit::Whole;
            return &form;
        }
        if (!left_out && !value.empty() && words_fit(head, 0, words, 0)) left_out = &form;
    }
    fit = left_out ? FactFit::ValueLeftOut : FactFit::None;
    return left_out;
}

bool of_form(const std::string& form, const std::vector<std::string>& words) {
    std::vector<std::string> head, value;
    split_form(form, head, value);
    if (words_fit(head, 0, words, 0)) return true;  // a value that may be absent (a key without a name)
    head.insert(head.end(), value.begin(), value.end());
    return words_fit(head, 0, words, 0);
}

std::string fact_forms_text(Section s) {
    std::string text;
    for (const std::string& form : forms_of(s)) text += (text.empty() ? "" : ", ") + form;
    return text;
}

}  // namespace hostsim
