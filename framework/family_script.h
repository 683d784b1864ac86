// A script class for one row of a rule family: a level whose scripts share one rule
// over a table (its keys, its doors, its banks) gives each script id the class of its
// row, so every id still runs its own class's handler while the rule is written once.
// A family's table is written once, each row its script entry beside the rule's own
// fields; the rule reads only the fields (rule_fields), so the names in the entries
// never reach the DLL.
#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

#include "base_script.h"

// The family's rule, given the row and the event as the host delivered it.
using FamilyRule = void (*)(int row, int event, tKAVRINEventInfo* data);

template <FamilyRule Rule, int Rows, int Row>
class FamilyScript final : public BaseScript {
    static_assert(Row >= 0 && Row < Rows, "a family script names a row of its family's table");

public:
    short CallEvent(int event, tKAVRINEventInfo* data) override {
        Rule(Row, event, data);
        return EVT_RESULT_CONTINUE;
    }
};

// The rule's fields of every row of a family's table, in row order:
//     inline constexpr auto kDoors = rule_fields<kDoorRows, &DoorRow::door>();
template <const auto& Rows, auto Fields>
constexpr auto rule_fields() {
    using Row = std::remove_cvref_t<decltype(Rows[0])>;
    using Field = std::remove_cvref_t<decltype(std::declval<const Row&>().*Fields)>;
    std::array<Field, std::size(Rows)> out{};
    for (std::size_t i = 0; i < std::size(Rows); ++i) out[i] = Rows[i].*Fields;
    return out;
}
