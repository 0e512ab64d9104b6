// upwell's entry: start-up, the command line, the single-instance rule, the
// run through the window (or without one) and the work after the run.
#pragma once

#include "UpdateUi.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace upwell {

class KUpdateApp {
public:
    KUpdateApp(std::unique_ptr<IKUpdateUi> ui, std::unique_ptr<IKUpdate> controller)
        : m_ui(std::move(ui)), m_controller(std::move(controller))
    {
    }
    // The controller goes first, then the window.
    ~KUpdateApp() { m_controller.reset(); }
    int Run(const QString &commandLine);

private:
    std::unique_ptr<IKUpdateUi> m_ui;
    std::unique_ptr<IKUpdate> m_controller;
};

// Named locks and events live in /run, made by this user (root for the
// installed updater), so nobody else can take or signal them. Only this
// process uses that folder: the programs it starts keep their own setting.
void UseRunFolderForNamedObjects();
// 1 owned, 0 another upwell holds it, or an error number when the lock file
// cannot be made (the run then goes on without it).
int CreateInstanceMutex();
// 0 to go on; -1 when another upwell runs.
int PrepareRun(const QString &commandLine);
// The whole program: arguments are argv[1..].
int UpwellMain(const QStringList &arguments, std::unique_ptr<IKUpdateUi> ui, std::unique_ptr<IKUpdate> controller);

} // namespace upwell
