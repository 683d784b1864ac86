// The spew script answers every event with the defined result; its rule comes
// with the level's behaviour.
#include "veskar.h"

short VeskarSpewScript::CallEvent(int, tKAVRINEventInfo*) { return EVT_RESULT_CONTINUE; }
