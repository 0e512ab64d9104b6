// The image trailer, the image list and the image's size for a limit: the
// trailer's length rule, what a damaged trailer reads as, the 4096-byte
// bound that keeps the engine's block findable, the one-write append that
// is cut back after a failure, and one list entry per file.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QScopeGuard>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtEndian>

#include "BackupTarget.h"
#include "MElidedLabel.h"
#include "MLanguage.h"
#include "MirrorTrailer.h"
#include "QtHelper.h"
#include "TabPageRecovFromMirror.h"
#include "UserDataStore.h"

namespace {

constexpr quint64 MiB = 1024 * 1024;

// A file as the engine leaves it: `body` bytes, then a 4096-byte block that
// begins with the block magic.
QString EngineImage(const QTemporaryDir &dir, const QString &name, int body = 1000)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(QByteArray(body, 'd'));
    QByteArray block(4096, '\0');
    qToLittleEndian<quint32>(mirror::kBlockMagic, block.data());
    f.write(block);
    return path;
}

QByteArray Bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

quint32 U32At(const QByteArray &b, qint64 at) { return qFromLittleEndian<quint32>(b.constData() + at); }

MirrorImageInfo Info(const QString &path, const QString &name)
{
    MirrorImageInfo info;
    info.imagePath = path;
    info.deviceName = name;
    info.kind = 2;
    info.savedTime = QStringLiteral("2026-12-14 10:11:12");
    info.sizeText = QStringLiteral("1.00MB"); // 6 bytes
    return info;
}

struct LengthCase {
    int fields;      // F: bytes of fields 1 to 6
    int trailer;     // T
};

TEST(MirrorTrailer, TrailerLengthFollowsTheFieldBytes)
{
    QTemporaryDir dir;
    // F = 7 + (4 + name) + 4 + 4 + (4 + 19) + (4 + 6) = 52 + name bytes.
    for (const LengthCase c : {LengthCase{55, 512}, LengthCase{504, 512}, LengthCase{505, 1024},
                               LengthCase{1017, 1536}}) {
        const QString path = EngineImage(dir, QStringLiteral("f%1.img").arg(c.fields));
        const QString name(c.fields - 52, QChar(u'n'));
        const qint64 before = QFileInfo(path).size();
        ASSERT_TRUE(WriteMirrorTrailer(Info(path, name))) << c.fields;
        const QByteArray file = Bytes(path);
        EXPECT_EQ(file.size() - before, c.trailer) << c.fields;
        const quint32 l = U32At(file, file.size() - 8);
        EXPECT_EQ(l, quint32(c.trailer - 8)) << c.fields;
        EXPECT_EQ(U32At(file, file.size() - 4), mirror::kTrailerMark);
        // The engine's block begins exactly where the trailer's L says.
        EXPECT_EQ(U32At(file, file.size() - 8 - l - 4096), mirror::kBlockMagic) << c.fields;
        EXPECT_EQ(file.mid(int(before), 7), QByteArray("\x03\0\0\0thl", 7));

        MirrorImageInfo back;
        ASSERT_TRUE(ReadMirrorTrailer(&back, path));
        EXPECT_EQ(back.deviceName, name);
        EXPECT_EQ(back.kind, 2);
        EXPECT_EQ(back.savedTime, QStringLiteral("2026-12-14 10:11:12"));
        EXPECT_EQ(back.sizeText, QStringLiteral("1.00MB"));
        EXPECT_EQ(back.imagePath, path);
    }
}

TEST(MirrorTrailer, EmptyNameReadsBackEmpty)
{
    QTemporaryDir dir;
    const QString path = EngineImage(dir, "empty.img");
    MirrorImageInfo info = Info(path, QString());
    info.kind = 1;
    ASSERT_TRUE(WriteMirrorTrailer(info));
    const QByteArray file = Bytes(path);
    EXPECT_EQ(file.mid(1000 + 4096 + 7, 4), QByteArray(4, '\0'));
    MirrorImageInfo back;
    back.deviceName = QStringLiteral("left over");
    ASSERT_TRUE(ReadMirrorTrailer(&back, path));
    EXPECT_TRUE(back.deviceName.isEmpty());
    EXPECT_EQ(back.kind, 1);
}

