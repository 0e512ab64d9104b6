#include "CarveFuzzInput.h"

#include <QByteArray>
#include <cstring>

#include "FmMemDevice.h"
#include "deepscan/MAnalyzeBuffer.h"
#include "deepscan/MDeepCommon.h"
#include "filemodel/MFileRecord.h"

int CarveOneInput(const uint8_t *data, size_t size)
{
    int files = 0;
    SetCarveRecordSink([&files](IMFileManager *, MFileRecord *r, int) {
        if (r->Attribute & MATTR_FILE)
            ++files;
        IsRegisteredRecord(r, true);
        FreeExtentList(r->extents);
        delete r;
    });
    {
        // The device holds the input in a heap block of its exact size and the
        // read buffer has exactly the sectors needed, so any read past either
        // is caught by the address sanitizer.
        FmMemDevice dev(QByteArray(reinterpret_cast<const char *>(data), int(size)));
        const quint32 sectors = quint32((size + 511) / 512);
        if (sectors > 0) {
            MAnalyzeBuffer buffer(512, sectors);
            dev.Read(0, buffer.SectorAt(0), sectors * 512, 0, true);
            MDeepCommon core(&dev);
            core.Analyze(0, &buffer, nullptr);
            core.Finish(false);
        }
    }
    SetCarveRecordSink(nullptr);
    return files;
}
