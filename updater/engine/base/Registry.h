// upwell's registry values. Everything lives below HKEY_LOCAL_MACHINE in the
// 32-bit view (upwell acts as a 32-bit program), so machine software keys land
// below "Software\WOW6432Node". Volatile keys live below /run and are gone
// after a restart.
#pragma once

#include "registry/RegKey.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>

namespace upwell {

inline const QString kUpdateKey = QStringLiteral("SOFTWARE\\Orvelle\\FMCommon\\Update");
inline const QString kForceRebootKey = QStringLiteral("SOFTWARE\\Orvelle\\FMCommon\\Update\\ReupdateForceReboot");
inline const QString kVeskarUpdateKey = QStringLiteral("SOFTWARE\\Orvelle\\Veskar\\Update");
inline const QString kUninstallKey = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Veskar");

// One key of HKEY_LOCAL_MACHINE in the 32-bit view.
class KRegKey {
public:
    // openOnly: the key must exist; otherwise it is opened or created.
    bool OpenLocalMachine(const QString &subKey, bool openOnly);
    bool CreateLocalMachineVolatile(const QString &subKey);
    long Close() { return m_key.Close(); }
    bool QueryDWORDValue(const QString &name, uint32_t *out) const;
    bool QueryTextValue(const QString &name, QString *out) const;
    bool SetStringValue(const QString &name, const QString &text);
    bool SetDWORDValue(const QString &name, uint32_t value);
    bool SetBinaryValue(const QString &name, const QByteArray &bytes);
    bool QueryBinaryValue(const QString &name, QByteArray *out) const;
    bool DeleteValue(const QString &name);
    bool DeleteSubKey(const QString &subKey);
    // The name of the index-th subkey; false past the last one.
    bool EnumKey(int index, QString *name) const;
    bool IsOpen() const { return m_key.IsOpen(); }

private:
    fmplat::reg::RegKey m_key;
};

// The single values of "SOFTWARE\Orvelle\FMCommon\Update".
namespace KHelper {
bool ReadUpdateString(const QString &name, QString *out);
void InitFirstUpdate();
bool SetFirstRunFlag();
bool SetUpdateTime();
bool IsNoRebootSinceUpdate();
void InitUpdateTimeStamp();
void SetRunDate();
int SetNeedCheckDamaged(uint32_t flag);
bool DeleteNeedRebootKey();
bool SetRegForceReboot();
void SetCs3FailTimes(uint32_t n);
uint32_t GetFailTime();
void IncFailTime();
void IncManualFailTime();
uint32_t GetManualFailTime();
void DeleteFailTimes();
// "cs3oddtime" split into its fields; false when absent or empty.
bool GetLastTipTime(QDateTime *out);
bool SetLastRebootTipTime();
bool IsRebootTipDue();
bool IsOtherProcessCheckDue();
bool SetOtherProcessCheckDate();
// A FILETIME (100 ns since 1601) of a local time taken as it reads.
uint64_t LocalFileTime(const QDateTime &time);
} // namespace KHelper

} // namespace upwell
