// Attaching objects to each other and taking them apart.
#include "object_actions.h"

#include "kavrin_common.h"
#include "kavrin_import.h"

// The attach functions' result is not used: a failed attach leaves things as they were.
static const ubyte ATTACH_ALIGNED = 1;

void aAttachObject(const char* objtypename, int childpoint, int objref, int parentpoint) {
    int type = Obj_FindType(objtypename);
    int id = Obj_FindID(objtypename);
    if (id < 0) return;

    msafe_struct mstruct = {};
    mstruct.objhandle = objref;
    MSafe_GetValue(MSAFE_OBJECT_POS, &mstruct);
    MSafe_GetValue(MSAFE_OBJECT_ROOMNUM, &mstruct);

    // the host keeps the type in a byte and the id in 16 bits
    int child = Obj_Create(ubyte(type), ushort(id), mstruct.roomnum, &mstruct.pos, nullptr, -1, nullptr);
    if (child == -1) return;
    Obj_AttachObjectAP(objref, char(parentpoint), child, char(childpoint), ATTACH_ALIGNED);
}

void aAttachExistingObject(int child_ref, int childpoint, int objref, int parentpoint) {
    Obj_AttachObjectAP(objref, char(parentpoint), child_ref, char(childpoint), ATTACH_ALIGNED);
}

void aUnAttachObject(int objref) { Obj_UnattachFromParent(objref); }

void aDropObjects(int objref) { Obj_UnattachChildren(objref); }
