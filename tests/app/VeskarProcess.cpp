/*
 * Builds a throwaway program folder for a test, starts the real Veskar program in it and watches
 * what it does. The constructor fills the folder, environment() points the child's paths and
 * settings into it, and startVia() launches the child and keeps it in m_processes until the
 * destructor. On top of that, run() waits for an exit code, while waitForLog() and handOver()
 * follow dr.log to see what a running instance has done. StepNumbers() stands apart and picks
 * numbered steps out of a text.
 */
#include "VeskarProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <unistd.h>

// Each early return skips the line that sets m_ok, so m_ok becomes true only after every checked
// step has worked. With no base given, QTemporaryDir replaces the XXXXXX to get a unique folder.
VeskarFolder::VeskarFolder(bool withEngine, const QByteArray &dataIni, const QString &base)
    : m_dir(base.isEmpty() ? QDir::tempPath() + "/fmapp-XXXXXX" : base)
{
    if (!m_dir.isValid())
        return;
    if (!QFile::copy(QString::fromUtf8(FM_VESKAR), path("Veskar")))
        return;
    if (withEngine && !QFile::copy(QString::fromUtf8(FM_FAKE_KRINTO), path("libKrinto.so")))
        return;
    if (!dataIni.isEmpty()) {
        // The block ends the life of ini, which closes the file and writes it out before a child
        // can read it.
        QFile ini(path("fm_data.ini"));
        if (!ini.open(QIODevice::WriteOnly))
            return;
        ini.write(dataIni);
    }
    // The machine's systemd stays out of the tests: a systemctl that reports
    // no systemd comes first on PATH (tests of the TRIM guard set their own).
    QDir().mkpath(path("bin"));
    QFile systemctl(path("bin/systemctl"));
    if (!systemctl.open(QIODevice::WriteOnly))
        return;
    systemctl.write("#!/bin/sh\necho offline\nexit 1\n");
    // The script has to be complete on disk before it is run; the execute permission set next lets
    // a PATH search find it.
    systemctl.close();
    systemctl.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                             QFile::ExeOther);
    QDir().mkpath(path("run"));
    // Owner access only, as is required of an XDG runtime directory.
    QFile::setPermissions(path("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Root instances keep their places here instead of /run/fennmark: open
    // for reaching (the desktop user's starts reach an elevated instance).
    QDir().mkpath(path("instances"));
    QFile::setPermissions(path("instances"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                 QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                 QFile::ExeOther);
    m_ok = true;
}

bool VeskarFolder::replaceProgram(const QString &program)
{
    // QFile::copy does not overwrite, so the old file must go first. If the copy then fails, the
    // folder has no program left.
    QFile::remove(path("Veskar"));
    return QFile::copy(program, path("Veskar"));
}

bool VeskarFolder::replaceEngine(const QString &engine)
{
    QFile::remove(path("libKrinto.so"));
    return QFile::copy(engine, path("libKrinto.so"));
}

// This body runs before the members are destroyed, so the children are stopped before m_dir
// removes the folder they work in. The wait is at most five seconds for each child.
VeskarFolder::~VeskarFolder()
{
    for (auto &p : m_processes) {
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(5000);
        }
    }
}

QString VeskarFolder::path(const QString &name) const { return name.isEmpty() ? m_dir.path() : m_dir.filePath(name); }

// Has to agree with environment(): root uses the folder given as FM_INSTANCE_DIR, other users the
// one given as XDG_RUNTIME_DIR.
QString VeskarFolder::instancePlace() const
{
    return ::geteuid() == 0 ? path("instances/veskar-0") : path("run/fennmark");
}

QProcessEnvironment VeskarFolder::environment(const QStringList &extra) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TMPDIR", path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", path("run"));
    env.insert("FM_INSTANCE_DIR", path("instances"));
    env.insert("XDG_DATA_HOME", path("data"));
    env.insert("XDG_CONFIG_HOME", path("config"));
    // The folder's own registry, as each copied program folder had one.
    env.insert("FM_REGISTRY_ROOT", path("registry"));
    env.insert("FM_REGISTRY_VOLATILE_ROOT", path("run/registry"));
    // An answer set in the shell that runs the tests must not reach the child; a test can still
    // pass one through extra.
    env.remove("FM_TEST_MESSAGE_ANSWER");
    env.insert("PATH", path("bin") + ":" + env.value("PATH"));
    // No disk of the machine unless the case names its own.
    if (!env.contains("FM_PHYSICAL_DRIVES"))
        env.insert("FM_PHYSICAL_DRIVES", "/nonexistent-fmtest-drive");
    // Applied last, so a test can override every default above. The split is at the first '=', so
    // "A=b=c" sets A to "b=c".
    for (const QString &entry : extra) {
        const int eq = entry.indexOf('=');
        env.insert(entry.left(eq), entry.mid(eq + 1));
    }
    return env;
}

