/*
 * Fetches a JSON object of settings on a worker thread, at most once per run, and turns it into
 * stored settings, test buckets and preview limits. start() signals the fetcher, whose result
 * returns as a pointer through a queued signal; onConfigDownloaded() then owns it, ends the
 * thread, applies the values and announces the end, also after a failed fetch. The generation
 * number ties each result and thread end to the start that caused it, so stop() can make late ones
 * void.
 */
#include "CloudConfig.h"

#include <QDebug>
#include <QJsonDocument>
#include <QThread>
#include <QUrl>

#include <cstdlib>
#include <ctime>

#include "AppGlobals.h"
#include "InstallId.h"
#include "MFun.h"
#include "NetRequest.h"
#include "ServerHost.h"

namespace {

struct KeyEntry {
    int index;
    const char *name;
};

// Callers use the index and the server uses the name. Indexes 3 and 4 are also written as literals
// in apply() and abTestGroup(), so renumbering them here would break those.
const KeyEntry kKeys[] = {
    {3, "probability_of_delete_deep_scan"},
    {4, "probability_of_ab_test"},
    {7, "auto_pdf_repair"},
    {8, "auto_pdf_repair_size"},
    {9, "preview_ext"},
    {10, "preview_size_limit"},
    {11, "regist_shell_ext"},
    {12, "preview_close_office_dialog"},
    {13, "file_show_mode"},
    {14, "show_corrupt_icon"},
    {17, "download_aspose"},
    {25, "days_limit_of_rescan"},
    {26, "file_count_limit_of_rescan"},
    {27, "enable_file_shred"},
};

// Integer of a member, or the default when it is absent or no number.
int intOf(const QJsonObject &o, const QString &key, int defaultValue)
{
    const QJsonValue v = o.value(key);
    // A number with a fraction, such as 2.5, gives the default too, since toInt() converts whole
    // values only.
    return v.isDouble() ? v.toInt(defaultValue) : defaultValue;
}

bool storedInt(const QString &key, int *out)
{
    // False stands for an empty or non-numeric setting, which lets applyBucket() tell "never
    // drawn" from a stored 0.
    const QString text = MFun::GetConfigValue(key);
    if (text.isEmpty())
        return false;
    bool ok = false;
    *out = text.toInt(&ok);
    return ok;
}

} // namespace

QString CloudConfig::keyName(int index)
{
    for (const KeyEntry &k : kKeys)
        if (k.index == index)
            return QString::fromLatin1(k.name);
    return QString();
}

// Runs on the worker thread. Null stands for every failure; otherwise the caller owns the object,
// which is empty when the reply has no "display" member.
QJsonObject *CloudConfigFetcher::fetchConfigImpl()
{
    const QString base = MFun::GetConfigValue("vip");
    if (base.isEmpty())
        return nullptr;
    const QString address =
        ServerHost::replaceHost(base + "/abtesting/config/get", ServerHost::instance()->currentGroup().serviceHost);

    QJsonObject body;
    body.insert("common", RequestCommon().toJson());
    body.insert("key", "display");
    const HeaderList headers = {{"Content-Type", "application/json"}, {"X-Fm-Productid", "81"}};
    const NetResult reply = SendHttpsRequest(QUrl(address), "POST", headers,
                                             QJsonDocument(body).toJson(QJsonDocument::Indented), nullptr, kTimeoutMs);
    if (!reply.finished)
        return nullptr;

    const QJsonDocument doc = QJsonDocument::fromJson(reply.body);
    if (!doc.isObject())
        return nullptr;
    const QJsonObject common = doc.object().value("resp_common").toObject();
    if (common.isEmpty())
        return nullptr;
    const int ret = common.value("ret").toInt(0);
    if (ret != 0) {
        qDebug().noquote() << "fetch cloud fail, ret:" << ret << " msg:" << common.value("msg").toString()
                           << " request_id:" << common.value("request_id").toString();
        return nullptr;
    }
    return new QJsonObject(doc.object().value("data").toObject().value("display").toObject());
}

