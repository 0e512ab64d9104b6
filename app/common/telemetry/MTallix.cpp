/*
 * Turns usage events into typed records and hands them to an optional client library. Nothing is
 * sent until Init has found a collector address, loaded the library and obtained a client. Most
 * reports then take one path: begin creates a record with its schema and header, text and number
 * append the fields, and finish submits and releases it. A report whose schema comes from the
 * caller builds its record itself but ends in the same finish. The client pointer is the shared
 * switch, and a null one makes a report end without sending.
 */
#include "MTallix.h"

#include <QSysInfo>

#include "AppGlobals.h"
#include "CloudConfig.h"
#include "CmdLineParser.h"
#include "InstallId.h"
#include "MFun.h"
#include "ServerHost.h"
#include "TallixAbi.h"
#include "registry/Registry.h"

namespace {

// The pointer leads into the string's own buffer, so it must not be kept. A temporary passed as an
// argument lives until the whole call has returned, which is why the inline conversions below
// work.
const char16_t *utf16Of(const QString &s) { return reinterpret_cast<const char16_t *>(s.utf16()); }

// A missing or non-numeric setting counts as 0, so the header can be filled without further tests:
// "12" gives 12, while an empty text or "12x" gives 0.
qint32 settingInt(const char *key)
{
    bool ok = false;
    const qint32 v = MFun::GetConfigValue(QString::fromLatin1(key)).toInt(&ok);
    return ok ? v : 0;
}

// The unsigned twin is needed for values above 2147483647: "3000000000" is read here, but would
// fail in settingInt and give 0.
quint32 settingUInt(const char *key)
{
    bool ok = false;
    const quint32 v = MFun::GetConfigValue(QString::fromLatin1(key)).toUInt(&ok);
    return ok ? v : 0;
}

} // namespace

MTallix *MTallix::instance()
{
    static MTallix *tallix = new MTallix; // lives until the process ends
    return tallix;
}

// May be called again after a failure: every step is then repeated, so a setting or library that
// has appeared since is picked up. After a success it returns at once and keeps the existing
// client.
bool MTallix::Init()
{
    if (ready)
        return true;
    const QString report = MFun::GetConfigValue("report");
    // An absent setting stays empty and never reaches replaceHost. The test below also stops when
    // the replacement itself comes out empty.
    reportUrl = report.isEmpty() ? QString()
                                 : ServerHost::replaceHost(report, ServerHost::instance()->currentGroup().collectorHost);
    if (reportUrl.isEmpty())
        return false;

    library.setFileName(AppGlobals::instance().telemetryLibraryPath);
    if (!library.load())
        return false; // no library: telemetry stays off
    auto entry = reinterpret_cast<FmDllGetClassObject>(library.resolve("DllGetClassObject"));
    void *object = nullptr;
    const FmGuid zero {};
    // The call counts only when the entry exists, returns 0 and has stored a pointer. The cast
    // from void goes straight to the interface, so the library must have stored exactly that
    // interface pointer.
    if (entry && entry(&zero, &kTallixClientIid, &object) == 0 && object)
        client = static_cast<ITallixClient *>(object);
    if (client) {
        // A client that refuses the address is forgotten, so a non-null client also means an
        // initialised one and begin need not look at ready.
        ready = client->Initialise(2, utf16Of(reportUrl));
        if (!ready)
            client = nullptr;
    }
    // With a client the library has to stay loaded, because the code behind the client's virtual
    // calls lies in it.
    if (!client)
        library.unload();
    return ready;
}

void MTallix::resetForTest()
{
    // The client is dropped before the unload, since its virtual table goes away with the library.
    // A later Init builds the address and client anew.
    client = nullptr;
    ready = false;
    rawFlag = false;
    if (library.isLoaded())
        library.unload();
}

// Only the exact text "1" counts as agreement; a missing value or "true" does not.
bool MTallix::personalInfoAllowed() { return MFun::GetConfigValue("report_personal_info") == QLatin1String("1"); }

// Gives null without a client or when the library creates no record, so callers test the result
// before adding fields. A record that is returned must be passed to finish, or it is never
// released.
ITallixRecord *MTallix::begin(const char *schema)
{
    if (!client)
        return nullptr;
    ITallixRecord *record = nullptr;
    client->CreateRecord(&record);
    if (!record)
        return nullptr;
    if (schema)
        record->Schema(utf16Of(QString::fromLatin1(schema)));
    QString uuid;
    GetInstallUuid(&uuid);
    const QString version = AppGlobals::instance().appVersion;
    record->Header(utf16Of(uuid), utf16Of(version), settingUInt("Tid1"), settingInt("Tid2"), settingInt("TryNo"));
    return record;
}

