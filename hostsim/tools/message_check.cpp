#include "message_check.h"

#include <map>

#include "kavrin_msafe.h"
#include "level_map.h"
#include "module_loader.h"
#include "number_format.h"
#include "read_file.h"

#include "trace.h"

namespace hostsim {

namespace {

// What a module's reader and the game's messages allow.
const size_t READ_LIMIT = 1024;  // characters per File_ReadString
const size_t MESSAGE_LIMIT = 256;
const size_t SHOWN_LIMIT = sizeof(msafe_struct{}.message) - 1;  // a heads-up or game message

std::string num(long long v) {
    return format_int(v);
}

bool is_space(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string trimmed(const std::string& s) {
    size_t b = 0, e = s.size();
    while (e > 0 && is_space(s[e - 1])) --e;
    while (b < e && is_space(s[b])) ++b;
    return s.substr(b, e - b);
}

// A few characters of a text around a place, for saying where something is.
std::string excerpt(const std::string& s, size_t from, size_t n = 24) {
    return quote_bytes(s.substr(from, n)) + (from + n < s.size() ? "..." : "");
}

// The length of a well-formed UTF-8 sequence of two to four bytes at s[i], else 0.
size_t utf8_sequence(const std::string& s, size_t i) {
    const unsigned char c = s[i];
    const size_t n = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    return n;
}

// What the game's font cannot show in a name or text: a control byte, or UTF-8 (the
// font is 8-bit, so each byte of a sequence shows as a letter of its own).
std::string unshowable(const std::string& s) {
    for (size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = s[i];
        if (c < 0x20 || c == 0x7F)
            return "byte " + quote_bytes(std::string(1, char(c))) + " at character " + num((long long)i + 1) +
                   ": the game has no letter for it";
        const size_t n = utf8_sequence(s, i);
        if (n > 0)
            return "UTF-8 at character " + num((long long)i + 1) + " (" + quote_bytes(s.substr(i, n)) +
                   "): the game's texts are 8-bit, so it shows " + num((long long)n) +
                   " letters there; write the file in the level's 8-bit encoding";
    }
    return "";
}

struct Kept {
    std::string name;
    int line;
};

}  // namespace

namespace {

// What a module makes of the file so far, line by line as it reads them.
struct Reading {
    const MessageNames& names;
    std::vector<std::string> problems;
    std::vector<Kept> kept;            // the messages the module stores, in order
    std::map<std::string, int> first;  // name -> the line whose text every lookup finds
    int dropped = 0, first_dropped_line = 0;
    std::map<std::string, bool> wanted;

