#include "FmTestSupport.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QMap>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <cstdlib>
#include <cstring>
#include <mutex>

#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/loop.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fmtest {

bool IsRoot() { return geteuid() == 0; }

namespace {

// A tool by name: first on PATH, then in the system folders, so clean-up still
// finds losetup and umount while a test has narrowed PATH to stand-ins.
QString ToolPath(const QString &name)
{
    if (name.contains('/'))
        return name;
    QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(name, {"/usr/sbin", "/sbin", "/usr/bin", "/bin"});
    return path;
}

} // namespace

bool HaveTool(const QString &name) { return !ToolPath(name).isEmpty(); }

int Run(const QString &program, const QStringList &args, QByteArray *output, int timeoutMs)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    const QString path = ToolPath(program);
    p.start(path.isEmpty() ? program : path, args);
    if (!p.waitForStarted())
        return -1;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    if (output)
        *output = p.readAll();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

bool WaitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

QByteArray ReadyLine(QProcess *helper, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!helper->canReadLine()) {
        const int left = int(ms - t.elapsed());
        const bool more = left > 0 && helper->waitForReadyRead(qMin(left, 1000));
        // A helper that has ended says nothing more.
        if (left <= 0 || (!more && helper->state() == QProcess::NotRunning))
            return helper->canReadLine() ? helper->readLine().trimmed() : QByteArray();
    }
    return helper->readLine().trimmed();
}

QByteArray ReadyFile(const QString &path, QProcess *helper, int ms)
{
    QElapsedTimer t;
    t.start();
    while (true) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            return f.readAll().trimmed();
        if (helper->state() == QProcess::NotRunning || t.elapsed() > ms)
            return {};
        helper->waitForFinished(50);
    }
}

bool Unmount(const QString &point)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (Run("umount", {point}, nullptr, 60000) == 0)
            return true;
        if (Run("mountpoint", {"-q", point}) != 0)
            return true;
        Run("udevadm", {"settle"}, nullptr, 10000);
        usleep(300 * 1000);
    }
    return Run("umount", {"-l", point}, nullptr, 60000) == 0;
}

namespace {

bool SyncOpened(const QString &path, int (*call)(int))
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = call(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

bool SyncFileSystem(const QString &pathInIt) { return SyncOpened(pathInIt, ::syncfs); }

bool SyncFile(const QString &path) { return SyncOpened(path, ::fsync); }

QString FuseUnmountScript() { return QStringLiteral(FM_SUPPORT_FUSE_UNMOUNT_SCRIPT); }

bool UnmountFuseDisk(const QString &point, const QString &source, int ms)
{
    if (!Unmount(point))
        return false;
    const QString script = QStringLiteral(". '%1'; fuse_released \"$1\"").arg(FuseUnmountScript());
    return Run(QStringLiteral("bash"), {"-c", script, "bash", source}, nullptr, ms) == 0;
}

int Shell(const QString &script, QByteArray *output, int timeoutMs)
{
    return Run("/bin/sh", {"-c", script}, output, timeoutMs);
}

int RunUnitCondition(const QString &unitText)
{
    for (const QString &line : unitText.split('\n')) {
        if (!line.startsWith("ExecCondition=/bin/sh -c '"))
            continue;
        const int open = line.indexOf('\''), close = line.lastIndexOf('\'');
        QString script = line.mid(open + 1, close - open - 1);
        script.replace("$$", "$").replace("%%", "%");
        const QStringList rest = line.mid(close + 1).trimmed().split(' ');
        QString argument = rest.mid(1).join(' ');
        argument = argument.mid(1, argument.size() - 2).replace("%%", "%");
        return Run("/bin/sh", {"-c", script, rest.value(0), argument});
    }
    return -1;
}

bool WriteSysfsDisk(const QString &root, const QString &name, const QString &busPath, const QString &devNumber,
                    quint64 sectors, bool removable)
{
    const QString folder = root + "/devices/" + busPath + "/block/" + name;
    if (!QDir().mkpath(folder + "/queue") || !QDir().mkpath(root + "/class/block") ||
        !QDir().mkpath(root + "/dev/block"))
        return false;
    const QList<QPair<QString, QByteArray>> files = {{"dev", devNumber.toLatin1()},
                                                     {"size", QByteArray::number(sectors)},
                                                     {"removable", removable ? "1" : "0"},
                                                     {"queue/logical_block_size", "512"}};
    for (const auto &file : files) {
        QFile f(folder + "/" + file.first);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(file.second + "\n") < 0)
            return false;
    }
    QFile::remove(root + "/class/block/" + name);
    QFile::remove(root + "/dev/block/" + devNumber);
    return QFile::link(folder, root + "/class/block/" + name) && QFile::link(folder, root + "/dev/block/" + devNumber);
}

QString FixtureDir()
{
    const QString dir = QString::fromUtf8(FM_FIXTURE_DIR);
    QDir().mkpath(dir);
    return dir;
}

namespace {

// "what" as the leftovers script reads it in a run folder's name: lower-case
// letters and digits only.
QString RunTag(const QString &what)
{
    QString tag;
    for (const QChar c : what.toLower())
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || c.isDigit())
            tag += c;
    return tag.isEmpty() ? QStringLiteral("run") : tag;
}

} // namespace

