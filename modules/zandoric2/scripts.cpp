// The power-up and stargate scripts answer every event with the defined result;
// their rules come with the level's behaviour.
#include "zandoric2.h"

short VohrheadScript::CallEvent(int, tKAVRINEventInfo*) { return EVT_RESULT_CONTINUE; }
short Stargate1TriggerScript::CallEvent(int, tKAVRINEventInfo*) { return EVT_RESULT_CONTINUE; }
short Stargate2TriggerScript::CallEvent(int, tKAVRINEventInfo*) { return EVT_RESULT_CONTINUE; }
