/*
 * Builds JSON text by appending to a string; the list form passes each item through the
 * single-text form, so both escape alike.
 */
#include "json_text.h"

#include <cstdio>

namespace hostsim {

std::string json_text(const std::string& s) {
    std::string out = "\"";
    // Unsigned, so bytes from 0x80 up are copied as they are instead of comparing below 0x20.
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            char buf[8];
            snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

std::string json_list(const std::vector<std::string>& items) {
    std::string s = "[";
    for (size_t i = 0; i < items.size(); ++i) s += (i ? ", " : "") + json_text(items[i]);
    return s + "]";
}

}  // namespace hostsim
