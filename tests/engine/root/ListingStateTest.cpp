// A program that lists devices itself and loads the engine library, as Veskar
// does: both copies of the device layer answer from one state (the program's
// cancellation reaches the library's listings), and nothing of that state
// leaks into the processes the program starts.
#include "FmTestSupport.h"
#include "krinto/Krinto.h"
#include "storage/Storage.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QProcess>
#include <QTemporaryDir>

namespace {

const QString kLibrary = QStringLiteral(FM_PROGRAM_DIR "/libKrinto.so");

IMKrinto *loadEngine(QLibrary *library)
{
    library->setFileName(kLibrary);
    if (!library->load())
        return nullptr;
    auto get = reinterpret_cast<GetKrintoObjFn>(library->resolve("GetKrintoObj"));
    return get ? get() : nullptr;
}

// The engine library's own listing, made afresh: how many devices it lists.
int engineListing(IMKrinto *root)
{
    QList<IMDevice *> *list = nullptr;
    root->Release(nullptr);
    root->GetDeviceList(nullptr, &list, true);
    return list ? int(list->size()) : -1;
}

class ListingState : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // A plain file stands in for the one drive: no root and no machine disk.
        QFile drive(dir.filePath("drive.img"));
        ASSERT_TRUE(drive.open(QIODevice::WriteOnly));
        ASSERT_TRUE(drive.resize(4 << 20));
        qputenv("FM_PHYSICAL_DRIVES", drive.fileName().toUtf8());
        root = loadEngine(&library);
        ASSERT_TRUE(root) << library.errorString().toStdString();
    }
    void TearDown() override
    {
        fmplat::CancelDeviceListing(false);
        if (root)
            root->Release(nullptr);
        qunsetenv("FM_PHYSICAL_DRIVES");
    }

    QTemporaryDir dir;
    QLibrary library;
    IMKrinto *root = nullptr;
};

} // namespace

TEST_F(ListingState, CancelInTheProgramReachesTheEngineLibrary)
{
    const int listed = engineListing(root);
    ASSERT_GT(listed, 0) << "the file drive (and its free space) is listed";
    fmplat::CancelDeviceListing(true);
    EXPECT_EQ(engineListing(root), 0) << "the library's enumerators stop at once when the program cancels";
    fmplat::CancelDeviceListing(false);
    EXPECT_EQ(engineListing(root), listed);
}

TEST_F(ListingState, ChildProcessInheritsNoListingSetting)
{
    // Everything a shutdown does to the listing, in the program and in the library.
    ASSERT_GT(engineListing(root), 0);
    fmplat::RefreshDeviceList();
    fmplat::CancelDeviceListing(true);
    EXPECT_EQ(engineListing(root), 0);

    QProcess child;
    child.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("env; for f in /proc/$$/fd/*; do echo \"fd $(readlink \"$f\")\"; done")});
    ASSERT_TRUE(child.waitForFinished(30000));
    const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
    for (const QString &line : out.split('\n')) {
        EXPECT_FALSE(line.startsWith(QLatin1String("FM_LISTING"))) << line.toStdString();
        if (!line.startsWith(QLatin1String("fd ")))
            continue;
        // No descriptor of the device layer: an event channel, the watched
        // mount table, a drive it listed.
        EXPECT_FALSE(line.contains(QLatin1String("eventfd"))) << line.toStdString();
        EXPECT_FALSE(line.contains(QLatin1String("mountinfo"))) << line.toStdString();
        EXPECT_FALSE(line.contains(QLatin1String("drive.img"))) << line.toStdString();
    }
    EXPECT_TRUE(out.contains(QLatin1String("fd "))) << "the child listed its descriptors: " << out.toStdString();
}