QProcess *VeskarFolder::start(const QStringList &args, const QStringList &extraEnv)
{
    return startVia(QString(), {}, args, extraEnv);
}

// With a launcher, the program's path becomes an argument between the launcher's own and Veskar's.
// The returned pointer belongs to this folder and must not be deleted by the caller.
QProcess *VeskarFolder::startVia(const QString &launcher, const QStringList &launcherArgs, const QStringList &args,
                                 const QStringList &extraEnv)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment(extraEnv));
    process->setWorkingDirectory(path());
    if (launcher.isEmpty())
        process->start(path("Veskar"), args);
    else
        process->start(launcher, launcherArgs + QStringList{path("Veskar")} + args);
    process->waitForStarted();
    // Only the unique_ptr moves, not the QProcess, so pointers handed out earlier stay valid when
    // the list grows.
    m_processes.push_back(std::move(process));
    return m_processes.back().get();
}

// Gives the exit code, or -2 after a timeout, a crash or a failed start. On a timeout err is left
// as it was.
int VeskarFolder::run(const QStringList &args, QByteArray *err, int timeoutMs)
{
    QProcess *p = start(args);
    if (!p->waitForFinished(timeoutMs)) {
        p->kill();
        p->waitForFinished();
        return -2;
    }
    if (err)
        *err = p->readAllStandardError();
    return p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -2;
}

QByteArray VeskarFolder::log() const
{
    QFile f(path("dr.log"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool VeskarFolder::waitForLog(const QByteArray &text, int count, int timeoutMs) const
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        if (log().count(text) >= count)
            return true;
        QThread::msleep(50);
    }
    // A last look catches text written during the final sleep.
    return log().count(text) >= count;
}

bool VeskarFolder::handOver(const QString &argument, const QByteArray &logged, QByteArray *err)
{
    QByteArray out;
    // Counted once, before the first attempt: with 2 old entries the wait is for a third, and an
    // entry that arrives late from an earlier attempt still counts.
    const int before = int(log().count(logged));
    for (int attempt = 0; attempt < 6; ++attempt) {
        const int code = run({argument}, &out);
        if (err)
            *err = out;
        // A window that reads its device list again says it is busy: the
        // start is repeated, as a person would.
        if (code == 5 && out.contains("Fennmark is busy")) {
            QThread::msleep(2000);
            continue;
        }
        if (code != 0 || !out.contains("Exit Msg"))
            return false;
        // No new entry within ten seconds leads to another attempt, up to six in all; any other
        // unexpected exit gives up at once.
        if (waitForLog(logged, before + 1, 10000))
            return true;
    }
    return false;
}

QList<int> StepNumbers(const QByteArray &text, const char *prefix)
{
    QList<int> numbers;
    // The prefix goes into the pattern unescaped, so it must hold no regular expression
    // characters. With "Step", the text "Step 3: a Step 4: b" gives 3 and 4, in text order with
    // repeats kept.
    const QRegularExpression re(QString("%1 (\\d+): ").arg(QLatin1String(prefix)));
    auto it = re.globalMatch(QString::fromUtf8(text));
    while (it.hasNext())
        numbers << it.next().captured(1).toInt();
    return numbers;
}
