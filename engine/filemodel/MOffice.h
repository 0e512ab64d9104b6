// Lists the unsaved Office documents that the preview worker's conversion run
// wrote into "office_temp.ini" as records below "NoSavedFile" of a device.
#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <memory>

#include "MThread.h"
#include "krinto/Krinto.h"

class MOffice : public QObject {
public:
    MOffice();
    ~MOffice() override;

    bool Start(IMDevice *device, IMCallback *cb);
    // Ends the listing and returns once everything it posted is placed: no
    // tree-builder round started by its records asks the client's callback
    // afterwards, also when the listing had ended on its own before.
    void Stop();
    void Reset();
    // Whether the listing thread still runs.
    bool IsListing() const { return m_thread && m_thread->isRunning(); }

    // The folder the conversion run writes into, and its list file.
    static QString TempFolder();
    static QString ListPath();
    // Opens a path from the list read-only when it names a regular file
    // inside the "ri_zived" folder, reached without any symbolic link (walked
    // with openat and O_NOFOLLOW from the folder's descriptor, and the opened
    // descriptor checked); -1 otherwise. The caller closes it.
    static int OpenAllowedPath(const QString &path);
    // Whether OpenAllowedPath would open the path now.
    static bool IsAllowedPath(const QString &path);
    // "Word", "Excel", "PPT", or empty.
    static QString FolderForSuffix(const QString &suffix);

    // Limits of the wait for the converter (tests shorten them): the file
    // counts as finished after `idleMs` without change, and the whole wait
    // gives up after `totalMs`.
    static void SetWaitLimits(int idleMs, int totalMs, int pollMs);

private:
    void Run();
    bool List();
    bool WaitForConverter(const QString &path);

    std::unique_ptr<MThread<MOffice>> m_thread;
    IMCallback *m_cb = nullptr;
    IMDevice *m_device = nullptr;
    std::atomic<bool> m_stop{false};
    // Set by Reset: a wait still running ends at its next poll.
    std::atomic<bool> m_abort{false};
};

// MOffice::OpenAllowedPath, for the file-data reader.
int MOfficeOpenAllowedPath(const QString &path);
