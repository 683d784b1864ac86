#include "handle_names.h"

#include <cctype>
#include <cstring>

#include "number_format.h"
#include "recording_host.h"
#include "world_state.h"

namespace hostsim {

std::string handle_text(int handle) {
    std::string text = format_int(handle);
    if (!handle_names() || handle == 0 || handle == -1) return text;
    const World& w = world();
    std::string label = object_label(w, handle);
    if (label == text) {
        // a door the scenario names but declares no object for
        for (const auto& entry : w.names[int(NameKind::Door)])
            if (entry.second == handle) return text + " (" + shown_name(entry.first) + ")";
        return text;
    }
    return text + " (" + label + ")";
}

namespace {

// The end of the quoted text that starts at `open` (its closing quote), or npos.
size_t quoted_end(const std::string& s, size_t open) {
    for (size_t i = open + 1; i < s.size(); ++i) {
        if (s[i] == '\\') {
            ++i;
        } else if (s[i] == '"') {
            return i;
        }
    }
    return std::string::npos;
}

// The position after " (NAME)" when one starts at `at`, else `at`: NAME as handle_text
// writes it, a quoted name or a bare one (letters, digits, "_-.", and the space of
// "player 0").
size_t after_name(const std::string& s, size_t at) {
    if (s.compare(at, 2, " (") != 0) return at;
    size_t i = at + 2;
    if (i < s.size() && s[i] == '"') {
        i = quoted_end(s, i);
        if (i == std::string::npos) return at;
        ++i;
    } else {
        const size_t start = i;
        while (i < s.size() && (isalnum(static_cast<unsigned char>(s[i])) || strchr("_-. ", s[i]) != nullptr)) ++i;
        if (i == start) return at;
    }
    return i < s.size() && s[i] == ')' ? i + 1 : at;
}

}  // namespace

std::string without_handle_names(const std::string& line) {
    std::string out;
    for (size_t i = 0; i < line.size();) {
        if (line[i] == '"') {
            size_t e = quoted_end(line, i);
            e = e == std::string::npos ? line.size() : e + 1;
            out.append(line, i, e - i);
            i = e;
            continue;
        }
        out += line[i];
        const bool digit = isdigit(static_cast<unsigned char>(line[i])) != 0;
        ++i;
        if (digit) i = after_name(line, i);
    }
    return out;
}

}  // namespace hostsim
