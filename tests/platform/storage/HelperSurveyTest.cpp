// A refresh asks the device-call helper once per device (a survey: open,
// measure, probe and the areas a listing reads) and answers the listing's
// opens, reads and measures from it; the bytes are the medium's. A helper
// that fails (ends at once, answers nonsense, never answers) is started at
// most twice a listing, the listing still ends and lists every device, and
// nothing of a device is opened in this process instead.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <fcntl.h>
#include <memory>
#include <sys/fanotify.h>
#include <unistd.h>

#include "FmTestSupport.h"
#include "StuckDisk.h"
#include "storage/DeviceHelperFrames.h"
#include "storage/Storage.h"

namespace {

// Notes every open of the watched device nodes, with the process that made
// it (fanotify names it), so a test can tell that this process opened none.
class OpenWatch {
public:
    explicit OpenWatch(const QStringList &nodes)
    {
        m_fd = ::fanotify_init(FAN_CLASS_NOTIF | FAN_NONBLOCK | FAN_CLOEXEC, O_RDONLY | O_LARGEFILE);
        for (const QString &node : nodes)
            if (m_fd >= 0 &&
                ::fanotify_mark(m_fd, FAN_MARK_ADD, FAN_OPEN, AT_FDCWD, QFile::encodeName(node).constData()) != 0) {
                ::close(m_fd);
                m_fd = -1;
            }
    }
    ~OpenWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    OpenWatch(const OpenWatch &) = delete;
    OpenWatch &operator=(const OpenWatch &) = delete;
    bool ok() const { return m_fd >= 0; }
    // Opens of the watched nodes made by this process since the last call.
    int OpensHere()
    {
        int here = 0;
        alignas(fanotify_event_metadata) char buffer[8192];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            auto *event = reinterpret_cast<fanotify_event_metadata *>(buffer);
            ssize_t left = n;
            while (FAN_EVENT_OK(event, left)) {
                if (event->pid == ::getpid())
                    ++here;
                if (event->fd >= 0)
                    ::close(event->fd);
                event = FAN_EVENT_NEXT(event, left);
            }
        }
        return here;
    }

private:
    int m_fd = -1;
};

// Sets an environment variable for the scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char *name, const QByteArray &value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

QByteArray fileBytes(const QString &path, qint64 offset, qint64 length)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(offset))
        return {};
    return f.read(length);
}

struct Disks {
    QStringList images;
    std::vector<std::unique_ptr<fmtest::LoopDevice>> loops;
    QStringList nodes() const
    {
        QStringList out;
        for (const auto &loop : loops)
            out << loop->node();
        return out;
    }
};

// Three small disks: a table with a FAT volume and a RAW partition, a FAT
// volume without a table, an empty disk.
bool makeDisks(const QString &dir, Disks *out, QString *why)
{
    const QStringList scripts = {
        QStringLiteral("truncate -s 12M '%1' && printf 'label: dos\\nstart=2048, size=12288, type=c\\n"
                       "start=14336, size=8192, type=83\\n' | sfdisk -q '%1' && "
                       "truncate -s 6M '%1.part' && mkfs.vfat -n TABLED '%1.part' >/dev/null && "
                       "dd if='%1.part' of='%1' bs=512 seek=2048 conv=notrunc status=none && rm '%1.part'"),
        QStringLiteral("truncate -s 9M '%1' && mkfs.vfat -F 32 -n BARE '%1' >/dev/null"),
        QStringLiteral("truncate -s 5M '%1'"),
    };
    for (int i = 0; i < scripts.size(); ++i) {
        const QString image = QStringLiteral("%1/disk%2.img").arg(dir).arg(i);
        QByteArray output;
        if (fmtest::Shell(scripts[i].arg(image), &output) != 0) {
            *why = QString::fromUtf8(output);
            return false;
        }
        out->images << image;
        out->loops.push_back(std::make_unique<fmtest::LoopDevice>(image, i == 0));
        if (!out->loops.back()->ok()) {
            *why = QStringLiteral("losetup");
            return false;
        }
    }
    return true;
}