QString RootOnlyTemplate(const QString &what)
{
    if (!IsRoot()) {
        // Nothing runs as root: the build tree will do, wherever it lies.
        const QString dir = FixtureDir() + QStringLiteral("/root-only");
        QDir().mkpath(dir);
        return dir + QLatin1Char('/') + RunTag(what) + QStringLiteral("-XXXXXX");
    }
    RemoveLeftoversOfEndedRuns();
    return QStringLiteral("%1/fmtest-%2-%3-XXXXXX").arg(QStringLiteral("/var/lib"), RunTag(what)).arg(::getpid());
}

QString InstancePlaceTemplate(const QString &what)
{
    if (IsRoot())
        return RootOnlyTemplate(what);
    RemoveLeftoversOfEndedRuns();
    return QStringLiteral("/tmp/fmtest-%1-%2-XXXXXX").arg(RunTag(what)).arg(::getpid());
}

QString RootRunnable(const QString &program, const QStringList &besides)
{
    if (!IsRoot())
        return program;
    static std::mutex lock;
    static QTemporaryDir *folder = nullptr;
    static QMap<QString, QString> copies;
    const std::lock_guard<std::mutex> held(lock);
    if (const auto known = copies.constFind(program); known != copies.constEnd())
        return *known;
    if (!folder) {
        // Made once and removed when the test program ends; a killed
        // program's folder is removed by the next run's leftover check.
        folder = new QTemporaryDir(RootOnlyTemplate(QStringLiteral("programs")));
        std::atexit([] { delete folder; });
        if (!folder->isValid())
            return {};
        ::chmod(QFile::encodeName(folder->path()).constData(), 0755);
    }
    // One sub-folder a program: two programs of one name never meet.
    const QString dir = folder->filePath(QString::number(copies.size()));
    const QString copy = dir + QLatin1Char('/') + QFileInfo(program).fileName();
    if (!QDir().mkpath(dir))
        return {};
    if (QFileInfo(program).isDir()) {
        // A folder of plug-ins: copied whole, as root's, readable by every account.
        if (Run("cp", {"-R", "--preserve=mode", program, copy}) != 0 || Run("chmod", {"-R", "a+rX", copy}) != 0)
            return {};
    } else if (!QFile::copy(program, copy) ||
               !QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                QFile::ExeOther)) {
        return {};
    }
    ::chmod(QFile::encodeName(dir).constData(), 0755);
    // What the program loads from its own folder, copied as root's (cp -a
    // would keep the checkout owner's name on it).
    const QString from = QFileInfo(program).absolutePath();
    for (const QString &name : besides)
        if (Run("cp", {"-R", "--preserve=mode", from + QLatin1Char('/') + name, dir + QLatin1Char('/') + name}) != 0)
            return {};
    copies.insert(program, copy);
    return copy;
}

