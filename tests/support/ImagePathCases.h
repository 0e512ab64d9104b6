// Paths that are no disk image, for the checks of every image-open entry:
// a named pipe, a folder, an empty file, a file shorter than a sector, and a
// character device. A pipe would hold an open for ever; a PipeUnblocker
// turns such a hang into a failure: after a generous while it opens the pipe
// for writing, which lets a blocked reader go, and says that it had to.
#pragma once

#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fmtest {

struct ImagePathCase {
    const char *name;
    QString path;
    const char *reason; // what the refusal says about the path
};

// Makes the cases in `folder`; empty when one cannot be made.
inline QList<ImagePathCase> MakeImagePathCases(const QString &folder)
{
    const QString fifo = folder + "/pipe.img", dir = folder + "/folder.img", empty = folder + "/empty.img",
                  small = folder + "/small.img";
    if (::mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0 || ::mkdir(QFile::encodeName(dir).constData(), 0700))
        return {};
    QFile e(empty), s(small);
    if (!e.open(QIODevice::WriteOnly) || !s.open(QIODevice::WriteOnly) || s.write(QByteArray(100, 'x')) != 100)
        return {};
    return {{"pipe", fifo, "is a pipe, not a disk image"},
            {"folder", dir, "is a folder"},
            {"empty file", empty, "is empty"},
            {"file shorter than a sector", small, "shorter than one sector"},
            {"character device", QStringLiteral("/dev/zero"), "not a disk image"}};
}

class PipeUnblocker {
public:
    explicit PipeUnblocker(const QString &pipe, std::chrono::milliseconds after = std::chrono::seconds(20))
        : m_thread([this, path = QFile::encodeName(pipe), after] {
              const auto until = std::chrono::steady_clock::now() + after;
              while (!m_stop.load() && std::chrono::steady_clock::now() < until)
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
              if (m_stop.load())
                  return;
              m_fired = true;
              const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
              if (fd >= 0) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(200));
                  ::close(fd);
              }
          })
    {
    }
    ~PipeUnblocker()
    {
        m_stop = true;
        m_thread.join();
    }
    PipeUnblocker(const PipeUnblocker &) = delete;
    PipeUnblocker &operator=(const PipeUnblocker &) = delete;
    // True when the pipe had to be opened for a reader that waited on it.
    bool fired() const { return m_fired.load(); }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_fired{false};
    std::thread m_thread;
};

} // namespace fmtest
