/*
 * Turns messages into stamped lines and hands them to a background thread through a queue under
 * m_lock. Open prepares the file, creates the switch event and starts the thread; until it
 * succeeds, Print drops what it is given. run takes the queue as a whole and appends it to the
 * file. Stop lets run drain the queue, joins it and removes the switch, after which Print drops
 * lines again.
 */
#include "Log.h"

#include "Ini.h"
#include "Machine.h"
#include "system/NamedEvent.h"
#include "system/System.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <cstdarg>
#include <unistd.h>

namespace upwell {

KLogWriter::KLogWriter() = default;

// A std::thread destroyed while still joinable ends the process, so the join in Stop must come
// first.
KLogWriter::~KLogWriter() { Stop(); }

QString KLogWriter::EnabledEventName(qint64 pid)
{
    return QStringLiteral("Global\\F93DB58D-141B-43d2-BC67-36412B298D13-%1").arg(pid);
}

QString KLogWriter::Prefix(const QDateTime &time)
{
    const QDate d = time.date();
    const QTime t = time.time();
    return QString::asprintf("%d-%d-%d %02d:%02d:%02d %03d  ", d.year(), d.month(), d.day(), t.hour(), t.minute(),
                             t.second(), t.msec());
}

void KLogWriter::RollLogFile(const QString &path)
{
    const QFileInfo info(path);
    // The test is strict: 1048575 bytes stay, 1048576 roll.
    if (info.exists() && info.size() > kLogRollBytes) {
        const QString older = path + QLatin1Char('0');
        QFile::setPermissions(older, QFile::ReadOwner | QFile::WriteOwner);
        // QFile::rename refuses an existing target, so the older generation has to go first.
        QFile::remove(older);
        QFile::rename(path, older);
    }
    if (!QFileInfo::exists(path)) {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write("\xFF\xFE", 2);
    }
}

bool KLogWriter::Open(const QString &path)
{
    if (m_writer.joinable())
        return true;
    m_path = path;
    RollLogFile(path);
    auto event = std::make_unique<fmplat::NamedEvent>();
    if (!event->Create(EnabledEventName(::getpid()), true, true))
        return false;
    // A stale file of an earlier process with the same id starts switched on.
    event->Set();
    m_enabled = std::move(event);
    // Reset before the thread starts: a flag left from an earlier Stop would make run return as
    // soon as its queue is empty.
    m_stop = false;
    m_writer = std::thread([this] { run(); });
    return true;
}

void KLogWriter::Print(const QString &message)
{
    if (!m_enabled || !m_enabled->Wait(0))
        return;
    const QString line = Prefix(machine().now()) + message;
    {
        std::lock_guard lk(m_lock);
        m_queue.append(line);
    }
    m_wake.notify_one();
}

void KLogWriter::Printf(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const QString message = QString::vasprintf(format, args);
    va_end(args);
    Print(message);
}

void KLogWriter::run()
{
    for (;;) {
        QStringList batch;
        {
            std::unique_lock lk(m_lock);
            m_wake.wait(lk, [this] { return m_stop || !m_queue.isEmpty(); });
            // Swapping keeps the lock short: the file work below runs without it, so Print can go
            // on queuing.
            batch.swap(m_queue);
            // Leaving needs an empty batch as well as m_stop. With three lines queued at Stop, one
            // pass takes them and the next returns.
            if (batch.isEmpty() && m_stop)
                return;
        }
        QFile f(m_path);
        if (!f.open(QIODevice::Append))
            continue; // this batch is lost; the next one tries again
        QByteArray bytes;
        for (const QString &line : batch)
            bytes += fm::ini::EncodeUtf16Le(line + QStringLiteral("\r\n"));
        f.write(bytes);
    }
}

void KLogWriter::Stop()
{
    {
        std::lock_guard lk(m_lock);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_writer.joinable())
        m_writer.join();
    // The on/off flag of this process goes with it, so /run does not collect them.
    if (m_enabled) {
        QFile::remove(fmplat::NamedObjectFile(QStringLiteral("event"), EnabledEventName(::getpid())));
        m_enabled.reset();
    }
}

KLogWriter &Log()
{
    static KLogWriter log;
    return log;
}

void LogPrintf(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const QString message = QString::vasprintf(format, args);
    va_end(args);
    Log().Print(message);
}

} // namespace upwell