void UseRootRunnableDeviceHelper()
{
    if (!IsRoot() || qEnvironmentVariableIsSet("FM_DEVICE_HELPER"))
        return;
    const QString copy = RootRunnable(QStringLiteral(FM_SUPPORT_DEVICE_HELPER));
    if (!copy.isEmpty())
        qputenv("FM_DEVICE_HELPER", QFile::encodeName(copy));
}

QString SharedData(const QString &name)
{
    QString base = qEnvironmentVariable("FM_SHARED_DATA");
    if (base.isEmpty())
        return {};
    const QString path = QDir(base).filePath(name);
    return QFileInfo::exists(path) ? path : QString();
}

bool MakeFixtureFolderOnce(const QString &folder, const QString &script)
{
    if (QFile::exists(folder + "/ok"))
        return true;
    const int rc = Run("flock", {folder + ".lock", "sh", "-c", "test -f \"$0/ok\" || { rm -rf \"$0\" && sh \"$1\" \"$0\"; }",
                                 folder, script});
    return rc == 0 && QFile::exists(folder + "/ok");
}

QString BuildScriptFixture(const QString &name, const QString &script, const QStringList &args)
{
    const QString dir = FixtureDir() + QLatin1Char('/') + name;
    QFile source(script);
    if (!source.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no fixture script " << script.toStdString();
        return {};
    }
    QCryptographicHash digest(QCryptographicHash::Sha256);
    digest.addData(source.readAll());
    for (const QString &arg : args)
        digest.addData(QByteArray(1, '\0') + arg.toUtf8());
    const QByteArray stamp = digest.result().toHex();
    QLockFile lock(dir + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);
    if (!lock.lock())
        return {};
    QFile done(dir + QStringLiteral("/done"));
    if (done.open(QIODevice::ReadOnly) && done.readAll().trimmed() == stamp)
        return dir;
    done.close();
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    QByteArray out;
    if (Run(QStringLiteral("bash"), QStringList{script, dir} + args, &out) != 0 || !done.exists()) {
        ADD_FAILURE() << "fixture " << name.toStdString() << " (" << script.toStdString()
                      << ") failed: " << out.constData();
        return {};
    }
    if (!done.open(QIODevice::WriteOnly | QIODevice::Truncate) || done.write(stamp) != stamp.size()) {
        ADD_FAILURE() << "fixture " << name.toStdString() << ": its done mark could not be written";
        return {};
    }
    return dir;
}

QString UnpackedSharedImage(const QString &packedPath)
{
    QString name = QFileInfo(packedPath).fileName();
    if (!name.endsWith(QLatin1String(".xz")))
        return {};
    name.chop(3);
    const QString image = FixtureDir() + QLatin1Char('/') + name;
    if (QFileInfo::exists(image))
        return image;
    // Test programs run in parallel: one unpacks, the others wait on the lock.
    // The sample is mostly empty space, so it is written sparse.
    const int rc = Run("flock", {image + ".lock", "sh", "-c",
                                 "test -f \"$0\" || { xz -dc \"$1\" | cp --sparse=always /dev/stdin \"$0.part\" && "
                                 "mv \"$0.part\" \"$0\"; }",
                                 image, packedPath});
    return rc == 0 && QFileInfo::exists(image) ? image : QString();
}

QByteArray Sha256(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

QByteArray Sha256OfFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result().toHex();
}

QString FreeLoopNode()
{
    const int control = ::open("/dev/loop-control", O_RDWR | O_CLOEXEC);
    const int number = control >= 0 ? ::ioctl(control, LOOP_CTL_GET_FREE) : -1;
    if (control >= 0)
        ::close(control);
    return number >= 0 ? QStringLiteral("/dev/loop%1").arg(number) : QString();
}

namespace {

// Some kernels make no partition nodes for a loop device told to scan its
// table (max_part 0, no scan on attach): partx adds them from user space.
void AddPartitionNodes(const QString &node)
{
    const QString name = QFileInfo(node).fileName();
    if (!QFileInfo::exists(QString("/sys/block/%1/%1p1").arg(name)))
        Run("partx", {"-a", node}, nullptr, 10000);
}

} // namespace

