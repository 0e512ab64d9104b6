/*
 * Writes a text dump when the process crashes and uploads the dumps of earlier runs at a later
 * start. InitDump fixes the dump path in global state, installs the signal handlers and, if asked,
 * starts a thread that first collects the worker's dumps and then submits what lies in the folder.
 * The crash handler reads only the prepared path and writes through a fixed buffer, because the
 * heap may be unusable at that point. Whatever the handler needs must therefore be ready before
 * the handlers are installed.
 */
#include "MSubmitDump.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cctype>
#include <csignal>
#include <cstring>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

#include "AppGlobals.h"
#include "InstallId.h"
#include "MFun.h"
#include "MSendFile.h"
#include "archive/Zip.h"
#include "user/DesktopUser.h"

namespace {

// First part of each dump name and of the filters that find dumps again; after a change, files
// with the old number are no longer picked up.
constexpr int kProductNumber = 5000;
// SIGABRT is included so that abort(), and with it an uncaught C++ exception, also leaves a dump.
const int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

// Process-wide state, fixed at arming and read by the crash handler.
char g_dumpPath[4096];
// Copy of the path for ordinary code; the handler uses the plain char array, which needs no Qt
// calls.
QString g_dumpPathText;
bool g_armed = false;
char g_altStack[64 * 1024];

// --- async-signal-safe output ---
struct Out {
    int fd;
    // Fixed storage inside the object, so output needs no heap and many short strings share one
    // write call.
    char buf[512];
    size_t used = 0;
    // Repeats after a short write. On an error the rest of the buffer is dropped, and used is
    // reset either way so that later output can go on.
    void flush()
    {
        size_t off = 0;
        while (off < used) {
            const ssize_t n = ::write(fd, buf + off, used - off);
            if (n <= 0)
                break;
            off += static_cast<size_t>(n);
        }
        used = 0;
    }
    // Flushes only when the buffer is full, so the last bytes stay in memory until flush() is
    // called.
    void put(const char *s, size_t n)
    {
        for (size_t i = 0; i < n; ++i) {
            if (used == sizeof(buf))
                flush();
            buf[used++] = s[i];
        }
    }
    void str(const char *s) { put(s, std::strlen(s)); }
    void hex(unsigned long long v)
    {
        char t[19] = "0x";
        // Takes the highest four bits first and keeps leading zeros, so each value is 18
        // characters: 0x2a prints as 0x000000000000002a.
        for (int i = 0; i < 16; ++i)
            t[2 + i] = "0123456789abcdef"[(v >> (60 - 4 * i)) & 0xF];
        put(t, 18);
    }
    void dec(long long v)
    {
        char t[24];
        int n = 0;
        const bool neg = v < 0;
        // Negating in unsigned arithmetic also works for the smallest long long, whose positive
        // value does not fit the signed type.
        unsigned long long u = neg ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
        do {
            // Digits come out lowest first: 305 is stored as 5, 0, 3 and then printed from the
            // end. The do-while makes zero print as "0".
            t[n++] = static_cast<char>('0' + u % 10);
            u /= 10;
        } while (u);
        if (neg)
            put("-", 1);
        while (n)
            put(&t[--n], 1);
    }
};

void crashHandler(int signal, siginfo_t *info, void *context)
{
    // The file is first created here, so a run that does not crash leaves no dump. If the open
    // fails, the signal is still raised again below.
    const int fd = ::open(g_dumpPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
        WriteCrashDump(fd, signal, info, context);
        ::close(fd);
    }
    // SA_RESETHAND restored the default action: re-raise so the process dies of
    // its own signal (a fault re-executes the instruction and faults again).
    ::raise(signal);
}

} // namespace