// A device name far too long for the trailer is cut on a character
// boundary, so the trailer stays within 4096 bytes and the block is found.
TEST(MirrorTrailer, LongNameIsCutAtACharacterBoundary)
{
    QTemporaryDir dir;
    for (const QString &name : {QString(5000, QChar(u'a')), QString(3000, QChar(u'\u00E9')),
                                QString(2000, QChar(u'\u6C49')) + QStringLiteral("x")}) {
        const QString path = EngineImage(dir, QStringLiteral("long%1.img").arg(name.size()));
        ASSERT_TRUE(WriteMirrorTrailer(Info(path, name)));
        const QByteArray file = Bytes(path);
        const quint32 l = U32At(file, file.size() - 8);
        EXPECT_LE(l, 4088u);
        EXPECT_EQ((l + 8) % 512, 0u);
        EXPECT_EQ(U32At(file, file.size() - 8 - l - 4096), mirror::kBlockMagic);
        MirrorImageInfo back;
        ASSERT_TRUE(ReadMirrorTrailer(&back, path));
        EXPECT_FALSE(back.deviceName.isEmpty());
        EXPECT_TRUE(name.startsWith(back.deviceName));
        EXPECT_FALSE(back.deviceName.contains(QChar::ReplacementCharacter));
        EXPECT_GT(back.deviceName.toUtf8().size(), 3900);
    }
}

// Damaged or foreign files: what each reads as. In English, as Veskar
// starts, whatever language an earlier case of the program left loaded.
TEST(MirrorTrailer, DamagedTrailersGiveTheFallbackRecord)
{
    MLanguage::instance()->addBuiltInTranslations();
    QtHelper::SetLanguageID(1, false);
    QTemporaryDir dir;
    struct Case {
        const char *name;
        std::function<void(QByteArray *)> damage;
    };
    const auto setU32 = [](QByteArray *b, qint64 at, quint32 v) { qToLittleEndian<quint32>(v, b->data() + at); };
    const qint64 trailerAt = 1000 + 4096;
    const std::vector<Case> cases{
        {"CapitalTag", [](QByteArray *b) { b->replace(int(trailerAt) + 4, 3, "THL"); }},
        {"NegativeNameCount", [&](QByteArray *b) { setU32(b, trailerAt + 7, 0xFFFFFFF0u); }},
        {"NameCountBeyondTheTrailer", [&](QByteArray *b) { setU32(b, trailerAt + 7, 600); }},
        {"LengthBeyondTheFile", [&](QByteArray *b) { setU32(b, b->size() - 8, quint32(b->size())); }},
        {"NegativeLength", [&](QByteArray *b) { setU32(b, b->size() - 8, 0x80000000u); }},
        {"WrongMark", [&](QByteArray *b) { setU32(b, b->size() - 4, 0x84590135u); }},
        {"NoTrailerAtAll", [](QByteArray *b) { b->truncate(int(trailerAt)); }},
    };
    for (const Case &c : cases) {
        const QString path = EngineImage(dir, QString::fromLatin1(c.name) + ".img");
        ASSERT_TRUE(WriteMirrorTrailer(Info(path, "Disk 1")));
        QByteArray bytes = Bytes(path);
        c.damage(&bytes);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        const QDateTime modified = QFileInfo(path).lastModified();

        MirrorImageInfo back;
        ASSERT_TRUE(ReadMirrorTrailer(&back, path)) << c.name;
        EXPECT_EQ(back.deviceName, QStringLiteral("Unknown")) << c.name;
        EXPECT_EQ(back.kind, 0) << c.name;
        EXPECT_EQ(back.savedTime, modified.toString("yyyy-MM-dd hh:mm:ss")) << c.name;
        EXPECT_FALSE(back.sizeText.isEmpty()) << c.name;
        EXPECT_EQ(back.imagePath, path) << c.name;
    }
}