// The client is used untested, so this takes only a record obtained while one was set. Submission
// comes before release, and the pointer must not be used afterwards.
void MTallix::finish(ITallixRecord *record)
{
    client->Submit(record);
    client->ReleaseRecord(record);
}

// An empty value is still added as a field, so the record keeps the field order its schema
// announces.
void MTallix::text(ITallixRecord *record, const char *name, const QString &value)
{
    record->TextField(utf16Of(QString::fromLatin1(name)), utf16Of(value));
}

void MTallix::number(ITallixRecord *record, const char *name, qint32 value)
{
    record->IntField(utf16Of(QString::fromLatin1(name)), value);
}

void MTallix::reportFunctionUsage(int step, const QString &scanFileSize, const QString &scanFileNum,
                                  const QString &checkFileSize, const QString &checkFileNum,
                                  const QStringList &checkFileType, const QString &scanDstName,
                                  const QString &scanDst, int result, int errCode)
{
    // The calls below add the fields in the order and with the names of this schema. A change to
    // one side needs the same change on the other.
    ITallixRecord *r = begin("dr_function_usage_new:8106 user_info:string vip_level:int func_type:int "
                             "scan_dst:string scan_dst_name:string scan_file_size:string scan_file_num:string "
                             "check_file_size:string check_file_num:string check_file_type:string step:int "
                             "result:int err_code:int");
    if (!r)
        return;
    // A copy, because the caller's list is const. With the flag set, "jpg" and "png" go out as
    // "[fm_raw]|jpg|png".
    QStringList types = checkFileType;
    if (rawFlag)
        types.prepend("[fm_raw]");
    // A target name picked from a folder is a path of the user's.
    const bool isPath = scanDstName.contains('/') || scanDstName.contains('\\');
    text(r, "user_info", "0");
    number(r, "vip_level", 0);
    number(r, "func_type", 1);
    text(r, "scan_dst", scanDst);
    text(r, "scan_dst_name", isPath && !personalInfoAllowed() ? QString() : scanDstName);
    text(r, "scan_file_size", scanFileSize);
    text(r, "scan_file_num", scanFileNum);
    text(r, "check_file_size", checkFileSize);
    text(r, "check_file_num", checkFileNum);
    text(r, "check_file_type", types.join('|'));
    number(r, "step", step);
    // Keeps the low byte only: -1 goes out as 255 and 256 as 0.
    number(r, "result", result & 0xFF);
    number(r, "err_code", errCode);
    finish(r);
}

// Fits two free texts into the usage record: text1 travels as the only file type and text2 as the
// checked file size.
void MTallix::reportFunctionResult(int step, const QString &text1, const QString &text2, int result)
{
    reportFunctionUsage(step, QString(), QString(), text2, QString(), {text1}, QString(), QString(), result, 0);
}

void MTallix::reportFunction(int functionId, const QString &targetName)
{
    // Set before the report, so this record already carries the mark. It stays for later usage
    // records until this method is called with another id.
    rawFlag = functionId == 10;
    // The id travels as text in scan_dst, so 10 becomes "10".
    reportFunctionUsage(2, QString(), QString(), QString(), QString(), {}, targetName, QString::number(functionId), 0,
                        0);
}

void MTallix::reportRecoveryData(int checked, int previewOk, int previewFailed, int headerOk, int headerBad,
                                 int recovered, int previewTips)
{
    ITallixRecord *r = begin("dr_rec_data_info:8115 user_info:string vip_level:byte check_file_num:int "
                             "preview_succ_num:int preview_fail_num:int normal_header_num:int "
                             "corrput_header_num:int finish_rec_num:int preview_tips:byte");
    if (!r)
        return;
    text(r, "user_info", "0");
    number(r, "vip_level", 0);
    number(r, "check_file_num", checked);
    number(r, "preview_succ_num", previewOk);
    number(r, "preview_fail_num", previewFailed);
    number(r, "normal_header_num", headerOk);
    number(r, "corrput_header_num", headerBad);
    number(r, "finish_rec_num", recovered);
    // Any positive count becomes 1, while zero and negative values become 0.
    number(r, "preview_tips", previewTips > 0 ? 1 : 0);
    finish(r);
}

