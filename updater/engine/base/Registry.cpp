/*
 * Wraps registry access under the local machine hive and keeps update bookkeeping there: first-run
 * flag, update times, failure counts and reminder dates. KRegKey turns error codes into true or
 * false and holds one open key at a time; the KHelper functions open a key of their own per call
 * and share nothing in memory. Reads and deletions open an existing key, while the plain setters
 * ask for it to be created. Times come from machine(), so they follow a replaced clock.
 */
#include "Registry.h"

#include "Log.h"
#include "Machine.h"

namespace upwell {

namespace reg = fmplat::reg;

bool KRegKey::OpenLocalMachine(const QString &subKey, bool openOnly)
{
    // Drops a key opened earlier, so one object can be reused and a failure does not leave the old
    // key in use.
    m_key.Close();
    if (openOnly)
        return m_key.Open(reg::Hive::LocalMachine, subKey, reg::kKeyWow64_32Key) == reg::kErrorSuccess;
    return m_key.Create(reg::Hive::LocalMachine, subKey, reg::kKeyWow64_32Key) == reg::kErrorSuccess;
}

bool KRegKey::CreateLocalMachineVolatile(const QString &subKey)
{
    m_key.Close();
    // A volatile key does not survive a restart. SetRegForceReboot relies on this: its flag is
    // cleared by the very reboot it asks for.
    return m_key.Create(reg::Hive::LocalMachine, subKey, reg::kKeyWow64_32Key, reg::kOptionVolatile) ==
           reg::kErrorSuccess;
}

bool KRegKey::QueryDWORDValue(const QString &name, uint32_t *out) const
{
    return m_key.QueryDword(name, out) == reg::kErrorSuccess;
}

bool KRegKey::QueryTextValue(const QString &name, QString *out) const
{
    return m_key.QueryString(name, out) == reg::kErrorSuccess;
}

bool KRegKey::SetStringValue(const QString &name, const QString &text)
{
    return m_key.IsOpen() && m_key.SetString(name, text) == reg::kErrorSuccess;
}

bool KRegKey::SetDWORDValue(const QString &name, uint32_t value)
{
    return m_key.IsOpen() && m_key.SetDword(name, value) == reg::kErrorSuccess;
}

bool KRegKey::SetBinaryValue(const QString &name, const QByteArray &bytes)
{
    reg::Value v;
    v.type = reg::kRegBinary;
    v.data = bytes;
    return m_key.IsOpen() && m_key.SetValue(name, v) == reg::kErrorSuccess;
}

bool KRegKey::QueryBinaryValue(const QString &name, QByteArray *out) const
{
    reg::Value v;
    // A value of another type counts as missing and out stays untouched; InitUpdateTimeStamp then
    // replaces it.
    if (m_key.QueryValue(name, &v) != reg::kErrorSuccess || v.type != reg::kRegBinary)
        return false;
    *out = v.data;
    return true;
}

bool KRegKey::DeleteValue(const QString &name) { return m_key.IsOpen() && m_key.DeleteValue(name) == reg::kErrorSuccess; }

bool KRegKey::DeleteSubKey(const QString &subKey)
{
    return m_key.IsOpen() && m_key.DeleteTree(subKey) == reg::kErrorSuccess;
}

bool KRegKey::EnumKey(int index, QString *name) const
{
    return m_key.IsOpen() && m_key.EnumKey(index, name) == reg::kErrorSuccess;
}

namespace KHelper {
namespace {

QString stamp(const char *format, const QDateTime &t)
{
    const QDate d = t.date();
    const QTime h = t.time();
    return QString::asprintf(format, d.year(), d.month(), d.day(), h.hour(), h.minute(), h.second());
}

uint32_t readCount(const QString &name)
{
    KRegKey key;
    uint32_t n = 0;
    // A missing key and a missing value both read as 0, so a fresh installation has no failures.
    if (!key.OpenLocalMachine(kUpdateKey, true) || !key.QueryDWORDValue(name, &n))
        return 0;
    return n;
}

} // namespace

uint64_t LocalFileTime(const QDateTime &time)
{
    // Reads the local date and time as if they were UTC, so the result counts local time.
    // 11644473600000 is the milliseconds from 1601 to 1970, and 10000 turns milliseconds into 100
    // ns ticks: 1970-01-01 00:00:01 local gives 116444736010000000.
    const QDateTime asUtc(time.date(), time.time(), Qt::UTC);
    return uint64_t(asUtc.toMSecsSinceEpoch() + 11644473600000LL) * 10000ULL;
}

bool ReadUpdateString(const QString &name, QString *out)
{
    KRegKey key;
    return key.OpenLocalMachine(kUpdateKey, true) && key.QueryTextValue(name, out);
}

void InitFirstUpdate()
{
    KRegKey key;
    QString text;
    // Writes the 0 only into an existing key without an update time; once SetUpdateTime has
    // succeeded, FirstUpdate is left alone here.
    if (key.OpenLocalMachine(kUpdateKey, true) && !key.QueryTextValue(QStringLiteral("UpwellUpdateTime"), &text))
        key.SetDWORDValue(QStringLiteral("FirstUpdate"), 0);
}

bool SetFirstRunFlag()
{
    KRegKey key;
    const bool ok = key.OpenLocalMachine(kUpdateKey, false) && key.SetDWORDValue(QStringLiteral("FirstUpdate"), 1);
    LogPrintf("KHelper::SetFirstRunFlag, return:%d", ok);
    return ok;
}

bool SetUpdateTime()
{
    KRegKey key;
    const QString now = stamp("%04d:%02d:%02d %02d:%02d:%02d", machine().now());
    const bool ok = key.OpenLocalMachine(kUpdateKey, false) && key.SetStringValue(QStringLiteral("UpwellUpdateTime"), now);
    LogPrintf("KHelper::SetUpdateTime:%s, return:%d", qUtf8Printable(now), ok);
    return ok;
}

bool IsNoRebootSinceUpdate()
{
    QString updated;
    if (!ReadUpdateString(QStringLiteral("UpwellUpdateTime"), &updated))
        return true;
    const QDateTime boot = machine().bootTime();
    if (!boot.isValid()) {
        LogPrintf("ATL::CTime format exception.");
        // An unknown boot time is answered as if a reboot had happened.
        return false;
    }
    const QString booted = stamp("%04d:%02d:%02d %02d:%02d:%02d", boot);
    LogPrintf("last run time:%s,  reboot time:%s", qUtf8Printable(updated), qUtf8Printable(booted));
    // Comparing text orders these stamps by time because the fields run from year to second,
    // zero-padded to a fixed width. Booted 2024:03:02 09:05:03 and updated 2024:03:02 10:00:00
    // gives true; equal stamps give false.
    return booted < updated;
}

void InitUpdateTimeStamp()
{
    KRegKey key;
    QByteArray old;
    // The first stamp is kept: a binary value already there ends the call.
    if (!key.OpenLocalMachine(kUpdateKey, false) || key.QueryBinaryValue(QStringLiteral("updatetime"), &old))
        return;
    const uint64_t ft = LocalFileTime(machine().now());
    QByteArray bytes(8, '\0');
    // Stores the low byte first, whatever the machine's byte order: a number ending in 0x0102
    // begins with the bytes 02 01.
    for (int i = 0; i < 8; ++i)
        bytes[i] = char((ft >> (8 * i)) & 0xFF);
    key.SetBinaryValue(QStringLiteral("updatetime"), bytes);
}

void SetRunDate()
{
    KRegKey key;
    if (key.OpenLocalMachine(kUpdateKey, false))
        key.SetStringValue(QStringLiteral("upwell_run_date"), machine().now().toString(QStringLiteral("yyyyMMdd")));
}

int SetNeedCheckDamaged(uint32_t flag)
{
    KRegKey key;
    if (key.OpenLocalMachine(kUpdateKey, false))
        key.SetDWORDValue(QStringLiteral("upwell_need_check_damaged"), flag);
    return 0;
}

bool DeleteNeedRebootKey()
{
    KRegKey key;
    return key.OpenLocalMachine(kUpdateKey, true) && key.DeleteSubKey(QStringLiteral("NeedReboot"));
}

bool SetRegForceReboot()
{
    KRegKey key;
    const bool ok = key.CreateLocalMachineVolatile(kForceRebootKey) && key.SetDWORDValue(QStringLiteral("value"), 1);
    LogPrintf("KHelper::SetRegForceReboot bForceReboot:%d return:%d", 1, ok);
    return ok;
}

void SetCs3FailTimes(uint32_t n)
{
    KRegKey key;
    if (key.OpenLocalMachine(kUpdateKey, false))
        key.SetDWORDValue(QStringLiteral("cs3failtimes"), n);
}

uint32_t GetFailTime() { return readCount(QStringLiteral("pellupFailTime")); }
uint32_t GetManualFailTime() { return readCount(QStringLiteral("pellupManualFailTime")); }

static void increment(const QString &name)
{
    KRegKey key;
    uint32_t n = 0;
    if (!key.OpenLocalMachine(kUpdateKey, false))
        return;
    // A first failure finds no value and stores 1.
    if (!key.QueryDWORDValue(name, &n))
        n = 0;
    key.SetDWORDValue(name, n + 1);
}

void IncFailTime() { increment(QStringLiteral("pellupFailTime")); }
void IncManualFailTime() { increment(QStringLiteral("pellupManualFailTime")); }

void DeleteFailTimes()
{
    KRegKey key;
    if (!key.OpenLocalMachine(kUpdateKey, true))
        return;
    key.DeleteValue(QStringLiteral("pellupFailTime"));
    key.DeleteValue(QStringLiteral("pellupManualFailTime"));
}

bool GetLastTipTime(QDateTime *out)
{
    QString text;
    const bool ok = ReadUpdateString(QStringLiteral("cs3oddtime"), &text) && !text.isEmpty();
    LogPrintf("KHelper::GetLastTipTime return:%d, Time:%s", ok, qUtf8Printable(text));
    if (!ok)
        return false;
    // Cuts the fixed-width stamp by position: 20240302090503 gives 2024, 3, 2 and 9:05:03. Text
    // that is not a number yields 0, hence an invalid date, which IsRebootTipDue handles.
    auto field = [&](int at, int n) { return text.mid(at, n).toInt(); };
    *out = QDateTime(QDate(field(0, 4), field(4, 2), field(6, 2)), QTime(field(8, 2), field(10, 2), field(12, 2)));
    return true;
}

bool SetLastRebootTipTime()
{
    KRegKey key;
    const QString now = stamp("%04d%02d%02d%02d%02d%02d", machine().now());
    const bool ok = key.OpenLocalMachine(kUpdateKey, false) && key.SetStringValue(QStringLiteral("cs3oddtime"), now);
    LogPrintf("KHelper::SetLastRebootTipTime return:%d, Time:%s", ok, qUtf8Printable(now));
    return ok;
}

bool IsRebootTipDue()
{
    QDateTime last;
    // Without a stored reminder nothing is due; SetLastRebootTipTime has to start the count.
    if (!GetLastTipTime(&last))
        return false;
    const QDate today = machine().now().date();
    // A stored day that is not a valid date counts as today's.
    const QDate stored = last.date().isValid() ? last.date() : today;
    if (stored > today) {
        // The clock went back: start counting again from now.
        SetLastRebootTipTime();
        return false;
    }
    // Counts calendar days and ignores the hour: stored on 2 March, it is due from 22 March; on 21
    // March the count is 19.
    return stored.daysTo(today) >= 20;
}

bool IsOtherProcessCheckDue()
{
    QString text;
    if (!ReadUpdateString(QStringLiteral("quarn_update_check_other_process"), &text))
        return true;
    // A differing day is enough, even a later one left after the clock went back.
    // SetOtherProcessCheckDate settles it for today.
    return text != machine().now().toString(QStringLiteral("yyyy-MM-dd"));
}

bool SetOtherProcessCheckDate()
{
    KRegKey key;
    return key.OpenLocalMachine(kUpdateKey, false) &&
           key.SetStringValue(QStringLiteral("quarn_update_check_other_process"),
                              machine().now().toString(QStringLiteral("yyyy-MM-dd")));
}

} // namespace KHelper
} // namespace upwell
