// libFuzzer entry: the format-recovery analyzers and the raw search over an
// image holding the input. The input is written to a file in memory-backed
// storage and opened like any image, so the analyzers run with real devices:
// volumes they find are made, mounted and quick-scanned.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <unistd.h>

#include "deepscan/MDeep.h"
#include "deepscan/MDeepFactory.h"
#include "device/MDevice.h"
#include "filemodel/MFileManager.h"
#include "deepscan/MScanFactory.h"
#include "filemodel/MScanState.h"
#include "QuietCallback.h"

namespace {
class Callback : public fmtest::QuietCallback {
public:
    bool IsScanFinished() override { return true; }
};

// Children first: a device's destruction releases only its newest child.
void DeleteTree(MDevice *device)
{
    QList<MDevice *> children;
    for (IMDevice *c = device->GetFirstChild(); c; c = c->GetNextSibling())
        children.append(static_cast<MDevice *>(c));
    for (MDevice *child : children)
        DeleteTree(child);
    delete device;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 512 || size > (4u << 20))
        return 0;
    static const QString path = QStringLiteral("/dev/shm/fm_format_fuzz_%1.img").arg(getpid());
    // Whole sectors: the image is what a disk would hold.
    QByteArray bytes(reinterpret_cast<const char *>(data), int(size - size % 512));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            return 0;
    }
    static Callback cb;
    for (const QList<int> &ids : {QList<int>{MAnalyzer_Carve, MAnalyzer_RawSearch},
                                  QList<int>{MAnalyzer_NtfsFormat, MAnalyzer_FatFormat, MAnalyzer_ExFatFormat,
                                             MAnalyzer_HfspFormat}}) {
        SetCurrentScanType(ids.contains(MAnalyzer_RawSearch) ? ScanType_Raw : ScanType_Format);
        MDevice *device = CreateDevice(MDeviceKind_ImageOpening);
        QString p = path;
        if (device->Open(&p)) {
            static_cast<MFileManager *>(device->GetFileManager())->SetCallback(&cb);
            if (IMScan *scan = CreateDeepScan(device, &cb, ids.contains(MAnalyzer_RawSearch) ? 9 : 3, 0, ids)) {
                scan->Run();
                scan->Release();
            }
            for (IMDevice *c = device->GetFirstChild(); c; c = c->GetNextSibling())
                if (auto *fm = static_cast<MFileManager *>(c->GetFileManager()))
                    fm->FinishTree();
        }
        DeleteTree(device);
    }
    return 0;
}