// The processes whose parent is this one, by their name in /proc ("fmdevcall"),
// with their state letter ('Z' for one that ended and was not reaped).
QList<QPair<QString, QChar>> childrenOfThisProcess()
{
    QList<QPair<QString, QChar>> out;
    const QString self = QString::number(::getpid());
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QString line = QString::fromUtf8(stat.readAll());
        // pid (comm) state ppid ...: the name may hold blanks and parentheses.
        const int open = line.indexOf('('), close = line.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        const QStringList rest = line.mid(close + 2).split(' ');
        if (rest.size() > 1 && rest[1] == self)
            out.append({line.mid(open + 1, close - open - 1), rest[0].isEmpty() ? QChar() : rest[0][0]});
    }
    return out;
}

} // namespace

// A survey's frames: its areas and flags round-trip, and what exceeds their
// bounds, or is set where no survey is asked, is refused.
TEST(DeviceSurveyFrames, AreasAndFlagsRoundTripAndTheirBoundsHold)
{
    namespace devcall = fmplat::devcall;
    devcall::Request survey;
    survey.id = 9;
    survey.op = devcall::Op::Survey;
    survey.path = "/dev/loop7";
    survey.flags = devcall::kSurveyProbe | devcall::kSurveyEdges;
    survey.regions = {{1048576, 17408}, {8384512, 4096}};
    const std::string good = devcall::encodeRequest(survey);
    devcall::Request back;
    ASSERT_TRUE(devcall::decodeRequest(good.data(), good.size(), &back));
    EXPECT_EQ(back.flags, survey.flags);
    ASSERT_EQ(back.regions.size(), 2u);
    EXPECT_EQ(back.regions[1].offset, 8384512u);
    EXPECT_EQ(back.regions[1].length, 4096u);

    const auto encoded = [&](auto change) {
        devcall::Request r = survey;
        change(r);
        return devcall::encodeRequest(r);
    };
    const struct {
        const char *name;
        std::string frame;
    } refused[] = {
        {"too many areas", encoded([](devcall::Request &r) { r.regions.resize(devcall::kMaxRegions + 1); })},
        {"an area longer than a frame carries",
         encoded([](devcall::Request &r) { r.regions[0].length = devcall::kMaxRead + 1; })},
        {"an unknown flag", encoded([](devcall::Request &r) { r.flags = 0x80; })},
        {"flags on a probe", encoded([](devcall::Request &r) { r.op = devcall::Op::Probe; })},
        {"areas on an open", encoded([](devcall::Request &r) {
             r.op = devcall::Op::Open;
             r.flags = 0;
         })},
    };
    for (const auto &c : refused)
        EXPECT_FALSE(devcall::decodeRequest(c.frame.data(), c.frame.size(), &back)) << c.name;

    devcall::Answer area;
    area.id = 9;
    area.more = true;
    area.offset = 1048576;
    area.data = std::string(512, '\x55');
    area.diskSeq = 42;
    std::string frame = devcall::encodeAnswer(area);
    devcall::Answer read;
    ASSERT_TRUE(devcall::decodeAnswer(frame.data(), frame.size(), &read));
    EXPECT_TRUE(read.more);
    EXPECT_EQ(read.offset, area.offset);
    EXPECT_EQ(read.data, area.data);
    EXPECT_EQ(read.diskSeq, 42u);
    // The flag of an answer that goes on is 0 or 1, nothing else (after it
    // come the offset, the sector size, the end, the sequence number, the
    // table's style, count and mark, and the read's unreadable stretches).
    const size_t moreAt = frame.size() - (1 + 8 + 4 + 8 + 8 + 4 + 4 + 1 + 4);
    frame[moreAt] = 2;
    EXPECT_FALSE(devcall::decodeAnswer(frame.data(), frame.size(), &read));

    // A read's unreadable stretches travel with its bytes, up to as many as
    // its bytes can hold apart.
    devcall::Answer failing;
    failing.id = 10;
    failing.error = EIO;
    failing.data = std::string(devcall::kMaxRead, '\0');
    failing.bad = {{4096, 512}, {20480, 8192}};
    frame = devcall::encodeAnswer(failing);
    ASSERT_LE(frame.size(), size_t(devcall::kMaxFrame));
    ASSERT_TRUE(devcall::decodeAnswer(frame.data(), frame.size(), &read));
    ASSERT_EQ(read.bad.size(), 2u);
    EXPECT_EQ(read.bad[1].offset, 20480u);
    EXPECT_EQ(read.bad[1].length, 8192u);
    EXPECT_EQ(read.error, EIO);
    failing.bad.assign(devcall::kMaxBadSpans, {0, 512});
    frame = devcall::encodeAnswer(failing);
    EXPECT_LE(frame.size(), size_t(devcall::kMaxFrame));
    // A count past the bound is refused (the count is the last field but the stretches).
    const size_t countAt = frame.size() - 4 - devcall::kMaxBadSpans * 16;
    const uint32_t tooMany = devcall::kMaxBadSpans + 1;
    std::memcpy(&frame[countAt], &tooMany, 4);
    EXPECT_FALSE(devcall::decodeAnswer(frame.data(), frame.size(), &read));
}

