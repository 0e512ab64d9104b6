// "upwell.log": UTF-16LE text with a byte-order mark, one line per step,
// "%d-%d-%d %02d:%02d:%02d %03d  " (local time) before each message. Any
// thread queues lines; one writer thread appends them in batches, opening
// the file only while it writes. One older generation stays as "upwell.log0".
//
// Logging of a process can be switched off and on from outside through the
// named event "Global\F93DB58D-141B-43d2-BC67-36412B298D13-<pid>" (a state
// file in the named-object folder, writable only by its owner and root).
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace fmplat {
class NamedEvent;
}

namespace upwell {

// A log file above this many bytes is rolled over when the log opens.
constexpr qint64 kLogRollBytes = 0xFFFFF;

class KLogWriter {
public:
    KLogWriter();
    ~KLogWriter();
    // True when the writer runs.
    bool Open(const QString &path);
    // Queues one line; never waits for the disk.
    void Print(const QString &message);
    // printf-style; %s takes UTF-8.
    void Printf(const char *format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(2, 3);
    // Ends the writer after it has written what was queued.
    void Stop();
    QString path() const { return m_path; }

    // The name of the on/off event of a process.
    static QString EnabledEventName(qint64 pid);
    // "2024-3-2 09:05:03 007  " for the given time.
    static QString Prefix(const QDateTime &time);
    // Rolls path to path + "0" when it is larger than kLogRollBytes, and makes
    // sure a file with the byte-order mark exists.
    static void RollLogFile(const QString &path);

private:
    void run();
    bool m_stop = false;
    std::unique_ptr<fmplat::NamedEvent> m_enabled;
    std::thread m_writer;
    QString m_path;
    std::mutex m_lock;
    std::condition_variable m_wake;
    QStringList m_queue;
};

// The process's log.
KLogWriter &Log();
// Shorthand for Log().Printf.
void LogPrintf(const char *format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(1, 2);

} // namespace upwell
