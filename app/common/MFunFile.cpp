// File, folder and device-path helpers.
#include "MFun.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "krinto/Krinto.h"
#include "storage/Storage.h"

namespace {
// Windows-style device paths are resolved to disk numbers and compared with drives and devices;
// the rest are small helpers for paths, file text, the logo, day starts and suffixes.
// GetDeviceNumber, IsUsbDevice and IsOnSystemDrive return whether the question could be answered
// and write the answer through a pointer that may be null. A false result leaves that target
// untouched, so callers must check it before using the value.
const QStringList kOfficeSuffixes = {"xlsx", "pptx", "docx", "wps", "et", "dps", "doc", "xls", "ppt"};
const QString kPdfSuffix = QStringLiteral("pdf");
const QString kPhysicalDrivePrefix = QStringLiteral("\\\\.\\PhysicalDrive");

// Device paths are the Windows device names; the storage layer maps them to
// this machine's block devices, so the number is the one the device lists show.
bool deviceNumberOf(const QString &devicePath, quint32 *number)
{
    const int n = fmplat::DiskNumberOfDevice(devicePath);
    // Must be caught before the cast below, which would turn -1 into 4294967295.
    if (n < 0)
        return false;
    if (number)
        *number = static_cast<quint32>(n);
    return true;
}
} // namespace

bool MFun::GetDeviceNumber(const QString &devicePath, quint32 *number)
{
    return deviceNumberOf(devicePath, number);
}

bool MFun::IsUsbDevice(const QString &devicePath, bool *usb)
{
    if (devicePath.size() >= 32)
        return false;
    quint32 number = 0;
    if (!deviceNumberOf(devicePath, &number))
        return false;
    // A disk number that is missing from the current drive list gives false, which means "unknown"
    // and not "no USB device".
    for (const fmplat::DiskInfo &disk : fmplat::PhysicalDrives()) {
        if (disk.number == static_cast<int>(number)) {
            if (usb)
                *usb = disk.usb;
            return true;
        }
    }
    return false;
}

bool MFun::IsOnSystemDrive(const QString &devicePath, bool *onSystem)
{
    // Accepts only the form "\\.\C:", with the letter at index 4 and the colon at index 5; more
    // text may follow. "\\.\PhysicalDrive0" fails because index 5 holds 'h'.
    if (!devicePath.startsWith(QStringLiteral("\\\\.\\")) || devicePath.size() < 6 || devicePath[5] != ':')
        return false;
    // The volume holding "/" is drive C: on this platform, as the system folder's drive.
    const QChar systemLetter = QChar('c');
    if (onSystem)
        *onSystem = devicePath[4].toLower() == systemLetter;
    return true;
}

bool MFun::IsDriveOnDevice(QChar letter, IMDevice *device)
{
    if (!device || device->IsImage())
        return false;
    quint32 volumeNumber = 0;
    // The letter must resolve to a disk even for a partition, where the number itself is not
    // compared afterwards.
    if (!deviceNumberOf(QStringLiteral("\\\\.\\") + letter + ":", &volumeNumber))
        return false;
    const QString name = device->GetName();
    const int type = device->GetType();
    if (type == 1) { // disk
        if (name.size() < kPhysicalDrivePrefix.size())
            return false;
        bool ok = false;
        const uint n = name.mid(kPhysicalDrivePrefix.size()).toUInt(&ok);
        // Without `ok`, a name with no digits after the prefix would convert to 0 and pass for
        // disk 0.
        return ok && n == volumeNumber;
    }
    // A partition name is exactly "\\.\D:", six characters. The letter is compared with its case,
    // so it must be passed in the case the device name uses.
    if (type == 2) // partition
        return name.size() == 6 && name[4] == letter;
    return false;
}

QString MFun::JoinPath(const QString &folder, const QString &name)
{
    // Native separators: '\' on Windows, '/' here.
    return QDir::toNativeSeparators(QDir(folder).absoluteFilePath(name));
}

void MFun::ToNativeSeparators(QString &text) { text = QDir::toNativeSeparators(text); }

QString MFun::ReadFileAsString(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened and an empty file both give an empty string, so callers cannot
    // tell them apart.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QPixmap MFun::GetLogoPixmap(const QSize &size)
{
    QPixmap logo(QStringLiteral(":/images/logo_32.png"));
    if (logo.isNull())
        return QPixmap();
    // The result covers the requested size and can exceed it in one direction: a square logo asked
    // for at 40x20 comes back as 40x40.
    return logo.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
}

qint64 MFun::DayStartSeconds(int days)
{
    // Moves by calendar days, with 0 for today and -1 for yesterday, and not by 86400 seconds, so
    // the result is still local midnight when a clock change lies in between.
    const QDate day = QDate::currentDate().addDays(days);
    return QDateTime(day, QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch();
}

bool MFun::SuffixInList(const QString &suffix, const QStringList &list)
{
    // Compares whole suffixes without the dot: "DOCX" matches "docx", ".docx" does not.
    return list.contains(suffix, Qt::CaseInsensitive);
}

bool MFun::IsOfficeSuffix(const QString &suffix) { return SuffixInList(suffix, kOfficeSuffixes); }
bool MFun::IsPdfSuffix(const QString &suffix) { return SuffixInList(suffix, {kPdfSuffix}); }
