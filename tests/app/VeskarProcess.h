// Runs copies of Veskar in a temporary program folder: its own settings, log,
// instance places (the runtime folder "run", and "instances" for root's) and
// temporary folder, headless (offscreen).
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

class VeskarFolder {
public:
    // In the system's temporary folder, or in base (a QTemporaryDir template
    // of its own, such as fmtest::RootOnlyTemplate for a folder that must be
    // root's alone).
    explicit VeskarFolder(bool withEngine = true, const QByteArray &dataIni = "[General]\nlog=1\n",
                          const QString &base = QString());
    ~VeskarFolder();

    bool ok() const { return m_ok; }
    // Puts another build of the start-up code in the folder as "Veskar" (the
    // test host that answers message boxes); false when it cannot be copied.
    bool replaceProgram(const QString &path);
    // Puts another engine library in the folder (the real one, for cases
    // about the machine's disks); false when it cannot be copied.
    bool replaceEngine(const QString &path);
    QString path(const QString &name = QString()) const;
    // The instance place of a Veskar started by this process as it is (root's
    // own when root, with no desktop user named).
    QString instancePlace() const;
    // Starts Veskar with arguments; extra environment entries as "NAME=value".
    QProcess *start(const QStringList &args, const QStringList &extraEnv = {});
    // The same through a launcher program (e.g. setpriv to run as another user):
    // launcher, its arguments, then the folder's Veskar and args.
    QProcess *startVia(const QString &launcher, const QStringList &launcherArgs, const QStringList &args,
                       const QStringList &extraEnv = {});
    // Runs Veskar to its end; returns the exit code (-2 on time-out or crash).
    int run(const QStringList &args, QByteArray *err = nullptr, int timeoutMs = 30000);
    QByteArray log() const;
    // Waits until dr.log holds text at least count times.
    bool waitForLog(const QByteArray &text, int count = 1, int timeoutMs = 20000) const;
    // Hands a target to the running instance through a second start until
    // dr.log holds logged: the window turns targets away while it reads its
    // device list again (the start then says it is busy), which other
    // programs' disks appearing and going can start at any time, and a
    // turned-away target is handed over again.
    // False when a second start fails or nothing is logged after six tries.
    bool handOver(const QString &argument, const QByteArray &logged, QByteArray *err = nullptr);

private:
    QProcessEnvironment environment(const QStringList &extra) const;
    QTemporaryDir m_dir;
    bool m_ok = false;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

// The lines of a text that match "<prefix> N:" in order, as the numbers N.
QList<int> StepNumbers(const QByteArray &text, const char *prefix);
