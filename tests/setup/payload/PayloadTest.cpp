// Payload extraction on archives made by Debian's 7-Zip CLI (7zz) and by
// libarchive's own 7z writer (for entries 7zz will not store: "..", absolute
// paths, devices).
#include "ArchiveUnpacker.h"
#include "FmTestSupport.h"
#include "SetupTestServer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <archive.h>
#include <archive_entry.h>

#include <atomic>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>

using setup::ArchiveUnpacker;
using setuptest::ReadFile;
using setuptest::WriteFile;
using setuptest::Listing;

namespace {

// The bytes depend only on size and seed, so each run packs the same content and a failure can be
// repeated. bounded(256) yields 0 to 255, so every byte value can occur, and such data hardly
// compresses, which keeps the packed streams long.
QByteArray Noise(int size, quint32 seed)
{
    QRandomGenerator gen(seed);
    QByteArray out(size, '\0');
    for (int i = 0; i < size; ++i)
        out[i] = static_cast<char>(gen.bounded(256));
    return out;
}



// The source tree of the 7zz payload: nested folders, blanks, non-ASCII
// names, a read-only file and an executable one.
void MakeTree(const QString &root)
{
    // ASSERT_TRUE leaves the function with a plain return, so it works only in functions returning
    // void; keep that return type. The two noise files use different seeds, so mixing up their
    // contents would show in the hash comparison.
    ASSERT_TRUE(WriteFile(root + "/Veskar", Noise(300000, 1)));
    ASSERT_TRUE(WriteFile(root + "/lib/deep er/nested/data file.bin", Noise(200000, 2)));
    ASSERT_TRUE(WriteFile(root + QString::fromUtf8("/lib/Größe 名前.txt"), "non-ascii\n"));
    ASSERT_TRUE(WriteFile(root + "/readonly.txt", "keep me read-only\n"));
    // An item with no data at all, which still has to appear as a file after unpacking.
    ASSERT_TRUE(WriteFile(root + "/empty.txt", QByteArray()));
    ::chmod(QFile::encodeName(root + "/readonly.txt").constData(), 0444);
    ::chmod(QFile::encodeName(root + "/Veskar").constData(), 0755);
}

// Packs the source tree under the work folder into the named archive and returns its path, or an
// empty string when the shell command fails. The switches go into the command unquoted, so several
// can be passed separated by blanks; the two paths stand in single quotes and must not contain
// one.
QString Make7zz(const QString &work, const QString &name, const QString &switches = QStringLiteral("-mx1"))
{
    const QString src = work + "/src";
    // The tree is built on the first call and reused afterwards, so a test can make several
    // archives and still compare against the same files, with unchanged modes and times.
    if (!QFileInfo::exists(src))
        MakeTree(src);
    const QString out = work + "/" + name;
    // The command "a" adds to an existing archive, so a leftover file of that name would mix old
    // items into the new one.
    QFile::remove(out);
    QByteArray log;
    // Packing "." from inside the tree stores names relative to it, such as lib/deep er, without
    // the temporary folder in front. The three-argument arg() fills all markers in one pass, so a
    // percent sign in a path is not taken for a marker.
    const int rc = fmtest::Shell(QStringLiteral("cd '%1' && 7zz a -t7z %2 '%3' . >/dev/null").arg(src, switches, out), &log);
    return rc == 0 ? out : QString();
}

// One item for MakeWithLibarchive. The pointers are borrowed, so the strings must live until the
// archive is written. A null data means no content, and link is set only for symbolic links, which
// is why it has a default.
struct Entry {
    const char *path;
    mode_t type;
    const char *data;
    const char *link = nullptr;
};

// An archive written with libarchive's 7z writer, entries as given.
QString MakeWithLibarchive(const QString &path, const std::vector<Entry> &entries)
{
    archive *a = archive_write_new();
    archive_write_set_format_7zip(a);
    if (archive_write_open_filename(a, QFile::encodeName(path).constData()) != ARCHIVE_OK)
        return QString();
    for (const Entry &e : entries) {
        archive_entry *entry = archive_entry_new();
        // The name goes in as given, with no cleaning, so ".." steps and absolute paths reach the
        // unpacker under test.
        archive_entry_set_pathname(entry, e.path);
        archive_entry_set_filetype(entry, e.type);
        archive_entry_set_perm(entry, 0644);
        if (e.link)
            archive_entry_set_symlink(entry, e.link);
        if (e.type == AE_IFCHR)
            archive_entry_set_rdev(entry, makedev(1, 3));
        // The length comes from strlen, so content ends at its first zero byte. The size must be
        // set before the header is written, as the data written next is counted against it.
        const size_t size = e.data ? strlen(e.data) : 0;
        archive_entry_set_size(entry, static_cast<la_int64_t>(size));
        archive_write_header(a, entry);
        if (size)
            archive_write_data(a, e.data, size);
        archive_entry_free(entry);
    }
    // Closing completes the archive on disk; callers read the file by the returned path, so this
    // has to come before the return.
    archive_write_close(a);
    archive_write_free(a);
    return path;
}


// Each test gets its own fixture object and thus its own temporary folder, which is deleted with
// it. Tests can reuse names such as p.7z without meeting each other's files.
class PayloadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        work = dir.path();
    }
    QTemporaryDir dir;
    QString work;
};

