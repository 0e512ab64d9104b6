#include "MOfficeAutomation.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QTemporaryDir>
#include <QWaitCondition>

#include <csignal>
#include <memory>

#include "office/LibreOffice.h"

namespace {

std::atomic<int> g_stepMs{100};
constexpr int kBaseSteps = 100;
constexpr int kMaxExtraSteps = 100;
constexpr int kThreadStartLimitMs = 30000;
constexpr qint64 kConversionLimitMs = 10LL * 60 * 1000; // the watchdog ends it long before

// One conversion; shared with the Office thread so that a late result has somewhere to go.
struct OfficeTask {
    QString path;
    int kind = 0;
    QString result;
    bool done = false;
    QMutex mutex;
    QWaitCondition finished;
};

} // namespace

void SetOfficeWatchdogStepMs(int ms) { g_stepMs = qMax(1, ms); }

void MOfficePreviewThread::run()
{
    QObject context;
    m_context = &context;
    emit initFinished();
    m_ready = true;
    exec();
    m_ready = false;
    m_context = nullptr;
}

QString ConvertOfficeDocument(const QString &path, int kind)
{
    if (kind < 1 || kind > 3)
        return {};
    const QString soffice = fmplat::office::FindLibreOffice();
    if (soffice.isEmpty())
        return {};
    const QString format = kind == 3 ? QStringLiteral("png") : QStringLiteral("pdf");
    const QFileInfo info(path);
    const QString output = info.absolutePath() + "/" + info.fileName().section('.', 0, 0) + "." + format;
    QTemporaryDir work(QDir::tempPath() + "/tessivo-office-XXXXXX");
    if (!work.isValid())
        return {};
    const fmplat::office::Conversion run =
        fmplat::office::Convert(soffice, path, format, work.path(), kConversionLimitMs);
    if (run.produced.isEmpty())
        return {};
    QFile::remove(output);
    return QFile::copy(run.produced, output) ? output : QString();
}

QString RunOfficeTask(MOfficePreviewThread *thread, const QString &path, int kind, int &outcome)
{
    if (!thread) {
        outcome = 6;
        return {};
    }
    if (!thread->isRunning())
        thread->start(QThread::InheritPriority);
    // The thread is ready as soon as it runs its loop; a busy machine may take
    // a while to let it. Only a thread that ended or never got going in far
    // more time than that refuses.
    for (int waited = 0; !thread->ready() && thread->isRunning() && waited < kThreadStartLimitMs; waited += 10)
        QThread::msleep(10);
    // No Office window is ever shown by the headless converter: a window of the
    // user's own cannot be disturbed, so only readiness can refuse.
    QObject *context = thread->context();
    if (!thread->ready() || !context) {
        outcome = 6;
        return {};
    }
    auto task = std::make_shared<OfficeTask>();
    task->path = path;
    task->kind = kind;
    QMetaObject::invokeMethod(context, [task] {
        const QString result = ConvertOfficeDocument(task->path, task->kind);
        QMutexLocker lock(&task->mutex);
        task->result = result;
        task->done = true;
        task->finished.wakeAll();
    }, Qt::QueuedConnection);

    int extra = 0;
    bool done = false;
    {
        QMutexLocker lock(&task->mutex);
        for (int step = 0; step < kBaseSteps + extra && !task->done; ++step) {
            // Every step without an Office window to hide earns one more, up to 100 more.
            if (extra < kMaxExtraSteps)
                ++extra;
            task->finished.wait(&task->mutex, ulong(g_stepMs.load()));
        }
        done = task->done;
    }
    if (!done) {
        outcome = 4;
        qDebug().noquote() << "Office Preview TimeOut: " << path;
        // Only the conversion this worker started goes: its own process group.
        const int group = fmplat::office::RunningConversionGroup();
        if (group > 0)
            ::kill(-group, SIGKILL);
        return {};
    }
    const QString result = task->result;
    outcome = result.isEmpty() ? 1 : 2;
    return result;
}
