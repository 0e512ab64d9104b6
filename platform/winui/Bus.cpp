// The local bus: registered message numbers shared by every process on the
// machine, and requests between the product's processes: broadcasts to all
// top-level windows, listing another process's top-level windows, posting or
// sending a message to one of them and raising it. Each process with windows
// listens on a stream-of-packets socket in the bus folder and takes one fixed
// 40-byte request per connection; anything else is dropped.
//
// Peer checks, both ways: a request from another user (not root) may only
// post, send or broadcast the message ids this process allowed with
// ChangeWindowMessageFilter, and may neither list nor raise our windows; a
// listing or an answer is believed only from a peer of our own user or root.
#include "WinUiPrivate.h"

#include "Text.h"
#include "system/TestSettings.h"

#include <QByteArray>
#include <QDir>
#include <QString>

#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace fmwin {

namespace {

constexpr uint32_t kRequestMagic = 0x52574D46; // "FMWR"
constexpr uint32_t kAnswerMagic = 0x41574D46;  // "FMWA"
constexpr uint32_t kRecordMagic = 0x45574D46;  // "FMWE"
constexpr UINT kFirstRegistered = 0xC000, kLastRegistered = 0xFFFF;
constexpr int kMaxNameBytes = 255;
constexpr int kMaxRecords = 1024;   // windows one process may list
constexpr int kTextChars = 256;     // class name and title, cut to fit

enum class Op : uint32_t { Broadcast = 1, List = 2, Post = 3, Send = 4, IsWindow = 5, Raise = 6, Foreground = 7 };

struct Request {
    uint32_t magic;
    uint32_t op;
    uint64_t window;
    uint32_t msg;
    uint32_t reserved;
    uint64_t wParam;
    int64_t lParam;
};
static_assert(sizeof(Request) == 40);

struct Answer {
    uint32_t magic;
    uint32_t ok;
    int64_t result;
};
static_assert(sizeof(Answer) == 16);

struct Record {
    uint32_t magic;
    uint32_t flags; // kVisible, kLast
    uint64_t id;
    uint32_t pid;
    uint16_t classLen, titleLen;
    char16_t className[kTextChars];
    char16_t title[kTextChars];
};
constexpr uint32_t kVisible = 1, kLast = 2;

QString busDir()
{
    const QString test = fmplat::TestSettingText(fmplat::TestSetting::WinUiBusDir);
    return test.isEmpty() ? QStringLiteral("/tmp/fennmark-winui") : test;
}

// Shared by all users, like /tmp: anyone may add, nobody removes another's files.
bool ensureBusDir(const QString &dir)
{
    const QByteArray path = QFile::encodeName(dir);
    if (::mkdir(path.constData(), 01777) == 0)
        ::chmod(path.constData(), 01777);
    struct stat st;
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    // A folder others may write to must keep their hands off our files.
    return !(st.st_mode & S_IWOTH) || (st.st_mode & S_ISVTX);
}

std::mutex g_filterLock;
std::set<UINT> g_allowed;

bool allowedFromOthers(UINT msg)
{
    std::lock_guard lk(g_filterLock);
    return g_allowed.count(msg) > 0;
}

bool trustedPeer(int fd)
{
    ucred cred{};
    socklen_t len = sizeof cred;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0)
        return false;
    return cred.uid == ::getuid() || cred.uid == 0;
}

void sendAnswer(int fd, bool ok, LRESULT result)
{
    const Answer a{kAnswerMagic, ok ? 1u : 0u, int64_t(result)};
    ::send(fd, &a, sizeof a, MSG_NOSIGNAL);
}

void fillText(const QString &s, char16_t *out, uint16_t *len)
{
    const std::u16string w = s.left(kTextChars).toStdU16String();
    std::copy(w.begin(), w.end(), out);
    *len = uint16_t(w.size());
}

class Listener {
public:
    ~Listener()
    {
        std::lock_guard lk(m_lock);
        stop();
    }

