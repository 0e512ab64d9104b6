/*
 * Finds out what stands in the way of replacing installed files and, where it can, clears it.
 * Processes are asked to leave or are ended, busy files are polled until a deadline, and /proc
 * maps show who holds a target mapped. ExitActiveProcess ties the pieces together: it waits
 * through WaitWritable on a WaitClock, while CancelListener turns the main program's refusal into
 * g_cancelUpdate, the flag those waits watch. The queries after it change no files; their
 * exceptions come from kIgnoredModules and from name lists in upcfg.dat.
 */
#include "Reupdate.h"

#include "FileOps.h"
#include "Ini.h"
#include "State.h"
#include "system/Processes.h"
#include "Log.h"
#include "ProcessHelpers.h"
#include "Registry.h"
#include "UpdateUi.h"
#include "WinUi.h"

#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <mutex>
#include <time.h>

#include <chrono>
#include <thread>
#include <unistd.h>

namespace upwell::run {

// All clocks made here share one timer that starts at the first call, so nowMs() is useful only
// for differences. The timer is monotonic, so a change of the system time does not move a
// deadline.
WaitClock RealWaitClock()
{
    static QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return WaitClock{[] { return int64_t(started.elapsed()); },
                     [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }};
}

WaitClock &RunWaitClock()
{
    static WaitClock clock = RealWaitClock();
    return clock;
}

// Checks at least once, even with a timeout of 0, and tests for success before stop and deadline,
// so a free file gives true even after a cancel. A missing file counts as writable. False does not
// tell a cancel from a timeout; the caller has to ask the flag itself. pump runs before each
// check, so a message that sets the flag is seen in the same round.
bool WaitWritable(const QString &path, int timeoutMs, const WaitClock &clock, const std::function<void()> &pump,
                  const std::function<bool()> &stop)
{
    const int64_t end = clock.nowMs() + timeoutMs;
    while (true) {
        if (pump)
            pump();
        if (!QFileInfo::exists(path) || !FileInUse(path))
            return true;
        if ((stop && stop()) || clock.nowMs() >= end)
            return false;
        clock.sleep(kWritablePollMs);
    }
}

QList<fmplat::ProcessEntry> GetAllQuarnProcess(const QString &programDir)
{
    const QList<fmplat::ProcessEntry> out = fmplat::InstallationProcesses(programDir).Running();
    for (const fmplat::ProcessEntry &p : out)
        LogPrintf("KReupdate::GetAllQuarnProcess find %s", qUtf8Printable(p.image));
    LogPrintf("KReupdate::GetAllQuarnProcess return 0");
    return out;
}

namespace {

// A hidden window of this thread that hears the main program's answer "I do
// not exit" (the cancel message) while the thread waits. The update window,
// when there is one, sets the same flag.
class CancelListener {
public:
    CancelListener()
    {
        // Without a message number no window is made and pump() does nothing; the wait still works
        // but hears no answer through this object.
        s_message = RegisteredMessage(kCancelUpdateMessage);
        if (s_message == 0)
            return;
        fmwin::ChangeWindowMessageFilter(s_message, fmwin::MSGFLT_ADD);
        fmwin::WNDCLASSEXW wc;
        wc.lpfnWndProc = &CancelListener::proc;
        wc.lpszClassName = u"UpwellCancelListener";
        fmwin::RegisterClassExW(&wc);
        m_window = fmwin::CreateWindowExW(0, u"UpwellCancelListener", u"upwell", fmwin::WS_POPUP, 0, 0, 1, 1, nullptr,
                                          nullptr, nullptr, nullptr);
    }
    ~CancelListener()
    {
        if (m_window)
            fmwin::DestroyWindow(m_window);
    }
    CancelListener(const CancelListener &) = delete;
    CancelListener &operator=(const CancelListener &) = delete;

