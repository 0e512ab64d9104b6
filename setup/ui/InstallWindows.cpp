/*
 * Runs setup's three windows: the first page settles the install folder, the progress page runs
 * the worker thread, and the finish page shows the result and can start the program. The worker
 * and the progress page share an InstallProgress, which the page polls on a timer and through
 * which it asks the worker to stop. Outside actions such as reports, the folder chooser and the
 * install itself go through Hooks(), so they can be replaced. The pages don't open one another:
 * they close and leave their outcome in members such as flowFlag and installPath.
 */
#include "InstallWindows.h"

#include "OldInstallation.h"
#include "PageParts.h"
#include "SetupEntry.h"
#include "SetupReports.h"
#include "SetupWiring.h"
#include "shell/Shell.h"
#include "UiData.h"

#include <QDir>

#include <cmath>
#include <cstdio>

namespace setup {

using namespace mui;
using namespace fmwin;

// --- Shared progress ---

void InstallProgress::SetError(const QString &text)
{
    // Texts and lists can't be swapped atomically as the numeric progress values are, so they
    // share this lock between the threads.
    QMutexLocker l(&m_lock);
    m_error = text;
}

QString InstallProgress::Error() const
{
    QMutexLocker l(&m_lock);
    return m_error;
}

void InstallProgress::AddInstalledFile(const QString &path)
{
    QMutexLocker l(&m_lock);
    m_files << path;
}

QStringList InstallProgress::InstalledFiles() const
{
    // The copy is made under the lock, so the caller can walk through it while more files are
    // being added.
    QMutexLocker l(&m_lock);
    return m_files;
}

// The return value is the stop request: it turns nonzero once the user closes the progress page,
// which tells the downloader to give up.
int InstallProgress::OnProgress(double received, double expected)
{
    // The added 1 prevents a division by zero when the size is unknown and holds a complete
    // download just under 100: 1000 of 1000 gives 99. With an expected size of 0, 5 received bytes
    // give 500, which SetProgress handles.
    const unsigned percent =
        received == 0 && expected == 0 ? 0u : unsigned(std::floor(received * 100.0 / (expected + 1.0)));
    downloadPercent.exchange(percent);
    return stopRequested.load();
}

// --- Hooks ---

namespace {
// The platform's folder chooser (setup runs a QApplication for its dialog).
QString platformFolder(const QString &title, HWND owner, bool *opened)
{
    *opened = CanBrowseForFolder();
    // Reported apart from the result, because an empty folder also stands for a chooser that was
    // left without a choice.
    if (!*opened)
        return QString();
    return BrowseForFolder(owner, title, BIF_RETURNONLYFSDIRS | BIF_DONTGOBELOWDOMAIN | BIF_NEWDIALOGSTYLE);
}
} // namespace

InstallHooks &Hooks()
{
    // Built on the first call and handed out by reference, so an entry can be replaced. Do that
    // before the pages are created, since their constructors already report steps, and before the
    // worker starts, since its thread reads the hooks too.
    static InstallHooks hooks = [] {
        InstallHooks h;
        h.findInstalledDir = [] { return FindInstalledDir(Ui().Str("REG_KEY")); };
        h.clearOldInstallation = [](const QString &folder) { ClearOldInstallation(folder, NamesFromUi()); };
        h.moveUnsafeInstallation = [](const QString &folder, QString *why) {
            return MoveAwayUnsafeInstallation(folder, NamesFromUi(), why);
        };
        h.reportStep = &ReportInstallStep;
        h.runProgram = [](const QString &target, int *error) {
            fmplat::shell::ShellError e = fmplat::shell::ShellError::None;
            const bool ok = fmplat::shell::ShellExecute(QString(), target, QString(), QString(), &e);
            // The caller may pass no error pointer; with one, success resets it to 0.
            if (error)
                *error = ok ? 0 : int(e);
            return ok;
        };
        h.chooseFolder = &platformFolder;
        h.serverIndex = [] { return 0; };
        h.worker = [](InstallProgress &progress, HWND page) {
            // Lives on the worker's stack and refers to the page's progress, so the page must not
            // go away before the worker returns; JoinWorker sees to that.
            PageInstallState state(progress);
            InstallWorker(OptionsFromUi(progress.installPath, page), &state);
        };
        return h;
    }();
    return hooks;
}

namespace parts {
MUIButton *CloseButtonOf(MUIWin *win)
{
    auto *b = new MUIButton(win);
    // Worked out once from the current width, so the window needs its final size first. A content
    // width of 600 puts the button at x 558, 10 from the right edge.
    b->SetRect(win->GetContentRect().Width - 32 - 10, 10, 32, 32);
    b->SetImages(130, 4);
    AddAction(b, win, "OnCloseWin");
    return b;
}

MUIText *TextOf(MUIWin *win, const QString &text, int size, uint32_t color, bool bold)
{
    auto *t = new MUIText(win);
    t->SetFontName(Ui().Str("Font_Family"));
    t->SetFontSize(size);
    t->textColor = color;
    t->fontStyle = bold ? gp::FontStyleBold : 0;
    t->SetText(text);
    return t;
}

bool Usable(const MUIAction &a)
{
    // A source that is not a child control passes. A disabled or hidden child is refused, so its
    // action has no effect even if it still arrives.
    auto *c = dynamic_cast<IMUIChild *>(a.source);
    return !c || (c->enabled && c->visible);
}

MUIButton *MainButton(MUIWin *win, const QString &text, uint32_t color, int y, const char *handler)
{
    auto *b = new MUIButton(win);
    b->SetRect(0, y, 200, 56);
    b->minWidth = 200;
    b->SetImages(134, 3);
    b->SetFontName(Ui().Str("Font_Family"));
    b->SetFontSize(20);
    b->SetTextColor(color);
    b->SetText(text);
    // Centred last, once font and text are set; the x of 0 above is just a start value.
    b->CenterHorizontally(y);
    AddAction(b, win, handler);
    return b;
}
} // namespace parts

using namespace parts;

// --- First page ---

CInstall::CInstall()
{
    const UiData &ui = Ui();
    Create(ui.Str("App_Name"));
    MUIWin::SetSize(632, 492);
    SetBackground(129, 16, 16, 16, 16);
    // Read after SetSize, because the positions below are computed from it and are not updated
    // later.
    const gp::Rect c = GetContentRect();

    closeButton = CloseButtonOf(this);
    logo = new MUIImage(this);
    logo->SetRect(260, 76, 80, 80);
    logo->SetImage(133);
    title = TextOf(this, ui.Str("Soft_Name"), ui.Int("Font_Size_24"), ui.Color("Soft_Name_Font_Color"), true);
    title->CenterHorizontally(172);

    folderButton = new MUIButton(this);
    folderButton->SetRect(0, 0, 124, 32);
    folderButton->minWidth = 124;
    folderButton->SetImages(135, 3);
    folderButton->SetFontName(ui.Str("Font_Family"));
    folderButton->SetFontSize(ui.Int("Font_Size_14"));
    folderButton->SetTextColor(ui.Color("Select_Path_Font_Color"));
    folderButton->fontStyle = 0;
    folderButton->SetText(ui.Str("Select_Path"));
    // Aligned to the right edge by the width the button has with its text. With a content width of
    // 600 and a button of 124, x is 460, which leaves 20 after the path box ending at 440.
    folderButton->x = c.Width - folderButton->width - 16;
    folderButton->y = c.Height - folderButton->height - 24;
    AddAction(folderButton, this, "OnSelect");

    pathBox = new MUIEdit(this);
    pathBox->SetRect(16, c.Height - 32 - 24, 424, 32);
    // A missing image is no error: the box is then used without it.
    if (auto img = LoadPngResource(136))
        pathBox->SetImage(*img);
    pathBox->SetFontName(ui.Str("Font_Family"));
    pathBox->SetFontSize(ui.Int("Font_Size_14"));
    pathBox->textColor = ui.Color("Select_Note_Font_Color");
    // Replaced by showPath at the end of this constructor.
    pathBox->SetText(ui.Str("Select_Note"));

    warning = TextOf(this, ui.Str("Install_Note"), ui.Int("Font_Size_12"), ui.Color("Install_Note_Font_Color"), false);
    warning->x = 16;
    warning->y = 372;

    installButton = MainButton(this, ui.Str("Install_Text"), ui.Color("Install_Text_Font_Color"), 288, "OnInstall");

    // The agreement line: text, link, text, link, text, centred as a whole.
    int total = 0, maxH = 0;
    for (int i = 0; i < 5; ++i) {
        MUIText *piece;
        // Pieces 1 and 3 are the links; 0, 2 and 4 are plain text. A text with another number of
        // pieces needs changes here and in the resource keys.
        if (i == 1 || i == 3) {
            auto *link = new MUILink(this);
            link->stateColors = {0xFF888888u, 0xFF20B7F8u, 0xFF1A92C6u, 0xFF888888u};
            AddAction(link, this, i == 1 ? "OnLawDeclare" : "OnUserPrivacy");
            piece = link;
        } else {
            piece = new MUIText(this);
            piece->textColor = 0xFF888888u;
        }
        piece->SetFontSize(ui.Int("Font_Size_12"));
        piece->SetFontName(ui.Str("Font_Family"));
        piece->SetText(ui.Str(QStringLiteral("Law_Declares_%1").arg(i)));
        total += piece->width;
        maxH = std::max(maxH, piece->height);
        agreement.push_back(piece);
    }
    // A second pass is needed because the line can't be centred before its full width is known.
    // Pieces of 100, 60, 20, 60 and 40 add up to 280; in a width of 600 they start at 160, and the
    // second one stands at 260.
    int x = (c.Width - total) / 2;
    for (MUIText *piece : agreement) {
        piece->x = x;
        // Centres lower pieces against the tallest: with a tallest of 16, a piece of 12 moves down
        // by 2 to 240.
        piece->y = (maxH - piece->height) / 2 + 238;
        x += piece->width;
    }

    Hooks().reportStep(1, 1, 0, QString());
    // Kept apart from installPath, so that SetInstallPath can go back to it when it is given an
    // empty folder.
    defaultPath = DefaultInstallFolder(ui.Str("Install_Dir"));
    installPath = defaultPath;
    showPath();
}

void CInstall::showPath() { pathBox->SetText(installPath); }

// Sets the folder without the page's buttons and leaves flowFlag as OnInstall does. The folder is
// not checked here; SettleOnSafeFolder does that.
void CInstall::SetInstallPath(const QString &folder)
{
    installPath = folder.isEmpty() ? defaultPath : folder;
    showPath();
    flowFlag = false;
}

void CInstall::OnAction(const MUIAction &action)
{
    if (!Usable(action))
        return;
    // These names must match the strings passed to AddAction; an unknown name is ignored without a
    // message.
    const std::string &h = action.handler;
    if (h == "OnCloseWin") {
        Close();
    } else if (h == "OnSelect") {
        OnSelect();
    } else if (h == "OnInstall") {
        OnInstall();
    } else if (h == "OnUserPrivacy" || h == "OnLawDeclare") {
        int error = 0;
        Hooks().runProgram(Ui().Str(h == "OnUserPrivacy" ? "Privacy_Url" : "User_Agreement_Url"), &error);
    }
}

QString CInstall::AskForFolder()
{
    // Starts as true, so a hook that doesn't touch it counts as having shown a chooser.
    bool opened = true;
    const QString chosen = Hooks().chooseFolder(Ui().Str("Select_Install_Dir"), hwnd, &opened);
    if (!opened) {
        // Never a button that silently does nothing: say how else to choose.
        CMessageBox box;
        box.SetSize(400, 200);
        box.Show(Ui().Str("App_Name"), Ui().Str("Select_Path_Unavailable"), QString(), Ui().Str("Text_Ok"), 1);
        return QString();
    }
    // The program gets its own subfolder: "/opt" with an Install_Dir of "App" gives "/opt/App".
    // cleanPath removes the doubled slash that choosing "/" would give.
    return chosen.isEmpty() ? QString() : QDir::cleanPath(chosen + '/' + Ui().Str("Install_Dir"));
}

void CInstall::OnSelect()
{
    const QString folder = AskForFolder();
    // Empty covers both a cancelled choice and a missing chooser; the earlier path stays in both
    // cases.
    if (folder.isEmpty())
        return;
    if (QString why; !IsSafeInstallFolder(folder, &why)) {
        // The programs root runs never go where another account could swap them.
        std::fprintf(stderr, "setup: %s refused: %s\n", qPrintable(folder), qPrintable(why));
        CMessageBox box;
        box.SetSize(400, 200);
        box.Show(Ui().Str("App_Name"), Ui().Str("Folder_Unsafe_Text"), QString(), Ui().Str("Text_Ok"), 1);
        return;
    }
    installPath = folder;
    showPath();
}

bool CInstall::SettleOnSafeFolder(bool silent)
{
    // Ends with true only when installPath has passed the check. Otherwise the user is asked
    // again, also after leaving the chooser without a choice, until a folder passes or the box is
    // declined.
    for (;;) {
        QString why;
        if (IsSafeInstallFolder(installPath, &why))
            return true;
        std::fprintf(stderr, "setup: %s: %s (%s)\n", qPrintable(installPath), qPrintable(Ui().Str("Folder_Unsafe_Text")),
                     qPrintable(why));
        // A silent run has nobody to ask, so it fails here after printing the reason and before a
        // box is shown.
        if (silent)
            return false;
        CMessageBox box;
        box.SetSize(400, 200);
        if (!box.Show(Ui().Str("App_Name"), Ui().Str("Folder_Unsafe_Text"), Ui().Str("Cancel"), Ui().Str("Select_Path"), 1))
            return false;
        const QString chosen = AskForFolder();
        if (!chosen.isEmpty()) {
            installPath = chosen;
            showPath();
        }
    }
}

// Acts on what NoteUnsafeInstallation recorded in movedFrom, so that must have run and found a
// folder. A failure doesn't stop the caller: it is printed and, unless silent, shown with the
// folder's path.
void CInstall::MoveEarlierInstallation(bool silent)
{
    std::fprintf(stderr, "setup: the earlier installation in %s is moved (%s)\n", qPrintable(movedFrom),
                 qPrintable(movedWhy));
    // Why the removal failed; movedWhy above holds why the folder was to be moved at all.
    QString why;
    if (Hooks().moveUnsafeInstallation(movedFrom, &why))
        return;
    std::fprintf(stderr, "setup: the earlier installation in %s was not removed: %s\n", qPrintable(movedFrom),
                 qPrintable(why));
    if (silent)
        return;
    CMessageBox box;
    box.Show(Ui().Str("App_Name"), Ui().Str("Old_Copy_Left_Text") + QLatin1Char('\n') + movedFrom, QString(),
             Ui().Str("Text_Ok2"), 2);
}

void CInstall::OnInstall()
{
    // Nothing is installed from here: the page closes and the chosen folder stays in installPath.
    // With an empty path it stays open and asks for one.
    if (!installPath.isEmpty()) {
        Close();
        flowFlag = false;
        return;
    }
    CMessageBox box;
    box.SetSize(400, 200);
    box.Show(Ui().Str("App_Name"), Ui().Str("Select_Instal_Path"), QString(), Ui().Str("Text_Ok"), 0);
}

void CInstall::NoteUnsafeInstallation()
{
    const QString folder = Hooks().findInstalledDir();
    QString why;
    // Only records the folder and the reason; MoveEarlierInstallation does the moving later. A
    // registered folder that no longer exists is not recorded.
    if (!folder.isEmpty() && QDir(folder).exists() && !IsSafeInstallFolder(folder, &why)) {
        movedFrom = folder;
        movedWhy = why;
    }
}

bool CInstall::CheckExistingInstallation()
{
    const QString folder = Hooks().findInstalledDir();
    // An installation whose folder is gone is not offered for overwriting.
    if (folder.isEmpty() || !QDir(folder).exists())
        return false;
    const UiData &ui = Ui();
    // Before anything is touched: root neither clears nor installs into a
    // folder another account can change. That installation is moved; the
    // first page then offers a folder only root can change.
    NoteUnsafeInstallation();
    // installPath is left alone on this branch, so the new copy doesn't go into the old folder.
    if (!movedFrom.isEmpty()) {
        CMessageBox box;
        const int ok = box.Show(ui.Str("Kind_Tips"), ui.Str("Moved_Install_Note") + QLatin1Char('\n') + folder,
                                ui.Str("Overwrite_NO"), ui.Str("Overwrite_YES"), 2);
        return ok || box.closedResult;
    }
    CMessageBox box;
    const int ok = box.Show(ui.Str("Kind_Tips"), ui.Str("Overwrite_Note"), ui.Str("Overwrite_NO"),
                            ui.Str("Overwrite_YES"), 2);
    // Returning true leaves the old installation as it was, and closing the box counts the same.
    // Only a zero result from a box that was not closed goes on to clear the folder.
    if (ok || box.closedResult)
        return true;
    Hooks().clearOldInstallation(folder);
    // The new copy goes where the old one was, in place of the default folder; existingPath keeps
    // a record of that.
    existingPath = installPath = folder;
    showPath();
    flowFlag = false;
    return false;
}

// --- Progress page ---

CInstalling::CInstalling()
{
    const UiData &ui = Ui();
    Create(ui.Str("App_Name"));
    MUIWin::SetSize(632, 432);
    SetBackground(129, 16, 16, 16, 16);

    closeButton = CloseButtonOf(this);
    bar = new MUIProgressbar(this);
    bar->SetRect(30, 348, 540, 8);
    bar->barColor = 0xFF23D6A0u;
    bar->trackColor = 0xFFE6E6E6u;
    bar->maximum = 100;
    status = TextOf(this, QString(), ui.Int("Font_Size_12"), 0xFF555555u, false);
    percentage = TextOf(this, QStringLiteral("0%"), ui.Int("Font_Size_12"), 0xFF555555u, false);
    placeBottomTexts();

    slides = {{ui.Str("Install_Main_Text0"), 155}, {ui.Str("Install_Main_Text1"), 156}, {ui.Str("Install_Main_Text2"), 157}};
    slideImage = new MUIImage(this);
    slideImage->SetSize(400, 229);
    slideImage->CenterHorizontally(76);
    slideImage->SetImage(slides[0].imageId);
    slideTitle = TextOf(this, slides[0].title, ui.Int("Font_Size_24"), 0xFF000000u, true);
    slideTitle->CenterHorizontally(40);
    for (size_t i = 0; i < slides.size(); ++i) {
        auto *d = new MUIStateButton(this);
        // Three dots at 280, 296 and 312, each 8 wide, span 280 to 320. There is one dot for each
        // slide, and ShowSlide relies on the shared index.
        d->SetRect(280 + 16 * int(i), 320, 8, 8);
        d->offImage = LoadPngResource(159);
        d->onImage = LoadPngResource(158);
        d->selected = i == 0;
        dots.push_back(d);
    }

    Hooks().reportStep(2, 1, 0, QString());
    // This timer also ends the page: it keeps messages coming, so OnMessage notices a finished
    // worker even when nothing else happens.
    progressTimer = SetTimer(hwnd, kProgressTimer, 100, nullptr);
    slideTimer = SetTimer(hwnd, kSlideTimer, 2000, nullptr);
}

// The worker uses this page's progress, and destroying a std::thread that is still joinable would
// end the program.
CInstalling::~CInstalling() { JoinWorker(); }

void CInstalling::placeBottomTexts()
{
    const gp::Rect c = GetContentRect();
    status->x = 30;
    status->y = c.Height - status->height - 20;
    // Depends on the text's current width, so this runs again after each text change to keep the
    // right edge in place.
    percentage->x = c.Width - percentage->width - 30;
    percentage->y = c.Height - percentage->height - 20;
}

void CInstalling::StartWorker()
{
    // Reset before the thread starts, or a stop left from an earlier run would end the new
    // download at its first progress call.
    progress.stopRequested = 0;
    HWND page = hwnd;
    // The window handle is copied into the thread, so the worker doesn't read the member. Don't
    // start a second worker before joining the first: assigning over a running std::thread ends
    // the program.
    workerThread = std::thread([this, page] { Hooks().worker(progress, page); });
}

void CInstalling::JoinWorker()
{
    // Makes a second call harmless: OnCloseWin joins first and the destructor calls this again.
    if (workerThread.joinable())
        workerThread.join();
}

bool CInstalling::OnMessage(HWND, UINT message, WPARAM wParam, LPARAM)
{
    // Checked before the message is looked at, so whichever message comes first after the worker's
    // end closes the page.
    if (progress.finished) {
        KillTimer(hwnd, progressTimer);
        Close();
        return false;
    }
    if (message == kMsgDownloadStarts || message == kMsgUnpackStarts) {
        status->SetText(Ui().Str(message == kMsgDownloadStarts ? "Downloading_Text_short" : "Installing_Text_short"));
        placeBottomTexts();
    } else if (message == WM_TIMER && wParam == kProgressTimer) {
        // The download's percentage shows until unpacking begins. While both phases are marked,
        // the last value stays; the unpacking percentage shows once the download phase is off.
        if (progress.downloadPhase) {
            if (!progress.unpackPhase)
                SetProgress(progress.downloadPercent);
        } else if (progress.unpackPhase) {
            SetProgress(progress.unpackPercent);
        }
    } else if (message == WM_TIMER && wParam == kSlideTimer) {
        // Goes back to the first slide after the last one: 0, 1, 2, 0.
        ShowSlide(currentSlide + 1 < int(slides.size()) ? currentSlide + 1 : 0);
    }
    return false;
}

void CInstalling::SetProgress(unsigned p)
{
    // Above 100 (a download of unannounced size) the number shows, the bar keeps its value.
    if (float(p) <= 100.0f) {
        bar->maximum = 100;
        bar->value = float(p);
    }
    percentage->SetText(QStringLiteral("%1%").arg(p));
    placeBottomTexts();
}

void CInstalling::ShowSlide(int i)
{
    // Refuses the current slide and indexes outside the list, so the vector accesses below stay in
    // range.
    if (i == currentSlide || i < 0 || i >= int(slides.size()))
        return;
    slideImage->SetImage(slides[size_t(i)].imageId);
    slideTitle->SetText(slides[size_t(i)].title);
    slideTitle->CenterHorizontally(40);
    // The old dot is cleared through currentSlide, so that member must change last.
    dots[size_t(currentSlide)]->selected = false;
    dots[size_t(i)]->selected = true;
    currentSlide = i;
}

void CInstalling::OnAction(const MUIAction &action)
{
    if (Usable(action) && action.handler == "OnCloseWin")
        OnCloseWin();
}

void CInstalling::OnCloseWin()
{
    // Set before joining: a running download sees it at its next progress call, while the other
    // order would wait for the whole install. This thread handles no messages during the join, so
    // the worker must post to the page rather than send and wait for an answer.
    progress.stopRequested.exchange(1);
    JoinWorker(); // unpacking cannot be interrupted: the page waits for the worker
    Close();
    flowFlag = false;
}

// --- Finish page ---

CInstalled::CInstalled(bool ok, const QString &errorText) : succeeded(ok)
{
    const UiData &ui = Ui();
    Create(ui.Str("App_Name"));
    MUIWin::SetSize(632, 432);
    SetBackground(ok ? 129 : 164, 16, 16, 16, 16);
    closeButton = CloseButtonOf(this);
    title = TextOf(this, ok ? ui.Str("Soft_Name") : ui.Str("Text_Install_Fail"), ui.Int("Font_Size_24"),
                   ui.Color("Soft_Name_Font_Color"), true);
    title->CenterHorizontally(172);
    if (!ok) {
        // Created on failure only, so code that touches errorLine must look at succeeded first.
        errorLine = TextOf(this, errorText, ui.Int("Font_Size_14"), ui.Color("Soft_Name_Font_Color"), false);
        errorLine->CenterHorizontally(210);
    }
    image = new MUIImage(this);
    image->SetRect(260, 76, 80, 80);
    image->SetImage(ok ? 133 : 161);
    // The button sits 20 lower on failure, which makes room for the error line at 210.
    finishButton = MainButton(this, ok ? ui.Str("Install_Finish_Text") : ui.Str("Text_Ok2"),
                              ui.Color("Install_Finish_Text_Font_Color"), ok ? 252 : 272, "OnInstallFinish");
    // Sent as soon as the page is built, so step 8 comes before the step 7 sent by the finish
    // button. Leaving by the close button sends no step 7.
    Hooks().reportStep(8, ok ? 1 : 2, 0, QString());
}

void CInstalled::OnAction(const MUIAction &action)
{
    if (!Usable(action))
        return;
    if (action.handler == "OnCloseWin")
        Close();
    else if (action.handler == "OnInstallFinish")
        OnInstallFinish();
}

void CInstalled::OnInstallFinish()
{
    if (succeeded) {
        int error = 0;
        // The two parts are joined without a separator, so one of them must bring the slash. The
        // constructor doesn't set installPath; it has to be filled in before the button is used.
        if (Hooks().runProgram(installPath + Ui().Str("Start_App"), &error))
            Hooks().reportStep(7, 1, 0, QString());
        else
            Hooks().reportStep(7, 5, error, QString());
    } else {
        // Shares code 5 with a program that failed to start; the message tells the two apart.
        Hooks().reportStep(7, 5, 0, QStringLiteral("installed fail"));
    }
    // The page closes whatever happened; a program that failed to start is reported but not shown
    // to the user.
    Close();
}

} // namespace setup
