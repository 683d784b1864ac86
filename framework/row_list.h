// A short fixed-capacity list inside a constant table row, written as a braced list:
// {10, 11}. Rule-family tables use it for a row's batteries, doors or faces; too many
// entries stop the build.
#pragma once

#include <initializer_list>

template <class T, int N>
struct RowList {
    T items[N]{};
    int count = 0;

    constexpr RowList() = default;
    constexpr RowList(std::initializer_list<T> list) {
        if (list.size() > N) throw "more entries than the row holds";
        for (const T& item : list) items[count++] = item;
    }
    constexpr const T* begin() const { return items; }
    constexpr const T* end() const { return items + count; }
    constexpr const T& operator[](int i) const { return items[i]; }
};
