// Scans a fixture image once with the real engine and names its records by
// file name, for the preview tests that hand found files to the loader or
// the worker.
#pragma once

#include <QFileInfo>
#include <QHash>

#include "MCallBack.h"
#include "ScanTestSupport.h"

namespace previewtest {

// File name (lower-cased when asked) -> engine id of every record of the
// image's file system; empty with *why set when the engine cannot open it.
inline QHash<QString, MFileID> ScanImageFileIds(const QString &image, QString *why, bool foldersToo, bool lowerCase)
{
    QHash<QString, MFileID> ids;
    IMDevice *device = image.isEmpty() ? nullptr : scantest::OpenImageUnit(image, why);
    if (!device)
        return ids;
    // The engine's tree builder keeps using the callback after the scan: both live for the program.
    static scantest::RecordingSink sink;
    static MCallBack cb(&sink);
    sink.clear();
    scantest::ScanRunner runner(scantest::Engine::sdk, &cb);
    runner.start(device, 1);
    runner.wait(60000);
    scantest::WaitForQuietIntake(&sink);
    const auto files = scantest::EngineFiles(device->GetFileManager(), foldersToo);
    for (auto it = files.begin(); it != files.end(); ++it) {
        const QString name = QFileInfo(it.value()).fileName();
        ids.insert(lowerCase ? name.toLower() : name, it.key());
    }
    return ids;
}

} // namespace previewtest