// Emits labelled text sections in a fixed order. Without siginfo the code and address are written
// as zero; without a context the register section is left out.
void WriteCrashDump(int fd, int signal, const void *siginfoPtr, const void *ucontextPtr)
{
    Out out {fd, {}};
    const auto *info = static_cast<const siginfo_t *>(siginfoPtr);
    out.str("FMDUMP 1\n");
    out.str("signal ");
    out.dec(signal);
    out.str("\ncode ");
    out.dec(info ? info->si_code : 0);
    out.str("\naddress ");
    out.hex(info ? reinterpret_cast<unsigned long long>(info->si_addr) : 0);
    out.str("\npid ");
    out.dec(::getpid());
    out.str("\ntid ");
    out.dec(static_cast<long long>(::syscall(SYS_gettid)));
    out.str("\n");
#if defined(__x86_64__)
    if (ucontextPtr) {
        // The order must match the gregs indexes of ucontext.h on x86-64, for example index 16 is
        // rip. The loop bound 23 is the length of this table.
        static const char *const names[] = {"r8",  "r9",  "r10", "r11", "r12", "r13", "r14",
                                            "r15", "rdi", "rsi", "rbp", "rbx", "rdx", "rax",
                                            "rcx", "rsp", "rip", "efl", "csgsfs", "err", "trapno",
                                            "oldmask", "cr2"};
        const auto *uc = static_cast<const ucontext_t *>(ucontextPtr);
        out.str("registers\n");
        for (int i = 0; i < NGREG && i < 23; ++i) {
            out.str(names[i]);
            out.str(" ");
            out.hex(static_cast<unsigned long long>(uc->uc_mcontext.gregs[i]));
            out.str("\n");
        }
    }
#endif
    // The unwinder was loaded at arming, so backtrace() does not allocate here.
    void *frames[64];
    const int count = ::backtrace(frames, 64);
    out.str("backtrace\n");
    for (int i = 0; i < count; ++i) {
        out.hex(reinterpret_cast<unsigned long long>(frames[i]));
        out.str("\n");
    }
    out.str("modules\n");
    // Puts signal, registers and backtrace into the file before the longer copying of the memory
    // map begins.
    out.flush();
    // The map ties the raw addresses to modules: a frame at 0x7f0000001234 in a mapping that
    // starts at 0x7f0000001000 with file offset 0x2000 lies at offset 0x2234 of that file.
    const int maps = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps >= 0) {
        char chunk[4096];
        for (;;) {
            const ssize_t n = ::read(maps, chunk, sizeof(chunk));
            if (n <= 0)
                break;
            out.put(chunk, static_cast<size_t>(n));
            out.flush();
        }
        ::close(maps);
    }
    // Last line of a complete dump; a file without it was cut short.
    out.str("end\n");
    out.flush();
}

MSubmitDump *MSubmitDump::GetInstence()
{
    static MSubmitDump *instance = new MSubmitDump; // never destroyed
    return instance;
}

// Builds number_Tid1_Tid2_uuid_time.dmp, the time running from year to milliseconds in 17 digits.
// CollectWorkerDumps takes only names that pass isDumpName, so the parts must keep to letters,
// digits, '_', '-' and '.'.
QString MSubmitDump::DumpFileName(const QDateTime &armedAt)
{
    QString uuid;
    GetInstallUuid(&uuid);
    return QString("%1_%2_%3_%4_%5.dmp")
        .arg(kProductNumber)
        .arg(MFun::GetConfigValue("Tid1"), MFun::GetConfigValue("Tid2"), uuid,
             armedAt.toString("yyyyMMddhhmmsszzz"));
}

QString MSubmitDump::DumpPath() { return g_dumpPathText; }
bool MSubmitDump::IsArmed() { return g_armed; }

void MSubmitDump::InitDump(bool upload, const QString &dumpFolder)
{
    MSubmitDump *self = GetInstence();
    self->uploadWanted = upload;
    // The path and handlers are set once per process; a later call changes nothing but
    // uploadWanted.
    if (g_armed)
        return;

    const QString folder = !dumpFolder.isEmpty()                              ? dumpFolder
                           : AppGlobals::instance().programFolder.isEmpty() ? ProgramFolder()
                                                                             : AppGlobals::instance().programFolder;
    const QString path = folder + "/" + DumpFileName(QDateTime::currentDateTime());
    const QByteArray native = QFile::encodeName(path);
    // The terminating null needs a byte too, so 4095 bytes is the longest path. A longer one
    // leaves the process unarmed and starts no upload.
    if (native.size() >= static_cast<int>(sizeof(g_dumpPath)))
        return;
    std::memcpy(g_dumpPath, native.constData(), static_cast<size_t>(native.size()) + 1);
    g_dumpPathText = path;
    self->dumpPath = path;

    void *warm[2];
    ::backtrace(warm, 2); // loads the unwinder now, not in the handler

    stack_t altStack {};
    altStack.ss_sp = g_altStack;
    altStack.ss_size = sizeof(g_altStack);
    ::sigaltstack(&altStack, nullptr); // a stack overflow still reaches the handler

    struct sigaction action {};
    action.sa_sigaction = crashHandler;
    // SA_RESETHAND makes each handler one-shot, which lets the raise in crashHandler end the
    // process instead of entering the handler again. SA_SIGINFO supplies the details that
    // WriteCrashDump prints.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int s : kCrashSignals)
        ::sigaction(s, &action, nullptr);
    g_armed = true;
    qDebug() << "Init Dump Ok!!!";

    // Dumps of earlier runs (and of preview workers) go out now, in the background.
    if (upload && QCoreApplication::instance()) {
        // Captures by value because the thread outlives this call. Collecting comes first so that
        // the worker's dumps can go out in the same pass; path keeps this run's own dump out of
        // it.
        self->pendingUpload = QThread::create([folder, path]() {
            CollectWorkerDumps(folder);
            SubmitPendingDumps(folder, path);
        });
        self->pendingUpload->start();
        // Runs while the application object is being destroyed and does not return before the
        // thread has ended.
        qAddPostRoutine([]() {
            QThread *t = GetInstence()->pendingUpload;
            if (t && !t->wait(100)) {
                t->quit(); // ends the wait of a running request; the upload then fails
                t->wait();
            }
        });
    }
}