    // Listens in the bus folder of the setting; again in the new one when
    // the setting changed since.
    void start()
    {
        std::lock_guard lk(m_lock);
        const QString dir = busDir();
        if (dir != m_dir) {
            stop();
            m_failed = false;
            m_dir = dir;
        }
        if (m_fd >= 0 || m_failed)
            return;
        if (!ensureBusDir(dir)) {
            m_failed = true;
            return;
        }
        m_path = QFile::encodeName(dir + QStringLiteral("/%1.sock").arg(::getpid()));
        sockaddr_un addr{};
        if (size_t(m_path.size()) >= sizeof(addr.sun_path)) {
            m_failed = true;
            return;
        }
        addr.sun_family = AF_UNIX;
        std::memcpy(addr.sun_path, m_path.constData(), size_t(m_path.size()));
        const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
        ::unlink(m_path.constData()); // a stale socket of an earlier process with our pid
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0) {
            if (fd >= 0)
                ::close(fd);
            m_failed = true;
            return;
        }
        ::chmod(m_path.constData(), 0666); // other users connect; their peers are filtered
        m_fd = fd;
        m_stop = false;
        m_thread = std::thread([this] { run(); });
    }

    QByteArray path()
    {
        std::lock_guard lk(m_lock);
        return m_path;
    }

private:
    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_fd >= 0) {
            ::close(m_fd);
            ::unlink(m_path.constData());
        }
        m_fd = -1;
        m_path.clear();
    }

    void run()
    {
        while (!m_stop) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0)
                continue;
            const int c = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (c < 0)
                continue;
            // An answer that the peer does not read must not hold the bus up.
            const timeval limit{1, 0};
            ::setsockopt(c, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
            if (!serve(c))
                ::close(c);
        }
    }

    // True when the connection was handed on (it is closed by whoever answers).
    static bool serve(int c)
    {
        const bool trusted = trustedPeer(c);
        pollfd p{c, POLLIN, 0};
        if (::poll(&p, 1, 1000) <= 0)
            return false;
        Request r;
        // One bounded request per connection; a longer packet is truncated and refused.
        const ssize_t n = ::recv(c, &r, sizeof r, MSG_TRUNC);
        if (n != ssize_t(sizeof r) || r.magic != kRequestMagic)
            return false;
        const Op op = Op(r.op);
        const bool messageOp = op == Op::Broadcast || op == Op::Post || op == Op::Send;
        if (!trusted && !(messageOp && allowedFromOthers(r.msg)))
            return false;
        const HWND target = reinterpret_cast<HWND>(uintptr_t(r.window));
        switch (op) {
        case Op::Broadcast:
            detail::postLocalBroadcast(r.msg, WPARAM(r.wParam), LPARAM(r.lParam));
            return false;
        case Op::List: {
            const auto tops = detail::localTopLevel();
            int count = 0;
            for (const auto &t : tops) {
                if (++count > kMaxRecords)
                    break;
                Record rec{};
                rec.magic = kRecordMagic;
                rec.flags = t.visible ? kVisible : 0;
                rec.id = uint64_t(uintptr_t(t.hwnd));
                rec.pid = uint32_t(::getpid());
                fillText(t.className, rec.className, &rec.classLen);
                fillText(t.title, rec.title, &rec.titleLen);
                if (::send(c, &rec, sizeof rec, MSG_NOSIGNAL) != ssize_t(sizeof rec))
                    return false;
            }
            Record end{};
            end.magic = kRecordMagic;
            end.flags = kLast;
            ::send(c, &end, sizeof end, MSG_NOSIGNAL);
            return false;
        }
        case Op::IsWindow:
            sendAnswer(c, detail::isLocalTopLevel(target), 0);
            return false;
        case Op::Post:
            sendAnswer(c, detail::isLocalTopLevel(target) && PostMessageW(target, r.msg, WPARAM(r.wParam), LPARAM(r.lParam)), 0);
            return false;
        case Op::Send:
        case Op::Raise:
        case Op::Foreground: {
            if (!detail::isLocalTopLevel(target)) {
                sendAnswer(c, false, 0);
                return false;
            }
            std::function<LRESULT()> run;
            if (op == Op::Send)
                run = [target, r] { return SendMessageW(target, r.msg, WPARAM(r.wParam), LPARAM(r.lParam)); };
            else if (op == Op::Raise)
                run = [target] { return LRESULT(SetWindowPos(target, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE)); };
            else
                run = [target] {
                    ShowWindow(target, SW_SHOW);
                    return LRESULT(SetForegroundWindow(target));
                };
            // The window's thread answers when it has run the call.
            if (detail::sendAsync(target, std::move(run), [c](LRESULT result) {
                    sendAnswer(c, true, result);
                    ::close(c);
                }))
                return true;
            sendAnswer(c, false, 0);
            return false;
        }
        default:
            return false;
        }
    }

    std::mutex m_lock;
    int m_fd = -1;
    bool m_failed = false;
    QString m_dir;
    QByteArray m_path;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
};

