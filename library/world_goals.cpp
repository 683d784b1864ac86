#include "kavrin_common.h"
#include "kavrin_import.h"
#include "world_actions.h"

// Goal values name the goal by index and, where it matters, one of its items; -1 is
// "no item".
static const int NO_ITEM = -1;

static void goal_flag_bit(int goal_index, bool set, int bit) {
    int mask = bit;
    LGoal_Value(set ? VF_SET_FLAGS : VF_CLEAR_FLAGS, LGV_FLAGS, &mask, goal_index, NO_ITEM);
}

void aGoalCompleted(int goal_index, int completed) { goal_flag_bit(goal_index, completed != 0, LGF_COMPLETED); }

void aGoalFailed(int goal_index, int failed) { goal_flag_bit(goal_index, failed != 0, LGF_FAILED); }

void aGoalEnableDisable(int enabled, int goal_index) { goal_flag_bit(goal_index, enabled != 0, LGF_ENABLED); }

// The host's bit means the knowledge is off: enabling clears it.
void aGoalSetGBKnowledge(int enabled, int goal_index) {
    goal_flag_bit(goal_index, enabled == 0, LGF_NO_GB_KNOWLEDGE);
}

void aGoalItemCompleted(int goal_index, int item_index, int completed) {
    bool done = completed != 0;
    LGoal_Value(VF_SET, LGV_ITEM_COMPLETE, &done, goal_index, item_index - 1);
}

void aGoalSetPriority(int goal_index, int priority) {
    LGoal_Value(VF_SET, LGV_PRIORITY, &priority, goal_index, NO_ITEM);
}

void aGoalSetCompletionMessage(int goal_index, const char* message) {
    // the host reads the text through the value pointer and does not write it
    LGoal_Value(VF_SET, LGV_COMPLETION_MESSAGE, const_cast<char*>(message), goal_index, NO_ITEM);
}
