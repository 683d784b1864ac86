// The object scripts answer every event with the defined result; their rules
// come with the level's behaviour.
#include "Karvel.h"

// The parameters have no names because the body reads neither the event number nor its data, so
// the answer does not depend on them and data may even be null. No counter is stepped and no state
// changes. A body that gains a rule must name the parameters it reads and still return a result on
// every path, since running off the end of a function that returns short is undefined behaviour.
short CustomObjectScript_0001::CallEvent(int, tKAVRINEventInfo*) { return EVT_RESULT_CONTINUE; }
short CustomObjectScript_0002::CallEvent(int, tKAVRINEventInfo*) { return EVT_RESULT_CONTINUE; }
short CustomObjectScript_0003::CallEvent(int, tKAVRINEventInfo*) { return EVT_RESULT_CONTINUE; }
short CustomObjectScript_0004::CallEvent(int, tKAVRINEventInfo*) { return EVT_RESULT_CONTINUE; }
short CustomObjectScript_0005::CallEvent(int, tKAVRINEventInfo*) { return EVT_RESULT_CONTINUE; }
short CustomObjectScript_0006::CallEvent(int, tKAVRINEventInfo*) { return EVT_RESULT_CONTINUE; }
short CustomObjectScript_0007::CallEvent(int, tKAVRINEventInfo*) { return EVT_RESULT_CONTINUE; }
short CustomObjectScript_0008::CallEvent(int, tKAVRINEventInfo*) { return EVT_RESULT_CONTINUE; }
short CustomObjectScript_0009::CallEvent(int, tKAVRINEventInfo*) { return EVT_RESULT_CONTINUE; }
// The class suffixes count in hexadecimal, so 000A comes straight after 0009 and is the tenth
// script.
short CustomObjectScript_000A::CallEvent(int, tKAVRINEventInfo*) { return EVT_RESULT_CONTINUE; }
short CustomObjectScript_000B::CallEvent(int, tKAVRINEventInfo*) { return EVT_RESULT_CONTINUE; }
short CustomObjectScript_000C::CallEvent(int, tKAVRINEventInfo*) { return EVT_RESULT_CONTINUE; }
short CustomObjectScript_000D::CallEvent(int, tKAVRINEventInfo*) { return EVT_RESULT_CONTINUE; }
short CustomObjectScript_000E::CallEvent(int, tKAVRINEventInfo*) { return EVT_RESULT_CONTINUE; }
short CustomObjectScript_000F::CallEvent(int, tKAVRINEventInfo*) { return EVT_RESULT_CONTINUE; }
// 0010 is sixteen, not ten: it follows 000F, which is fifteen.
short CustomObjectScript_0010::CallEvent(int, tKAVRINEventInfo*) { return EVT_RESULT_CONTINUE; }
short CustomObjectScript_0011::CallEvent(int, tKAVRINEventInfo*) { return EVT_RESULT_CONTINUE; }
short CustomObjectScript_0012::CallEvent(int, tKAVRINEventInfo*) { return EVT_RESULT_CONTINUE; }
short CustomObjectScript_0013::CallEvent(int, tKAVRINEventInfo*) { return EVT_RESULT_CONTINUE; }
short CustomObjectScript_0014::CallEvent(int, tKAVRINEventInfo*) { return EVT_RESULT_CONTINUE; }
short CustomObjectScript_0015::CallEvent(int, tKAVRINEventInfo*) { return EVT_RESULT_CONTINUE; }
short CustomObjectScript_0016::CallEvent(int, tKAVRINEventInfo*) { return EVT_RESULT_CONTINUE; }
short CustomObjectScript_0017::CallEvent(int, tKAVRINEventInfo*) { return EVT_RESULT_CONTINUE; }
short CustomObjectScript_0018::CallEvent(int, tKAVRINEventInfo*) { return EVT_RESULT_CONTINUE; }
short CustomObjectScript_0019::CallEvent(int, tKAVRINEventInfo*) { return EVT_RESULT_CONTINUE; }
short CustomObjectScript_001A::CallEvent(int, tKAVRINEventInfo*) { return EVT_RESULT_CONTINUE; }
short CustomObjectScript_001B::CallEvent(int, tKAVRINEventInfo*) { return EVT_RESULT_CONTINUE; }
short CustomObjectScript_001C::CallEvent(int, tKAVRINEventInfo*) { return EVT_RESULT_CONTINUE; }
short CustomObjectScript_001D::CallEvent(int, tKAVRINEventInfo*) { return EVT_RESULT_CONTINUE; }
short CustomObjectScript_001E::CallEvent(int, tKAVRINEventInfo*) { return EVT_RESULT_CONTINUE; }
short CustomObjectScript_001F::CallEvent(int, tKAVRINEventInfo*) { return EVT_RESULT_CONTINUE; }
// 0020 is 2 * 16 = 32, so this is the last of thirty-two bodies numbered from 0001 without a gap.
// Each is a separate definition, so one class can be given behaviour without touching the answers
// of the others.
short CustomObjectScript_0020::CallEvent(int, tKAVRINEventInfo*) { return EVT_RESULT_CONTINUE; }
