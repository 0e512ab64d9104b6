// A request of the preview data channel ("iodata") as the worker's file
// client sends it, for tests that ask Veskar's file server themselves: an
// open, close or set-flags request names the file; a read also its offset
// and byte count.
#pragma once

#include <QByteArray>
#include <QtEndian>

#include "IoData.h"

namespace fmtest {

inline QByteArray IoDataRequest(char command, qint64 fileId, qint64 offset = 0, qint32 count = 0)
{
    const bool read = command == char(iodata::kIoRead);
    QByteArray p = iodata::NewIoDataPacket(read ? 21 : 9);
    iodata::Payload(p)[0] = command;
    qToLittleEndian<qint64>(fileId, iodata::Payload(p) + 1);
    if (read) {
        qToLittleEndian<qint64>(offset, iodata::Payload(p) + 9);
        qToLittleEndian<qint32>(count, iodata::Payload(p) + 17);
    }
    return p;
}

} // namespace fmtest