TEST_F(PayloadTest, SevenZipCliPayloadUnpacksWithContentsModesAndListing)
{
    FM_REQUIRE_TOOL("7zz");
    const QString archive = Make7zz(work, "p.7z");
    ASSERT_FALSE(archive.isEmpty());
    // Neither t nor fmdr exists yet, so the unpacker has to create both levels.
    const QString dest = work + "/t/fmdr";
    ArchiveUnpacker unpacker;
    QStringList listed;
    ASSERT_EQ(unpacker.UnpackArchiveFile(&listed, archive, dest), 0) << unpacker.errorMessage().toStdString();

    const QString src = work + "/src";
    const QStringList expected = Listing(src);
    EXPECT_EQ(Listing(dest), expected);
    // Every item (folders included) is listed with its destination path.
    QStringList listedRel;
    for (const QString &p : listed) {
        ASSERT_TRUE(p.startsWith(dest + "/")) << p.toStdString();
        // Cuts the destination and its slash: with dest "/w/t/fmdr", "/w/t/fmdr/lib" becomes
        // "lib", the relative form that Listing gives.
        listedRel << p.mid(dest.size() + 1);
    }
    // Items are reported in an order this test does not prescribe, so they are sorted before the
    // comparison with the expected listing.
    listedRel.sort();
    EXPECT_EQ(listedRel, expected);
    for (const QString &rel : expected) {
        const QFileInfo a(src + "/" + rel), b(dest + "/" + rel);
        if (a.isDir())
            continue;
        EXPECT_EQ(fmtest::Sha256OfFile(b.filePath()), fmtest::Sha256OfFile(a.filePath())) << rel.toStdString();
        struct stat sa {}, sb {};
        ::stat(QFile::encodeName(a.filePath()).constData(), &sa);
        ::stat(QFile::encodeName(b.filePath()).constData(), &sb);
        // The masks differ on purpose: 07777 on the unpacked side also looks at the set-user,
        // set-group and sticky bits, which must therefore be zero. The permissions themselves must
        // match, for example 0444 for readonly.txt and 0755 for Veskar.
        EXPECT_EQ(sb.st_mode & 07777, sa.st_mode & 0777) << rel.toStdString();
        EXPECT_EQ(sb.st_mtime, sa.st_mtime) << rel.toStdString();
    }
}

