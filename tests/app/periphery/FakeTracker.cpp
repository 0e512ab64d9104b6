// An ad-conversion library built only for tests: logs its calls, one line each,
// to the file named by FM_TEST_TRACKER_LOG.
#include <QFile>
#include <QString>

#include "ConversionTracker.h"

namespace {

void log(const QString &line)
{
    QFile f(qEnvironmentVariable("FM_TEST_TRACKER_LOG"));
    if (f.open(QIODevice::WriteOnly | QIODevice::Append))
        f.write(line.toUtf8() + "\n");
}

// Unlike an empty string, null stays visible in the log.
QString text(const char16_t *s) { return s ? QString::fromUtf16(s) : QString("<null>"); }

class Tracker final : public IConversionTracker {
public:
    void Release(int32_t deleteObject) override
    {
        // Logged first, because the object may be gone after the next statement. Only the value 1
        // deletes it; a call with 0 leaves just the line "release 0".
        log(QString("release %1").arg(deleteObject));
        if (deleteObject == 1)
            delete this;
    }
    int32_t Initialise(const char16_t *product, const char16_t *tag, int32_t account) override
    {
        log(QString("init %1 %2 %3").arg(text(product), text(tag)).arg(account));
        return 0;
    }
    void Track(const char16_t *t1, const char16_t *t2, const char16_t *t3, double number, const char16_t *t4) override
    {
        // The number gets QString's default six significant digits, so 1234567 is logged as
        // 1.23457e+06.
        log(QString("track %1|%2|%3|%4|%5").arg(text(t1), text(t2), text(t3)).arg(number).arg(text(t4)));
    }
};

} // namespace

extern "C" __attribute__((visibility("default"))) int32_t CreateInstance(const FmGuid *clsid, IConversionTracker **out)
{
    // The null tests come first because the comparison dereferences clsid. On failure, out is left
    // untouched; on success, each call yields a new tracker that lives until Release(1).
    if (!clsid || !out || !(*clsid == kConversionTrackerClsid))
        return -1;
    *out = new Tracker;
    return 0;
}
