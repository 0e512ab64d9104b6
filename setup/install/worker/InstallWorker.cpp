#include "InstallWorker.h"

#include "ArchiveUnpacker.h"
#include "BootUnit.h"
#include "DiskRights.h"
#include "PreviewAccount.h"
#include "registry/RegKey.h"
#include "resource/Resources.h"
#include "shell/Shell.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <thread>

namespace setup {

namespace {

constexpr unsigned kDownloadStartsMessage = 1124; // WM_USER + 100
constexpr unsigned kUnpackStartsMessage = 1125;   // WM_USER + 101

// The state's download progress as the HTTPS client's progress sink.
class StateProgress : public ICurlProgress {
public:
    explicit StateProgress(InstallState *state) : m_state(state) {}
    int OnProgress(double received, double expected) override { return m_state->OnDownloadProgress(received, expected); }

private:
    InstallState *m_state;
};

void Report(const InstallOptions &o, int step, int error, int sub = 0, const QString &message = QString())
{
    if (o.report)
        o.report(step, error, sub, message);
}

void Post(const InstallOptions &o, unsigned message)
{
    if (o.post)
        o.post(message);
}

// An expected digest that is not there matches nothing.
bool DigestMatches(const QByteArray &expected, const QByteArray &actual)
{
    if (expected.isEmpty())
        return false;
    const QByteArray raw = expected.size() == 64 ? QByteArray::fromHex(expected) : expected;
    return raw == actual;
}

void SleepMs(int ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// The unpacking thread's work: the listing goes to installedFiles first.
void UnpackPayload(const InstallOptions &o, InstallState *state, const QString &payloadPath,
                   const QByteArray &embedded, ArchiveUnpacker *unpacker)
{
    if (o.terminateInstalledProcesses)
        o.terminateInstalledProcesses();
    Post(o, kUnpackStartsMessage);
    Report(o, 5, 1);
    QStringList listed;
    const int code = embedded.isEmpty()
                         ? unpacker->UnpackArchiveFile(&listed, payloadPath, o.installPath)
                         : unpacker->UnpackArchiveMemory(&listed, embedded.constData(),
                                                         static_cast<uint32_t>(embedded.size()), o.installPath);
    state->AddInstalledFiles(listed);
    state->SetSucceeded(code == kUnpackOk ? 1 : 0);
    if (code == kUnpackOk) {
        Report(o, 6, 1);
    } else {
        Report(o, 6, 4, code, unpacker->errorMessage());
        state->SetError(QStringLiteral("%1%2").arg(o.unzipFailText).arg(code));
    }
}

// The items are in place: list what will be made, then make the shortcuts,
// the uninstaller and, last, the uninstall entry.
void Register(const InstallOptions &o, InstallState *state, const QString &ini)
{
    const QString exe = JoinInstallPath(o.installPath, o.names.startApp);
    const QString uninstaller = JoinInstallPath(o.installPath, o.names.uninstApp);
    const QString desktop = DesktopShortcutPath(o.names.linkName);
    const QString menu = MenuShortcutPath(o.names.linkName);
    QStringList planned = state->InstalledFiles();
    if (!desktop.isEmpty())
        planned << desktop;
    if (!menu.isEmpty())
        planned << menu << QFileInfo(menu).path();
    WriteInstallRecord(ini, planned);

    if (!CreateDesktopShortcut(exe, o.names.linkName).isEmpty())
        state->AddInstalledFiles({desktop});
    QStringList createdFolders;
    const QString made = CreateStartMenuShortcut(exe, o.names.linkName, &createdFolders);
    if (!made.isEmpty()) {
        state->AddInstalledFiles({made, QFileInfo(made).path()});
        // The menu's own folder goes again with the installation, when empty,
        // if this install made it.
        const QString menus = QFileInfo(QFileInfo(made).path()).path();
        if (createdFolders.contains(menus))
            state->AddInstalledFiles({menus});
    }
    // The boot-time unit that installs files waiting for a restart, and the
    // polkit action that lets the main program ask for the right to read disks.
    state->AddInstalledFiles(InstallBootUnit(o.installPath));
    state->AddInstalledFiles(InstallDiskRightsAction(o.installPath, o.names.startApp));
    // Previews on a root desktop run under their own system account.
    EnsurePreviewAccount(o.installPath);
    WriteInstallRecord(ini, state->InstalledFiles());

    // Always the running setup's own copy, replacing an older uninstaller whole.
    const QString self = o.setupPath.isEmpty() ? QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()
                                               : o.setupPath;
    if (fmplat::shell::CopyFile(self, uninstaller, false))
        QFile::setPermissions(uninstaller, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                               QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                               QFileDevice::ReadOther | QFileDevice::ExeOther);
    WriteUninstallEntry(o.names, o.installPath);
}

} // namespace

void WorkerProgress::SetError(const QString &text)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_error = text;
}

QString WorkerProgress::Error() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_error;
}

