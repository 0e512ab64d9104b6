/*
 * Provides the machine's install identifier and the request fields that carry it. GetInstallUuid
 * prefers the stored value and generates and stores a new one only when reading fails.
 * RequestCommon calls it during construction, next to reading settings through MFun, and toJson
 * then copies the fields into one object.
 */
#include "InstallId.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QUuid>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

#include "MFun.h"
#include "registry/Registry.h"
#include "storage/Storage.h"

namespace reg = fmplat::reg;

const char *const kInstallUuidKey =
    "CLSID\\{C13DCA80-7FFD-415C-994A-5A56BF192E07}\\Implemented Categories\\{E7073712-3EAA-4157-9C64-2CAA0725D65E}";

bool ReadInstallUuid(QString *out)
{
    reg::Value v;
    if (!reg::GetValue(reg::Hive::ClassesRoot, kInstallUuidKey, "idex", &v, reg::View::Reg32))
        return false;
    // A value of another type counts as absent, so GetInstallUuid generates a new identifier.
    if (v.type != reg::kRegSz && v.type != reg::kRegExpandSz)
        return false;
    // The text is made of 16-bit units, so an empty or odd byte count is rejected.
    if (v.data.size() < 2 || v.data.size() % 2 != 0)
        return false;
    *out = reg::StringText(v);
    return true;
}

void GenerateInstallUuid(QString *out)
{
    // Reseeds the generator of the whole process. Two calls within one second get the same number
    // here, so the UUID and the milliseconds must tell them apart.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    QString pre = QString::asprintf("%05ld", static_cast<long>(std::rand()));

    const QUuid g = QUuid::createUuid();
    if (!g.isNull())
        pre += QString::asprintf("%08lX%04X%04x%02X%02X%02X%02X%02X%02X%02X%02X", static_cast<unsigned long>(g.data1),
                                 g.data2, g.data3, g.data4[0], g.data4[1], g.data4[2], g.data4[3], g.data4[4],
                                 g.data4[5], g.data4[6], g.data4[7]);

    const QDateTime now = QDateTime::currentDateTime();
    pre += QString::asprintf("%03d%02d%02d%04d%02d%02d%02d", now.time().msec(), now.time().minute(), now.date().day(),
                             now.date().year(), now.time().hour(), now.time().second(), now.date().month());

    char name[260] = {};
    // A failed lookup hashes an empty name, so this part still adds 32 digits.
    if (::gethostname(name, sizeof(name) - 1) != 0)
        name[0] = '\0';
    pre += QString::fromLatin1(QCryptographicHash::hash(QByteArray(name), QCryptographicHash::Md5).toHex());

    // The system directory's volume is the root file system here.
    unsigned long freeLow = 0;
    fmplat::FileSystemState root;
    // Only the low 32 bits are kept, which fit the ten digits printed below: 5368709120 free bytes
    // become 1073741824. A failed query leaves 0.
    if (fmplat::QueryFileSystem(QStringLiteral("/"), &root))
        freeLow = static_cast<unsigned long>(root.freeBytes & 0xFFFFFFFFu);
    pre += QString::asprintf("%010lu", freeLow);

    *out = QString::fromLatin1(QCryptographicHash::hash(pre.toUtf8(), QCryptographicHash::Md5).toHex());
}

void RemoveInstallUuid()
{
    // The whole class key: it holds nothing but the identifier.
    const QString key = QString::fromLatin1(kInstallUuidKey);
    // "CLSID\" takes up positions 0 to 5, so the search from 6 finds the backslash after the class
    // id, and the whole class key is deleted.
    reg::DeleteTree(reg::Hive::ClassesRoot, key.left(key.indexOf(QLatin1Char('\\'), 6)), reg::View::Reg32);
}

bool GetInstallUuid(QString *out)
{
    QString id;
    if (!ReadInstallUuid(&id)) {
        GenerateInstallUuid(&id);
        // If the write fails, the caller still gets this identifier, but a later call generates a
        // different one.
        if (!id.isEmpty())
            reg::SetString(reg::Hive::ClassesRoot, kInstallUuidKey, "idex", id, reg::View::Reg32); // failure ignored
    }
    // With a null out the identifier is still created and stored.
    if (out)
        *out = id;
    return !id.isEmpty();
}

static qint32 settingAsInt(const char *key)
{
    bool ok = false;
    const qint32 v = MFun::GetConfigValue(QString::fromLatin1(key)).toInt(&ok);
    // A missing or non-numeric setting becomes 0.
    return ok ? v : 0;
}

RequestCommon::RequestCommon()
{
    // Constructing this can write to the registry through GetInstallUuid. Fields not set here keep
    // their defaults until the caller fills them.
    tid1 = settingAsInt("Tid1");
    tid2 = settingAsInt("Tid2");
    app_id = MFun::GetConfigValue("AppID");
    GetInstallUuid(&uuid);
    tryno = MFun::GetConfigValue("TryNo");
}

QJsonObject RequestCommon::toJson() const
{
    // Unset fields are sent too, as 0 or empty text.
    QJsonObject o;
    o.insert("open_id", open_id);
    o.insert("token", token);
    o.insert("app_id", app_id);
    o.insert("request_id", request_id);
    o.insert("vip_version", vip_version);
    o.insert("uuid", uuid);
    o.insert("platform", platform);
    o.insert("lang", lang);
    o.insert("tryno", tryno);
    o.insert("tid1", tid1);
    o.insert("tid2", tid2);
    o.insert("tod1", tod1);
    o.insert("tod2", tod2);
    o.insert("spid", spid);
    o.insert("function_id", function_id);
    o.insert("install_time", install_time);
    return o;
}