int AttachReadOnlyLoop(const QString &file, unsigned sectorSize, QString *node, QString *error, bool partitions)
{
    RemoveLeftoversOfEndedRuns();
    node->clear();
    const int backing = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    if (backing < 0) {
        *error = QStringLiteral("%1: %2").arg(file, qt_error_string(errno));
        return -1;
    }
    // Another program may take the free device first: then the next one.
    int device = -1;
    for (int attempt = 0; attempt < 20 && device < 0; ++attempt) {
        const QString candidate = FreeLoopNode();
        if (candidate.isEmpty()) {
            *error = QStringLiteral("no free loop device");
            break;
        }
        // Read-only: udev probes a disk again each time a writer closes it.
        device = ::open(QFile::encodeName(candidate).constData(), O_RDONLY | O_CLOEXEC);
        if (device < 0) {
            *error = QStringLiteral("%1: %2").arg(candidate, qt_error_string(errno));
            continue;
        }
        loop_config config {};
        config.fd = unsigned(backing);
        config.block_size = sectorSize;
        config.info.lo_flags = LO_FLAGS_READ_ONLY | LO_FLAGS_AUTOCLEAR | (partitions ? LO_FLAGS_PARTSCAN : 0);
        const QByteArray name = QFile::encodeName(file).left(LO_NAME_SIZE - 1);
        std::memcpy(config.info.lo_file_name, name.constData(), size_t(name.size()));
        if (::ioctl(device, LOOP_CONFIGURE, &config) == 0) {
            *node = candidate;
            if (partitions)
                AddPartitionNodes(candidate);
            break;
        }
        *error = QStringLiteral("LOOP_CONFIGURE %1: %2").arg(candidate, qt_error_string(errno));
        ::close(device);
        device = -1;
    }
    ::close(backing);
    return device;
}

LoopDevice::LoopDevice(const QString &imagePath, bool partitions, bool readOnly, const QString &node,
                       quint32 sectorSize)
{
    RemoveLeftoversOfEndedRuns();
    QByteArray out;
    QStringList args = node.isEmpty() ? QStringList{"--find", "--show"} : QStringList{"--show"};
    if (partitions)
        args << "-P";
    if (readOnly)
        args << "-r";
    if (sectorSize)
        args << "--sector-size" << QString::number(sectorSize);
    if (!node.isEmpty())
        args << node;
    args << imagePath;
    if (Run("losetup", args, &out) == 0)
        m_node = QString::fromUtf8(out).trimmed();
    if (partitions && ok()) {
        AddPartitionNodes(m_node);
        Run("udevadm", {"settle"}, nullptr, 10000);
    }
    if (!ok())
        return;
    // Auto-clear: the kernel detaches the device at its last close. The open
    // descriptor held here is that last one unless a mount still uses it.
    m_fd = ::open(QFile::encodeName(m_node).constData(), O_RDONLY | O_CLOEXEC);
    loop_info64 info {};
    if (m_fd >= 0 && ::ioctl(m_fd, LOOP_GET_STATUS64, &info) == 0) {
        info.lo_flags |= LO_FLAGS_AUTOCLEAR;
        ::ioctl(m_fd, LOOP_SET_STATUS64, &info);
    }
}

LoopDevice::~LoopDevice()
{
    // Detached now, or (still mounted somewhere) as soon as that ends. Through
    // the descriptor held, never by name: once detached, the number may
    // already be another program's device.
    if (m_fd >= 0) {
        ::ioctl(m_fd, LOOP_CLR_FD, 0);
        ::close(m_fd);
    } else if (ok()) {
        Run("losetup", {"-d", m_node});
    }
}

RestoredEnv::RestoredEnv(const char *name)
    : m_name(name), m_value(qgetenv(name)), m_wasSet(qEnvironmentVariableIsSet(name))
{
}

RestoredEnv::~RestoredEnv()
{
    if (m_wasSet)
        qputenv(m_name, m_value);
    else
        qunsetenv(m_name);
}