TEST(DeviceSurvey, ARefreshAsksOncePerDeviceAndItsReadsAreTheMediums)
{
    FM_REQUIRE_ROOT();
    for (const char *tool : {"sfdisk", "mkfs.vfat", "losetup"})
        FM_REQUIRE_TOOL(tool);
    fmtest::UseRootRunnableDeviceHelper();
    QTemporaryDir dir(fmtest::RunFolderTemplate("survey"));
    ASSERT_TRUE(dir.isValid());
    Disks disks;
    QString why;
    ASSERT_TRUE(makeDisks(dir.path(), &disks, &why)) << why.toStdString();
    const QString tabled = disks.loops[0]->node();
    ASSERT_TRUE(fmtest::WaitFor([&] { return QFile::exists(tabled + "p2"); }, 20000));
    const ScopedEnv drives("FM_PHYSICAL_DRIVES", disks.nodes().join(':').toUtf8());
    const ScopedEnv limit("FM_PROBE_TIME_LIMIT_MS", "20000");
    // Other programs' listings of the machine are no concern of this one's:
    // only the requests about the case's own devices are counted.
    const QStringList own = disks.nodes() + QStringList{tabled + "p1", tabled + "p2"};
    OpenWatch watch(own);
    fmplat::ForgetDevice(QString());
    // The helper an earlier case of this program left idle is not this refresh's.
    fmplat::EndSpareDeviceHelper();

    const fmplat::DeviceCallTimeLimit scope;
    const quint64 requests = fmplat::DeviceHelperRequests(own);
    const quint64 starts = fmplat::DeviceHelperStarts();
    const fmplat::DeviceListing listing = fmplat::RefreshDeviceList();
    ASSERT_EQ(listing.disks.size(), 3);
    for (const fmplat::DiskInfo &d : listing.disks)
        EXPECT_TRUE(d.responsive) << d.node.toStdString();
    int volumes = 0;
    for (const fmplat::VolumeInfo &v : listing.volumes)
        volumes += v.node.startsWith(tabled) || disks.nodes().contains(v.node);
    EXPECT_GE(volumes, 3) << "the table's two partitions and the bare volume";
    // Three disks and the table's two partitions: one request each.
    EXPECT_EQ(fmplat::DeviceHelperRequests(own) - requests, 5u);
    EXPECT_EQ(fmplat::DeviceHelperStarts() - starts, 1u);
    // The helper is no child of this process, which so never waits for one
    // that a disk keeps in the kernel; what it leaves behind is reaped.
    EXPECT_TRUE(fmtest::WaitFor(
        [] {
            for (const auto &child : childrenOfThisProcess())
                if (child.first == QLatin1String("fmdevcall"))
                    return false;
            return true;
        },
        20000))
        << "a helper, or its first process unreaped, is a child of this process";

    // What a listing reads (boot sectors, tables, a partition's start and
    // end through its own node) comes from the surveys, and is the medium's.
    // Through its disk the engine reads only partitions it may list as
    // hidden (from 1 GiB): a small one's start there is not surveyed.
    struct Read {
        int disk;
        QString node;
        qint64 offset;   // on the node
        qint64 inImage;  // the same bytes in the backing file
        qint64 length;
    };
    const qint64 part1 = 2048 * 512, part1End = part1 + 12288 * 512;
    const QList<Read> reads = {
        {0, tabled, 0, 0, 512},
        {0, tabled + "p1", 0, part1, 512},
        {0, tabled + "p1", part1End - part1 - 512, part1End - 512, 512},
        {0, tabled + "p1", 6 * 512, part1 + 6 * 512, 512},
        {1, disks.loops[1]->node(), 0, 0, 1024},
        {1, disks.loops[1]->node(), 9 * 1024 * 1024 - 512, 9 * 1024 * 1024 - 512, 512},
        {2, disks.loops[2]->node(), 0, 0, 512},
    };
    const quint64 beforeReads = fmplat::DeviceHelperRequests(own);
    for (const Read &r : reads) {
        int fd = -1;
        quint64 length = 0;
        ASSERT_TRUE(fmplat::LimitedOpen(r.node, &fd, &length)) << r.node.toStdString() << ": " << std::strerror(errno);
        QByteArray got(int(r.length), '\0');
        qint64 done = -1;
        EXPECT_TRUE(fmplat::LimitedRead(r.node, fd, quint64(r.offset), got.data(), quint32(r.length), &done));
        EXPECT_EQ(done, r.length) << r.node.toStdString() << " at " << r.offset;
        EXPECT_EQ(got, fileBytes(disks.images[r.disk], r.inImage, r.length)) << r.node.toStdString() << " at " << r.offset;
        EXPECT_EQ(fmplat::LimitedQuery(fmplat::DeviceQuery::SectorSize, r.node, fd, 0), 512u);
        ::close(fd);
    }
    EXPECT_EQ(fmplat::DeviceHelperRequests(own), beforeReads) << "reads the surveys hold cost no request";

    // A read no survey holds (the middle of a disk, a small partition's
    // start through its disk) is one request more, and still the medium's.
    const quint64 misses = fmplat::DeviceHelperMisses(own);
    const QList<Read> unsurveyed = {
        {1, disks.loops[1]->node(), 4 * 1024 * 1024, 4 * 1024 * 1024, 4096},
        {0, tabled, part1, part1, 4096},
    };
    for (const Read &r : unsurveyed) {
        int fd = -1;
        quint64 length = 0;
        ASSERT_TRUE(fmplat::LimitedOpen(r.node, &fd, &length));
        QByteArray got(int(r.length), '\0');
        qint64 done = -1;
        ASSERT_TRUE(fmplat::LimitedRead(r.node, fd, quint64(r.offset), got.data(), quint32(r.length), &done));
        ::close(fd);
        EXPECT_EQ(done, r.length);
        EXPECT_EQ(got, fileBytes(disks.images[r.disk], r.inImage, r.length)) << r.node.toStdString() << " at " << r.offset;
    }
    EXPECT_EQ(fmplat::DeviceHelperMisses(own) - misses, 2u);
    EXPECT_EQ(fmplat::DeviceHelperRequests(own) - beforeReads, 2u);
    if (watch.ok()) {
        EXPECT_EQ(watch.OpensHere(), 0) << "a device was opened in this process";
    }
}

