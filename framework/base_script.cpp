/*
 * Supplies the fallback event handler, which lets the event continue, and the shared release of
 * instances.
 */
#include "base_script.h"

#include "kavrin_import.h"
#include "module_descriptor.h"

short BaseScript::CallEvent(int, tKAVRINEventInfo*) {
    if (kavrin_module.reports_illegal_ids) mprintf(0, "BaseScript::CallEvent()\n");
    return EVT_RESULT_CONTINUE;
}

void release_script(BaseScript* ptr) { kavrin_release_instance(ptr); }