    void pump() const
    {
        fmwin::MSG msg;
        while (m_window && fmwin::PeekMessageW(&msg, m_window, 0, 0, fmwin::PM_REMOVE))
            fmwin::DispatchMessageW(&msg);
    }

private:
    static fmwin::LRESULT proc(fmwin::HWND hwnd, fmwin::UINT msg, fmwin::WPARAM w, fmwin::LPARAM l)
    {
        if (msg != 0 && msg == s_message) {
            LogPrintf("PellupMainDlg::OnDrCancelUpdateMsg");
            g_cancelUpdate = 1;
            return 0;
        }
        return fmwin::DefWindowProcW(hwnd, msg, w, l);
    }

    static inline std::atomic<fmwin::UINT> s_message{0};
    fmwin::HWND m_window = nullptr;
};

bool IsMainProgram(const fmplat::ProcessEntry &p)
{
    return QFileInfo(p.image).fileName().compare(QLatin1String("Veskar"), Qt::CaseInsensitive) == 0;
}

} // namespace

// Returns 0 when every file is free, 1 when the main program stays, otherwise the number of other
// processes still holding theirs. *restart is only ever set to true, so the caller initialises it.
// The others are ended only after the main program's file is free; a refusal therefore leaves them
// running.
int ExitActiveProcess(const QString &programDir, const QList<fmplat::ProcessEntry> &processes, const WaitClock &clock,
                      bool *restart)
{
    const QString dir = programDir.endsWith(QLatin1Char('/')) ? programDir : programDir + QLatin1Char('/');
    const QString main = dir + QStringLiteral("Veskar");
    // The flag is not cleared here: one already set fails the call as soon as the main program's
    // file is found busy.
    auto cancelled = [] { return g_cancelUpdate.load() != 0; };
    auto failed = [](const char *line) {
        LogPrintf("%s", line);
        LogPrintf("KReupdate::ExitActiveProcess fail count:%d", 1);
        return 1;
    };
    QList<fmplat::ProcessEntry> others;
    bool mainRuns = false;
    for (const fmplat::ProcessEntry &p : processes) {
        if (IsMainProgram(p)) {
            mainRuns = true;
            LogPrintf("KReupdate::ExitActiveProcess need restart %s", qUtf8Printable(p.image));
        } else {
            others.append(p);
        }
    }
    if (mainRuns) {
        // Created before the request goes out, so that a quick answer finds its window.
        CancelListener listener;
        KHelper::NotifyTrevtrayExit();
        const auto pump = [&listener] { listener.pump(); };
        if (WaitWritable(main, kMainExitWaitMs, clock, pump, cancelled)) {
            *restart = true;
        } else if (cancelled()) {
            // The user said no: nothing is ended, the files keep waiting.
            return failed("KReupdate::ExitActiveProcess CancelUpdate 1");
        } else {
            KHelper::ExitTrevtray();
            if (WaitWritable(main, kForcedExitWaitMs, clock, pump, cancelled))
                *restart = true;
            else if (cancelled())
                return failed("KReupdate::ExitActiveProcess CancelUpdate 2");
            else
                return failed(qPrintable(QStringLiteral("KReupdate::ExitActiveProcess %1 WaitWritable fail").arg(main)));
        }
    }
    // Each one only while it still is one of the installation's own.
    const fmplat::InstallationProcesses installation(programDir);
    // All are told to end before the first wait, so they can shut down side by side. The limit
    // below applies to each: three stuck processes can take three times kForcedExitWaitMs.
    for (const fmplat::ProcessEntry &p : std::as_const(others)) {
        LogPrintf("exit process:%s", qUtf8Printable(p.image));
        installation.End(p.pid);
    }
    int failures = 0;
    for (const fmplat::ProcessEntry &p : std::as_const(others)) {
        if (!WaitWritable(p.image, kForcedExitWaitMs, clock, {}, cancelled)) {
            LogPrintf("KReupdate::ExitActiveProcess fail to exit process:%s", qUtf8Printable(p.image));
            ++failures;
        }
    }
    LogPrintf("KReupdate::ExitActiveProcess fail count:%d", failures);
    return failures;
}

void WaitForLockFile(bool silent, const WaitClock &clock)
{
    auto locked = [] {
        // The key is opened anew on each call, so a change is seen; a missing key or value counts
        // as unlocked.
        KRegKey key;
        uint32_t value = 0;
        return key.OpenLocalMachine(kVeskarUpdateKey, true) && key.QueryDWORDValue(QStringLiteral("pellup_lock_modal"), &value)
            && value != 0;
    };
    if (!locked())
        return;
    if (!silent) {
        fmwin::MessageBoxW(nullptr, u"wait for lock file.", u"Note", fmwin::MB_OK);
        return;
    }
    // Nobody could answer a box in a silent run: wait for the lock to go instead.
    LogPrintf("KReupdate::UpdateGroup wait for lock file.");
    // The deadline only bounds the wait; afterwards the run goes on even if the lock is still
    // held.
    const int64_t end = clock.nowMs() + kMainExitWaitMs;
    while (locked() && clock.nowMs() < end)
        clock.sleep(500);
    LogPrintf("KReupdate::UpdateGroup lock file %s", locked() ? "still held, going on" : "released");
}

namespace {

// Names are numbered from name0 and the first gap ends the list: name0, name1 and name3 give two
// names. The file in the module folder is used only when the data folder has none, not when the
// section there is empty.
QStringList LoadNameList(const QString &dataDir, const QString &section)
{
    QString file = dataDir + QStringLiteral("ressrc/chs/upcfg.dat");
    if (!QFileInfo::exists(file))
        file = KHelper::GetModuleDir() + QStringLiteral("ressrc/chs/upcfg.dat");
    QStringList names;
    if (!QFileInfo::exists(file))
        return names;
    fm::ini::KIniWrapper ini;
    ini.LoadFile(file, fm::ini::kAnsi, false);
    for (int i = 0;; ++i) {
        const QString name = ini.GetString(section, QStringLiteral("name%1").arg(i)).left(260);
        if (name.isEmpty())
            break;
        names.append(name);
    }
    return names;
}

bool SameName(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

} // namespace

QStringList LoadRebootFileList(const QString &dataDir)
{
    QStringList names = LoadNameList(dataDir, QStringLiteral("rebootfilelist"));
    if (names.isEmpty())
        names.append(QStringLiteral("libNembra64.so")); // loaded by the file manager for as long as it runs
    return names;
}

QStringList LoadIgnoreRebootFileList(const QString &dataDir)
{
    return LoadNameList(dataDir, QStringLiteral("ignorerebootfilelist"));
}

bool IsIgnoredRebootFile(const QString &path)
{
    static std::mutex lock;
    static QStringList names;
    const KUpdateState &s = State();
    // A driver replaced in this run, or a restart the run already requires:
    // nothing may skip it. (Files merely waiting do not count, or the list
    // could never serve the re-update it exists for.)
    if (s.forceReboot || s.rebootCompulsory)
        return false;
    std::lock_guard<std::mutex> hold(lock);
    // A list with entries is kept for the life of the process; an empty one is loaded again at the
    // next call. The lock covers both the load and the search.
    if (names.isEmpty())
        names = LoadIgnoreRebootFileList(s.GetDataDir());
    const QString name = QFileInfo(path).fileName();
    for (const QString &n : std::as_const(names))
        if (SameName(n, name))
            return true;
    return false;
}

int64_t SecondsSinceBoot()
{
    // CLOCK_BOOTTIME also counts time spent suspended. A failure gives 0, which looks like a
    // machine that has just started.
    timespec ts {};
    if (::clock_gettime(CLOCK_BOOTTIME, &ts) != 0)
        return 0;
    return int64_t(ts.tv_sec);
}

namespace {

// The first of wanted that the process maps (its program or a library, as
// /proc/<pid>/maps shows); empty when none.
QString MappedTarget(const QString &pid, const QSet<QString> &wanted)
{
    // A process that has ended or may not be inspected gives an empty result, the same as one that
    // maps none of the targets.
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return QString();
    // "address perms offset dev inode pathname": the path is the sixth field.
    for (const QByteArray &line : maps.readAll().split('\n')) {
        // The fields before the path hold no slash, so the first one starts it, and a path with
        // spaces stays whole. Lines for anonymous memory have none and are skipped.
        const int slash = line.indexOf('/');
        if (slash < 0)
            continue;
        QString mapped = QFile::decodeName(line.mid(slash));
        // The kernel adds this suffix once the mapped file was deleted or replaced. Without
        // stripping it, a process still using the old "/opt/app/libA.so" would not be found.
        mapped.remove(QStringLiteral(" (deleted)"));
        if (wanted.contains(mapped))
            return mapped;
    }
    return QString();
}

bool IsIgnoredModule(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    for (const QString &m : kIgnoredModules)
        if (SameName(m, name))
            return true;
    return false;
}

} // namespace

bool IsHasOtherProcess(const QString &programDir, const QStringList &targets)
{
    QSet<QString> wanted;
    for (const QString &t : targets)
        if (!IsIgnoredRebootFile(t))
            wanted.insert(QFileInfo(t).absoluteFilePath());
    QString dir = QFileInfo(programDir).canonicalFilePath();
    // Without the slash, "/opt/app2/tool" would be taken for part of "/opt/app" and skipped.
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    bool found = false;
    const int64_t self = ::getpid();
    for (const fmplat::ProcessEntry &p : fmplat::ListProcesses()) {
        if (p.pid == self || p.image.isEmpty() || p.image.startsWith(dir))
            continue;
        const QString mapped = MappedTarget(QString::number(p.pid), wanted);
        if (!mapped.isEmpty()) {
            LogPrintf("KReupdate::IsOccupeModule <%s> detect:%s", qUtf8Printable(p.image), qUtf8Printable(mapped));
            found = true;
        }
    }
    LogPrintf("KReupdate::IsHasOtherProcess return:%d", int(found));
    return found;
}

// Looks only at files whose names are in kSkinDataFiles; another busy target has no effect on the
// answer.
bool IsDataFileWriteAble(const QStringList &targets)
{
    for (const QString &t : targets) {
        const QString name = QFileInfo(t).fileName();
        for (const QString &data : kSkinDataFiles)
            if (SameName(data, name) && FileInUse(t)) {
                LogPrintf("file %s is not writable", qUtf8Printable(t));
                LogPrintf("KReupdate::IsDataFileWriteAble return %d", 0);
                return false;
            }
    }
    LogPrintf("KReupdate::IsDataFileWriteAble return %d", 1);
    return true;
}

// The same search as in IsHasOtherProcess(), turned on this process, which would go on using the
// old file while it is mapped. The exceptions here are kIgnoredModules, not the list in upcfg.dat.
bool IsNeedExitPellup(const QStringList &targets)
{
    QSet<QString> wanted;
    for (const QString &t : targets)
        if (!IsIgnoredModule(t))
            wanted.insert(QFileInfo(t).absoluteFilePath());
    const QString mapped = MappedTarget(QStringLiteral("self"), wanted);
    if (!mapped.isEmpty())
        LogPrintf("KReupdate::IsNeedExitPellup pellup using:%s", qUtf8Printable(mapped));
    LogPrintf("KReupdate::IsNeedExitPellup return %d", int(!mapped.isEmpty()));
    return !mapped.isEmpty();
}

// True does not mean that the file can be opened for writing: a name in either exception list
// passes while busy. The list from upcfg.dat is asked last, so it is consulted only for a busy
// target, and with forceReboot or rebootCompulsory set it excuses nothing.
bool IsWritableForGroup(const QString &target)
{
    return IsIgnoredModule(target) || !FileInUse(target) || IsIgnoredRebootFile(target);
}

} // namespace upwell::run