// A helper that answered everything serves the next listing of the process
// (its threads have probed before); one that a disk keeps in the kernel is
// never handed on: the next listing starts its own.
TEST(DeviceSurvey, TheNextListingTakesTheHelperTheLastLeftIdleAndNeverOneHeldByADisk)
{
    FM_REQUIRE_ROOT();
    for (const char *tool : {"sfdisk", "mkfs.vfat", "losetup"})
        FM_REQUIRE_TOOL(tool);
    fmtest::UseRootRunnableDeviceHelper();
    QTemporaryDir dir(fmtest::RunFolderTemplate("spare"));
    ASSERT_TRUE(dir.isValid());
    Disks disks;
    QString why;
    ASSERT_TRUE(makeDisks(dir.path(), &disks, &why)) << why.toStdString();
    ASSERT_TRUE(fmtest::WaitFor([&] { return QFile::exists(disks.loops[0]->node() + "p2"); }, 20000));
    const ScopedEnv limit("FM_PROBE_TIME_LIMIT_MS", "1000");
    const auto list = [](const QStringList &drives) {
        const ScopedEnv restrict("FM_PHYSICAL_DRIVES", drives.join(':').toUtf8());
        fmplat::ForgetDevice(QString());
        const fmplat::DeviceCallTimeLimit scope;
        return fmplat::RefreshDeviceList();
    };
    const auto responsive = [](const fmplat::DeviceListing &listing) {
        QStringList out;
        for (const fmplat::DiskInfo &d : listing.disks)
            if (d.responsive)
                out << d.node;
        return out;
    };

    fmplat::EndSpareDeviceHelper();
    quint64 starts = fmplat::DeviceHelperStarts();
    EXPECT_EQ(responsive(list(disks.nodes())), disks.nodes());
    EXPECT_EQ(fmplat::DeviceHelperStarts() - starts, 1u) << "the first listing starts its helper";
    starts = fmplat::DeviceHelperStarts();
    EXPECT_EQ(responsive(list(disks.nodes())), disks.nodes()) << "the helper handed on lists as well";
    EXPECT_EQ(fmplat::DeviceHelperStarts() - starts, 0u) << "the next listing takes the helper the last left";
    fmplat::EndSpareDeviceHelper();
    starts = fmplat::DeviceHelperStarts();
    list(disks.nodes());
    EXPECT_EQ(fmplat::DeviceHelperStarts() - starts, 1u) << "with no helper left, a listing starts one";

    fmtest::StuckDisk stuck(dir.filePath("stuck"), 24 << 20);
    if (!stuck.ok()) {
        std::cout << "no disk that never answers (" << stuck.error().toStdString()
                  << "): the helper a disk holds is not tried" << std::endl;
        return;
    }
    const fmplat::DeviceListing withStuck = list(disks.nodes() + QStringList{stuck.node()});
    EXPECT_EQ(responsive(withStuck), disks.nodes()) << "the disk that never answers is listed as not answering";
    starts = fmplat::DeviceHelperStarts();
    EXPECT_EQ(responsive(list(disks.nodes())), disks.nodes());
    EXPECT_EQ(fmplat::DeviceHelperStarts() - starts, 1u) << "the helper the stuck disk holds was handed on";
}

