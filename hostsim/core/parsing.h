// The small parsing and path helpers that every reader of the simulated host shares
// (scenarios, level maps, the explorer's options).
#pragma once

#include <string>

namespace hostsim {

bool parse_int(const std::string& s, int& v);

// A decimal number from `lo` to `hi`, as a file format that says "decimal" writes it:
// digits with an optional leading '-', no '+', no leading zero, no hex or octal.
bool parse_decimal(const std::string& s, int lo, int hi, int& v);

// A float as written; a finite number beyond the float range (1e39, 1e999) is refused
// rather than passed on as infinity.
bool parse_float(const std::string& s, float& v);

bool parse_floats(const std::string& s, float* v, int n);

// "key=value" split; false when the token has no '='.
bool key_value(const std::string& token, std::string& key, std::string& value);

bool is_absolute(const std::string& path);

// Is `text` the word `word`, byte for byte? The first bytes first: a step is looked up
// in tables of words, and most differ there (comparing a string with a C string
// measures the C string first).
inline bool is_word(const std::string& text, const char* word) {
    return text[0] == word[0] && text == word;
}

}  // namespace hostsim
