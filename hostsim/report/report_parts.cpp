// The helpers that the sections of the report's page share.
#include "report_parts.h"

#include <cstring>

#include "number_format.h"
#include "trace.h"

namespace hostsim {

// A string shorter than the head gives false, as compare stops at the end of `s`.
bool starts_with(const std::string& s, const char* head) {
    return s.compare(0, strlen(head), head) == 0;
}

std::string num(long long v) {
    return format_int(v);
}

std::string html_escape(const std::string& text) {
    std::string out;
    // Read as unsigned, bytes from 0x80 up (UTF-8 text) pass through instead of counting as
    // control characters; byte 7 becomes "&#7;".
    for (unsigned char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default:
            if (c < 0x20 && c != '\n' && c != '\t') out += "&#" + num(c) + ";";
            else out += char(c);
        }
    }
    return out;
}

bool is_event(const ReportEntry& e) {
    return starts_with(e.call, "CallInstanceEvent") || !e.failure.empty();
}

// The blocks cover the entries in order without gaps: two plain calls, an event and a plain call
// give 0..1, 2..2 and 3..3. An event ends the run before it, so the next plain call opens a new
// block.
std::vector<ReportBlock> report_blocks(const std::vector<ReportEntry>& entries) {
    std::vector<ReportBlock> blocks;
    for (size_t i = 0; i < entries.size(); ++i) {
        const bool event = is_event(entries[i]);
        if (!event && !blocks.empty() && !blocks.back().event) blocks.back().last = i;
        else blocks.push_back(ReportBlock{i, i, event});
    }
    return blocks;
}

std::vector<std::string> held_expectations(const std::string& trace) {
    std::vector<std::string> held;
    const std::string ok = ": ok";
    // "= expect door D_01 unlocked: ok" has 31 characters; without the 2 in front and the 4 of ":
    // ok", 25 are kept.
    for (const std::string& line : split_lines(trace))
        if (starts_with(line, "= expect ") && line.size() > ok.size() &&
            line.compare(line.size() - ok.size(), ok.size(), ok) == 0)
            held.push_back(line.substr(2, line.size() - 2 - ok.size()));
    return held;
}

}  // namespace hostsim