TEST(MirrorTrailer, ShortFilesAndMissingFiles)
{
    QTemporaryDir dir;
    for (const int size : {0, 511, 512}) {
        const QString path = dir.filePath(QStringLiteral("s%1").arg(size));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(size, 'x'));
        f.close();
        MirrorImageInfo back;
        EXPECT_EQ(ReadMirrorTrailer(&back, path), size >= 512) << size;
        if (size >= 512) {
            EXPECT_EQ(back.kind, 0);
        }
    }
    MirrorImageInfo back;
    EXPECT_FALSE(ReadMirrorTrailer(&back, dir.filePath("missing.img")));
    EXPECT_FALSE(WriteMirrorTrailer(Info(dir.filePath("missing.img"), "x")));
    EXPECT_FALSE(QFile::exists(dir.filePath("missing.img")));
}

// The trailer goes only after an engine block, once.
TEST(MirrorTrailer, OnlyAppendedAfterTheEngineBlock)
{
    QTemporaryDir dir;
    const QString plain = dir.filePath("plain.img");
    QFile f(plain);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(9000, 'p'));
    f.close();
    EXPECT_FALSE(WriteMirrorTrailer(Info(plain, "x")));
    EXPECT_EQ(QFileInfo(plain).size(), 9000);

    const QString image = EngineImage(dir, "twice.img");
    ASSERT_TRUE(WriteMirrorTrailer(Info(image, "x")));
    const qint64 once = QFileInfo(image).size();
    EXPECT_FALSE(WriteMirrorTrailer(Info(image, "x")));
    EXPECT_EQ(QFileInfo(image).size(), once);
}

