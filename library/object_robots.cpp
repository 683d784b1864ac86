// Destroying every robot but a list of exceptions. The exceptions gather in
// KillRobotList; the request itself carries them as one array that only lives for
// the call.
#include <memory>

#include "allocation.h"
#include "kavrin_common.h"
#include "kavrin_import.h"
#include "library_state.h"
#include "object_actions.h"

void aDestroyAllRobotsInit() { KillRobotList.clear(); }

void aDestroyAllRobotsSpareType(const char* name) {
    tKillObjectItem item = {};
    item.id = Obj_FindID(name);
    if (item.id == -1) return;
    item.info_type = 0;
    KillRobotList.add(&item);
}

void aDestroyAllRobotsSpareHandle(int handle) {
    if (handle == -1) return;
    tKillObjectItem item = {};
    item.info_type = 1;
    item.objhandle = handle;
    KillRobotList.add(&item);
}

void aDestroyAllRobotsEnd() {
    int count = 0;
    for (tKillRobotListNode* node = KillRobotList.list; node != nullptr; node = node->next) ++count;
    if (count == 0) return;

    // owned here, so the array goes on every way out of this function
    std::unique_ptr<tKillObjectItem[]> items(kavrin_new_array<tKillObjectItem>(count));
    if (!items) return;  // no request without its exceptions; the list is kept for a retry
    int i = 0;
    for (tKillRobotListNode* node = KillRobotList.list; node != nullptr; node = node->next) items[i++] = node->item;

    msafe_struct mstruct = {};
    mstruct.count = count;
    mstruct.list = items.get();
    MSafe_CallFunction(MSAFE_OBJECT_DESTROY_ROBOTS_EXCEPT, &mstruct);
    KillRobotList.clear();
}
