// The picture of the report: the level over time as an SVG. A lane per item whose
// state the scenario set, a column per block of the timeline after the set-up (a
// folded reload is one column, as wide as an event), the events as ticks, game time
// on an axis under the lanes and a legend of the colours.
#include <algorithm>
#include <cstdio>
#include <map>

#include "number_format.h"
#include "report_parts.h"

namespace hostsim {

namespace {

// One colour per state text, in the order the texts first appear, so the same state
// has the same colour in every lane, and no two texts share a colour.
class Palette {
public:
    const char* colour(const std::string& text) {
        auto it = index_.find(text);
        if (it != index_.end()) return used_[it->second].second.c_str();
        index_.emplace(text, used_.size());
        used_.push_back({text, pick(text)});
        return used_.back().second.c_str();
    }
    // the texts with their colours, in the order they first appeared
    const std::vector<std::pair<std::string, std::string>>& used() const { return used_; }

private:
    std::string pick(const std::string& text) {
        // the states a reader looks for first: shut or failed red, hidden or gone
        // grey, open, shown or done green, the AI in sand and amber
        static const struct {
            const char* text;
            const char* colour;
        } fixed[] = {{"locked", "#f4a6a6"},   {"unlocked", "#8fd19e"}, {"ghosted", "#c8c8c8"},
                     {"unghosted", "#a8e0a8"}, {"removed", "#9a9a9a"}, {"completed", "#5cb85c"},
                     {"failed", "#d9534f"},    {"AI off", "#e0c8a0"},   {"AI on", "#f7d58b"}};
        for (const auto& f : fixed)
            if (text == f.text) return f.colour;
        // the other texts in blues, violets and teals, none near a fixed colour;
        // past these, hues around the wheel (no red, kept for "locked" and "failed")
        static const char* const others[] = {"#9cc3e6", "#c9b3e6", "#80cbc4", "#b8c4d0",
                                             "#7fa7d9", "#e3a6ec", "#d0d88f", "#a8e0e0"};
        const size_t n = others_++;
        if (n < sizeof others / sizeof others[0]) return others[n];
        char hsl[40];
        snprintf(hsl, sizeof hsl, "hsl(%d,55%%,72%%)", int(40 + (n * 137) % 290));
        return hsl;
    }
    std::map<std::string, size_t> index_;
    std::vector<std::pair<std::string, std::string>> used_;
    size_t others_ = 0;
};

struct Lane {
    int section, ordinal;
    std::string name, last;
    std::vector<std::string> history;  // the item's state after each column
};

bool drawn(Section s) {
    return s != Section::Level && s != Section::Messages && s != Section::Sounds && s != Section::Timers;
}

// Neighbours in the level's order with the same history share a lane, as `state`
// writes them as one range.
std::vector<Lane> lanes_of(const std::vector<ReportEntry>& entries, const std::vector<ReportBlock>& columns) {
    std::map<std::pair<int, std::string>, Lane> by_item;
    for (size_t c = 0; c < columns.size(); ++c)
        for (const StateSection& s : entries[columns[c].last].state) {
            if (!drawn(s.section)) continue;
            for (const StateItem& item : s.items) {
                Lane& lane = by_item[{int(s.section), item.name}];
                lane.section = int(s.section);
                lane.ordinal = item.ordinal;
                lane.name = item.name;
                lane.history.resize(columns.size());
                lane.history[c] = item_text(item);
            }
        }
    std::vector<Lane> items;
    for (auto& entry : by_item) items.push_back(entry.second);
    std::sort(items.begin(), items.end(), [](const Lane& x, const Lane& y) {
        return x.section != y.section ? x.section < y.section
               : x.ordinal != y.ordinal ? x.ordinal < y.ordinal : x.name < y.name;
    });
    std::vector<Lane> lanes;
    for (const Lane& item : items) {
        if (!lanes.empty() && lanes.back().section == item.section && item.ordinal >= 0 &&
            item.ordinal == lanes.back().ordinal + 1 && lanes.back().history == item.history) {
            lanes.back().last = item.name;
            lanes.back().ordinal = item.ordinal;
            continue;
        }
        lanes.push_back(item);
    }
    return lanes;
}

struct Frame {
    static const int label = 230, width = 960, lane_h = 12, top = 14;
    size_t columns;
    int bottom;
    double x(size_t column) const { return label + double(width) * double(column) / double(columns); }
    std::string at(size_t column) const { return num((long long)(x(column) + 0.5)); }
};

// A tick per event at the top, linked to its block; the stop runs down every lane.
std::string ticks(const std::vector<ReportEntry>& entries, const std::vector<ReportBlock>& columns, const Frame& f) {
    std::string svg;
    for (size_t c = 0; c < columns.size(); ++c) {
        if (!columns[c].event) continue;
        const ReportEntry& e = entries[columns[c].first];
        const bool stop = !e.failure.empty();
        svg += "<a href=\"#e" + num((long long)columns[c].first + 1) + "\"><path d=\"M" + f.at(c) + " 2V" +
               num(stop ? f.bottom : f.top - 2) + "\" stroke=\"" + (stop ? "#c33" : "#6a8caf") + "\" stroke-width=\"" +
               (stop ? "3" : "1.5") + "\"><title>" + html_escape(e.location + " " + e.call);
        // each line on after the first appended alone: GCC 12 warns falsely (-Wrestrict) of "\n" + a temporary
        for (const std::string* more : {&e.when, &e.notes})
            if (!more->empty()) svg.append("\n").append(html_escape(*more));
        svg += "</title></path></a>\n";
    }
    return svg;
}

std::string lane_svg(const Lane& lane, int y, const Frame& f, Palette& palette) {
    const std::string who = lane.name + (lane.last.empty() ? "" : ".." + lane.last);
    std::string svg = "<text x=\"" + num(f.label - 4) + "\" y=\"" + num(y + 10) + "\" text-anchor=\"end\">" +
                      html_escape(std::string(section_title(Section(lane.section))) + " " + who) + "</text>\n";
    // runs of equal state, one rectangle each
    for (size_t k = 0; k < f.columns;) {
        size_t j = k + 1;
        while (j < f.columns && lane.history[j] == lane.history[k]) ++j;
        const std::string& text = lane.history[k];
        if (!text.empty()) {
            const double x0 = f.x(k), x1 = f.x(j);
            svg += "<rect x=\"" + num((long long)x0) + "\" y=\"" + num(y + 1) + "\" width=\"" +
                   num((long long)(x1 - x0 < 1 ? 1 : x1 - x0 + 0.5)) + "\" height=\"" + num(f.lane_h - 2) + "\" fill=\"" +
                   palette.colour(text) + "\"><title>" + html_escape(who + ": " + text) + "</title></rect>\n";
            if (x1 - x0 > 6.5 * double(text.size()))
                svg += "<text x=\"" + num((long long)x0 + 3) + "\" y=\"" + num(y + 10) + "\">" + html_escape(text) +
                       "</text>\n";
        }
        k = j;
    }
    return svg;
}

// Game time under the lanes: a mark where each column starts, labelled where the
// time moved on and the label has room.
std::string time_axis(const std::vector<ReportEntry>& entries, const std::vector<ReportBlock>& columns, const Frame& f) {
    const std::string y = num(f.bottom + 2);
    std::string svg = "<path d=\"M" + num(f.label) + " " + y + "H" + num(f.label + f.width) +
                      "\" stroke=\"#888\"/>\n<text x=\"" + num(f.label - 4) + "\" y=\"" + num(f.bottom + 14) +
                      "\" text-anchor=\"end\">game time (s)</text>\n";
    double last_x = -1e9;
    bool labelled = false;
    double last_time = 0;
    for (size_t c = 0; c < columns.size(); ++c) {
        const double t = entries[columns[c].first].game_time, x = f.x(c);
        svg += "<path d=\"M" + f.at(c) + " " + y + "v3\" stroke=\"#888\"/>\n";
        if ((labelled && t == last_time) || x - last_x < 40) continue;
        svg += "<text x=\"" + f.at(c) + "\" y=\"" + num(f.bottom + 14) + "\" text-anchor=\"middle\">" +
               html_escape(format_float(t)) + "</text>\n";
        last_x = x;
        last_time = t;
        labelled = true;
    }
    return svg;
}

std::string legend(const Palette& palette) {
    std::string out = "<ul class=\"legend\">";
    for (const auto& used : palette.used())
        out += "<li><span class=\"swatch\" style=\"background:" + used.second + "\"></span>" + html_escape(used.first) +
               "</li>";
    return out + "</ul>\n";
}

}  // namespace

std::string picture_section(const std::vector<ReportEntry>& entries, const std::vector<ReportBlock>& blocks) {
    size_t from = 0;
    while (from < blocks.size() && !blocks[from].event) ++from;
    const std::vector<ReportBlock> columns(blocks.begin() + long(std::min(from, blocks.empty() ? 0 : blocks.size() - 1)),
                                           blocks.end());
    const std::vector<Lane> lanes = lanes_of(entries, columns);
    if (columns.size() < 2 || lanes.empty()) return "";
    Frame f;
    f.columns = columns.size();
    f.bottom = f.top + f.lane_h * int(lanes.size());
    Palette palette;
    std::string svg = ticks(entries, columns, f);
    for (size_t l = 0; l < lanes.size(); ++l) svg += lane_svg(lanes[l], f.top + f.lane_h * int(l), f, palette);
    svg += time_axis(entries, columns, f);
    return "<h2>The level over time</h2>\n<svg width=\"" + num(f.label + f.width + 10) + "\" height=\"" +
           num(f.bottom + 20) + "\" role=\"img\">\n" + svg + "</svg>\n" + legend(palette);
}

}  // namespace hostsim
