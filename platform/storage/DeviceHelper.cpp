#include "storage/DeviceHelper.h"

#include "storage/Storage.h"
#include "system/TestSettings.h"
#include "system/TrustedFile.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <QDebug>
#include <QFile>
#include <QFileInfo>

namespace fmplat::detail {

namespace {

std::atomic<quint64> g_started{0};

constexpr char kProgramName[] = "fmdevcall";

// The helper lies in the program folder: beside the library or program that
// holds this code (libKrinto.so, Veskar), else beside the running program.
// A test program lies elsewhere and names the build's through its setting.
QString helperProgram()
{
    QStringList candidates;
    if (TestSettingIsSet(TestSetting::DeviceHelper))
        candidates << TestSettingPath(TestSetting::DeviceHelper);
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void *>(&helperProgram), &info) && info.dli_fname && info.dli_fname[0] == '/')
        candidates << QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath() + '/' + kProgramName;
    const QString self = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    if (!self.isEmpty())
        candidates << QFileInfo(self).absolutePath() + '/' + kProgramName;
    for (const QString &candidate : std::as_const(candidates)) {
        QString resolved;
        if (QFileInfo::exists(candidate) && IsTrustedProgram(candidate, &resolved))
            return resolved;
    }
    return {};
}

} // namespace

quint64 DeviceHelper::StartCount() { return g_started.load(); }

} // namespace fmplat::detail

namespace fmplat {
quint64 DeviceHelperStarts() { return detail::DeviceHelper::StartCount(); }
} // namespace fmplat

namespace fmplat::detail {

std::shared_ptr<DeviceHelper> DeviceHelper::Start()
{
    static std::once_flag warned;
    const QString program = helperProgram();
    if (program.isEmpty()) {
        std::call_once(warned, [] {
            qWarning().noquote() << "The device-call helper" << kProgramName
                                 << "is not in the program folder: devices are listed with what the system"
                                    " tells of them, and not read while the machine is listed.";
        });
        return nullptr;
    }
    int sockets[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, sockets) != 0)
        return nullptr;
    // The helper is spawned without copying this process (a fork of a large
    // program costs its page tables, and every page it writes afterwards a
    // fault): its socket end as standard input, nothing else open, no signal
    // blocked. Its first process leaves a second one behind and ends at
    // once, so the helper belongs to init and nothing here waits for a
    // process that may never end.
    const QByteArray path = QFile::encodeName(program);
    char *const argv[] = {const_cast<char *>(path.constData()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_adddup2(&actions, sockets[1], 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    sigset_t none, pipe;
    sigemptyset(&none);
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &pipe);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t first = -1;
    const int spawned = ::posix_spawn(&first, path.constData(), &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(sockets[1]);
    if (spawned != 0) {
        ::close(sockets[0]);
        return nullptr;
    }
    ++g_started;
    std::shared_ptr<DeviceHelper> helper(new DeviceHelper(sockets[0]));
    helper->m_setting = CurrentProgramSetting();
    std::thread([helper] { helper->readAnswers(); }).detach();
    // Its first process, which only forks the helper, is reaped off the
    // caller's way.
    std::thread([first] {
        while (::waitpid(first, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return helper;
}

DeviceHelper::DeviceHelper(int socket) : m_socket(socket) {}

DeviceHelper::~DeviceHelper()
{
    if (m_socket >= 0)
        ::close(m_socket);
}

bool DeviceHelper::SendNote(const std::string &path, uint32_t id, int fd)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_gone)
        return false;
    devcall::Request note;
    note.op = devcall::Op::Note;
    note.id = m_nextId++;
    note.offset = id;
    note.path = path;
    return devcall::sendFrame(m_socket, devcall::encodeRequest(note), fd, MSG_DONTWAIT) >= 0;
}

bool DeviceHelper::Send(devcall::Request request, int fd, Done done, uint32_t *id)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_gone || m_finished)
            return false;
        request.id = m_nextId++;
        // What the answer is checked against; a survey's path and areas are not needed.
        devcall::Request asked;
        asked.id = request.id;
        asked.op = request.op;
        asked.offset = request.offset;
        asked.length = request.length;
        // Waiting before it is sent: its answer may come before Send returns.
        m_pending.emplace(request.id, Pending{std::move(asked), std::move(done)});
    }
    if (id)
        *id = request.id;
    // Sent outside the lock, which the reader of the answers takes for each
    // frame. Requests are small and the helper reads them at once; a full
    // socket means it is gone or broken, and it is not waited for.
    const std::string frame = devcall::encodeRequest(request);
    if (devcall::sendFrame(m_socket, frame, fd, MSG_DONTWAIT) >= 0)
        return true;
    // Gone or broken: the reader hears the end and lets everyone else waiting know.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_gone = true;
    m_pending.erase(request.id);
    ::shutdown(m_socket, SHUT_RDWR);
    return false;
}

bool DeviceHelper::Gone()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_gone;
}

bool DeviceHelper::Idle()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_gone && !m_finished && m_pending.empty();
}

QString DeviceHelper::CurrentProgramSetting()
{
    return TestSettingIsSet(TestSetting::DeviceHelper) ? TestSettingPath(TestSetting::DeviceHelper) : QString();
}

void DeviceHelper::Finish()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_finished = true;
    closeWhenIdleLocked();
}

void DeviceHelper::closeWhenIdleLocked()
{
    // The helper reads the end of its requests and ends; the reader then
    // reads the end of the answers and lets go of the socket.
    if (m_finished && m_pending.empty())
        ::shutdown(m_socket, SHUT_RDWR);
}

void DeviceHelper::readAnswers()
{
    std::vector<char> buffer(devcall::kMaxFrame + 1);
    for (;;) {
        devcall::ReceivedFrame got = devcall::receiveFrame(m_socket, buffer);
        if (got.size <= 0)
            break;
        std::vector<int> &fds = got.fds;
        devcall::Answer answer;
        Done done;
        bool valid =
            !got.truncated && fds.size() <= 1 && devcall::decodeAnswer(buffer.data(), size_t(got.size), &answer);
        if (valid) {
            std::lock_guard<std::mutex> lock(m_mutex);
            const auto it = m_pending.find(answer.id);
            if (it != m_pending.end()) {
                // An answer that cannot be the one asked for is nonsense,
                // as a malformed frame is: the helper is not heard further.
                valid = devcall::answerFitsRequest(it->second.asked, answer);
                // A frame of an answer that goes on (a survey's area) leaves
                // the request waiting for the rest.
                if (valid && answer.more) {
                    done = it->second.done;
                } else if (valid) {
                    done = std::move(it->second.done);
                    m_pending.erase(it);
                }
            }
        }
        if (!done) {
            // Not an answer to anything asked: let go of what came with it.
            for (int fd : fds)
                ::close(fd);
            if (!valid)
                break;
            continue;
        }
        const bool last = !answer.more;
        done(answer, fds.empty() ? -1 : fds.front(), false);
        // Only an answer's last frame leaves one request less.
        if (last) {
            std::lock_guard<std::mutex> lock(m_mutex);
            closeWhenIdleLocked();
        }
    }
    // Gone: whoever still waits hears so.
    std::map<uint32_t, Pending> pending;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_gone = true;
        pending.swap(m_pending);
        ::shutdown(m_socket, SHUT_RDWR);
    }
    for (auto &entry : pending) {
        devcall::Answer none;
        none.id = entry.first;
        none.error = EIO;
        entry.second.done(none, -1, true);
    }
}

} // namespace fmplat::detail
