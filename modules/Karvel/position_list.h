// A short fixed-capacity list of table positions, written as a braced list in a
// constant table row: {10, 11}. Too many entries stop the build.
#pragma once

#include <initializer_list>

template <class T, int N>
struct PositionList {
    T items[N]{};
    int count = 0;

    constexpr PositionList(std::initializer_list<T> list) {
        if (list.size() > N) throw "more entries than the row holds";
        for (const T& item : list) items[count++] = item;
    }
    constexpr const T* begin() const { return items; }
    constexpr const T* end() const { return items + count; }
    constexpr const T& operator[](int i) const { return items[i]; }
};
