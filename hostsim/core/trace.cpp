/*
 * Collects event lines in one buffer that take() hands over by swap, and splits such text back
 * into lines.
 */
#include "trace.h"

namespace hostsim {

void Trace::line(const std::string& text) {
    text_ += text;
    text_ += '\n';
}

std::string Trace::take() {
    std::string out;
    out.swap(text_);
    return out;
}

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t p = 0;
    while (p < text.size()) {
        size_t e = text.find('\n', p);
        if (e == std::string::npos) e = text.size();
        lines.push_back(text.substr(p, e - p));
        // Steps past the newline, so "a\n\nb" gives "a", "" and "b", but "a\n" only "a".
        p = e + 1;
    }
    return lines;
}

}  // namespace hostsim
