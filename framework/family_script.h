// A script class for one row of a rule family: a level whose scripts share one rule
// over a table (its keys, its doors, its banks) gives each script id the class of its
// row, so every id still runs its own class's handler while the rule is written once.
//     using CustomObjectScript_185E = FamilyScript<KeyRule, KEY_ROWS, 0>;
#pragma once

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
