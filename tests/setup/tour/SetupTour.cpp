// The screenshot tour of setup's windows: each window in English, Simplified
// Chinese and a few languages of other scripts, as PNG files
// setup_<window>_<language>.png.
// Usage: fm_setup_tour <output folder> [window ...]; exit code 1 when a
// window could not be shot or came out blank.
#include "InstallWindows.h"
#include "MessageBox.h"
#include "SetupArt.h"
#include "SetupReports.h"
#include "SetupWiring.h"
#include "UiData.h"
#include "UninstallWindows.h"
#include "../ui/SetupUiTestSupport.h"
#include "BlankImage.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <functional>
#include <memory>

using namespace setup;

namespace {
// Starts from the built-in data each time, so no text of the previous language is left where the
// new one has none.
void loadLanguage(const QString &language)
{
    Ui() = BuiltinUiData();
    size_t size = 0;
    const char *data = ShippedUiData(&size);
    LoadUiData(Ui(), language, QByteArray(data, int(size)), nullptr, QString());
    // Turns each address into that language's page by adding, for example, "de.html". As the
    // strings were reset above, the endings do not pile up from one language to the next.
    for (const char *item : {"User_Agreement_Url", "Privacy_Url"})
        Ui().strings[item] = Ui().Str(item) + language + ".html";
    // The tour shows a user's folder, not the build machine's.
    qputenv("XDG_DATA_HOME", "/home/alex/.local/share");
}

using Make = std::function<std::unique_ptr<mui::MUIWin>()>;

// Makes a message box but does not show it; main does that. A width of 0 keeps the box's own size,
// and the height is then ignored.
std::unique_ptr<mui::MUIWin> box(const QString &title, const QString &message, const QString &cancel,
                                 const QString &ok, int icon, int w = 0, int h = 0)
{
    auto b = std::make_unique<CMessageBox>();
    if (w)
        b->SetSize(w, h);
    b->Prepare(title, message, cancel, ok, icon);
    return b;
}

// Shows the install page halfway through its work with no download or unpacking behind it. The
// progress values are set first and the start message is posted after them, so it is handled only
// when main pumps events and finds the values in place.
std::unique_ptr<mui::MUIWin> progressPage(bool unpacking)
{
    auto page = std::make_unique<CInstalling>();
    page->ShowOnly();
    if (!unpacking) {
        page->progress.downloadPhase = 1;
        // 37 of 100 stands for a download that is 37 percent done.
        page->progress.OnProgress(37, 100);
        fmwin::PostMessageW(page->hwnd, kMsgDownloadStarts, 0, 0);
    } else {
        page->progress.unpackPhase = 1;
        page->progress.unpackPercent = 40;
        page->ShowSlide(1);
        fmwin::PostMessageW(page->hwnd, kMsgUnpackStarts, 0, 0);
    }
    return page;
}

std::unique_ptr<mui::MUIWin> uninstallReason()
{
    auto page = std::make_unique<CUninstallStarted>();
    // Setting the field does not tell the page about it, so OnSelectChanged is called by hand to
    // bring the rest of the page in line with the third reason.
    page->reasons[2]->checked = 1;
    page->OnSelectChanged();
    return page;
}

std::unique_ptr<mui::MUIWin> uninstallProgress()
{
    auto page = std::make_unique<CUninstalling>();
    // 78 of 120 items is 65 percent. UpdateProgress comes after both values, as it draws from
    // them.
    page->removal.total = 120;
    page->removal.processed = 78;
    page->UpdateProgress();
    return page;
}
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    // Window names from the command line; an empty list means that every window is shot.
    QStringList only;
    for (int i = 2; i < argc; ++i)
        only << QString::fromLocal8Bit(argv[i]);
    QDir().mkpath(out);
    RegisterSetupArt();
    ReportContext reports; // the tour's usage records go to a closed loopback port
    reports.reportUrl = QStringLiteral("https://127.0.0.1:9/c");
    // Set before the first window is made, so that no record of a window can go anywhere else.
    SetReportContext(reports);

