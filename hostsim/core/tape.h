// A saved-game tape: the typed values a module wrote during one EVT_SAVESTATE, in
// order. A restore reads them back one by one; the reader must ask for the width that
// was written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hostsim {

enum class TapeWidth { Int, Byte, Float };

struct TapeValue {
    TapeWidth width;
    uint32_t bits;  // the int, the byte (zero-extended) or the float's bit pattern
};

struct Tape {
    std::vector<TapeValue> values;
};

const char* tape_width_name(TapeWidth width);  // "int", "byte", "float"
std::string format_tape_value(const TapeValue& v);  // "int 5", "byte -1", "float 0.5"
// Empty when the tapes hold the same values bit for bit; otherwise the first difference.
std::string first_tape_difference(const Tape& a, const Tape& b);

}  // namespace hostsim