void WorkerProgress::AddInstalledFiles(const QStringList &paths)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_files += paths;
}

QStringList WorkerProgress::InstalledFiles() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_files;
}

int WorkerProgress::OnDownloadProgress(double received, double expected)
{
    downloadPercent = received == 0 && expected == 0 ? 0u : static_cast<unsigned>(received * 100 / (expected + 1));
    return stopRequested.load();
}

int KStopHttpProgress::OnProgress(double received, double expected)
{
    if (m_event && m_event->HasHandle() && m_event->IsSignalled())
        return -1;
    return m_inner ? m_inner->OnProgress(received, expected) : 0;
}

int InstallWorker(const InstallOptions &o, InstallState *state)
{
    QElapsedTimer shown;
    shown.start();
    const uint32_t resourceId = fmplat::reg::IsWow64() ? 143 : 144;
    Report(o, 3, 1);

    QByteArray embedded;
    if (o.loadPayload)
        o.loadPayload(resourceId, &embedded);
    else
        fmplat::res::LoadOwnResource(QStringLiteral("BTE"), resourceId, 0, &embedded);

    // What an earlier run left here goes first, and with it the entry that
    // would call this folder installed while it is being replaced.
    const QString ini = JoinInstallPath(o.installPath, o.names.appDataIni);
    if (QFileInfo(FindInstalledDir(o.names.regKey)).canonicalFilePath() == QFileInfo(o.installPath).canonicalFilePath())
        DeleteUninstallEntry(o.names.regKey);
    if (QFileInfo::exists(ini))
        ClearOldInstallation(o.installPath, o.names);
    QFile::remove(JoinInstallPath(o.installPath, o.names.uninstApp));

    bool payloadReady = true;
    QString payloadPath;
    if (embedded.isEmpty() && (o.payloadUrl.isEmpty() || o.payloadSize < 0 || o.payloadSha256.isEmpty())) {
        // Nothing to check a download against: nothing is fetched or unpacked.
        state->SetError(o.uncheckedText.isEmpty() ? o.downloadFailText : o.uncheckedText);
        Report(o, 4, 3, 0, QStringLiteral("payload size or digest missing"));
        payloadReady = false;
    } else if (embedded.isEmpty()) {
        payloadPath = JoinInstallPath(o.installPath, o.names.downloadZip);
        const QString url = QStringLiteral("%1?t=%2").arg(o.payloadUrl).arg(QDateTime::currentSecsSinceEpoch());
        Post(o, kDownloadStartsMessage);
        KEvent noEvent;
        StateProgress pageSink(state);
        KStopHttpProgress sink(&noEvent, &pageSink);
        CurlClient client;
        const int code = client.DownloadFile(url, payloadPath, &sink, o.payloadSize);
        QString why;
        if (code != 0)
            why = QStringLiteral("curl code:%1").arg(code);
        else if (client.downloadedSize() != o.payloadSize || !DigestMatches(o.payloadSha256, client.downloadedSha256()))
            why = QStringLiteral("payload check failed");
        if (!why.isEmpty()) {
            state->SetError(o.downloadFailText);
            Report(o, 4, 3, 0, why);
            payloadReady = false;
        }
    }
    if (payloadReady) {
        Report(o, 4, 1);
        state->SetUnpackPhase(1);
        SleepMs(o.unpackPauseMs);
        state->SetDownloadPhase(0);
        state->SetUnpackPhase(1);
        UnregisterShellExtensions(o.installPath);

        ArchiveUnpacker unpacker;
        // The item list is on disk before the first item is written, so a
        // run that is killed while unpacking leaves a folder the next run clears.
        unpacker.SetListingObserver([&](const QStringList &items) {
            WriteInstallRecord(ini, items);
        });
        std::atomic<bool> done{false};
        std::thread worker([&] {
            UnpackPayload(o, state, payloadPath, embedded, &unpacker);
            done = true;
        });
        while (!done) {
            state->SetUnpackPercent(static_cast<unsigned>(unpacker.GetProgress()));
            SleepMs(50);
        }
        worker.join();
        if (state->Succeeded())
            state->SetUnpackPercent(100);
    }
    if (!payloadPath.isEmpty())
        QFile::remove(payloadPath);

    if (state->Succeeded())
        Register(o, state, ini);
    else
        WriteInstallRecord(ini, state->InstalledFiles());

    while (shown.elapsed() < o.minimumShowMs)
        SleepMs(100);
    state->Finish();
    return 1;
}

} // namespace setup
