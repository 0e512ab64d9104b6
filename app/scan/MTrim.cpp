#include "MTrim.h"

#include <QDebug>
#include <QtEndian>

#include "MFun.h"
#include "registry/Registry.h"

namespace {
using namespace fmplat::reg;

const QString kKey = QStringLiteral("SYSTEM\\CurrentControlSet\\Control\\FileSystem");
const QString kNtfsValue = QStringLiteral("DisableDeleteNotification");
const QString kRefsValue = QStringLiteral("RefsDisableDeleteNotification");
const QString kNtfsSetting = QStringLiteral("TRIM_NTFS");
const QString kRefsSetting = QStringLiteral("TRIM_ReFS");
constexpr int kErrorFileNotFound = 2;

bool openKey() { return KeyExists(Hive::LocalMachine, kKey); }

void logOpenFailure() { qDebug().noquote() << QString("Failed to open registry: %1").arg(kErrorFileNotFound); }

bool writeDword(const QString &name, quint32 value)
{
    Value v;
    v.type = kRegDword;
    v.data.resize(4);
    qToLittleEndian<quint32>(value, v.data.data());
    return SetValue(Hive::LocalMachine, kKey, name, v);
}
} // namespace

MTrim &MTrim::instance()
{
    static MTrim trim;
    return trim;
}

bool MTrim::readState()
{
    if (!openKey()) {
        m_ready = false;
        // Not a failure of the run: there is simply nothing to switch. The
        // line tells a reader of the log why TRIM was left alone.
        logOpenFailure();
        return false;
    }
    m_ntfsPresent = false;
    m_refsPresent = false;
    if (MFun::HasConfigValue(kNtfsSetting) && MFun::HasConfigValue(kRefsSetting)) {
        // An earlier run ended without restoring: put its saved values back.
        m_ntfs = MFun::GetConfigValue(kNtfsSetting).toInt();
        m_refs = MFun::GetConfigValue(kRefsSetting).toInt();
        writeDword(kNtfsValue, static_cast<quint32>(m_ntfs));
        writeDword(kRefsValue, static_cast<quint32>(m_refs));
        m_ntfsPresent = true;
        m_refsPresent = true;
        m_ready = true;
        return true;
    }
    quint32 value = 0;
    if (GetDword(Hive::LocalMachine, kKey, kNtfsValue, &value)) {
        m_ntfs = static_cast<qint32>(value);
        m_ntfsPresent = true;
    }
    if (GetDword(Hive::LocalMachine, kKey, kRefsValue, &value)) {
        m_refs = static_cast<qint32>(value);
        m_refsPresent = true;
    }
    m_ready = true;
    return true;
}

void MTrim::Disable()
{
    readState();
    if (!m_ready)
        return;
    MFun::SetConfigValue(kNtfsSetting, QString::number(m_ntfs));
    MFun::SetConfigValue(kRefsSetting, QString::number(m_refs));
    if (!openKey()) {
        logOpenFailure();
        return;
    }
    if (m_ntfsPresent && m_ntfs == 0)
        writeDword(kNtfsValue, 1);
    if (m_refsPresent && m_refs == 0)
        writeDword(kRefsValue, 1);
}

void MTrim::Restore()
{
    if (!m_ready)
        return;
    if (!openKey()) {
        logOpenFailure(); // the saved values stay for the next start
        return;
    }
    if (m_ntfsPresent && m_ntfs == 0)
        writeDword(kNtfsValue, 0);
    if (m_refsPresent && m_refs == 0)
        writeDword(kRefsValue, 0);
    MFun::RemoveConfigValue(kNtfsSetting);
    MFun::RemoveConfigValue(kRefsSetting);
    m_ready = false; // a second Restore (immediate exit, then the normal end) does nothing
}