Listener &listener()
{
    static Listener l;
    return l;
}

// A connection to another process's socket; -1 when it cannot be made, or
// (with trustedOnly) when the listener is another user's.
int connectTo(const QByteArray &path, bool trustedOnly)
{
    sockaddr_un addr{};
    if (size_t(path.size()) >= sizeof(addr.sun_path))
        return -1;
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 || (trustedOnly && !trustedPeer(fd))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool sendRequest(int fd, Op op, uint64_t window, UINT msg, WPARAM w, LPARAM l)
{
    const Request r{kRequestMagic, uint32_t(op), window, msg, 0, uint64_t(w), int64_t(l)};
    return ::send(fd, &r, sizeof r, MSG_NOSIGNAL) == ssize_t(sizeof r);
}

// Waits for one answer; `serve` runs between looks (0 ms: only look once per
// `step`). False when the peer closed, sent something else or timed out.
bool readAnswer(int fd, Answer *a, int timeoutMs, const std::function<void()> &serve = {})
{
    int waited = 0;
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        const int step = serve ? 20 : timeoutMs;
        const int ready = ::poll(&p, 1, step);
        if (ready > 0) {
            const ssize_t n = ::recv(fd, a, sizeof *a, MSG_TRUNC);
            return n == ssize_t(sizeof *a) && a->magic == kAnswerMagic;
        }
        if (ready < 0 && errno != EINTR)
            return false;
        waited += step;
        if (timeoutMs >= 0 && waited >= timeoutMs)
            return false;
        if (serve)
            serve();
    }
}

QStringList otherSockets(const QByteArray &own)
{
    QStringList out;
    const QDir dir(busDir());
    for (const QString &name : dir.entryList({QStringLiteral("*.sock")}, QDir::System | QDir::Files)) {
        const QString path = dir.filePath(name);
        if (QFile::encodeName(path) != own)
            out << path;
    }
    return out;
}

// Handles of other processes' windows: one per (socket, id), kept for the
// life of the process so that a handle stays the same between listings.
std::mutex g_remoteLock;
std::map<std::pair<QByteArray, quint64>, std::unique_ptr<detail::bus::Remote>> g_remotes;
std::set<const void *> g_remoteHandles;

} // namespace

