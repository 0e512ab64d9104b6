// Enumerator source for volumes with drive letters (C to Z).
#pragma once

#include "device/MDeviceEnum.h"

class MVolumeEnum : public IMEnum {
public:
    explicit MVolumeEnum(qint32 kind) : m_kind(kind) {}
    bool Enumerate(IMCallback *cb, QList<IMDevice *> *devices) override;

private:
    qint32 m_kind;
};
