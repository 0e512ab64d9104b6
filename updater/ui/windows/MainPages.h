// The flow of the main update window's pages: what each engine event and
// each control command does to the controls of layout 100 and to the shared
// update state. PellupMainDlg owns one and gives it the view (the controls)
// and itself (what only a window can do: quit, ask, go to the tray); tests
// drive it through both seams as well as through the real window.
#pragma once

#include "UpdateUi.h"
#include "Versions.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace upwell {

// The control operations of the window's view.
class IMainPagesView {
public:
    virtual ~IMainPagesView() = default;
    virtual bool ShowItem(int id, bool show) = 0;
    virtual bool IsItemVisible(int id) = 0;
    virtual bool EnableItem(int id, bool enable) = 0;
    virtual bool SetItemText(int id, const QString &text) = 0;
    virtual bool SetItemAttribute(int id, const char *name, const QString &value) = 0;
    virtual bool RedrawItem(int id) = 0;
    virtual bool IsItemChecked(int id) = 0;
    virtual void CheckItem(int id) = 0;
};

// What the pages ask of the window around them.
class IMainPagesHost {
public:
    virtual ~IMainPagesHost() = default;
    // Posts the finish message (the loop ends with the run result).
    virtual void PostFinish() = 0;
    // Destroys the window and ends the loop with code.
    virtual void CloseAndQuit(int code) = 0;
    // The exit question; 6 when the user confirmed.
    virtual int AskExit() = 0;
    // Minimises the window (minimise button outside the working page, event 251).
    virtual void Minimize() = 0;
    // Tray icon, hidden window, pop-up.
    virtual void ToBackground() = 0;
    // Brings the window back from the tray (it stepped aside for the re-update).
    virtual void Restore() = 0;
    // Starts the re-update on the worker thread.
    virtual void StartReupdate() = 0;
    // The network repair box; 1 when the user asked to retry.
    virtual int RunRepair() = 0;
    // The folder browser; false when cancelled.
    virtual bool ChooseFolder(const QString &title, QString *folder) = 0;
};

// The machine and engine services the pages use; each has a default that
// asks the real one, tests replace some.
struct KMainPagesServices {
    std::function<QString()> dnsServer;                 // first DNS server of the machine
    std::function<QStringList()> checkResolvers;        // the engine's two check resolvers (CheckResolvers)
    std::function<uint32_t()> failTime, manualFailTime; // failure counters
    std::function<QString()> displayVersion;            // version shown after an update
    std::function<QString()> mainExeVersion;            // file version of the main program
    std::function<int(const QString &)> checkLocalFolder; // 0 when the folder holds an index
    std::function<int(bool)> startMainExe;
    std::function<void(uint32_t, int)> notify;          // progress notifier
    std::function<bool(const QString &program, const QString &args)> runProgram; // a program of ours
    // The product's download page in the desktop user's browser (the
    // repeated-failures page's "Repair Now"), and whether that can be opened.
    std::function<bool(const QString &address)> openAddress;
    std::function<bool()> canOpenAddress;
    static KMainPagesServices Defaults();
};

// A string of the loaded table with its markers expanded; empty when missing.
QString UiString(int id);
// Where a user gets the product to install it again.
QString DownloadPage();
// Two parts of one line (the product name and "Online Updater", "Version:"
// and the number), joined with a blank unless the first ends in a CJK
// character (or either side already has a blank there).
QString JoinTitle(const QString &product, const QString &suffix);
// a·100/b clamped to 1..100 and truncated; 100 when b is 0.
int Percent(int64_t a, int64_t b);

class KMainPages {
public:
    // Stages of the progress animation.
    enum Stage { kStageNone = 0, kStageChecking, kStageDownloading, kStageReplacing, kStageReupdating, kStageFinished };

    KMainPages(IMainPagesView &view, IMainPagesHost &host, KMainPagesServices services = KMainPagesServices::Defaults());

    void SetUpdate(IKUpdate *update) { m_update = update; }
    IKUpdate *Update() const { return m_update; }

    // The start-up steps that touch controls and the engine: the local folder
    // from the registry, the first radio, then (without the re-update option)
    // the controller's Init and, for silent, local or continued runs, Start.
    // True when the re-update option asks for the re-update page instead.
    bool Start();
    // The controls' part of the start-up's end: text 103, group 4402 off.
    void FinishStart();

    // One engine event; fileSize is the size of event 16's file record.
    void OnEvent(int event, uint32_t p1, uint32_t p2, uint32_t fileSize);
    // One control command (code 1 notification).
    bool OnCommand(uint32_t id);
    // Close button, finish buttons, SC_CLOSE.
    void CloseRequest();
    // Fills the finish page for the run result.
    void FillFinishPage(int result);
    // The re-update page (reupdate option at start).
    void ShowReupdatePage();
    // Redraws the progress bar of the current stage (timer).
    void RedrawProgress();

    int stage() const { return m_stage; }
    bool restartAfterReupdate() const { return m_restartAfterReupdate; }
    const QString &localFolder() const { return m_localFolder; }
    void SetLocalFolder(const QString &folder);
    // Whether the folder may be taken as the local update folder.
    bool FolderAcceptable(const QString &folder) const;

private:
    void setProgress(int id, int value);
    void background();
    void customUpdate();
    void chooseFolder();
    void repair();
    void reinstall();
    void openLog();
    void showError(int stringId);
    void chooseDetailPage();

    IMainPagesView &m_view;
    IMainPagesHost &m_host;
    KMainPagesServices m_services;
    IKUpdate *m_update = nullptr;
    QString m_localFolder;
    int m_stage = kStageNone;
    bool m_asideForReupdate = false; // event 251 hid the window while the re-update ran
    int64_t m_expectedBytes = 0, m_doneBytes = 0;
    int32_t m_expectedFiles = 0, m_doneFiles = 0;
    bool m_restartAfterReupdate = false;
};

} // namespace upwell
