// The file operations of a run: the comparison with an index entry, the
// verified same-folder copy, the clean-up of the data folder, the event fan-out.
#include "EventProxy.h"
#include "FileOps.h"
#include "Codec.h"
#include "CheckTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zlib.h>
#include <unistd.h>

using namespace upwell;
using namespace upwell::run;
using checktest::WriteFile;

namespace {

// A file that cannot be opened reads as "<missing>" rather than as empty bytes, so a lost file
// cannot pass for an empty one in a comparison.
QByteArray Read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Builds the entry that fits these bytes in every field it fills, so that a test can spoil one
// field and know which check answered. The digest is salted with the file name: the same bytes
// under another name give another sfn.
check::IndexItem ItemFor(const QByteArray &content, const QString &fn)
{
    check::IndexItem item;
    item.fn = fn;
    item.fs = uint32_t(content.size());
    // The entry carries the CRC-32 as decimal text, not as a number or in hex.
    item.c = QString::number(uint32_t(crc32(0, reinterpret_cast<const Bytef *>(content.constData()), uInt(content.size()))));
    item.sfn = check::SaltedDigest(content, fn);
    return item;
}

} // namespace

TEST(UpwellRunFiles, IsItemDiffGivesEachReason)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/tool.bin";
    const QByteArray content = "new content of the tool";
    const check::IndexItem item = ItemFor(content, "tool.bin");
    struct Case {
        const char *name;
        QByteArray installed; // empty: missing
        bool unreadable;
        int reason;
    };
    // The tool's content and the "xxxx" variant are both 23 bytes long, so the size check passes
    // and a later check has to decide. The last two failing rows hold the same bytes; the file
    // mode alone turns reason 5 into 4.
    const Case cases[] = {
        {"missing", {}, false, 1},
        {"size differs", "short", false, 2},
        {"unreadable", "new content of the xxxx", true, 4},
        {"CRC differs", "new content of the xxxx", false, 5},
        {"matches", content, false, 0},
    };
    for (const Case &c : cases) {
        // The case before may have left a file without any permissions, which could not be opened
        // for writing. Removing it needs rights on the folder only.
        QFile::remove(path);
        if (!c.installed.isEmpty())
            WriteFile(path, c.installed);
        if (c.unreadable) {
            if (::geteuid() == 0)
                continue; // root reads a file of mode 0
            QFile::setPermissions(path, {});
        }
        EXPECT_EQ(IsItemDiffFromFile(item, path), c.reason) << c.name;
    }
    // Reason 3: same size and bytes, but the version the build stamped
    // differs from the entry's.
    const QString upwellPath = QStringLiteral(FM_PROGRAM_DIR "/upwell");
    // ItemFor sets no ver, and such an entry matches; the version counts once the entry names one.
    check::IndexItem exe = ItemFor(Read(upwellPath), "upwell");
    EXPECT_EQ(IsItemDiffFromFile(exe, upwellPath), 0);
    exe.ver = "0.0.0.1";
    EXPECT_EQ(IsItemDiffFromFile(exe, upwellPath), 3);
}

TEST(UpwellRunFiles, SafeCopyReplacesWholeAndKeepsMode)
{
    QTemporaryDir dir;
    const QString source = dir.path() + "/src", target = dir.path() + "/sub/target";
    WriteFile(source, QByteArray(300000, 'n'));
    WriteFile(target, "old");
    // The execute bit is put on the old target, so finding it after the copy shows that the mode
    // was carried over to the new content.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(SafeCopy(source, target));
    EXPECT_EQ(Read(target), QByteArray(300000, 'n'));
    EXPECT_TRUE(QFileInfo(target).permissions() & QFile::ExeOwner);
    EXPECT_FALSE(QFile::exists(target + ".tmp"));
    // A missing source leaves the target as it was and no ".tmp".
    EXPECT_FALSE(SafeCopy(dir.path() + "/none", target));
    EXPECT_EQ(Read(target), QByteArray(300000, 'n'));
    EXPECT_FALSE(QFile::exists(target + ".tmp"));
    // A stale ".tmp" from a killed run is replaced, not used.
    WriteFile(target + ".tmp", "stale");
    // Five bytes now replace 300000, so any tail left from the longer file would show in the
    // comparison.
    WriteFile(source, "fresh");
    ASSERT_TRUE(SafeCopy(source, target));
    EXPECT_EQ(Read(target), "fresh");
}