quint16 UseOwnPreviewPort()
{
    // The port stays bound here (never listening) while the program runs:
    // the kernel hands it to no other program meanwhile, a case beside this
    // one included, while the file server, which reuses addresses as
    // Qt's servers do, still listens on it.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int reuse = 1;
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    const bool bound = fd >= 0 && ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse) == 0 &&
                       ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 &&
                       ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0;
    if (fd >= 0 && !bound)
        ::close(fd);
    const quint16 port = bound ? ntohs(address.sin_port) : 0;
    if (port != 0)
        qputenv("FM_PREVIEW_PORT", QByteArray::number(port));
    return port;
}

bool ListNoMachineDisks()
{
    qputenv("FM_PHYSICAL_DRIVES", "/nonexistent-fmtest-drive");
    return true;
}

void RemoveLeftoversOfEndedRuns()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (IsRoot())
            Run("bash", {FM_SUPPORT_LEFTOVERS_SCRIPT, FM_SUPPORT_BUILD_DIR, "ended"}, nullptr, 120000);
    });
}

QString RunFolderTemplate(const QString &what)
{
    RemoveLeftoversOfEndedRuns();
    return QStringLiteral("%1/fmtest-%2-%3-XXXXXX").arg(QDir::tempPath(), what).arg(::getpid());
}

int RunAccountTool(const QString &tool, const QStringList &args, QByteArray *output)
{
    // useradd and userdel take the account files' lock without waiting for
    // it: while another program holds it (a tool of a case beside this one),
    // they give up at once ("cannot lock /etc/passwd; try again later."). So
    // the tool is run again after a short wait until the lock was free for
    // it, within a bound far above need.
    QElapsedTimer since;
    since.start();
    for (;;) {
        QByteArray out;
        const int code = Run(tool, args, &out);
        const bool lockedOut = code != 0 && out.contains("lock");
        if (!lockedOut || since.elapsed() > 300000) {
            if (output)
                *output = out;
            return code;
        }
        QThread::msleep(20);
    }
}

TestAccount::TestAccount(const QString &what, const QString &home, bool system)
    : m_name(QStringLiteral("fmtest-%1-%2").arg(what).arg(::getpid()))
{
    RemoveLeftoversOfEndedRuns();
    RunAccountTool("userdel", {m_name}); // this pid's own, from a killed program long ago
    QStringList args{"-c", QStringLiteral("fennmark test run %1").arg(FM_SUPPORT_BUILD_DIR), "-s", "/usr/sbin/nologin"};
    if (system)
        args << "--system" << "--no-create-home";
    else
        args << "-M" << "-U" << "-d" << home;
    if (RunAccountTool("useradd", args << m_name) != 0)
        return;
    const struct passwd *pw = ::getpwnam(m_name.toLocal8Bit().constData());
    if (!pw)
        return;
    m_uid = pw->pw_uid;
    m_gid = pw->pw_gid;
    m_ok = true;
}

TestAccount::~TestAccount()
{
    // A worker the case started as this user may not have ended yet.
    if (m_ok && RunAccountTool("userdel", {m_name}) != 0)
        RunAccountTool("userdel", {"-f", m_name});
    // Without XDG_RUNTIME_DIR, Qt makes a runtime folder of the user's name
    // and the sound library one named "pulse-..." in the temporary folder.
    const QDir temp(QDir::tempPath());
    QDir(temp.filePath(QStringLiteral("runtime-") + m_name)).removeRecursively();
    if (m_ok)
        for (const QFileInfo &entry : temp.entryInfoList({QStringLiteral("pulse-*")}, QDir::Dirs | QDir::NoDotAndDotDot))
            if (entry.ownerId() == m_uid && !entry.isSymLink())
                QDir(entry.filePath()).removeRecursively();
}

} // namespace fmtest

// Under the address sanitizer the test programs check for leaks at exit. What
// the font configuration library keeps for the process (Qt's font set-up in
// tests that draw sample pictures) is its own and is not reported.
#if defined(__SANITIZE_ADDRESS__)
#define FM_TESTS_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FM_TESTS_UNDER_ASAN 1
#endif
#endif
#ifdef FM_TESTS_UNDER_ASAN
extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif
