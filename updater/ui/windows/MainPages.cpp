/*
 * Decides which page of the update window is shown and what its texts, bars and buttons say.
 * Engine events come in through OnEvent and button presses through OnCommand; controls are changed
 * through m_view, while hiding, closing and the re-update thread are asked of m_host. Start comes
 * first and tells whether this run is a re-update; for the other runs FinishStart follows. Events
 * 15 and 19 set the totals that 16 and 20 count against, and m_stage tells RedrawProgress which
 * bar is live. The outcome is kept in the shared State(), from which FillFinishPage and
 * chooseDetailPage pick the closing page.
 */
#include "MainPages.h"

#include "ChannelList.h"
#include "Extras.h"
#include "Helpers.h"
#include "Log.h"
#include "NetRepair.h"
#include "Notifier.h"
#include "ProcessHelpers.h"
#include "Registry.h"
#include "State.h"
#include "Versions.h"
#include "VxStyle.h"

#include "shell/Shell.h"
#include "system/Process.h"
#include "user/DesktopUser.h"

#include <QFileInfo>

#include <algorithm>
#include <unistd.h>

namespace upwell {

namespace {

// Control ids of layout 100.
enum : int {
    // These numbers must agree with the layout. The two radios 4301 and 4302 are also written out
    // in PellupMainDlg::CheckItem and have to change there too.
    kMinimize = 100, kClose = 101, kLogButton = 102, kTitle = 103,
    kWelcome = 1000, kUpdateNow = 1001, kCustom = 1002,
    kWorking = 2000, kWorkingImage = 2010, kChecking = 2100, kCheckProgress = 2101, kCheckBackground = 2105,
    kDownloading = 2200, kDownloadTitle = 2201, kDownloadText = 2203, kDownloadProgress = 2204,
    kDownloadBackground = 2206,
    kFinish = 3000, kSuccess = 3100, kVersionText = 3102, kFinishText = 3104, kOk = 3106, kRestartLaterPc = 3107,
    kRestartNow = 3108, kRestartApp = 3109, kRestartLaterApp = 3110, kFailure = 3200, kFailureClose = 3201,
    kCustomPage = 4000, kBack = 4101, kCustomUpdateNow = 4102, kInternet = 4301, kLocal = 4302, kFolderGroup = 4402,
    kFolderBox = 4507, kBrowse = 4508, kErrorText = 4600,
    kReupdatePage = 5000, kReupdateProgress = 5003,
    kDnsPage = 6000, kRepair = 6001, kDamagedPage = 7000, kDamagedLater = 7001, kDamagedNow = 7002,
    kFailuresPage = 8000, kReinstall = 8001,
    kBackgroundSkin = 10001,
};

// Tells whether a title can be joined without a space. Hangul syllables, from 0xAC00 on, lie
// between the ranges and count as false, so a Korean product name does get its space.
bool isCjk(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFFEF);
}

} // namespace

QString DownloadPage() { return QStringLiteral(FM_UPWELL_DOWNLOAD_PAGE); }

QString UiString(int id)
{
    const std::optional<vx::WString> text = vx::VxString::Instance().Lookup(id, true);
    // An id missing from the table gives an empty string, so callers show a blank text rather than
    // fail.
    return text ? QString::fromStdU16String(*text) : QString();
}

QString JoinTitle(const QString &product, const QString &suffix)
{
    // Leaving here when either part is empty also protects back() and front() below, which need at
    // least one character.
    if (product.isEmpty() || suffix.isEmpty())
        return product + suffix;
    if (product.back().isSpace() || suffix.front().isSpace() || isCjk(product.back()))
        return product + suffix;
    // "Name" and "Updater" become "Name Updater"; a product ending in a Chinese character is
    // joined directly.
    return product + QLatin1Char(' ') + suffix;
}

// Share of a in b as a whole number from 1 to 100. 0 of 200 gives 1, so a bar that has begun never
// looks empty; 1 of 3 gives 33, and 250 of 200 gives 100. A total of zero or less counts as
// complete. Working in double avoids overflow in a * 100.
int Percent(int64_t a, int64_t b)
{
    if (b <= 0)
        return 100;
    const double p = double(a) * 100.0 / double(b);
    return int(std::clamp(p, 1.0, 100.0));
}

// Fills in the real system calls behind the pages. As they are function objects, a caller can
// replace single ones before handing the set to the constructor.
KMainPagesServices KMainPagesServices::Defaults()
{
    KMainPagesServices s;
    s.dnsServer = [] { return KHelper::GetDnsServer(); };
    s.checkResolvers = [] { return CheckResolvers(); };
    s.failTime = [] { return KHelper::GetFailTime(); };
    s.manualFailTime = [] { return KHelper::GetManualFailTime(); };
    s.displayVersion = [] { return GetDisplayVersion(KHelper::GetModuleDir()); };
    s.mainExeVersion = [] { return GetMainExeVersion(KHelper::GetModuleDir()); };
    s.checkLocalFolder = [](const QString &folder) {
        check::LanFolderFilters filters;
        // Both filters ask State() when a name or type is tested, so they follow the options in
        // force at that moment.
        filters.name = [](const QString &name) { return State().MatchChannelNameFilter(name); };
        filters.type = [](const QString &method) { return State().MatchChannelTypeFilter(method); };
        return check::CheckLocalFolderIndex(folder, KHelper::GetModuleDir(), filters);
    };
    s.startMainExe = [](bool flag) { return StartMainExe(flag); };
    s.notify = [](uint32_t state, int percent) { KUpdateNotifier::Instance().SetProgress(state, percent); };
    s.openAddress = [](const QString &address) {
        // The shell hands an https address to the desktop's browser, as the
        // desktop user, never as root.
        return fmplat::shell::ShellExecute(QStringLiteral("open"), address, QString(), QString());
    };
    s.canOpenAddress = [] {
        // Two things are needed: the program that opens addresses and, when running as root, a
        // desktop user on whose behalf it can be opened.
        fmplat::DesktopUserInfo user;
        return !fmplat::FindProgram(QStringLiteral("xdg-open")).isEmpty() && (::geteuid() != 0 || fmplat::FindDesktopUser(&user));
    };
    s.runProgram = [](const QString &program, const QString &args) {
        // Only a program of ours, from the program folder, through the
        // platform's "open"; nothing is started when it is not there.
        const QString dir = KHelper::GetModuleDir();
        const QString path = AppendSeparator(dir) + program;
        if (!QFileInfo(path).isFile()) {
            LogPrintf("PellupMainDlg: %s is not installed", qUtf8Printable(program));
            return false;
        }
        return fmplat::shell::ShellExecute(QStringLiteral("open"), path, args, dir);
    };
    return s;
}

KMainPages::KMainPages(IMainPagesView &view, IMainPagesHost &host, KMainPagesServices services)
    : m_view(view), m_host(host), m_services(std::move(services))
{
}

bool KMainPages::Start()
{
    KRegKey key;
    QString folder;
    // The folder remembered by an earlier update from a local folder; customUpdate writes it. It
    // is put into the box without a check, which follows when the user starts the update.
    if (key.OpenLocalMachine(kVeskarUpdateKey, true) && key.QueryTextValue(QStringLiteral("lanpath"), &folder))
        SetLocalFolder(folder);
    m_view.CheckItem(kInternet);
    const KRunOptions &o = State().options;
    // A re-update returns before the controller is even initialised; the window then runs the work
    // on its own worker instead.
    if (o.reupdate)
        return true;
    if (m_update) {
        m_update->Init();
        // Without one of these options the controller is merely initialised and waits for the user
        // to press a start button.
        if (o.silent || o.useLocal || o.continueRun)
            m_update->Start();
    }
    return false;
}

void KMainPages::FinishStart()
{
    // The bar shows the product's name; the window's title (task bar,
    // window lists) carries the whole "<product> Online Updater".
    m_view.SetItemText(kTitle, UiString(60000));
    // The folder controls begin disabled because Start chose the internet radio; choosing the
    // local one enables them.
    m_view.EnableItem(kFolderGroup, false);
}

void KMainPages::SetLocalFolder(const QString &folder)
{
    m_localFolder = folder;
    m_view.SetItemText(kFolderBox, folder);
    m_view.SetItemAttribute(kFolderBox, "tip", folder);
}

void KMainPages::setProgress(int id, int value)
{
    m_view.SetItemAttribute(id, "value", QString::number(std::clamp(value, 0, 100)));
    // Repaints the picture beside the progress. The bar itself is redrawn by RedrawProgress on the
    // window's timer while its stage is current.
    m_view.RedrawItem(kWorkingImage);
}

void KMainPages::OnEvent(int event, uint32_t p1, uint32_t p2, uint32_t fileSize)
{
    KUpdateState &s = State();
    switch (event) {
    case 1:
        m_view.SetItemAttribute(kBackgroundSkin, "skin", QStringLiteral("bg_updating"));
        m_view.ShowItem(kWelcome, false);
        m_view.ShowItem(kWorking, true);
        m_stage = kStageChecking;
        break;
    case 7:
        m_services.notify(2, 20);
        break;
    case 8:
        m_services.notify(2, 30);
        break;
    case 9:
        setProgress(kCheckProgress, 100);
        break;
    case 11: {
        // Checking never shows less than 15: 20 of 200 is 10 and is raised to 15, 60 of 200 shows
        // 30. A zero total also gives 15 and avoids the division. The product is formed in 64
        // bits, since p1 * 100 can exceed 32.
        int value = p2 ? int(std::min<uint64_t>(uint64_t(p1) * 100 / p2, 100)) : 15;
        if (value <= 14)
            value = 15;
        setProgress(kCheckProgress, value);
        break;
    }
    case 15:
        m_view.ShowItem(kChecking, false);
        m_view.ShowItem(kDownloading, true);
        // The counters start again with the new totals, so files counted before this event do not
        // enter the percentage.
        m_expectedBytes = p1;
        m_expectedFiles = int32_t(p2);
        m_doneBytes = 0;
        m_doneFiles = 0;
        setProgress(kDownloadProgress, Percent(5, 100));
        m_view.SetItemText(kDownloadText, UiString(361));
        m_stage = kStageDownloading;
        m_services.notify(3, 0);
        break;
    case 16:
        m_doneBytes += fileSize;
        m_doneFiles += 1;
        // Before a download start announced its totals nothing is shown.
        if (m_expectedBytes && m_expectedFiles && m_doneBytes <= m_expectedBytes && m_doneFiles <= m_expectedFiles) {
            // With 200 bytes expected and 25 done this shows 12. Once the bytes or files exceed
            // what was announced, the test above fails and the bar keeps its last value.
            const int n = Percent(m_doneBytes, m_expectedBytes);
            m_view.SetItemText(kDownloadText, QStringLiteral("%1 %2%").arg(UiString(362)).arg(n));
            setProgress(kDownloadProgress, n);
            m_services.notify(3, n);
        }
        break;
    case 18:
    case 22:
        setProgress(kDownloadProgress, 100);
        break;
    case 19:
        // The replacing stage reuses the download page and its bar, counting files instead of
        // bytes from here on; the file totals are therefore set anew.
        m_stage = kStageReplacing;
        m_view.SetItemText(kDownloadTitle, UiString(363));
        m_view.SetItemText(kDownloadText, UiString(363));
        setProgress(kDownloadProgress, Percent(5, 100));
        m_expectedFiles = int32_t(p1);
        m_doneFiles = 0;
        m_services.notify(4, 0);
        break;
    case 20:
        m_doneFiles += 1;
        if (m_expectedFiles > 0) {
            // Bar and notifier differ at the low end: for 1 of 300 files Percent gives 1, while
            // the integer division gives the notifier 0. With no announced total neither is
            // touched.
            setProgress(kDownloadProgress, Percent(m_doneFiles, m_expectedFiles));
            m_services.notify(4, int(std::min<int64_t>(int64_t(m_doneFiles) * 100 / m_expectedFiles, 100)));
        }
        break;
    case 29:
        // The engine's own re-update ended Veskar for the files it held:
        // Veskar comes back now.
        if (s.startMainAfterReupdate)
            m_services.startMainExe(true);
        break;
    case 30:
        m_stage = kStageReupdating;
        m_view.ShowItem(kFinish, false);
        m_view.ShowItem(kReupdatePage, true);
        // The button is disabled for the length of the re-update; CloseRequest refuses as well
        // while this page is visible, which covers Escape and the window manager.
        m_view.EnableItem(kClose, false);
        break;
    case 31:
        // Values below 11 are raised to 11, so a p1 of 5 shows 11. One too large for int turns
        // negative and is raised as well.
        m_view.SetItemAttribute(kReupdateProgress, "value", QString::number(std::clamp<int>(int(p1), 11, 100)));
        break;
    case 32:
        m_stage = kStageFinished;
        m_view.ShowItem(kFinish, true);
        m_view.ShowItem(kReupdatePage, false);
        m_view.EnableItem(kClose, true);
        // Set by the restart button or by a repair. The program is started first, then the window
        // is asked to finish, so no finish page is filled in.
        if (m_restartAfterReupdate || s.restartSelf) {
            m_services.startMainExe(true);
            m_host.PostFinish();
        } else {
            // Veskar ended for the re-update comes back in the background;
            // one that was not running is not started behind the user's back.
            if (s.mainWasRunning)
                m_services.startMainExe(false);
            FillFinishPage(s.runResult);
            // The window stepped aside so Veskar's question was seen; the
            // finish page must not wait unseen in the tray.
            if (m_asideForReupdate)
                m_host.Restore();
        }
        m_asideForReupdate = false;
        break;
    case 33:
        m_stage = kStageFinished;
        m_view.ShowItem(kWorking, false);
        m_view.ShowItem(kFinish, true);
        // A silent run has nobody to read the finish page: it ends here.
        if (s.restartSelf || s.options.silent)
            m_host.PostFinish();
        else
            FillFinishPage(s.runResult);
        break;
    case 251:
        // Recorded before the window is hidden, and true just for a step aside during the
        // re-update: event 32 then brings the window back. In another stage it stays where the
        // user can fetch it.
        m_asideForReupdate = m_stage == kStageReupdating;
        m_host.Minimize();
        break;
    default:
        break;
    }
}

void KMainPages::FillFinishPage(int result)
{
    KUpdateState &s = State();
    static const int buttons[] = {kOk, kRestartLaterPc, kRestartNow, kRestartLaterApp, kRestartApp};
    if (result == kResultUpdated || result == kResultNothingToUpdate) {
        m_view.SetItemAttribute(kBackgroundSkin, "skin", QStringLiteral("bg_updated"));
        m_view.ShowItem(kFailure, false);
        m_view.ShowItem(kSuccess, true);
        // All five buttons are hidden first, as the page may be filled a second time after a
        // re-update; the branches below then show those that fit.
        for (int id : buttons)
            m_view.ShowItem(id, false);
        const bool updated = result == kResultUpdated;
        const QString mainVersion = m_services.mainExeVersion();
        m_view.SetItemText(kVersionText, JoinTitle(UiString(364), updated ? m_services.displayVersion() : mainVersion));
        m_view.ShowItem(kVersionText, true);
        // With a restart pending, reupdateDone decides. At 0, restarting the program is offered,
        // which first runs the re-update through StartReupdate. At 1 that has been tried already,
        // and what remains is restarting the computer.
        if (updated && s.needReboot) {
            if (s.reupdateDone) {
                m_view.ShowItem(kRestartLaterPc, true);
                m_view.ShowItem(kRestartNow, true);
                m_view.SetItemText(kFinishText, UiString(365));
            } else {
                m_view.ShowItem(kRestartLaterApp, true);
                m_view.ShowItem(kRestartApp, true);
                m_view.SetItemText(kFinishText, UiString(371));
            }
        } else if (updated) {
            // Updated and nothing waits for a restart: say so, never the
            // restart text the page starts with.
            m_view.SetItemText(kFinishText, UiString(372));
            m_view.ShowItem(kOk, true);
        } else {
            // Already the newest: the main program's version.
            QString text = UiString(373);
            if (text.contains(QLatin1String("[%s]")))
                text.replace(QLatin1String("[%s]"), QLatin1Char('[') + mainVersion + QLatin1Char(']'));
            m_view.SetItemText(kFinishText, text);
            m_view.ShowItem(kOk, true);
        }
        m_view.ShowItem(kFinishText, true);
        return;
    }
    switch (result) {
    case kResultDownloadFailed:
    case kResultReplaceFailed:
    case kResultIndexParseFailed:
    case kResultIndexDownloadFailed:
    case kResultServiceUnreachable:
    case kResultRebootRecordFailed:
        m_view.SetItemAttribute(kBackgroundSkin, "skin", QStringLiteral("bg_updatefail"));
        m_view.ShowItem(kSuccess, false);
        m_view.ShowItem(kFailure, true);
        chooseDetailPage();
        break;
    // Other results, such as a cancelled run, leave the page as it is.
    default:
        break;
    }
}

// Looks for a more specific cause than the general failure text. The order is the priority: name
// server, then damaged file system, then repeated failures; the first that applies wins, and
// without one the general page stays.
void KMainPages::chooseDetailPage()
{
    KUpdateState &s = State();
    int page = 0;
    const int error = s.lastNetworkError;
    if (error == 6 || error == 7) {
        const QString dns = m_services.dnsServer();
        // The name server page appears when the server in use is not in the list from
        // checkResolvers; if it is listed, the search goes on with the other causes.
        if (!m_services.checkResolvers().contains(dns))
            page = kDnsPage;
    }
    if (!page && s.fileSystemDamaged)
        page = kDamagedPage;
    if (!page) {
        const uint32_t manual = m_services.manualFailTime();
        const uint32_t all = m_services.failTime();
        // Comparing all with manual first keeps the unsigned subtraction from wrapping: 3 - 5
        // would give a huge number. With manual at 5, a total of 46 leaves 41 and shows the page,
        // while 45 leaves 40 and does not; 8 manual failures are enough alone.
        if (manual > 7 || (all > manual && all - manual > 40))
            page = kFailuresPage;
    }
    if (page) {
        // "Repair Now" opens the download page; where no browser can be
        // opened for the user there is no button that would do nothing.
        if (page == kFailuresPage)
            m_view.ShowItem(kReinstall, m_services.canOpenAddress());
        m_view.ShowItem(page, true);
        // The detail page takes the place of the whole finish page, so the general failure text is
        // hidden with it.
        m_view.ShowItem(kFinish, false);
    }
}

// Shows the page before the worker raises event 30, so that closing is already refused while the
// thread is being started.
void KMainPages::ShowReupdatePage()
{
    m_view.ShowItem(kWelcome, false);
    m_view.ShowItem(kReupdatePage, true);
}

void KMainPages::RedrawProgress()
{
    switch (m_stage) {
    case kStageChecking:
        m_view.RedrawItem(kCheckProgress);
        break;
    case kStageDownloading:
    case kStageReplacing:
        m_view.RedrawItem(kDownloadProgress);
        break;
    case kStageReupdating:
        m_view.RedrawItem(kReupdateProgress);
        break;
    default:
        break;
    }
}

// Returns false for an id it does not know, which the window passes on as not handled.
bool KMainPages::OnCommand(uint32_t id)
{
    KUpdateState &s = State();
    switch (int(id)) {
    case kMinimize:
    case kCheckBackground:
    case kDownloadBackground:
        background();
        return true;
    case kClose:
    case kOk:
    case kRestartLaterPc:
    case kRestartLaterApp:
    case kFailureClose:
    case kDamagedLater:
        CloseRequest();
        return true;
    case kLogButton:
        openLog();
        return true;
    case kUpdateNow:
        if (m_update)
            m_update->Start();
        return true;
    case kCustom:
        m_view.ShowItem(kWelcome, false);
        m_view.ShowItem(kCustomPage, true);
        return true;
    case kRestartNow:
    case kDamagedNow:
        // Just records the wish in State(); nothing is restarted here, the window is asked to
        // finish.
        s.rebootNow = 1;
        m_host.PostFinish();
        return true;
    case kRestartApp:
        s.options.reupdateForceMark = 0;
        g_exitUiFlag = 1;
        // Must be set before the worker starts, because event 32 reads it to decide between
        // restarting the program and filling the finish page.
        m_restartAfterReupdate = true;
        m_host.StartReupdate();
        return true;
    case kBack:
        m_view.SetItemAttribute(kBackgroundSkin, "skin", QStringLiteral("bg_update"));
        m_view.ShowItem(kWelcome, true);
        m_view.ShowItem(kCustomPage, false);
        s.proxyInUse = 0;
        return true;
    case kCustomUpdateNow:
        customUpdate();
        return true;
    case kInternet:
    case kLocal:
        m_view.CheckItem(int(id));
        m_view.ShowItem(kErrorText, false);
        m_view.EnableItem(kFolderGroup, int(id) == kLocal);
        return true;
    case kBrowse:
        chooseFolder();
        return true;
    case kRepair:
        repair();
        return true;
    case kReinstall:
        reinstall();
        return true;
    default:
        return false;
    }
}

void KMainPages::CloseRequest()
{
    if (m_view.IsItemVisible(kReupdatePage))
        return;
    if (m_view.IsItemVisible(kWorking)) {
        // 6 is the dialog's "yes"; with any other answer, including a dismissed box, the update
        // goes on.
        if (m_host.AskExit() != 6)
            return;
        KUpdateState &s = State();
        // Cancelled replaces a result of updated or nothing to update, but not a failure that is
        // already recorded. The exchange is atomic because the engine may write the result at the
        // same moment.
        int expected = kResultUpdated;
        if (!s.runResult.compare_exchange_strong(expected, kResultCancelled)) {
            // The failed exchange has overwritten expected with the value it found, so it is set
            // again before the second try.
            expected = kResultNothingToUpdate;
            s.runResult.compare_exchange_strong(expected, kResultCancelled);
        }
    }
    m_host.CloseAndQuit(0);
}

