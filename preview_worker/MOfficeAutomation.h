// The Office conversion fallback behind the helper: one conversion at a time on
// a thread of its own, by LibreOffice headless (Word and Excel documents to
// PDF, presentations to PNG), under a watchdog that gives up after 10 to 20 s
// and then ends the conversion's own process group, never other processes of
// the same name. The preview path does not use it (MOfficeLoader::helperOnly);
// it is kept working and tested for a configuration that switches it on.
#pragma once

#include <QString>
#include <QThread>

#include <atomic>

class MOfficePreviewThread : public QThread {
    Q_OBJECT
public:
    bool ready() const { return m_ready.load(); }
    // An object that lives on the thread while it runs: conversions are queued to it.
    QObject *context() const { return m_context.load(); }

signals:
    void initFinished();

protected:
    void run() override;

private:
    std::atomic<bool> m_ready{false};
    std::atomic<QObject *> m_context{nullptr};
};

// Converts path (kind 1 Word, 2 Excel, 3 PowerPoint) on the Office thread and
// waits for it under the watchdog; the result file's path or "". Outcome: 2
// converted, 1 nothing came out, 4 given up, 6 refused (the thread is not ready).
QString RunOfficeTask(MOfficePreviewThread *thread, const QString &path, int kind, int &outcome);
// The conversion itself (on the Office thread): the output beside the
// document, named up to its first dot plus ".pdf" or ".png"; "" when none.
QString ConvertOfficeDocument(const QString &path, int kind);
// The watchdog's step (100 ms; tests shorten or lengthen it). The wait is 100
// steps plus one more for each step with no Office window to hide, at most 200.
void SetOfficeWatchdogStepMs(int ms);
