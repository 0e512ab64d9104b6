// Saved scans through real device objects: an image file opened as a
// partition image, its records saved with the device node and loaded back by
// the loader in a process of its own.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include "FmTestSupport.h"
#include "device/MDevice.h"
#include "filemodel/MScanFile.h"
#include "TestCallback.h"
#include "TreeHelpers.h"

namespace {
// Both processes call this on their own manager, so equal output means equal trees and equal file
// bytes. Paths start with the root's own name rather than a fixed one, and a file that can't be
// found becomes a "missing" line instead of a failure.
QStringList TreeAndData(MFileManager &m)
{
    QStringList lines = Listing(m);
    MFileID root = 0;
    m.GetRoot(&root);
    const QString top = m.GetName(root);
    for (const char *name : {"/music/song.mp3", "/music/tags.txt"}) {
        const QString p = top + name;
        MFileRecord *r = FindByPath(m, p);
        if (!r) {
            lines << QString("missing %1").arg(p);
            continue;
        }
        // Zero-filled so that bytes a read leaves untouched hash the same in both processes; the
        // resident tags.txt supplies just 5 of the 4096.
        QByteArray data(4096, '\0');
        const bool ok = m.ReadFileData(r->ToId(), 0, data.data(), 4096);
        lines << QString("%1 %2 %3").arg(p).arg(ok).arg(QString(QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex()));
    }
    return lines;
}
} // namespace

TEST(DeviceScanFile, SavedDeviceLoadsInFreshProcess)
{
    const QByteArray child = qgetenv("FM_FILEMODEL_CHILD_DEVICE_SCAN");
    // The test starts its own binary again with this variable set. The child lists the loaded
    // scan, prints it and returns early; without that return it would go on to build an image and
    // start a further child.
    if (!child.isEmpty()) {
        // The root object's way in: the first device node of the file.
        TestCallback cb;
        IMDevice *device = LoadFirstDeviceFromScanFile(QString::fromUtf8(child), nullptr, &cb);
        ASSERT_TRUE(device);
        auto *m = static_cast<MFileManager *>(device->GetFileManager());
        m->FinishTree();
        for (const QString &line : TreeAndData(*m))
            printf("LIST:%s\n", line.toUtf8().constData());
        const auto progress = cb.Events(MEvent_LoadProgress);
        printf("LIST:progress %d last %llu\n", int(progress.size()),
               progress.empty() ? 0ULL : (unsigned long long)progress.back().progress.done);
        fflush(stdout);
        return;
    }

    QTemporaryDir dir;
    const QString image = dir.filePath("part.img");
    {
        // The enclosing block closes the file, which writes out its buffer, before the device
        // opens the image.
        QFile f(image);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray bytes(2 * 1024 * 1024, '\0');
        // i * 31 alone repeats every 256 bytes, making all 4096-byte blocks equal. Adding the
        // block number shifts them: byte 0 is 0, byte 4096 is 1.
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char((i * 31 + i / 4096) & 0xFF);
        f.write(bytes);
    }
    MDevice *device = CreateDevice(MDeviceKind_PartitionImage);
    ASSERT_TRUE(device);
    QString path = image;
    ASSERT_TRUE(device->Open(&path));
    auto *m = static_cast<MFileManager *>(device->GetFileManager());
    TestCallback cb;
    m->SetCallback(&cb);
    MFileID root = 0;
    ASSERT_TRUE(m->GetRoot(&root));
    ASSERT_TRUE(m->GetName(root).startsWith("PartitionImg"));
    m->PostRecord(MakeFolder("music", 40, MID_ROOT), MPost_Scan);
    m->PostRecord(MakeFile("song.mp3", 41, 40, 3000), MPost_Scan);
    MFileRecord *tags = MakeFile("tags.txt", 42, 40, 0);
    tags->Size = 5;
    tags->extents = NewResidentNode("tags!", 5);
    m->PostRecord(tags, MPost_Scan);
    m->FinishTree();
    const QStringList expected = TreeAndData(*m);
    // Without this check, a file absent from both trees would give the same "missing" line twice
    // and the final comparison would still pass.
    ASSERT_FALSE(expected.join("\n").contains("missing")) << expected.join("\n").toStdString();

    const QString saved = dir.filePath("music_2_scan.dat");
    QString savedArg = saved;
    ASSERT_TRUE(device->SaveScanFile(&savedArg, &cb));
    ASSERT_TRUE(device->SaveScanFile(&savedArg, &cb)); // saved twice: both saves are in the file

    QByteArray output;
    const QString self = QFile::symLinkTarget("/proc/self/exe");
    // The filter keeps the child to this one test, and the variable hands it the path of the saved
    // file.
    const int rc = fmtest::Shell(
        QString("FM_FILEMODEL_CHILD_DEVICE_SCAN='%1' '%2' --gtest_filter=DeviceScanFile.SavedDeviceLoadsInFreshProcess")
            .arg(saved, self),
        &output);
    EXPECT_EQ(rc, 0) << output.toStdString();
    QStringList lines;
    // The child's output also holds gtest's own lines, so the prefix picks out the listing and
    // mid(5) cuts it off again.
    for (const QByteArray &line : output.split('\n'))
        if (line.startsWith("LIST:"))
            lines << QString::fromUtf8(line.mid(5));
    // Two saves in the file must still load as one tree, with nothing listed twice. The child's
    // last line reports a single progress event whose done value is 2.
    EXPECT_EQ(lines, expected + QStringList{"progress 1 last 2"});
    device->Release();
}
