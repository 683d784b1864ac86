#include "trace_diff.h"

#include <algorithm>
#include <vector>

#include "number_format.h"
#include "trace.h"

namespace hostsim {

namespace {

// Lines with their ends; a last line without "\n" is a line too.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    size_t p = 0;
    while (p < text.size()) {
        size_t e = text.find('\n', p);
        if (e == std::string::npos) {
            out.push_back(text.substr(p) + "\n\\ No newline at end of file");
            break;
        }
        out.push_back(text.substr(p, e - p));
        p = e + 1;
    }
    return out;
}

struct Edit {
    char kind;  // ' ', '-', '+'
    size_t a, b;  // line numbers (0-based) in expected and actual
};

// The most line pairs the alignment table holds (25 million cells of 4 bytes): two
// differing middles with more pairs than this are not aligned.
const size_t MOST_ALIGNED_PAIRS = 25000000;

// Whether n by m line pairs fit the table; n * m itself can pass size_t (32 bits here).
bool alignable(size_t n, size_t m) {
    return m == 0 || n <= MOST_ALIGNED_PAIRS / m;
}

// The edit script over the part between the common head and tail, by the longest
// common subsequence; a middle too large for the table is one block of removals and
// additions (still exact, only less minimal).
std::vector<Edit> edits(const std::vector<std::string>& x, const std::vector<std::string>& y, size_t& head,
                        size_t& n, size_t& m) {
    head = 0;
    while (head < x.size() && head < y.size() && x[head] == y[head]) ++head;
    size_t tail = 0;
    while (tail < x.size() - head && tail < y.size() - head && x[x.size() - 1 - tail] == y[y.size() - 1 - tail]) ++tail;
    std::vector<Edit> out;
    for (size_t i = 0; i < head; ++i) out.push_back(Edit{' ', i, i});
    n = x.size() - head - tail;
    m = y.size() - head - tail;
    if (alignable(n, m)) {
        std::vector<unsigned> len((n + 1) * (m + 1), 0);
        auto at = [&](size_t i, size_t j) -> unsigned& { return len[i * (m + 1) + j]; };
        for (size_t i = n; i-- > 0;)
            for (size_t j = m; j-- > 0;)
                at(i, j) = x[head + i] == y[head + j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
        size_t i = 0, j = 0;
        while (i < n || j < m) {
            if (i < n && j < m && x[head + i] == y[head + j]) {
                out.push_back(Edit{' ', head + i++, head + j++});
            } else if (i < n && (j == m || at(i + 1, j) >= at(i, j + 1))) {
                out.push_back(Edit{'-', head + i++, head + j});
            } else {
                out.push_back(Edit{'+', head + i, head + j++});
            }
        }
    } else {
        for (size_t i = 0; i < n; ++i) out.push_back(Edit{'-', head + i, head + m});
        for (size_t j = 0; j < m; ++j) out.push_back(Edit{'+', head + n, head + j});
    }
    for (size_t k = 0; k < tail; ++k) out.push_back(Edit{' ', head + n + k, head + m + k});
    return out;
}

std::string range(size_t first, size_t count) {
    // unified diff numbers lines from 1; an empty range names the line before it
    return format_int((long long)(count == 0 ? first : first + 1)) + "," + format_int((long long)count);
}

}  // namespace

std::string unified_diff(const std::string& expected, const std::string& actual, const std::string& expected_name,
                         const std::string& actual_name) {
    if (expected == actual) return "";
    const std::vector<std::string> x = lines_of(expected), y = lines_of(actual);
    size_t head = 0, n = 0, m = 0;
    const std::vector<Edit> e = edits(x, y, head, n, m);
    const size_t context = 3;
    std::string out;
    // a note before the header, where a patch reader skips it
    if (!alignable(n, m))
        out += "# the traces first differ at line " + format_int((long long)head + 1) + "; their differing parts (" +
               format_int((long long)n) + " and " + format_int((long long)m) + " lines) are too many to align (" +
               format_int((long long)MOST_ALIGNED_PAIRS) + " line pairs at most), so they are shown whole\n";
    out += "--- " + expected_name + "\n+++ " + actual_name + "\n";
    size_t k = 0;
    while (k < e.size()) {
        while (k < e.size() && e[k].kind == ' ') ++k;
        if (k == e.size()) break;
        size_t from = k >= context ? k - context : 0;
        // the hunk runs on while the next change is within two contexts of the last
        size_t last = k;
        for (size_t q = k + 1; q < e.size() && q - last <= 2 * context; ++q)
            if (e[q].kind != ' ') last = q;
        const size_t end = std::min(e.size(), last + context + 1);
        size_t a_count = 0, b_count = 0;
        for (size_t q = from; q < end; ++q) {
            if (e[q].kind != '+') ++a_count;
            if (e[q].kind != '-') ++b_count;
        }
        out += "@@ -" + range(e[from].a, a_count) + " +" + range(e[from].b, b_count) + " @@\n";
        for (size_t q = from; q < end; ++q) out += e[q].kind + (e[q].kind == '+' ? y[e[q].b] : x[e[q].a]) + "\n";
        k = end;
    }
    return out;
}

TraceDifference first_difference(const std::string& expected, const std::string& actual) {
    TraceDifference d;
    if (expected == actual) return d;
    const std::vector<std::string> x = split_lines(expected), y = split_lines(actual);
    size_t i = 0;
    while (i < x.size() && i < y.size() && x[i] == y[i]) ++i;
    d.differs = true;
    d.line = i + 1;
    d.expected_ended = i >= x.size();
    d.actual_ended = i >= y.size();
    if (!d.expected_ended) d.expected = x[i];
    if (!d.actual_ended) d.actual = y[i];
    return d;
}

std::string first_lines(const std::string& text, size_t lines) {
    size_t p = 0;
    for (size_t n = 0; n < lines && p < text.size(); ++n) {
        const size_t e = text.find('\n', p);
        p = e == std::string::npos ? text.size() : e + 1;
    }
    return text.substr(0, p);
}

size_t line_count(const std::string& text) {
    return split_lines(text).size();
}

}  // namespace hostsim