TEST(MirrorTrailer, FailedAppendIsCutBack)
{
    QTemporaryDir dir;
    const QString path = EngineImage(dir, "full.img");
    const qint64 before = QFileInfo(path).size();
    // A file-size limit a little above the file makes the append short or
    // fail, as a full disk would.
    struct rlimit old {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = old;
    limited.rlim_cur = rlim_t(before + 100);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const bool ok = WriteMirrorTrailer(Info(path, "Disk 1"));
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(ok);
    EXPECT_EQ(QFileInfo(path).size(), before);
}

class ImageList : public testing::Test {
protected:
    void SetUp() override
    {
        UserDataStore::instance().setFilePathForTest(dir.filePath("userdata.dat"));
        UserDataStore::instance().load();
    }
    QString File(const QString &name)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("image");
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(ImageList, OneEntryPerFile)
{
    const QString a = File("A.img");
    const QString lower = File("a.img");
    const QString backslash = File("x\\y.img");
    ASSERT_EQ(::link(QFile::encodeName(a).constData(), QFile::encodeName(dir.filePath("hard.img")).constData()), 0);
    ASSERT_TRUE(QFile::link(a, dir.filePath("soft.img")));

    struct Step {
        QString path;
        bool added;
    };
    const std::vector<Step> steps{
        {a, true},
        {a, false},                               // the same path
        {dir.path() + "/./A.img", false},         // the same canonical path
        {dir.filePath("soft.img"), false},        // a link to it
        {dir.filePath("hard.img"), false},        // the same device and inode
        {lower, true},                            // case is part of the name
        {backslash, true},                        // so is '\'
        {dir.filePath("missing.img"), true},
        {dir.filePath("missing.img"), false},
    };
    for (const Step &s : steps)
        EXPECT_EQ(mirror::AddListedImage(s.path), s.added) << s.path.toStdString();
    EXPECT_EQ(mirror::ListedImages(), (QStringList{a, lower, backslash, dir.filePath("missing.img")}));

    EXPECT_TRUE(mirror::RemoveListedImage(dir.filePath("soft.img")));
    EXPECT_EQ(mirror::ListedImages(), (QStringList{lower, backslash, dir.filePath("missing.img")}));
    EXPECT_TRUE(QFile::exists(a)) << "removing forgets the image, never deletes it";
    EXPECT_FALSE(mirror::RemoveListedImage(a));
}

TEST_F(ImageList, ValuesThatAreNoListCountAsEmpty)
{
    for (const QJsonValue &v : {QJsonValue(QStringLiteral("x")), QJsonValue(QJsonObject{{"a", 1}})}) {
        UserDataStore::instance().setValue(UserDataStore::kMirrorBackupList, v);
        EXPECT_TRUE(mirror::ListedImages().isEmpty());
    }
    UserDataStore::instance().setValue(UserDataStore::kMirrorBackupList, QJsonArray{1, "/m/a.img", true});
    EXPECT_EQ(mirror::ListedImages(), QStringList{"/m/a.img"});
    EXPECT_TRUE(mirror::AddListedImage(File("b.img")));
    EXPECT_EQ(mirror::ListedImages().size(), 2);
}

struct BodyCase {
    const char *name;
    quint64 device;
    quint64 limit;
    quint64 body;
};

TEST(ImageSize, BodyForALimit)
{
    const quint64 chunk = 32 * MiB;
    for (const BodyCase &c : {BodyCase{"HundredMiB", 300 * MiB, 100 * MiB, 6 * chunk},
                              BodyCase{"Nothing", 300 * MiB, 0, 3 * chunk},
                              BodyCase{"Whole", 300 * MiB, 300 * MiB, 300 * MiB},
                              BodyCase{"AboveTheDevice", 300 * MiB, 400 * MiB, 300 * MiB},
                              BodyCase{"FewerChunksThanTheStop", 2 * chunk + 5, 0, 2 * chunk + 5},
                              BodyCase{"StopAtTheLastWholeChunk", 3 * chunk + 5, 0, 3 * chunk},
                              BodyCase{"JustBelowTheDevice", 300 * MiB, 300 * MiB - 1, 300 * MiB}}) {
        EXPECT_EQ(backup::ImageBodyBytes(c.device, c.limit), c.body) << c.name;
    }
    // The file: body, block, trailer (one 512-byte trailer for a short name).
    EXPECT_EQ(backup::ImageFileBytes(300 * MiB, 0, "Disk"), 3 * chunk + 4096 + 512);
}

} // namespace

// An image from another tool has no trailer: its row names it "Unknown" in
// English, never the key.
TEST(MirrorTrailer, ForeignImageReadsUnknownInEnglish)
{
    MLanguage::instance()->addBuiltInTranslations();
    QtHelper::SetLanguageID(1, false);
    QTemporaryDir dir;
    const QString path = dir.filePath("foreign.dmg");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    MirrorImageInfo info;
    ASSERT_TRUE(ReadMirrorTrailer(&info, path));
    EXPECT_EQ(info.deviceName, "Unknown");
    BackupListItem row;
    row.setMirrorInfo(info);
    EXPECT_EQ(row.fieldText("name1"), "Unknown");
    EXPECT_EQ(row.fieldText("mode1"), "Unknown");
}

// The image list in Veskar's own style sheet: a row whose path is an
// ordinary user's (long, under /home/<user>/Documents) and whose device name
// is long keeps each value within its column: the key to its right starts
// after it, the value is cut in its middle (both ends stay) and said whole in
// its tooltip; a short value shows whole. At the page's width in the main
// window and maximised.
TEST(ImageListPage, ARowKeepsEachValueWithinItsColumn)
{
    MLanguage::instance()->addBuiltInTranslations();
    QtHelper::SetLanguageID(1, false);
    const QString appSheet = qApp->styleSheet();
    qApp->setStyleSheet(QtHelper::LoadStyleSheets({QStringLiteral("://qss/base.qss")}));
    const auto restoreSheet = qScopeGuard([&] { qApp->setStyleSheet(appSheet); });
    QTemporaryDir dir;
    UserDataStore::instance().setFilePathForTest(dir.filePath("userdata.dat"));
    UserDataStore::instance().load();
    const QString folder = dir.filePath("home/alexandra.whitfield/Documents/Fennmark disk images/2026");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString longPath = folder + "/Samsung Portable SSD T7 Shield 2TB, whole disk, 2026-12-14.img";
    ASSERT_TRUE(QFile::copy(EngineImage(dir, "body.img"), longPath));
    MirrorImageInfo info = Info(longPath, "Disk 2 · Samsung Portable SSD T7 Shield USB Device (2 TB)");
    ASSERT_TRUE(WriteMirrorTrailer(info));
    const QString shortPath = EngineImage(dir, "card.img");
    ASSERT_TRUE(WriteMirrorTrailer(Info(shortPath, "SD card")));
    mirror::StoreListedImages({longPath, shortPath});

    TabPageRecovFromMirror page;
    page.refreshContent();
    ASSERT_EQ(page.rows().size(), 2);
    // The page in the main window at its normal size, and maximised.
    for (int width : {900, 1400}) {
        SCOPED_TRACE(width);
        page.resize(width, 700);
        page.show();
        QApplication::processEvents();
        for (BackupListItem *row : page.rows()) {
            const bool isLong = row->imagePath() == longPath;
            SCOPED_TRACE(isLong ? "long row" : "short row");
            auto left = [row](const char *name) {
                QWidget *w = row->findChild<QWidget *>(QString::fromLatin1(name));
                return w->mapTo(row, QPoint(0, 0)).x();
            };
            auto right = [row](const char *name) {
                QWidget *w = row->findChild<QWidget *>(QString::fromLatin1(name));
                return w->mapTo(row, QPoint(w->width(), 0)).x();
            };
            // Where a value's drawn text ends: a clear gap before the next key.
            auto textEnd = [row](const char *name) {
                auto *l = row->findChild<QLabel *>(QString::fromLatin1(name));
                auto *elided = qobject_cast<MElidedLabel *>(l);
                const QString shown = elided ? elided->shownText() : l->text();
                const int start = l->mapTo(row, QPoint(l->contentsRect().left(), 0)).x();
                return start + l->fontMetrics().horizontalAdvance(shown);
            };
            EXPECT_LE(right("name1"), left("mode"));
            EXPECT_LE(right("path1"), left("date"));
            EXPECT_LE(textEnd("name1") + 12, left("mode"));
            EXPECT_LE(textEnd("path1") + 12, left("date"));
            EXPECT_LE(right("date1"), row->width());
            // The row fits the page: nothing needs a sideways scroll.
            EXPECT_LE(row->mapTo(&page, QPoint(row->width(), 0)).x(), page.width());
            auto *path = row->findChild<MElidedLabel *>("path1");
            auto *name = row->findChild<MElidedLabel *>("name1");
            ASSERT_TRUE(path && name);
            EXPECT_EQ(path->text(), row->imagePath());
            for (MElidedLabel *value : {path, name}) {
                const QString shown = value->shownText();
                EXPECT_LE(value->fontMetrics().horizontalAdvance(shown), value->contentsRect().width())
                    << shown.toStdString();
                if (shown == value->text())
                    continue;
                // (The short row's path lies in the test's temporary folder,
                // whose length is the host's.)
                EXPECT_TRUE(isLong || value == path) << "a short value is cut: " << shown.toStdString();
                EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
                EXPECT_EQ(shown.left(3), value->text().left(3)) << shown.toStdString();
                EXPECT_EQ(shown.right(4), value->text().right(4)) << shown.toStdString();
                QApplication::processEvents();
                EXPECT_EQ(value->toolTip(), value->text());
            }
            if (isLong && width == 900) {
                EXPECT_NE(path->shownText(), path->text()) << "the page is not narrow enough to show the case";
            }
            EXPECT_EQ(row->findChild<MElidedLabel *>("date1")->shownText(), "2026-12-14 10:11:12");
        }
    }
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