void CloudConfigFetcher::fetchConfig() { emit onConfigDownloaded(fetchConfigImpl()); }

CloudConfig *CloudConfig::instance()
{
    static CloudConfig config;
    return &config;
}

CloudConfig::~CloudConfig() { delete data; }

void CloudConfig::start()
{
    // stop() leaves startedOnce set, so a later start() does nothing until resetForTest() clears
    // it.
    if (fetchThread || startedOnce)
        return; // one fetch per run
    startedOnce = true;
    fetched = false;
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    fetchThread = new QThread;
    // A queued "finished" of a thread that stop() already ended must not reach a newer one.
    const quint64 thisFetch = ++fetchGeneration;
    connect(fetchThread, &QThread::finished, this, [this, thisFetch]() {
        if (thisFetch == fetchGeneration)
            onThreadQuit();
    });
    fetcher = new CloudConfigFetcher;
    fetcher->moveToThread(fetchThread);
    // A fetch that stop() ended may still have its result queued here; it is
    // no answer to a later fetch (it would also quit that fetch's thread).
    connect(fetcher, &CloudConfigFetcher::onConfigDownloaded, this, [this, thisFetch](QJsonObject *respDataObj) {
        // Say start() made the generation 1 and stop() raised it to 2: a result still queued
        // carries 1, and is freed here because nobody else owns it.
        if (thisFetch != fetchGeneration) {
            delete respDataObj;
            return;
        }
        onConfigDownloaded(respDataObj);
    });
    connect(this, &CloudConfig::startFetch, fetcher, &CloudConfigFetcher::fetchConfig);
    fetchThread->start(QThread::InheritPriority);
    // The fetcher lives in the new thread, so this call is queued there and waits until that
    // thread's event loop runs.
    emit startFetch();
}

void CloudConfig::stop()
{
    if (fetchThread) {
        ++fetchGeneration; // the pending "finished" notice and result are dropped
        disconnect(fetchThread, &QThread::finished, this, nullptr);
        fetchThread->quit(); // also ends the local event loop of a running fetch
        // The thread must have ended before it and the fetcher are deleted: destroying a running
        // QThread aborts the program, and the fetcher could still be at work.
        fetchThread->wait();
        delete fetchThread;
        fetchThread = nullptr;
    }
    delete fetcher;
    fetcher = nullptr;
}

void CloudConfig::onThreadQuit()
{
    if (!fetchThread)
        return;
    // "finished" is emitted shortly before the thread really ends, so the wait is needed before
    // the delete.
    fetchThread->wait();
    delete fetchThread;
    fetchThread = nullptr;
    delete fetcher;
    fetcher = nullptr;
}

void CloudConfig::onConfigDownloaded(QJsonObject *respDataObj)
{
    // A failed fetch passes null, which also drops the values held before.
    delete data;
    data = respDataObj;
    // The thread's "finished" is queued to this object, so onThreadQuit() cannot run in the middle
    // of this method.
    if (fetchThread)
        fetchThread->quit();
    if (respDataObj)
        apply(*respDataObj);
    // Set before the signals, so that their receivers already see the fetch as done, whether or
    // not it brought data.
    fetched = true;
    MFun::LoadPreviewExtensions();
    emit fetchFinished();
    emit finished();
}