bool MSubmitDump::WaitForPendingUpload(int timeoutMs)
{
    QThread *t = GetInstence()->pendingUpload;
    // With no thread started the answer is true at once.
    return !t || t->wait(static_cast<unsigned long>(timeoutMs));
}

bool MSubmitDump::UploadPro(MSubmitDump *dump, const QString &zipPath)
{
    MSendFile sender;
    const bool ok = sender.Upload(zipPath);
    if (ok)
        qDebug().noquote() << "Submitting dump file to network successfully: " + zipPath;
    else
        qDebug().noquote() << "Failed to submit dump file to network:  " + zipPath;
    qDebug().noquote() << "Upload Url: " + sender.UploadAddress();
    Q_UNUSED(dump);
    return ok;
}

namespace {

// A dump name as this program writes it: digits, letters, '_' and ".dmp".
bool isDumpName(const QByteArray &name)
{
    // Stricter than the "5000_*.dmp" filter of the listing: "5000_a b.dmp" matches there but fails
    // here because of the space.
    if (!name.startsWith(QByteArray::number(kProductNumber) + "_") || !name.endsWith(".dmp") || name.size() > 200)
        return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '.' && c != '-')
            return false;
    return true;
}

// Takes one dump from the worker's folder (dirfd) into target; false when it
// is not a plain file of the owner's or cannot be copied.
bool takeDump(int dirfd, const QByteArray &name, uint32_t owner, const QString &target)
{
    constexpr qint64 kMaxDump = 16 * 1024 * 1024;
    // O_NOFOLLOW refuses a symbolic link, and O_NONBLOCK keeps the open from hanging on a pipe
    // before fstat can reject it. Opening relative to dirfd stays in the folder whose owner was
    // checked.
    const int fd = ::openat(dirfd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    QByteArray bytes;
    // Checked on the open descriptor, so the results hold for the very file that is read, even if
    // the name is replaced meanwhile. A link count above 1 means the file has another name
    // elsewhere.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == owner && st.st_nlink == 1 &&
              st.st_size <= kMaxDump;
    if (ok) {
        bytes.resize(int(st.st_size));
        qint64 got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
            if (n <= 0)
                break;
            got += n;
        }
        // Fewer bytes than fstat reported, as when the file shrinks, fails the copy.
        ok = got == bytes.size();
    }
    ::close(fd);
    if (!ok)
        return false;
    QFile out(target + "/" + QFile::decodeName(name));
    // An existing file is not overwritten. Each failure here returns before the unlink, so the
    // worker's original stays in place.
    if (out.exists() || !out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return false;
    out.close();
    ::unlinkat(dirfd, name.constData(), 0);
    return true;
}

} // namespace

int MSubmitDump::CollectWorkerDumps(const QString &folder)
{
    int taken = 0;
    for (const auto &source : fmplat::WorkerStateFolders()) {
        // The folder itself is the user's: not through a link, and only when it is theirs.
        const int dirfd = ::open(QFile::encodeName(source.first).constData(),
                                 O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (dirfd < 0)
            continue;
        struct stat st {};
        if (::fstat(dirfd, &st) != 0 || st.st_uid != source.second) {
            ::close(dirfd);
            continue;
        }
        // These names are only candidates; QDir::System lets special files through too, and
        // takeDump rejects those.
        const QStringList names =
            QDir(source.first).entryList({QString("%1_*.dmp").arg(kProductNumber)}, QDir::Files | QDir::System);
        for (const QString &name : names) {
            const QByteArray native = QFile::encodeName(name);
            if (isDumpName(native) && takeDump(dirfd, native, source.second, folder)) {
                ++taken;
                qDebug().noquote() << "Preview worker dump taken: " + name;
            }
        }
        ::close(dirfd);
    }
    return taken;
}

int MSubmitDump::SubmitPendingDumps(const QString &folder, const QString &exclude, int maxUploads)
{
    QDir dir(folder);
    const QFileInfoList dumps =
        dir.entryInfoList({QString("%1_*.dmp").arg(kProductNumber)}, QDir::Files | QDir::NoSymLinks, QDir::Time);
    int accepted = 0;
    int attempts = 0;
    for (const QFileInfo &dump : dumps) {
        // Counts attempts, not successes: with a limit of 3, three failed uploads end the pass. An
        // interruption request is noticed between dumps, not during one.
        if (attempts >= maxUploads || QThread::currentThread()->isInterruptionRequested())
            break;
        if (dump.absoluteFilePath() == QFileInfo(exclude).absoluteFilePath())
            continue;
        QString archive;
        // A failed zip is not counted as an attempt, so the next dump still gets its turn.
        if (!fmplat::ZipOneFile(dump.absoluteFilePath(), &archive))
            continue; // the dump stays for a later start
        ++attempts;
        if (UploadPro(GetInstence(), archive))
            ++accepted;
    }
    return accepted;
}
