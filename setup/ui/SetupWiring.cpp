/*
 * Fills the install worker's names and options from the loaded UI data, and turns the list of
 * programs setup left running into a message for the user. NamesFromUi feeds OptionsFromUi, whose
 * result also carries callbacks for reporting steps, posting to the page and ending the folder's
 * programs. The box takes the pending list when it is shown.
 */
#include "SetupWiring.h"

#include "registry/RegKey.h"
#include "MessageBox.h"
#include "RunningPrograms.h"
#include "SetupReports.h"
#include "UiData.h"

namespace setup {

InstallNames NamesFromUi()
{
    const UiData &ui = Ui();
    InstallNames n;
    n.startApp = ui.Str("Start_App");
    n.uninstApp = ui.Str("Uninst_App");
    n.appDataIni = ui.Str("App_Data_Ini");
    n.downloadZip = ui.Str("Download_Zip");
    n.installDir = ui.Str("Install_Dir");
    n.regKey = ui.Str("REG_KEY");
    n.appName = ui.Str("App_Name");
    n.companyName = ui.Str("Company_Name");
    n.linkName = ui.Str("App_Desktop_Link");
    return n;
}

InstallOptions OptionsFromUi(const QString &folder, fmwin::HWND page)
{
    const UiData &ui = Ui();
    InstallOptions o;
    o.installPath = folder;
    o.names = NamesFromUi();
    // The same choice of payload as the worker's embedded one (143 / 144).
    const QString bits = fmplat::reg::IsWow64() ? QStringLiteral("64") : QStringLiteral("32");
    o.payloadUrl = ui.Str("APP_URL_" + bits);
    bool sized = false;
    const qlonglong size = ui.Str("APP_SIZE_" + bits).trimmed().toLongLong(&sized);
    // A missing, non-numeric or negative size becomes -1, while 0 is kept: " 2048 " gives 2048,
    // "abc" and "-5" both give -1.
    o.payloadSize = sized && size >= 0 ? size : -1;
    o.payloadSha256 = ui.Str("APP_SHA256_" + bits).trimmed().toLatin1();
    o.downloadFailText = ui.Str("Download_Install_Package_Fail_Text");
    o.uncheckedText = ui.Str("Download_Unchecked_Text");
    o.unzipFailText = ui.Str("Unzip_Fail_Text_Code");
    o.report = [](int step, int code, int sub, const QString &message) { Hooks().reportStep(step, code, sub, message); };
    // With a page, the message is queued and the caller does not wait for the window to handle it;
    // without one, no callback is assigned.
    if (page)
        o.post = [page](unsigned message) { fmwin::PostMessageW(page, message, 0, 0); };
    o.terminateInstalledProcesses = [folder] { EndInstallationPrograms(folder); };
    return o;
}

QString ProgramsLeftRunningText(const QList<LeftProgram> &left)
{
    const UiData &ui = Ui();
    QString text = ui.Str("Programs_Left_Text") + QLatin1Char('\n');
    for (const LeftProgram &p : left) {
        // Stays empty for a reason the switch has no case for, so a new LeftProgram::Why value
        // needs its own case and text here.
        QString why;
        switch (p.why) {
        case LeftProgram::Why::OtherAccount: why = ui.Str("Left_Other_Account_Text"); break;
        case LeftProgram::Why::ReplacedProgram: why = ui.Str("Left_Replaced_Text"); break;
        case LeftProgram::Why::NotOwnFile: why = ui.Str("Left_Not_Own_Text"); break;
        case LeftProgram::Why::NotEnded: why = ui.Str("Left_Not_Ended_Text"); break;
        case LeftProgram::Why::ThroughLink: why = ui.Str("Left_Through_Link_Text"); break;
        }
        text += QStringLiteral("\n\u2022 ") + p.program + QStringLiteral(": ") + why;
    }
    return text;
}

void ShowProgramsLeftRunning()
{
    // Taken before the box is built, so an empty list returns without any window.
    const QList<LeftProgram> left = TakeProgramsLeftRunning();
    if (left.isEmpty())
        return;
    CMessageBox box;
    box.Show(Ui().Str("App_Name"), ProgramsLeftRunningText(left), QString(), Ui().Str("Text_Ok2"), 2);
}

void PageInstallState::AddInstalledFiles(const QStringList &paths)
{
    for (const QString &path : paths)
        m_p.AddInstalledFile(path);
}

} // namespace setup