TEST_F(PayloadTest, ResultCodesOfMissingForeignAndEmptyPayloads)
{
    ArchiveUnpacker unpacker;
    QStringList listed;
    // Code 3 stands for an archive file that is not there, 4 for data in which no archive is
    // found, and 8 for a memory block that is null or has zero length.
    EXPECT_EQ(unpacker.UnpackArchiveFile(&listed, work + "/missing.7z", work + "/out"), 3);
    ASSERT_TRUE(WriteFile(work + "/foreign.7z", Noise(100000, 7)));
    EXPECT_EQ(unpacker.UnpackArchiveFile(&listed, work + "/foreign.7z", work + "/out"), 4);
    const QByteArray text("just some text, no archive here");
    EXPECT_EQ(unpacker.UnpackArchiveMemory(&listed, text.constData(), text.size(), work + "/out"), 4);
    EXPECT_EQ(unpacker.UnpackArchiveMemory(&listed, text.constData(), 0, work + "/out"), 8);
    EXPECT_EQ(unpacker.UnpackArchiveMemory(&listed, nullptr, 10, work + "/out"), 8);
    // The list is shared by all the calls above, so none may leave an entry in it, and a payload
    // refused this early must not create the destination folder.
    EXPECT_TRUE(listed.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(work + "/out"));
}

TEST_F(PayloadTest, FlippedDataByteGivesItsItemCode)
{
    FM_REQUIRE_TOOL("7zz");
    // Stored data: the byte reaches the file and its CRC catches it (32);
    // compressed data: the decoder or the CRC catches it (30 to 37).
    struct Case {
        const char *switches;
        int low, high;
    } cases[] = {{"-mx0", 32, 32}, {"-mx5", 30, 37}};
    for (const Case &c : cases) {
        const QString archive = Make7zz(work, QStringLiteral("flip%1.7z").arg(c.low), QString::fromLatin1(c.switches));
        ASSERT_FALSE(archive.isEmpty());
        QByteArray bytes = ReadFile(archive);
        // A 7z file starts with a 32-byte header, so this hits byte 1000 of the packed data. XOR
        // with a non-zero value changes the byte whatever it was. Only the copy in memory is
        // altered.
        bytes[32 + 1000] = static_cast<char>(bytes[32 + 1000] ^ 0x5A); // inside the first packed stream
        ArchiveUnpacker unpacker;
        QStringList listed;
        const int code = unpacker.UnpackArchiveMemory(&listed, bytes.constData(), bytes.size(), work + "/flip");
        // With -mx0 both bounds are 32, so exactly that code is required; with -mx5 the result
        // depends on where decoding stumbles, so a range is accepted.
        EXPECT_GE(code, c.low) << c.switches << " " << unpacker.errorMessage().toStdString();
        EXPECT_LE(code, c.high) << c.switches << " " << unpacker.errorMessage().toStdString();
        EXPECT_FALSE(unpacker.lastItem().isEmpty());
    }
}

TEST_F(PayloadTest, PayloadBehindJunkOpensFromFileAndMemory)
{
    FM_REQUIRE_TOOL("7zz");
    const QString archive = Make7zz(work, "p.7z");
    ASSERT_FALSE(archive.isEmpty());
    // Junk that holds a stray signature without a valid start header.
    QByteArray junk = Noise(1 << 20, 9);
    // Six bytes replace six, so the junk stays 1048576 bytes long and the real archive starts
    // right there. The search has to go on past the false signature at offset 5000.
    junk.replace(5000, 6, QByteArray("7z\xBC\xAF\x27\x1C", 6));
    const QByteArray joined = junk + ReadFile(archive);
    ASSERT_TRUE(WriteFile(work + "/junk.bin", joined));
    ArchiveUnpacker unpacker;
    QStringList listed;
    ASSERT_EQ(unpacker.UnpackArchiveFile(&listed, work + "/junk.bin", work + "/a"), 0)
        << unpacker.errorMessage().toStdString();
    ASSERT_EQ(unpacker.UnpackArchiveMemory(&listed, joined.constData(), joined.size(), work + "/b"), 0);
    EXPECT_EQ(fmtest::Sha256OfFile(work + "/a/Veskar"), fmtest::Sha256OfFile(work + "/src/Veskar"));
    EXPECT_EQ(fmtest::Sha256OfFile(work + "/b/Veskar"), fmtest::Sha256OfFile(work + "/src/Veskar"));
    // Beyond the 8 MiB the signature is not looked for.
    const QByteArray far = Noise(0x800000 + 10, 3) + ReadFile(archive);
    // Here the archive starts at 8388618, ten bytes past the limit of 8388608, so it counts as no
    // archive.
    EXPECT_EQ(unpacker.UnpackArchiveMemory(&listed, far.constData(), far.size(), work + "/c"), 4);
}