// Stand-ins for the helper: one that ends at once, one that answers every
// request with a frame that is none, one that never answers.
class FailingHelper : public ::testing::TestWithParam<const char *> {};

TEST_P(FailingHelper, TheListingEndsListsEveryDiskAndOpensNothingHere)
{
    FM_REQUIRE_ROOT();
    for (const char *tool : {"sfdisk", "mkfs.vfat", "losetup"})
        FM_REQUIRE_TOOL(tool);
    const QString kind = QString::fromLatin1(GetParam());
    QTemporaryDir dir(fmtest::RunFolderTemplate("failinghelper"));
    ASSERT_TRUE(dir.isValid());
    Disks disks;
    QString why;
    ASSERT_TRUE(makeDisks(dir.path(), &disks, &why)) << why.toStdString();

    // The stand-in lies where root may run it from: a root-only folder.
    QTemporaryDir programs(fmtest::RootOnlyTemplate(QStringLiteral("standin")));
    ASSERT_TRUE(programs.isValid());
    ::chmod(QFile::encodeName(programs.path()).constData(), 0755);
    const QString pids = programs.filePath("pids");
    QByteArray script = "#!/bin/sh\necho $$ >> '" + QFile::encodeName(pids) + "'\n";
    if (kind == "ends")
        script += "exit 0\n";
    else if (kind == "nonsense")
        script += "while [ \"$(dd bs=65536 count=1 status=none | wc -c)\" -gt 0 ]; do\n"
                  "  printf 'FDA2 not a frame' >&0 2>/dev/null || exit 0\ndone\n";
    else
        script += "exec cat >/dev/null\n";
    const QString standIn = programs.filePath("fmdevcall");
    {
        QFile f(standIn);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(script);
    }
    ASSERT_TRUE(QFile::setPermissions(standIn, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                   QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                   QFile::ExeOther));
    const ScopedEnv helper("FM_DEVICE_HELPER", QFile::encodeName(standIn));
    const ScopedEnv drives("FM_PHYSICAL_DRIVES", disks.nodes().join(':').toUtf8());
    const ScopedEnv limit("FM_PROBE_TIME_LIMIT_MS", "1000");
    const QString tabled = disks.loops[0]->node();
    ASSERT_TRUE(fmtest::WaitFor([&] { return QFile::exists(tabled + "p2"); }, 20000));
    OpenWatch watch(disks.nodes() + QStringList{tabled + "p1", tabled + "p2"});
    fmplat::ForgetDevice(QString());

    // A plain listing (probes only), then a refresh's (surveys), and the
    // calls of the refresh after its helper failed.
    QElapsedTimer took;
    took.start();
    for (int round = 0; round < 2; ++round) {
        const quint64 starts = fmplat::DeviceHelperStarts();
        std::unique_ptr<fmplat::DeviceCallTimeLimit> scope;
        if (round == 1)
            scope = std::make_unique<fmplat::DeviceCallTimeLimit>();
        const fmplat::DeviceListing listing = fmplat::RefreshDeviceList();
        QStringList listed;
        for (const fmplat::DiskInfo &d : listing.disks) {
            listed << d.node;
            EXPECT_FALSE(d.responsive) << d.node.toStdString() << " could not be read, and is listed so";
            EXPECT_GT(d.size, 0u) << "what the system tells of it is listed";
        }
        EXPECT_EQ(listed, disks.nodes()) << "round " << round;
        if (round == 1) {
            int fd = -1;
            quint64 length = 0;
            EXPECT_FALSE(fmplat::LimitedOpen(disks.loops[1]->node(), &fd, &length));
            EXPECT_EQ(fd, -1);
        }
        EXPECT_LE(fmplat::DeviceHelperStarts() - starts, 2u) << "round " << round;
        if (round == 0) {
            EXPECT_GE(fmplat::DeviceHelperStarts() - starts, 1u);
        }
    }
    EXPECT_LT(took.elapsed(), 60000) << "the listings ended, but late";
    if (watch.ok()) {
        EXPECT_EQ(watch.OpensHere(), 0) << "a device was opened in this process";
    } else {
        std::cout << "fanotify is not available: the opens here are not watched" << std::endl;
    }

    // The stand-ins that still wait are ended; their disks answer again.
    QFile list(pids);
    if (list.open(QIODevice::ReadOnly))
        for (const QByteArray &pid : list.readAll().split('\n'))
            if (pid.toInt() > 1)
                ::kill(pid.toInt(), SIGKILL);
    for (const QString &node : disks.nodes())
        EXPECT_TRUE(fmtest::WaitFor([&] { return fmplat::IsDeviceAnswering(node); }, 20000)) << node.toStdString();
}

INSTANTIATE_TEST_SUITE_P(StandIns, FailingHelper, ::testing::Values("ends", "nonsense", "silent"),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });
