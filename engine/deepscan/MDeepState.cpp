// The deep scan's node in a saved-scan file: the 94 state bytes, then the
// scanned device's own node inside it.
#include "deepscan/MDeep.h"
#include "filemodel/MScanFile.h"

bool WriteDeepStateNode(MDeep *deep, IMDevice *device, MScanFile *file)
{
    if (!deep || !device || !file || !file->BeginNode(MNode_DeepScan))
        return false;
    const QByteArray state = deep->StateBytes();
    if (!file->Write(state.constData(), quint32(state.size())))
        return false;
    if (!device->WriteToScanFile(file))
        return false;
    return file->EndNode();
}

bool WriteDeepState(MDeep *deep, IMDevice *device, IMCallback *cb, QString *path)
{
    if (!deep || !device || !path)
        return false;
    MScanFile file(*path, cb);
    if (!file.Open(true) || !WriteDeepStateNode(deep, device, &file))
        return false;
    return file.Commit();
}
