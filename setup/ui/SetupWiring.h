// How setup's windows reach the install worker and the removal: the names and
// options the worker takes, filled from the UI data, and the small state that
// lets the worker write the progress page's shared fields.
#pragma once

#include "InstallWindows.h"
#include "InstallWorker.h"
#include "RunningPrograms.h"

namespace setup {

// Start_App, Uninst_App, App_Data_Ini, Download_Zip, Install_Dir, REG_KEY,
// App_Name, Company_Name and App_Desktop_Link of the loaded UI data.
InstallNames NamesFromUi();

// The worker's options for an install into `folder`: the names, the payload
// address, size and SHA-256 of this system's bitness, the failure texts, the
// usage-record and process seams. `page` (may be null) gets messages 1124/1125.
InstallOptions OptionsFromUi(const QString &folder, fmwin::HWND page);

// Shows, in a box, the programs setup left running since the last call and
// why (RunningPrograms.h), in the UI data's language; nothing when none was.
void ShowProgramsLeftRunning();
// That box's text: Programs_Left_Text, an empty line, then a line for each
// program ("• ", its path, ": " and its reason).
QString ProgramsLeftRunningText(const QList<LeftProgram> &left);

// The progress page's shared fields as the worker's state; each call is one field.
class PageInstallState : public InstallState {
public:
    explicit PageInstallState(InstallProgress &progress) : m_p(progress) {}
    void SetDownloadPhase(int on) override { m_p.downloadPhase = on; }
    void SetUnpackPhase(int on) override { m_p.unpackPhase = on; }
    void SetUnpackPercent(unsigned percent) override { m_p.unpackPercent = percent; }
    void SetSucceeded(int ok) override { m_p.succeeded = ok; }
    bool Succeeded() const override { return m_p.succeeded.load() != 0; }
    void SetError(const QString &text) override { m_p.SetError(text); }
    void AddInstalledFiles(const QStringList &paths) override;
    QStringList InstalledFiles() const override { return m_p.InstalledFiles(); }
    int OnDownloadProgress(double received, double expected) override { return m_p.OnProgress(received, expected); }
    void Finish() override { m_p.finished = 1; }

private:
    InstallProgress &m_p;
};

} // namespace setup
