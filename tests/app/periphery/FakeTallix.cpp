// A telemetry client library built only for tests: implements the calls of
// TallixAbi.h and appends every submitted record as one JSON line to the file
// named by FM_TEST_TALLIX_LOG. FM_TEST_TALLIX_INIT=fail makes initialise fail.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "TallixAbi.h"

namespace {

// A null pointer ends up as an empty JSON string, so the log does not tell null from empty.
QString text(const char16_t *s) { return s ? QString::fromUtf16(s) : QString(); }

// Opens and closes the file for each line, so a line is written out before the call returns. If
// the file can't be opened, the line is dropped silently.
void append(const QJsonObject &line)
{
    QFile f(qEnvironmentVariable("FM_TEST_TALLIX_LOG"));
    if (f.open(QIODevice::WriteOnly | QIODevice::Append))
        f.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + "\n");
}

class Record final : public ITallixRecord {
public:
    void Header(const char16_t *uuid, const char16_t *version, uint32_t tid1, int32_t tid2, int32_t tryNo) override
    {
        // QJsonValue has no unsigned type; as an int, a tid1 of 4294967295 would be logged as -1,
        // while a double holds it exactly.
        data.insert("header", QJsonArray{text(uuid), text(version), double(tid1), tid2, tryNo});
    }
    // A second call replaces the schema, whereas fields are appended and keep their order and
    // duplicates.
    void Schema(const char16_t *schema) override { data.insert("schema", text(schema)); }
    void TextField(const char16_t *name, const char16_t *value) override
    {
        fields.append(QJsonObject{{"name", text(name)}, {"type", "text"}, {"value", text(value)}});
    }
    void Reserved3() override {}
    void IntField(const char16_t *name, int32_t value) override
    {
        fields.append(QJsonObject{{"name", text(name)}, {"type", "int"}, {"value", value}});
    }
    QJsonObject data;
    QJsonArray fields;
};

class Client final : public ITallixClient {
public:
    bool Initialise(int32_t kind, const char16_t *url) override
    {
        // Logged before the result is decided, so a failing initialise leaves its line too.
        append(QJsonObject{{"init", kind}, {"url", text(url)}});
        return qEnvironmentVariable("FM_TEST_TALLIX_INIT") != "fail";
    }
    void Reserved1() override {}
    void Submit(ITallixRecord *record) override
    {
        // The cast is unchecked: only records made by CreateRecord may be passed in.
        auto *r = static_cast<Record *>(record);
        // Works on a copy, so the record stays unchanged until it is released.
        QJsonObject line = r->data;
        line.insert("fields", r->fields);
        append(line);
    }
    void Reserved3() override {}
    void CreateRecord(ITallixRecord **record) override { *record = new Record; }
    void ReleaseRecord(ITallixRecord *record) override
    {
        delete static_cast<Record *>(record);
        append(QJsonObject{{"released", true}});
    }
};

} // namespace

extern "C" __attribute__((visibility("default"))) int32_t DllGetClassObject(const FmGuid *clsid, const FmGuid *iid,
                                                                            void **out)
{
    const FmGuid zero {};
    if (!clsid || !iid || !out || !(*clsid == zero) || !(*iid == kTallixClientIid))
        return -2147467262; // E_NOINTERFACE
    // One client serves every caller and is never handed over; only records are created and
    // released.
    static Client client;
    *out = static_cast<ITallixClient *>(&client);
    return 0;
}
