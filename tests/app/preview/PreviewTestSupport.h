// Shared pieces of the preview tests: an unprivileged desktop user of the
// test's own (root runs only; the worker must never run as root), the Qt
// application object, and waiting while events run.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

#include "FmTestSupport.h"

namespace previewtest {

// Creates the GUI application (offscreen) once per test program.
void EnsureApp();

// Runs events until done() or ms passed; returns done().
bool WaitFor(const std::function<bool()> &done, int ms);
// Runs events for ms.
void Pump(int ms);

// A build's worker (Tessivo) where the desktop user, as whom a root run
// starts it, can reach it with its document helper beside it: a checkout in
// a home of mode 0700 is not reachable by that account (fmtest::RootRunnable).
// Empty when it cannot be copied.
QString WorkerForDesktopUser(const QString &worker);

// An account made with useradd and named as the desktop user through
// SUDO_UID; its home and runtime folder are removed again at the end. When
// the test is not root, the test's own user is the desktop user.
class DesktopUserScope {
public:
    DesktopUserScope();
    ~DesktopUserScope();
    bool ok() const { return m_ok; }
    uint uid() const { return m_uid; }
    QString name() const { return m_name; }
    // A folder the worker may write into (its log, the stand-in's request log).
    QString sharedFolder() const { return m_shared; }

private:
    bool m_ok = false;
    uint m_uid = 0;
    std::unique_ptr<fmtest::TestAccount> m_account;
    QString m_name;
    QString m_base;
    QString m_shared;
    QString m_runtime;
    QByteArray m_savedSudo;
};

// Office documents made by LibreOffice from a line of text, cached in the
// fixture folder: "<FixtureDir>/office/<name>" for a name ending in .docx,
// .xlsx, .pptx, .odt or .doc. Empty (and *why set) when soffice is missing or fails.
QString OfficeFixture(const QString &name, QString *why);
// A PDF of the given pages drawn by Qt's PDF writer (A4, one big number per page).
QByteArray PdfFixture(int pages);

// The owner and command line of a running process ("" when it is gone).
QString ProcessUser(qint64 pid);
QString ProcessArguments(qint64 pid);
bool ProcessAlive(qint64 pid);

} // namespace previewtest