    // The list holds functions, not windows. Their texts are looked up when a window is made,
    // after the language has been loaded, so one list serves all languages. A name here is also
    // what the command line accepts and what the file name contains.
    const QList<QPair<QString, Make>> windows = {
        {"first_page", [] { return std::make_unique<CInstall>(); }},
        {"overwrite", [] { return box(Ui().Str("Kind_Tips"), Ui().Str("Overwrite_Note"), Ui().Str("Overwrite_NO"),
                                      Ui().Str("Overwrite_YES"), 2); }},
        {"no_folder", [] { return box(Ui().Str("App_Name"), Ui().Str("Select_Instal_Path"), QString(),
                                      Ui().Str("Text_Ok"), 0, 400, 200); }},
        {"no_folder_chooser", [] { return box(Ui().Str("App_Name"), Ui().Str("Select_Path_Unavailable"), QString(),
                                              Ui().Str("Text_Ok"), 1, 400, 200); }},
        {"unsafe_folder", [] { return box(Ui().Str("App_Name"), Ui().Str("Folder_Unsafe_Text"), QString(),
                                          Ui().Str("Text_Ok"), 1, 400, 200); }},
        // The install flow's refusal offers the chooser.
        {"unsafe_folder_choose", [] { return box(Ui().Str("App_Name"), Ui().Str("Folder_Unsafe_Text"), Ui().Str("Cancel"),
                                                 Ui().Str("Select_Path"), 1, 400, 200); }},
        {"moved_installation", [] {
             return box(Ui().Str("Kind_Tips"), Ui().Str("Moved_Install_Note") + "\n/home/anna/.local/share/fmdr",
                        Ui().Str("Overwrite_NO"), Ui().Str("Overwrite_YES"), 2);
         }},
        {"old_copy_left", [] {
             return box(Ui().Str("App_Name"), Ui().Str("Old_Copy_Left_Text") + "\n/home/anna/.local/share/fmdr",
                        QString(), Ui().Str("Text_Ok2"), 2);
         }},
        {"no_admin_rights", [] { return box(Ui().Str("App_Name"), Ui().Str("Admin_Rights_Text"), QString(),
                                            Ui().Str("Text_Ok2"), 1); }},
        {"progress_download", [] { return progressPage(false); }},
        {"progress_unpack", [] { return progressPage(true); }},
        {"finish_success", [] { return std::make_unique<CInstalled>(true, QString()); }},
        {"finish_failure", [] {
             return std::make_unique<CInstalled>(false, Ui().Str("Download_Install_Package_Fail_Text"));
         }},
        {"finish_unchecked", [] { return std::make_unique<CInstalled>(false, Ui().Str("Download_Unchecked_Text")); }},
        {"running_program", [] { return box(Ui().Str("App_Name"), Ui().Str("App_Running"), Ui().Str("Cancel"),
                                            Ui().Str("Termination"), 2); }},
        {"programs_left_running", [] {
             using Why = LeftProgram::Why;
             // One entry for a replaced program, one for another account's and one reached through
             // a link, so that the shot shows the wording for all three in one box.
             const QList<LeftProgram> left = {{Why::ReplacedProgram, "/opt/fmdr/Veskar", 4711},
                                              {Why::OtherAccount, "/opt/fmdr/Tessivo", 4802},
                                              {Why::ThroughLink, "/home/anna/.local/share/fmdr", 0}};
             return box(Ui().Str("App_Name"), ProgramsLeftRunningText(left), QString(), Ui().Str("Text_Ok2"), 2);
         }},
        {"setup_running", [] { return box(Ui().Str("App_Name"), Ui().Str("Setup_Running_Text"), QString(),
                                          Ui().Str("Text_Ok2"), 1); }},
        {"uninstall_reason", [] { return uninstallReason(); }},
        {"uninstall_progress", [] { return uninstallProgress(); }},
        {"uninstall_farewell", [] { return std::make_unique<CUninstallFinished>(); }},
    };
    // A failed shot is counted and the tour goes on, so one run names all the windows that went
    // wrong.
    int failures = 0;
    // English and Simplified Chinese, and languages of other scripts and lengths.
    for (const QString &language : QStringList{"en", "zh-CN", "de", "ru", "ja", "th", "hi", "el"}) {
        loadLanguage(language);
        for (const auto &[name, make] : windows) {
            if (!only.isEmpty() && !only.contains(name))
                continue;
            auto win = make();
            // The progress pages have already shown themselves; the other windows are shown here.
            if (!fmwin::IsWindowVisible(win->hwnd))
                win->ShowOnly();
            // Lets the window handle its posted messages and paint before it is read; without this
            // the progress pages would lack the state that their message brings.
            setuptest::pump(400);
            // For the first page in Simplified Chinese this gives setup_first_page_zh-CN.png.
            const QString path = QStringLiteral("%1/setup_%2_%3.png").arg(out, name, language);
            const QImage shot = fmwin::headless::surface(win->hwnd);
            // The blank check comes first, so an empty picture is not written to the folder.
            if (fmtest::BlankImage(shot) || !shot.save(path)) {
                std::fprintf(stderr, "%s: blank or not saved\n", qPrintable(path));
                ++failures;
            } else {
                std::printf("%s (%dx%d)\n", qPrintable(path), shot.width(), shot.height());
            }
            // Hidden before it is destroyed at the end of this round, so that it is out of the way
            // when the next window is made.
            fmwin::ShowWindow(win->hwnd, fmwin::SW_HIDE);
        }
    }
    // Any number of failures becomes 1, as an exit status keeps only eight bits and a count of 256
    // would read as success.
    return failures ? 1 : 0;
}
