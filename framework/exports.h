// The nine functions the host looks up. They use the callee-cleans convention and,
// in the DLLs, carry the decorated names _InitializeDLL@4 ... _SaveRestoreState@8
// (see exports.def); the native build exports the plain names.
#pragma once

#include "kavrin_common.h"

#define KAVRIN_STDCALL __attribute__((stdcall))
#if defined(_WIN32)
#define KAVRIN_EXPORT
#else
#define KAVRIN_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {
KAVRIN_EXPORT char KAVRIN_STDCALL InitializeDLL(tKAVRINModuleInit* func_list);
KAVRIN_EXPORT void KAVRIN_STDCALL ShutdownDLL();
KAVRIN_EXPORT int KAVRIN_STDCALL GetGOScriptID(char* name, ubyte isdoor);
KAVRIN_EXPORT void* KAVRIN_STDCALL CreateInstance(int id);
KAVRIN_EXPORT void KAVRIN_STDCALL DestroyInstance(int id, void* ptr);
// A null data is answered EVT_RESULT_CONTINUE and runs no handler; an illegal id is reported first.
KAVRIN_EXPORT short KAVRIN_STDCALL CallInstanceEvent(int id, void* ptr, int event, tKAVRINEventInfo* data);
KAVRIN_EXPORT int KAVRIN_STDCALL GetTriggerScriptID(int trigger_room, int trigger_face);
KAVRIN_EXPORT int KAVRIN_STDCALL GetCOScriptList(int** list, int** id_list);
KAVRIN_EXPORT int KAVRIN_STDCALL SaveRestoreState(void* file_ptr, ubyte saving_state);
}
