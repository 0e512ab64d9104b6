// The install itself, without windows: get the payload (appended to setup,
// or downloaded over HTTPS and checked), unpack it into the install folder on
// a second thread while reporting progress, then record the installation and
// make it visible: "AppData.ini", shortcuts, the uninstaller, and last the
// uninstall entry. Nothing that makes the product look installed is made
// before every item is in place, and a folder that an earlier, interrupted
// run left behind is cleared first.
//
// How it plugs into setup's windows: the progress page's worker hook calls
// InstallWorker on its thread with InstallOptions filled from the UI data and
// the entry's state, and an InstallState that forwards to the page's shared
// progress fields (a few lines: every operation is one field); `post`
// reaches the page's window (messages 1124 and 1125), `report` the usage
// records. WorkerProgress is a stand-alone state (silent runs, tests).
#pragma once

#include "CurlClient.h"
#include "InstallFiles.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>

namespace setup {

struct InstallOptions {
    QString installPath;
    InstallNames names;
    // The running setup program, copied as the uninstaller (empty: this process's file).
    QString setupPath;
    // The payload address of this system's bitness (https), and what the
    // download must be: its size and SHA-256 (hex or raw). Without both (or
    // without an address) nothing is downloaded: an unchecked payload is
    // never unpacked.
    QString payloadUrl;
    int64_t payloadSize = -1;
    QByteArray payloadSha256;
    // Texts of the finish page after a failure.
    QString downloadFailText; // Download_Install_Package_Fail_Text
    QString uncheckedText;    // Download_Unchecked_Text: no size or digest to check a download against
    QString unzipFailText;    // Unzip_Fail_Text_Code
    // Pauses that keep the pages readable (tests shorten them).
    int unpackPauseMs = 1000;
    int minimumShowMs = 2000;
    // Seams to the rest of setup; each may be empty.
    std::function<void(int step, int errorCode, int subErrorCode, const QString &message)> report;
    std::function<void(unsigned message)> post; // 1124 download starts, 1125 unpacking starts
    std::function<void()> terminateInstalledProcesses;
    // The embedded payload ("BTE" 143 for 64 bit, 144 for 32 bit); by default
    // the resources appended to the running program (their digests checked).
    std::function<bool(uint32_t id, QByteArray *out)> loadPayload;
};

// What the worker writes and reads of the progress page's state. The page
// reads it on its timer; files and error text are complete once Finish ran.
class InstallState {
public:
    virtual ~InstallState() = default;
    virtual void SetDownloadPhase(int on) = 0;
    virtual void SetUnpackPhase(int on) = 0;
    virtual void SetUnpackPercent(unsigned percent) = 0;
    virtual void SetSucceeded(int ok) = 0;
    virtual bool Succeeded() const = 0;
    virtual void SetError(const QString &text) = 0;
    virtual void AddInstalledFiles(const QStringList &paths) = 0;
    virtual QStringList InstalledFiles() const = 0;
    // The download's progress; an answer other than 0 stops the download.
    virtual int OnDownloadProgress(double received, double expected) = 0;
    // The worker's last step.
    virtual void Finish() = 0;
};

// A state of its own: percent of received / (expected + 1) for the
// download; stopRequested (set from any thread) stops it.
class WorkerProgress : public InstallState {
public:
    std::atomic<int> downloadPhase{0};
    std::atomic<unsigned> downloadPercent{0};
    std::atomic<int> stopRequested{0};
    std::atomic<int> unpackPhase{0};
    std::atomic<unsigned> unpackPercent{0};
    std::atomic<int> succeeded{0};
    std::atomic<int> finished{0};

    void SetDownloadPhase(int on) override { downloadPhase = on; }
    void SetUnpackPhase(int on) override { unpackPhase = on; }
    void SetUnpackPercent(unsigned percent) override { unpackPercent = percent; }
    void SetSucceeded(int ok) override { succeeded = ok; }
    bool Succeeded() const override { return succeeded.load() != 0; }
    void SetError(const QString &text) override;
    QString Error() const;
    void AddInstalledFiles(const QStringList &paths) override;
    QStringList InstalledFiles() const override;
    int OnDownloadProgress(double received, double expected) override;
    void Finish() override { finished = 1; }

private:
    mutable std::mutex m_lock;
    QString m_error;
    QStringList m_files;
};

// The stop event and the page's sink together.
class KStopHttpProgress : public ICurlProgress {
public:
    KStopHttpProgress(const KEvent *event, ICurlProgress *inner) : m_event(event), m_inner(inner) {}
    int OnProgress(double received, double expected) override;

private:
    const KEvent *m_event;
    ICurlProgress *m_inner;
};

// Runs the install on the calling thread; returns 1.
int InstallWorker(const InstallOptions &options, InstallState *state);

} // namespace setup