TEST_F(PayloadTest, ItemWithoutNameBecomesContentAndIsNotListed)
{
    FM_REQUIRE_TOOL("7zz");
    // 7-Zip's standard-input item carries no name (read from a file: a pipe
    // would be stored as a pipe, which is refused).
    ASSERT_TRUE(WriteFile(work + "/in.txt", "streamed"));
    ASSERT_EQ(fmtest::Shell(QStringLiteral("7zz a -t7z -si '%1/s.7z' < '%1/in.txt' >/dev/null").arg(work)), 0);
    ArchiveUnpacker unpacker;
    QStringList listed;
    const int code = unpacker.UnpackArchiveFile(&listed, work + "/s.7z", work + "/out");
    ASSERT_EQ(code, 0) << unpacker.errorMessage().toStdString();
    // A listed item means this tool stored a name, so the case under test did not arise and the
    // test is skipped instead of failing.
    if (!listed.isEmpty())
        GTEST_SKIP() << "this 7zz names its standard-input item: " << listed.first().toStdString();
    EXPECT_EQ(ReadFile(work + "/out/[Content]"), QByteArray("streamed"));
}

TEST_F(PayloadTest, ReadOnlyTargetIsReplacedAndProgressEndsAtExactly100)
{
    FM_REQUIRE_TOOL("7zz");
    const QString archive = Make7zz(work, "p.7z");
    ASSERT_FALSE(archive.isEmpty());
    const QString dest = work + "/t";
    ASSERT_TRUE(WriteFile(dest + "/Veskar", "old"));
    ::chmod(QFile::encodeName(dest + "/Veskar").constData(), 0444);
    ::chmod(QFile::encodeName(dest).constData(), 0755);

    // The old target is read-only, but its folder is writable, which is what replacing a file by
    // removal or renaming needs.
    ArchiveUnpacker unpacker;
    std::vector<int> seen;
    unpacker.SetProgressObserver([&](int p) { seen.push_back(p); });
    std::atomic<bool> done{false};
    // Zero lies inside the permitted range, so it can stand for "no bad value seen".
    std::atomic<int> worstPoll{0};
    std::thread poller([&] {
        while (!done) {
            const int p = unpacker.GetProgress();
            if (p < 0 || p > 100)
                worstPoll = p;
            std::this_thread::yield();
        }
    });
    QStringList listed;
    const int code = unpacker.UnpackArchiveFile(&listed, archive, dest);
    // The poller must be stopped and joined before the next ASSERT: a failing one returns from the
    // test, and destroying a thread that is still joinable ends the whole program.
    done = true;
    poller.join();
    ASSERT_EQ(code, 0) << unpacker.errorMessage().toStdString();
    EXPECT_EQ(fmtest::Sha256OfFile(dest + "/Veskar"), fmtest::Sha256OfFile(work + "/src/Veskar"));
    EXPECT_EQ(worstPoll.load(), 0);
    ASSERT_GE(seen.size(), 2u);
    // Repeated values are accepted; only a step backwards fails.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), 100);
    EXPECT_EQ(unpacker.GetProgress(), 0); // no unpack running
}

