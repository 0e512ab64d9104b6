// Fuzz target: a saved-scan file. The input is written to memory-backed
// storage and loaded as a saved scan: node headers, nesting, strings, devices
// and records.
#include <cstddef>
#include <cstdint>
#include <unistd.h>

#include <QFile>
#include <QString>

#include "filemodel/MScanFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > (1u << 20))
        return 0;
    static const QString path = QStringLiteral("/dev/shm/fm_scan_nodes_fuzz_%1.dat").arg(getpid());
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || f.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
            return 0;
    }
    MScanFile file(path, nullptr);
    if (file.Open(false)) {
        (void)file.GetScanType();
        file.LoadAll(nullptr, nullptr);
    }
    QFile::remove(path);
    return 0;
}