    // One read of the module (a line, or a part of a long one from character `from`):
    // `at` is "FILE:LINE: ", `part` says which part of a long line it is.
    void read(std::string line, int number, size_t from, const std::string& at, const std::string& part);
};

void Reading::read(std::string line, int number, size_t from, const std::string& at, const std::string& part) {
    const size_t nul = line.find('\0');
    if (nul != std::string::npos) {
        problems.push_back(at + "a zero byte at character " + num((long long)(from + nul + 1)) +
                           ": the module's line ends there" + part);
        line.resize(nul);
    }
    line = trimmed(line);
    if (line.empty() || line.compare(0, 2, "//") == 0) return;
    const size_t eq = line.find('=');
    if (eq == std::string::npos) {
        problems.push_back(at + "no \"=\": the module ignores the line " + excerpt(line, 0) + part);
        return;
    }
    const std::string name = line.substr(0, eq), message = line.substr(eq + 1);
    const std::string bad = unshowable(line);
    if (!bad.empty()) problems.push_back(at + bad + part);
    if (kept.size() >= MESSAGE_LIMIT) {
        if (dropped++ == 0) first_dropped_line = number;
        return;
    }
    kept.push_back(Kept{name, number});
    if (name.empty()) {
        problems.push_back(at + "an empty name: the module keeps the text " + excerpt(message, 0) +
                           " but no lookup asks for it" + part);
    } else if (first.count(name)) {
        problems.push_back(at + quote_bytes(name) + " is named already on line " + num(first[name]) +
                           ": the module keeps both, every lookup finds line " + num(first[name]) +
                           "'s text, and this one is never shown" + part);
    } else {
        first[name] = number;
    }
    if (message.size() > SHOWN_LIMIT)
        problems.push_back(at + "the text is " + num((long long)message.size()) +
                           " characters: a heads-up or game message shows the first " +
                           num((long long)SHOWN_LIMIT) + " and cuts it before " +
                           excerpt(message, SHOWN_LIMIT) + part);
    if (names.known && !name.empty() && !wanted.count(name) && first[name] == number) {
        const std::string plain = trimmed(name);
        problems.push_back(at + quote_bytes(name) + " is not a message the module looks up (" + names.source +
                           ")" +
                           (plain != name && wanted.count(plain)
                                ? "; " + quote_bytes(plain) + " is: the blanks around \"=\" belong to the name"
                                : "") +
                           part);
    }
}

}  // namespace

std::vector<std::string> message_problems(const std::string& text, const std::string& file,
                                          const MessageNames& names, int* messages) {
    Reading r{names, {}, {}, {}, 0, 0, {}};
    for (const std::string& n : names.names) r.wanted[n] = true;
    std::vector<std::string>& problems = r.problems;
    int number = 0;
    const std::vector<std::string> lines = split_lines(text);
    for (std::string raw : lines) {
        ++number;
        const std::string at = file + ":" + num(number) + ": ";
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        if (number == 1 && raw.compare(0, 3, "\xEF\xBB\xBF") == 0)
            problems.push_back(at + "the file starts with a byte-order mark (" + quote_bytes(raw.substr(0, 3)) +
                               "): the module reads it as the start of the first line, " + excerpt(raw, 0));
        if (raw.size() > READ_LIMIT)
            problems.push_back(at + "the line is " + num((long long)raw.size()) + " characters: a module reads " +
                               num((long long)READ_LIMIT) + " at a time, so from character " +
                               num((long long)READ_LIMIT + 1) + " on (" + excerpt(raw, READ_LIMIT) +
                               ") it is a line of its own");
        // each read of the module is one line to it
        for (size_t piece = 0; piece == 0 || piece * READ_LIMIT < raw.size(); ++piece) {
            const std::string part = piece == 0 ? "" : " (in the part from character " +
                                                           num((long long)(piece * READ_LIMIT + 1)) + ")";
            r.read(raw.substr(piece * READ_LIMIT, READ_LIMIT), number, piece * READ_LIMIT, at, part);
        }
    }
    if (r.dropped > 0)
        problems.push_back(file + ":" + num(r.first_dropped_line) + ": message " + num((long long)MESSAGE_LIMIT + 1) +
                           ": a module keeps only the first " + num((long long)MESSAGE_LIMIT) + " and drops this and " +
                           num(r.dropped - 1) + " more");
    if (names.known)
        for (const std::string& want : names.names)
            if (!r.first.count(want))
                problems.push_back(file + ": no message " + quote_bytes(want) + " (" + names.source +
                                   " asks for it): the module shows \"*Message Not Found*\" in its place");
    if (messages) *messages = int(r.kept.size());
    return problems;
}

namespace {

// The names a module looks up: its level map's `name message` records, else the
// names of its sample message file. "" when they are known (or there is nothing to
// learn them from), else the error that stops the check.
std::string names_for(const MessageCheckOptions& o, MessageNames& names) {
    const std::string map_path =
        o.map_file.empty() ? level_map_path(o.module_dir + "/" + module_file_name(o.module)) : o.map_file;
    // a reference named on the command line must be there, whether or not a map serves
    std::string sample;
    FileProblem problem;
    const bool sample_read = read_file(o.reference, sample, problem);
    if (!sample_read && o.reference_given)
        return o.reference + ": cannot read the reference message file: " + problem.why;
    // a map that is there must be read and be the module's; without one the sample file serves
    LevelMap map;
    std::string error;
    bool missing = false;
    if (!read_module_map(map_path, !o.map_file.empty(), map, missing, error)) return error;
    if (!missing) {
        error = hold_map_to_module(map, o.module, -1, o.map_mismatch_warns, "hostsim check-messages");
        if (!error.empty()) return error;
        names.known = true;
        names.names = map.names_of("message");
        names.source = "the level map " + map_path;
        return "";
    }
    fprintf(stderr, "hostsim check-messages: %s\n", missing_map_warning(o.module, map_path).c_str());
    if (!sample_read) return "";
    for (const std::string& line : split_lines(sample)) {
        const std::string t = trimmed(line);
        const size_t eq = t.find('=');
        if (t.empty() || t.compare(0, 2, "//") == 0 || eq == std::string::npos) continue;
        names.names.push_back(t.substr(0, eq));
    }
    names.known = true;
    names.source = "the sample file " + o.reference;
    return "";
}

// "" when the module is one that module_dir holds, else what is wrong with its name.
std::string module_not_found(const MessageCheckOptions& o) {
    if (o.module.empty()) return "no module named (the module name is empty)";
    const std::string path = o.module_dir + "/" + module_file_name(o.module);
    FILE* f = fopen(path.c_str(), "rb");
    if (f == nullptr) return "no module " + o.module + " in " + o.module_dir + " (" + path + " cannot be opened)";
    fclose(f);
    return "";
}

}  // namespace

int check_message_file(const std::string& file, const MessageCheckOptions& o, FILE* out) {
    std::string error = module_not_found(o);
    MessageNames names;
    if (error.empty()) error = names_for(o, names);
    std::string text;
    FileProblem problem;
    if (error.empty() && !read_file(file, text, problem)) error = file + ": cannot read the message file: " + problem.why;
    if (!error.empty()) {
        fprintf(stderr, "hostsim check-messages: %s\n", error.c_str());
        return 2;
    }
    int messages = 0;
    const std::vector<std::string> problems = message_problems(text, file, names, &messages);
    std::string report;
    for (const std::string& p : problems) report += p + "\n";
    fwrite(report.data(), 1, report.size(), out);
    fprintf(stderr, "%s: %d messages, %d problems (%s)\n", file.c_str(), messages, int(problems.size()),
            names.known ? ("names held against " + names.source.substr(4)).c_str()
                        : "no level map nor sample file to hold the names against");
    return problems.empty() ? 0 : 1;
}

}  // namespace hostsim