void KMainPages::background()
{
    // While an update is on screen the window leaves a popup beside the tray icon; otherwise it
    // simply goes to the tray.
    if (!m_view.IsItemVisible(kWorking)) {
        m_host.Minimize();
        return;
    }
    m_host.ToBackground();
}

void KMainPages::showError(int stringId)
{
    m_view.SetItemText(kErrorText, UiString(stringId));
    m_view.ShowItem(kErrorText, true);
}

// An empty name is refused. Without a controller any other folder passes unchecked; with one, 0
// from the check means that it can be used.
bool KMainPages::FolderAcceptable(const QString &folder) const
{
    if (folder.isEmpty())
        return false;
    return !m_update || m_services.checkLocalFolder(folder) == 0;
}

void KMainPages::customUpdate()
{
    KUpdateState &s = State();
    if (m_view.IsItemChecked(kInternet)) {
        m_view.SetItemText(kErrorText, QString());
        m_view.SetItemAttribute(kBackgroundSkin, "skin", QStringLiteral("bg_updating"));
        m_view.ShowItem(kCustomPage, false);
        m_view.ShowItem(kWorking, true);
        if (m_update)
            m_update->Start();
        return;
    }
    if (m_localFolder.isEmpty()) {
        showError(368);
        return;
    }
    if (!m_update)
        return;
    // Checked again although chooseFolder did so: the folder may come unchecked from the registry,
    // or its contents may have changed since. Pages and options are still unchanged here, so the
    // user can correct the choice.
    if (m_services.checkLocalFolder(m_localFolder) != 0) {
        showError(369);
        return;
    }
    m_view.SetItemAttribute(kBackgroundSkin, "skin", QStringLiteral("bg_updating"));
    m_view.ShowItem(kCustomPage, false);
    m_view.ShowItem(kWorking, true);
    s.options.useLocal = 1;
    // A LAN update takes its files from the folder and only reads it: the
    // run is one of LAN mode (nothing fetched, nothing written there).
    s.options.lanMode = 1;
    // The options and the data folder are set before Start at the end, so the run begins with the
    // folder as its source.
    s.SetLocalDataDir(m_localFolder);
    KRegKey key;
    // Remembered for the next run, where Start reads it. If the key cannot be opened the update
    // goes ahead all the same.
    if (key.OpenLocalMachine(kVeskarUpdateKey, false))
        key.SetStringValue(QStringLiteral("lanpath"), m_localFolder);
    m_update->Start();
}

void KMainPages::chooseFolder()
{
    QString folder;
    if (!m_host.ChooseFolder(UiString(359), &folder) || folder.isEmpty())
        return;
    // "/srv/files//" becomes "/srv/files", while the root "/" keeps its one character and does not
    // turn into an empty name.
    while (folder.size() > 1 && (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))))
        folder.chop(1);
    // The browser cannot refuse a folder while the user picks it: a folder
    // without update files is refused here, with the reason.
    if (!FolderAcceptable(folder)) {
        showError(369);
        return;
    }
    m_view.ShowItem(kErrorText, false);
    SetLocalFolder(folder);
}

void KMainPages::repair()
{
    // 1 means the repair was carried out: the flags ask for a network restart and a fresh start of
    // the updater. The window finishes with either answer.
    if (m_host.RunRepair() == 1) {
        State().networkRestartRequested = 1;
        State().restartSelf = 1;
    }
    m_host.PostFinish();
}

void KMainPages::reinstall()
{
    // The product's download page, where the user gets the installer again.
    // When it did not open the page stays: closing would look as if the
    // repair had started.
    if (!m_services.openAddress(DownloadPage())) {
        LogPrintf("PellupMainDlg: the download page could not be opened");
        return;
    }
    m_host.CloseAndQuit(0);
}

// The result is ignored: with the default services a program that is not installed is logged
// there, and the window carries on.
void KMainPages::openLog() { m_services.runProgram(QStringLiteral("roklog2"), QStringLiteral("-sarnic")); }

} // namespace upwell