TEST(UpwellRunFiles, MatchesItemNeedsSizeCrcAndDigest)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/lib.so";
    const QByteArray content = "library bytes";
    WriteFile(path, content);
    check::IndexItem item = ItemFor(content, "lib.so");
    EXPECT_TRUE(MatchesItem(path, item));
    check::IndexItem wrongDigest = item;
    // Size and CRC still fit here, because the bytes are the same and only the salt differs; the
    // digest alone must refuse the file.
    wrongDigest.sfn = check::SaltedDigest(content, "other.so");
    EXPECT_FALSE(MatchesItem(path, wrongDigest));
    check::IndexItem noDigest = item;
    // An entry without a digest is refused too: an absent value does not mean that the check is
    // skipped.
    noDigest.sfn.clear();
    EXPECT_FALSE(MatchesItem(path, noDigest));
    check::IndexItem wrongCrc = item;
    wrongCrc.c = "1";
    EXPECT_FALSE(MatchesItem(path, wrongCrc));
}

TEST(UpwellRunFiles, CleanFolderKeepsIndexesAndRecords)
{
    QTemporaryDir dir;
    const QString d = dir.path() + "/";
    const char *kept[] = {"index.txt", "sub/index.txt", "upcfg.dat", "my_vinfo.ini", "ActiveVersion.ini"};
    const char *removed[] = {"tool.bin", "sub/data.Z", "index.z", "sub/deeper/file"};
    for (const char *k : kept)
        WriteFile(d + k, "k");
    for (const char *r : removed)
        WriteFile(d + r, "r");
    // The result counts removed files only. The folder sub/deeper is emptied but stays, and does
    // not add to the 4.
    EXPECT_EQ(CleanFolder(d), 4);
    for (const char *k : kept)
        EXPECT_TRUE(QFile::exists(d + k)) << k;
    for (const char *r : removed)
        EXPECT_FALSE(QFile::exists(d + r)) << r;
    EXPECT_TRUE(QDir(d + "sub/deeper").exists());
}

TEST(UpwellRunFiles, EventsReachEveryListenerInOrder)
{
    struct Recorder : IKUpdateEvent {
        std::vector<int> seen;
        int OnUpdateEvent(int e, uint32_t, uint32_t) override
        {
            seen.push_back(e);
            return 0;
        }
    } a, b;
    RaiseEvent(1); // nobody listens: nothing happens
    KUpdateEventProxy &proxy = KUpdateEventProxy::Instance();
    // Registrations are counted, not merged: a is added twice and so hears each event twice, and
    // each removal takes away one registration. The third removal finds none left and gives -1.
    proxy.AddListener(&a);
    proxy.AddListener(&b);
    proxy.AddListener(&a);
    RaiseEvent(7);
    RaiseFileEvent(16, KUpdateFileEvent{QString(), "x", 0, 5});
    EXPECT_EQ(proxy.RemoveListener(&a), 0);
    EXPECT_EQ(proxy.RemoveListener(&a), 0);
    EXPECT_EQ(proxy.RemoveListener(&a), -1);
    RaiseEvent(33);
    // The listeners are locals and the proxy is shared, so b has to be taken off before the test
    // returns.
    EXPECT_EQ(proxy.RemoveListener(&b), 0);
    EXPECT_EQ(a.seen, (std::vector<int>{7, 7, 16, 16}));
    EXPECT_EQ(b.seen, (std::vector<int>{7, 16, 33}));
    // The details of a file event can be had only while it is being raised; afterwards the pointer
    // is null again.
    EXPECT_EQ(CurrentFileEvent(), nullptr);
}