TEST_F(PayloadTest, UnsafeEntriesWriteNothingAndFail)
{
    struct Case {
        const char *name;
        std::vector<Entry> entries;
    };
    const QString outside = work + "/outside";
    // The "absolute" case keeps a pointer into this buffer, so it must outlive the list of cases.
    const QByteArray absolute = QFile::encodeName(outside + "/abs.txt");
    const std::vector<Case> cases = {
        {"dotdot", {{"ok.txt", AE_IFREG, "fine"}, {"../outside/x.txt", AE_IFREG, "escaped"}}},
        {"nested-dotdot", {{"a/../../outside/y.txt", AE_IFREG, "escaped"}}},
        {"absolute", {{absolute.constData(), AE_IFREG, "escaped"}}},
        {"symlink", {{"link", AE_IFLNK, nullptr, "/etc"}, {"link/passwd2", AE_IFREG, "through"}}},
        {"device", {{"null", AE_IFCHR, nullptr}}},
        {"fifo", {{"pipe", AE_IFIFO, nullptr}}},
    };
    QDir().mkpath(outside);
    for (const Case &c : cases) {
        const QString archive = MakeWithLibarchive(work + "/" + c.name + ".7z", c.entries);
        ASSERT_FALSE(archive.isEmpty());
        // Each destination is a sibling of the outside folder, so the names really aim there:
        // a/../../outside/y.txt enters a, returns to the destination, climbs to the work folder
        // and ends in outside.
        const QString dest = work + "/dest-" + c.name;
        ArchiveUnpacker unpacker;
        QStringList listed;
        const QByteArray bytes = ReadFile(archive);
        EXPECT_EQ(unpacker.UnpackArchiveFile(&listed, archive, dest), 9) << c.name;
        EXPECT_EQ(unpacker.UnpackArchiveMemory(&listed, bytes.constData(), bytes.size(), dest), 9) << c.name;
        EXPECT_FALSE(unpacker.errorMessage().isEmpty());
        EXPECT_TRUE(Listing(outside).isEmpty()) << c.name;
        // In the "dotdot" case the harmless ok.txt comes first, so an empty destination shows that
        // one bad entry rejects the whole archive, not just itself.
        EXPECT_TRUE(Listing(dest).isEmpty()) << c.name;
    }
}

TEST_F(PayloadTest, LinkAlreadyInTheDestinationIsNotFollowed)
{
    const QString outside = work + "/outside";
    const QString dest = work + "/dest";
    QDir().mkpath(outside);
    QDir().mkpath(dest);
    ASSERT_EQ(::symlink(QFile::encodeName(outside).constData(), QFile::encodeName(dest + "/sub").constData()), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(outside + "/target.txt").constData(),
                        QFile::encodeName(dest + "/top.txt").constData()), 0);
    // Written directly to the real path after the links are made, so a later write through top.txt
    // would change this text.
    ASSERT_TRUE(WriteFile(outside + "/target.txt", "untouched"));

    // A file over a link replaces the link itself.
    const QString a1 = MakeWithLibarchive(work + "/top.7z", {{"top.txt", AE_IFREG, "inside"}});
    ArchiveUnpacker unpacker;
    QStringList listed;
    EXPECT_EQ(unpacker.UnpackArchiveFile(&listed, a1, dest), 0) << unpacker.errorMessage().toStdString();
    EXPECT_FALSE(QFileInfo(dest + "/top.txt").isSymLink());
    EXPECT_EQ(ReadFile(dest + "/top.txt"), QByteArray("inside"));
    EXPECT_EQ(ReadFile(outside + "/target.txt"), QByteArray("untouched"));

    // A folder step through a link is refused.
    const QString a2 = MakeWithLibarchive(work + "/sub.7z", {{"sub/new.txt", AE_IFREG, "through"}});
    // The stored name is harmless here and the link sits in the destination, so the code is 7, not
    // the 9 given for unsafe entries.
    EXPECT_EQ(unpacker.UnpackArchiveFile(&listed, a2, dest), 7);
    EXPECT_FALSE(QFileInfo::exists(outside + "/new.txt"));
}

TEST(PayloadJoin, JoinItemPathUsesOneSeparator)
{
    // The trailing slash of the base, the backslash and the doubled slash each come out as a
    // single forward slash.
    EXPECT_EQ(setup::JoinItemPath("/tmp/t/", "a\\b//c"), QStringLiteral("/tmp/t/a/b/c"));
    // An empty item name gives the base itself, with no slash appended.
    EXPECT_EQ(setup::JoinItemPath("/tmp/t", ""), QStringLiteral("/tmp/t"));
}

} // namespace
