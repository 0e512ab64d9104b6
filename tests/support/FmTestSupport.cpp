#include "FmTestSupport.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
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

QString SharedData(const QString &name)
{
    QString base = qEnvironmentVariable("FM_SHARED_DATA");
    if (base.isEmpty())
        return {};
    const QString path = QDir(base).filePath(name);
    return QFileInfo::exists(path) ? path : QString();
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

LoopDevice::LoopDevice(const QString &imagePath, bool partitions)
{
    QByteArray out;
    QStringList args{"--find", "--show"};
    if (partitions)
        args << "-P";
    args << imagePath;
    if (Run("losetup", args, &out) == 0)
        m_node = QString::fromUtf8(out).trimmed();
    if (partitions && ok()) {
        // Some kernels create no partition nodes on "losetup -P"; partx adds them.
        const QString name = QFileInfo(m_node).fileName();
        if (!QFileInfo::exists(QString("/sys/block/%1/%1p1").arg(name)))
            Run("partx", {"-a", m_node}, nullptr, 10000);
        Run("udevadm", {"settle"}, nullptr, 10000);
    }
}

LoopDevice::~LoopDevice()
{
    if (ok())
        Run("losetup", {"-d", m_node});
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
