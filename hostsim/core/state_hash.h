// The hash a search tells states apart by, shared by the world's parts that keep a
// piece of it made in advance (a fact's, made when the fact is kept) and the explorer
// that folds the pieces into a state's fingerprint.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace hostsim {

// A 64-bit hash over what makes a state, free of formatting: eight bytes a step, each
// folded in by a multiply whose high half is then mixed down, so that every input bit
// reaches every output bit within two steps. (Byte by byte, as FNV-1a goes, it was a
// third of a search's time: the worlds hashed hold every object's position and matrix.)
struct Hasher {
    uint64_t h = 14695981039346656037ull;
    void word(uint64_t w) {
        h = (h ^ w) * 0x9e3779b97f4a7c15ull;
        h ^= h >> 32;
    }
    void bytes(const void* p, size_t n) {
        const unsigned char* b = static_cast<const unsigned char*>(p);
        for (; n >= 8; b += 8, n -= 8) {
            uint64_t w;
            std::memcpy(&w, b, 8);
            word(w);
        }
        if (n == 0) return;
        uint64_t tail = 0;
        std::memcpy(&tail, b, n);
        word(tail ^ uint64_t(n) << 56);  // the length too, so "a" and "a\0" differ
    }
    template <typename T>
    void value(const T& v) {
        if (sizeof v <= 8) {
            uint64_t w = 0;
            std::memcpy(&w, &v, sizeof v);
            word(w);
        } else {
            bytes(&v, sizeof v);
        }
    }
    void text(const std::string& s) {
        value(s.size());
        bytes(s.data(), s.size());
    }
};

}  // namespace hostsim