void CloudConfig::applyBucket(int index)
{
    const QString key = keyName(index);
    const int p = data ? intOf(*data, key, 0) : 0;
    const QString bucketKey = "abtest_" + key + "_value";
    const QString probabilityKey = "abtest_" + key;
    int storedBucket = 0;
    int storedProbability = 0;
    // The draw is kept as long as the probability is unchanged, so a user stays in the same bucket
    // from run to run; a new probability leads to a new draw.
    if (storedInt(bucketKey, &storedBucket) && storedInt(probabilityKey, &storedProbability) &&
        storedProbability == p) {
        buckets[index] = storedBucket;
        return;
    }
    const int r0 = std::rand();
    // Discards 1 to 100 values before the one that counts.
    for (int i = 0; i < (r0 % 100) + 1; ++i)
        (void)std::rand();
    const int r = std::rand();
    // The draw lies between 1 and 100, so p = 30 gives bucket 1 for 1 to 30 and bucket 0 for 31 to
    // 100. With p = 0 it is always 0, with p = 100 always 1.
    const int bucket = p >= (r % 100) + 1 ? 1 : 0;
    buckets[index] = bucket;
    MFun::SetConfigValue(bucketKey, QString::number(bucket));
    MFun::SetConfigValue(probabilityKey, QString::number(p));
}

void CloudConfig::apply(const QJsonObject &display)
{
    // onConfigDownloaded() passes the very object that data points to, which needs no copy; any
    // other object is copied, because applyBucket() reads from data and not from the parameter.
    if (data != &display && !data)
        data = new QJsonObject(display);
    else if (data != &display)
        *data = display;
    applyBucket(3);
    applyBucket(4);
    // Test mode leaves these settings alone, but the two buckets above are stored even then.
    if (!AppGlobals::instance().testMode) {
        MFun::SetConfigValue("auto_pdf_repair", QString::number(intOf(display, "auto_pdf_repair", 0)));
        MFun::SetConfigValue("auto_pdf_repair_size", QString::number(intOf(display, "auto_pdf_repair_size", 20)));
        MFun::SetConfigValue("regist_shell_ext", QString::number(intOf(display, "regist_shell_ext", 0)));
        const QJsonValue ext = display.value("preview_ext");
        // A missing or non-text value overwrites the stored list with an empty one.
        MFun::SetConfigValue("preview_ext", ext.isString() ? ext.toString() : QString());
        MFun::SetConfigValue("preview_close_office_dialog",
                             QString::number(intOf(display, "preview_close_office_dialog", -1)));
        MFun::SetConfigValue("file_show_mode", QString::number(intOf(display, "file_show_mode", -1)));
        MFun::SetConfigValue("show_corrupt_icon", QString::number(intOf(display, "show_corrupt_icon", -1)));
        MFun::SetConfigValue("enable_file_shred", QString::number(intOf(display, "enable_file_shred", 0)));
    }
    const QJsonValue limits = display.value("preview_size_limit");
    if (limits.isObject()) {
        const QJsonObject o = limits.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            const int v = it.value().isDouble() ? it.value().toInt(-1) : -1;
            // Zero, negative and non-numeric limits are skipped, and a limit already held for that
            // key stays in force.
            if (v > 0)
                previewSizeLimits[it.key()] = v;
        }
    }
}

int CloudConfig::intValue(int index, int defaultValue) const
{
    if (!data)
        return defaultValue;
    const QString key = keyName(index);
    // The default covers three cases: no data, an unknown index, and a member that is absent or no
    // whole number.
    return key.isEmpty() ? defaultValue : intOf(*data, key, defaultValue);
}

QJsonValue CloudConfig::value(int index) const
{
    const QString key = keyName(index);
    if (!data || key.isEmpty())
        return QJsonValue(QJsonValue::Null);
    return data->value(key);
}

int CloudConfig::abTestGroup() const
{
    // 0 means that no bucket has been set yet, which differs from bucket 0: that one is reported
    // as group 2.
    if (!buckets.contains(4))
        return 0;
    return buckets.value(4) == 1 ? 1 : 2;
}

void CloudConfig::resetForTest()
{
    // Comes first, so that no worker is running and no queued result is accepted while the state
    // is cleared.
    stop();
    delete data;
    data = nullptr;
    buckets.clear();
    fetched = false;
    startedOnce = false;
    previewSizeLimits.clear();
}
