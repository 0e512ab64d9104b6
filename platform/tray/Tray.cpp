/*
 * Routes each icon call either to a text recorder or to the registered host, and carries the
 * host's click notices back to the owner's callback. The host pointer and the callback are
 * process-wide, and one mutex guards both. It is held only long enough to set or copy a value, so
 * host and callback code runs unlocked.
 */
#include "tray/Tray.h"
#include "system/TestSettings.h"

#include <QFile>
#include <QMutex>

namespace fmplat::tray {
namespace {

QMutex &lock()
{
    static QMutex m;
    return m;
}
Host *g_host = nullptr;
Callback g_callback;

IconRecord cut(IconRecord r)
{
    r.tip.truncate(127);
    r.balloonText.truncate(255);
    r.balloonTitle.truncate(63);
    return r;
}

bool record(uint32_t operation, const IconRecord &r)
{
    const QString path = TestSettingPath(TestSetting::TrayRecord);
    if (path.isEmpty())
        return false;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    static const char *const names[] = {"add", "modify", "delete"};
    QString line = QString("%1 window=%2 id=%3").arg(operation < 3 ? names[operation] : "unknown").arg(r.window).arg(r.id);
    if (operation == kDelete) {
        f.write(line.toUtf8() + "\n"); // an icon is removed by its owner and id alone
        return true;
    }
    // Flags are written in hexadecimal: kFlagMessage with kFlagTip appears as flags=0x5.
    line += QString(" flags=0x%1 message=%2").arg(r.flags, 0, 16).arg(r.callbackMessage);
    if (r.flags & kFlagTip)
        line += " tip=" + r.tip;
    if (r.flags & kFlagInfo)
        line += " balloon=" + r.balloonTitle + "|" + r.balloonText;
    // A line break in a tip or balloon would otherwise spread one call over several lines of the
    // recording.
    line.replace('\n', ' ');
    f.write(line.toUtf8() + "\n");
    // An operation above kDelete is still written, as "unknown", but answers false.
    return operation < 3;
}

} // namespace

void SetHost(Host *host)
{
    QMutexLocker l(&lock());
    g_host = host;
}

void SetCallback(Callback callback)
{
    QMutexLocker l(&lock());
    g_callback = std::move(callback);
}

void Notify(uint64_t window, uint32_t message, uint32_t id, uint32_t notice)
{
    // Calling a copy lets the callback use SetCallback or Notify itself without deadlocking on the
    // mutex, which is not recursive.
    Callback cb;
    {
        QMutexLocker l(&lock());
        cb = g_callback;
    }
    if (cb)
        cb(window, message, id, notice);
}

bool NotifyIcon(uint32_t operation, const IconRecord &record_)
{
    const IconRecord r = cut(record_);
    if (!TestSettingBytes(TestSetting::TrayRecord).isEmpty())
        return record(operation, r);
    Host *host;
    {
        QMutexLocker l(&lock());
        host = g_host;
    }
    return host && operation <= kDelete && host->Apply(operation, r);
}

bool IconPlace(uint64_t window, uint32_t id, QRect *rect, Edge *edge)
{
    if (rect)
        *rect = QRect();
    if (edge)
        *edge = Edge::Bottom;
    Host *host;
    {
        QMutexLocker l(&lock());
        host = g_host;
    }
    return host && host->Place(window, id, rect, edge);
}

} // namespace fmplat::tray
