// The install itself, without windows: get the payload (appended to setup,
// or downloaded over HTTPS and checked), unpack it into the install folder on
// a second thread while reporting progress, then record the installation and
// make it visible: "AppData.ini", shortcuts, the uninstaller, and last the
// uninstall entry. Nothing that makes the product look installed is made
// before every item is in place, and a folder that an earlier, interrupted
// run left behind is cleared first.
//
// How it plugs into setup's windows: the progress page owns an
// InstallProgress (its download sink and the fields it reads on its 100 ms
// timer) and starts InstallWorker on its worker thread with InstallOptions
// filled from the UI data and the entry's state; `post` reaches the page's
// window (messages 1124 and 1125), `report` the usage records.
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

enum : unsigned {
    kMsgDownloadStarts = 1124, // WM_USER + 100
    kMsgUnpackStarts = 1125,   // WM_USER + 101
};

struct InstallOptions {
    QString installPath;
    InstallNames names;
    // The running setup program, copied as the uninstaller (empty: this process's file).
    QString setupPath;
    // The payload address of this system's bitness (https), and what the
    // download must be: its size and SHA-256 (hex or raw; empty = not given).
    QString payloadUrl;
    int64_t payloadSize = -1;
    QByteArray payloadSha256;
    // Texts of the finish page after a failure.
    QString downloadFailText; // Download_Install_Package_Fail_Text
    QString unzipFailText;    // Unzip_Fail_Text_Code
    // Pauses that keep the pages readable (tests shorten them).
    int unpackPauseMs = 1000;
    int minimumShowMs = 2000;
    // Seams to the rest of setup; each may be empty.
    std::function<void(int step, int errorCode, int subErrorCode, const QString &message)> report;
    std::function<void(unsigned message)> post;
    std::function<void()> terminateInstalledProcesses;
    // The embedded payload ("BTE" 143 for 64 bit, 144 for 32 bit); by default
    // the resources appended to the running program (their digests checked).
    std::function<bool(uint32_t id, QByteArray *out)> loadPayload;
};

// What the progress page shares with the worker. The page reads the atomics
// on its timer and the rest once `finished` is set.
class InstallProgress : public ICurlProgress {
public:
    std::atomic<int> downloadPhase{0};
    std::atomic<int> downloadPercent{0};
    std::atomic<int> stopRequested{0};
    std::atomic<int> unpackPhase{0};
    std::atomic<int> unpackPercent{0};
    std::atomic<int> succeeded{0};
    std::atomic<int> finished{0};
    QStringList installedFiles;
    QString errorText;
    QString payloadPath;

    // The download's progress: percent of received / (expected + 1); the
    // answer is stopRequested, so a page's cancel stops the download.
    int OnProgress(double received, double expected) override;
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
int InstallWorker(const InstallOptions &options, InstallProgress *progress);

} // namespace setup
