// The local bus: registered message numbers shared by every process on the
// machine, and broadcasts that reach the top-level windows of the product's
// other processes. Each process with windows listens on a datagram socket in
// the bus folder; a frame is a fixed 24-byte record, anything else is dropped.
// A peer of another user (not root) may deliver only the message ids this
// process allowed with ChangeWindowMessageFilter.
#include "WinUiPrivate.h"

#include "Text.h"

#include <QByteArray>
#include <QDir>
#include <QString>

#include <atomic>
#include <cstring>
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

constexpr uint32_t kMagic = 0x42574D46; // "FMWB"
constexpr UINT kFirstRegistered = 0xC000, kLastRegistered = 0xFFFF;
constexpr int kMaxNameBytes = 255;

struct Frame {
    uint32_t magic;
    uint32_t msg;
    uint64_t wParam;
    int64_t lParam;
};
static_assert(sizeof(Frame) == 24);

QString busDir()
{
    const QByteArray env = qgetenv("FM_WINUI_BUS_DIR");
    return env.isEmpty() ? QStringLiteral("/tmp/fennmark-winui") : QString::fromLocal8Bit(env);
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

class Listener {
public:
    ~Listener()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_fd >= 0) {
            ::close(m_fd);
            ::unlink(m_path.constData());
        }
    }

    void start()
    {
        std::lock_guard lk(m_lock);
        if (m_fd >= 0 || m_failed)
            return;
        const QString dir = busDir();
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
        m_thread = std::thread([this] { run(); });
    }

    QByteArray path() const { return m_path; }

private:
    void run()
    {
        while (!m_stop) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0)
                continue;
            const int c = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (c < 0)
                continue;
            serve(c);
            ::close(c);
        }
    }

    static void serve(int c)
    {
        ucred cred{};
        socklen_t len = sizeof cred;
        if (::getsockopt(c, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0)
            return;
        const bool trusted = cred.uid == ::getuid() || cred.uid == 0;
        pollfd p{c, POLLIN, 0};
        if (::poll(&p, 1, 1000) <= 0)
            return;
        Frame f;
        // One bounded frame per connection; a longer packet is truncated and refused.
        const ssize_t n = ::recv(c, &f, sizeof f, MSG_TRUNC);
        if (n != ssize_t(sizeof f) || f.magic != kMagic)
            return;
        if (!trusted && !allowedFromOthers(f.msg))
            return;
        detail::postLocalBroadcast(f.msg, WPARAM(f.wParam), LPARAM(f.lParam));
    }

    std::mutex m_lock;
    int m_fd = -1;
    bool m_failed = false;
    QByteArray m_path;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
};

Listener &listener()
{
    static Listener l;
    return l;
}

void sendFrame(const QByteArray &path, const Frame &f)
{
    sockaddr_un addr{};
    if (size_t(path.size()) >= sizeof(addr.sun_path))
        return;
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return;
    if (::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0)
        ::send(fd, &f, sizeof f, MSG_NOSIGNAL);
    ::close(fd);
}

} // namespace

namespace detail::bus {

void ensureListening() { listener().start(); }

void broadcast(UINT msg, WPARAM w, LPARAM l)
{
    const Frame f{kMagic, msg, uint64_t(w), int64_t(l)};
    const QByteArray own = listener().path();
    const QDir dir(busDir());
    for (const QString &name : dir.entryList({QStringLiteral("*.sock")}, QDir::System | QDir::Files)) {
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        if (path != own)
            sendFrame(path, f);
    }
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
