/*
 * Keeps each event as two characters in a file that cooperating processes read and rewrite under
 * an exclusive lock. Create or Open settles the path, and Set, Reset and Wait all go through
 * update, which opens and locks the file anew each time. No process is woken by a change: waiters
 * poll.
 */
#include "system/NamedEvent.h"
#include "system/System.h"

#include <QFile>

#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace fmplat {
namespace {

// State file: byte 0 = '1' signalled / '0' not; byte 1 = 'm' manual / 'a' auto reset.
QString eventPath(const QString &name) { return NamedObjectFile("event", name); }

class LockedFile {
public:
    LockedFile(const QString &path, bool create)
    {
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | (create ? O_CREAT : 0),
                      0644);
        // Blocks until the other holders let go. Closing the descriptor in the destructor releases
        // the lock, so a read and a write through one object form a single step to other lockers.
        if (m_fd >= 0 && ::flock(m_fd, LOCK_EX) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~LockedFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool ok() const { return m_fd >= 0; }
    bool read(char state[2]) { return ::pread(m_fd, state, 2, 0) == 2; }
    bool write(const char state[2]) { return ::pwrite(m_fd, state, 2, 0) == 2; }

private:
    int m_fd = -1;
};

} // namespace

bool NamedEvent::Create(const QString &name, bool manualReset, bool initialState, bool *existed)
{
    m_path = eventPath(name);
    LockedFile f(m_path, true);
    if (!f.ok())
        return false;
    char state[2];
    // A file just made is empty, so the two-byte read fails; that is how a new event is told from
    // an existing one, whose reset mode is kept too.
    const bool had = f.read(state);
    if (existed)
        *existed = had;
    if (had)
        return true;
    state[0] = initialState ? '1' : '0';
    state[1] = manualReset ? 'm' : 'a';
    return f.write(state);
}

bool NamedEvent::Open(const QString &name)
{
    m_path = eventPath(name);
    LockedFile f(m_path, false);
    char state[2];
    if (!f.ok() || !f.read(state)) {
        // With no path, later calls fail at once in update, even if another process creates the
        // event meanwhile.
        m_path.clear();
        return false;
    }
    return true;
}

bool NamedEvent::update(char *value, bool consume)
{
    if (m_path.isEmpty())
        return false;
    LockedFile f(m_path, false);
    char state[2];
    if (!f.ok() || !f.read(state))
        return false;
    // The test and the reset happen under one lock, so of two waiters on an auto-reset event only
    // one sees '1'.
    if (consume) { // a wait: true when signalled; an auto-reset event resets
        if (state[0] != '1')
            return false;
        if (state[1] == 'a') {
            state[0] = '0';
            return f.write(state);
        }
        return true;
    }
    state[0] = *value;
    return f.write(state);
}

bool NamedEvent::Set()
{
    char v = '1';
    return update(&v, false);
}

bool NamedEvent::Reset()
{
    char v = '0';
    return update(&v, false);
}

// The state is tested before the clock, so a timeout of 0 still makes one attempt. With 25, the
// tries fall at about 0, 10, 20 and 30 ms, and the last one gives up.
bool NamedEvent::Wait(int timeoutMs)
{
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        if (update(nullptr, true))
            return true;
        const auto waited =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        if (timeoutMs >= 0 && waited >= timeoutMs)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace fmplat