namespace detail::bus {

void ensureListening() { listener().start(); }

void broadcast(UINT msg, WPARAM w, LPARAM l)
{
    for (const QString &path : otherSockets(listener().path())) {
        // Other users' processes get it too: they keep what they allowed.
        const int fd = connectTo(QFile::encodeName(path), false);
        if (fd < 0)
            continue;
        sendRequest(fd, Op::Broadcast, 0, msg, w, l);
        ::close(fd);
    }
}

const Remote *remote(HWND hwnd)
{
    std::lock_guard lk(g_remoteLock);
    return g_remoteHandles.count(hwnd) ? reinterpret_cast<const Remote *>(hwnd) : nullptr;
}

std::vector<HWND> remoteTopLevel()
{
    std::vector<HWND> out;
    for (const QString &path : otherSockets(listener().path())) {
        const QByteArray socket = QFile::encodeName(path);
        const int fd = connectTo(socket, true);
        if (fd < 0)
            continue;
        if (sendRequest(fd, Op::List, 0, 0, 0, 0)) {
            for (int i = 0; i <= kMaxRecords; ++i) {
                pollfd p{fd, POLLIN, 0};
                if (::poll(&p, 1, 2000) <= 0)
                    break;
                Record rec;
                const ssize_t n = ::recv(fd, &rec, sizeof rec, MSG_TRUNC);
                if (n != ssize_t(sizeof rec) || rec.magic != kRecordMagic || (rec.flags & kLast))
                    break;
                if (rec.classLen > kTextChars || rec.titleLen > kTextChars)
                    break;
                std::lock_guard lk(g_remoteLock);
                auto &slot = g_remotes[{socket, rec.id}];
                if (!slot) {
                    slot = std::make_unique<Remote>();
                    slot->socket = socket;
                    slot->id = rec.id;
                    g_remoteHandles.insert(slot.get());
                }
                slot->pid = rec.pid;
                slot->className = QString::fromUtf16(rec.className, rec.classLen);
                slot->title = QString::fromUtf16(rec.title, rec.titleLen);
                slot->visible = rec.flags & kVisible;
                out.push_back(reinterpret_cast<HWND>(slot.get()));
            }
        }
        ::close(fd);
    }
    return out;
}

namespace {

// One request to the process that owns the window; its answer, or none.
bool ask(HWND hwnd, Op op, UINT msg, WPARAM w, LPARAM l, Answer *a, const std::function<void()> &serve = {})
{
    QByteArray socket;
    quint64 id = 0;
    {
        std::lock_guard lk(g_remoteLock);
        if (!g_remoteHandles.count(hwnd))
            return false;
        const auto *r = reinterpret_cast<const Remote *>(hwnd);
        socket = r->socket;
        id = r->id;
    }
    const int fd = connectTo(socket, true);
    if (fd < 0)
        return false;
    // A sent message waits as long as the other side works on it (it answers
    // 0 when its window or thread goes, and its end closes the connection).
    const bool ok = sendRequest(fd, op, id, msg, w, l) && readAnswer(fd, a, serve ? -1 : 5000, serve);
    ::close(fd);
    return ok;
}

} // namespace

BOOL remotePost(HWND hwnd, UINT msg, WPARAM w, LPARAM l)
{
    Answer a;
    return ask(hwnd, Op::Post, msg, w, l, &a) && a.ok;
}

LRESULT remoteSend(HWND hwnd, UINT msg, WPARAM w, LPARAM l)
{
    Answer a;
    // Messages sent to this thread's windows are served while we wait, so two
    // processes sending to each other do not stand still.
    return ask(hwnd, Op::Send, msg, w, l, &a, [] { detail::serveOwnSent(); }) && a.ok ? LRESULT(a.result) : 0;
}

BOOL remoteAction(HWND hwnd, Action what)
{
    const Op op = what == Action::IsWindow ? Op::IsWindow : what == Action::Raise ? Op::Raise : Op::Foreground;
    Answer a;
    return ask(hwnd, op, 0, 0, 0, &a) && a.ok;
}

} // namespace detail::bus

UINT RegisterWindowMessageW(LPCWSTR name)
{
    const QByteArray key = fmgdi::fromWide(name, -1).toLower().toUtf8();
    if (key.isEmpty() || key.size() > kMaxNameBytes || key.contains('\n'))
        return 0;
    static std::mutex lock;
    std::lock_guard guard(lock);
    const QString dir = busDir();
    if (!ensureBusDir(dir))
        return 0;
    const QByteArray path = QFile::encodeName(dir + QStringLiteral("/messages"));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0)
        return 0;
    ::fchmod(fd, 0666);
    UINT id = 0;
    if (::flock(fd, LOCK_EX) == 0) {
        QFile file;
        if (file.open(fd, QIODevice::ReadWrite, QFileDevice::DontCloseHandle)) {
            // One name per line; the line number gives the number.
            UINT next = kFirstRegistered;
            while (!file.atEnd() && next <= kLastRegistered) {
                QByteArray line = file.readLine(kMaxNameBytes + 2);
                if (line.endsWith('\n'))
                    line.chop(1);
                if (line == key) {
                    id = next;
                    break;
                }
                ++next;
            }
            if (!id && next <= kLastRegistered && file.seek(file.size()) && file.write(key + '\n') == key.size() + 1) {
                file.flush();
                id = next;
            }
        }
        ::flock(fd, LOCK_UN);
    }
    ::close(fd);
    return id;
}

BOOL ChangeWindowMessageFilter(UINT msg, DWORD action)
{
    std::lock_guard lk(g_filterLock);
    if (action == MSGFLT_ADD)
        g_allowed.insert(msg);
    else if (action == MSGFLT_REMOVE)
        g_allowed.erase(msg);
    else
        return 0;
    return 1;
}

} // namespace fmwin