void MTallix::reportFileShred(const ShredReport &s)
{
    ITallixRecord *r = begin("dr_file_shred:8119 user_type:byte vip_level:byte action:byte add_method:byte "
                             "confirm_pop:byte result:byte file_path:string file_count:int subfolder_count:int "
                             "total_size:int clear_records:byte shred_time:string shred_method:byte err_msg:string");
    if (!r)
        return;
    number(r, "user_type", IsInstalledToday() ? 1 : 2);
    number(r, "vip_level", 0);
    number(r, "action", s.action);
    number(r, "add_method", s.add_method);
    number(r, "confirm_pop", s.confirm_pop);
    number(r, "result", s.result);
    text(r, "file_path", personalInfoAllowed() ? s.file_path : QString());
    number(r, "file_count", s.file_count);
    number(r, "subfolder_count", s.subfolder_count);
    number(r, "total_size", static_cast<qint32>(s.total_size));
    number(r, "clear_records", static_cast<qint32>(s.clear_records));
    text(r, "shred_time", s.shred_time);
    number(r, "shred_method", s.shred_method);
    text(r, "err_msg", s.err_msg);
    finish(r);
}

void MTallix::reportFeedback(const QString &content, const QString &contact, int contactType)
{
    ITallixRecord *r = begin("dr_feedback:8107 user_info:string vip_level:byte contact_type:byte "
                             "contact_num:string content:string");
    if (!r)
        return;
    text(r, "user_info", "0");
    number(r, "vip_level", 0);
    number(r, "contact_type", contactType);
    text(r, "contact_num", personalInfoAllowed() ? contact : QString());
    text(r, "content", content);
    finish(r);
}

void MTallix::reportAbTest()
{
    ITallixRecord *r = begin("dr_ab_test:8113 rate_value:string version:byte");
    if (!r)
        return;
    text(r, "rate_value", QString::number(CloudConfig::instance()->abTestGroup()));
    number(r, "version", 1);
    finish(r);
}

void MTallix::reportActive()
{
    ITallixRecord *r = begin("dr_active:8116 user-info:string vip-level:byte source:byte osbit:byte "
                             "dotnet_ver:string");
    if (!r)
        return;
    const auto &parser = fm::cmdLine::CmdLineParser::instance();
    // Without the switch the source is 1; a switch whose value is no number gives 0.
    int source = 1;
    const auto it = parser.GetVal("source");
    if (it != parser.end())
        source = it->second.toInt();
    uint32_t release = 0;
    fmplat::reg::GetDword(fmplat::reg::Hive::LocalMachine, "SOFTWARE\\Microsoft\\NET Framework Setup\\NDP\\v4\\Full",
                          "Release", &release);
    text(r, "user-info", "0");
    number(r, "vip-level", 0);
    number(r, "source", source);
    // Asks for the processor of the machine, not the build of the program, so a 32-bit build on a
    // 64-bit system still reports 64.
    number(r, "osbit", QSysInfo::currentCpuArchitecture().compare("i386", Qt::CaseInsensitive) == 0 ? 32 : 64);
    text(r, "dotnet_ver", QString::number(release));
    finish(r);
}

void MTallix::reportRaw(const QList<QPair<QString, QString>> &pairs)
{
    if (!client)
        return;
    ITallixRecord *record = nullptr;
    client->CreateRecord(&record);
    if (!record)
        return;
    // The first pair must be named "table_info" and hold the schema; the fields therefore start at
    // index 1.
    if (!pairs.isEmpty() && pairs.first().first.compare("table_info", Qt::CaseInsensitive) == 0) {
        record->Schema(utf16Of(pairs.first().second));
        QString uuid;
        GetInstallUuid(&uuid);
        record->Header(utf16Of(uuid), utf16Of(AppGlobals::instance().appVersion), settingUInt("Tid1"), settingInt("Tid2"),
                       settingInt("TryNo"));
        const bool personal = personalInfoAllowed();
        for (int i = 1; i < pairs.size(); ++i) {
            const QString &value = pairs[i].second;
            // A slash, backslash or "@" marks a value as a possible path or mail address. Without
            // agreement it is blanked, not dropped, so the later fields keep their places.
            const bool looksPersonal = value.contains('/') || value.contains('\\') || value.contains('@');
            record->TextField(utf16Of(pairs[i].first), utf16Of(looksPersonal && !personal ? QString() : value));
        }
    }
    // Stands outside the block because a created record has to be released whichever way the test
    // went.
    finish(record);
}
