/*
 * Gives the preview tests an application object, documents to preview, a desktop user to act as,
 * and checks on running processes. The functions mostly stand alone and lean on fmtest for tools,
 * accounts and waiting. DesktopUserScope holds the only state: its constructor may point SUDO_UID
 * at a new account, and its destructor restores the variable and removes the folders, so a process
 * that should see that user has to start while the scope lives. Office documents are cached on
 * disk between runs, while the PDF is drawn in memory at each call.
 */
#include "PreviewTestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QThread>
#include <QBuffer>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QUrl>

#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FmTestSupport.h"

namespace previewtest {

void EnsureApp()
{
    // Qt allows one application object per process, so one that is already there is kept.
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps referring to argc and argv for as long as it lives, so they must not
    // be locals of this call.
    static int argc = 1;
    static char name[] = "preview-test";
    static char *argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

bool WaitFor(const std::function<bool()> &done, int ms) { return fmtest::WaitFor(done, ms); }

QString OfficeFixture(const QString &name, QString *why)
{
    const QString folder = fmtest::FixtureDir() + "/office";
    const QString target = folder + "/" + name;
    if (QFile::exists(target))
        return target;
    if (!fmtest::HaveTool("soffice")) {
        *why = "needs LibreOffice (soffice)";
        return {};
    }
    QDir().mkpath(folder);
    // The conversion runs in a folder of its own and the result is renamed into place, so a
    // half-written document never appears under the cached name.
    QTemporaryDir work;
    const QString base = QFileInfo(name).completeBaseName();
    const QString suffix = QFileInfo(name).suffix();
    QString source = work.filePath(base + ".txt");
    QString filter = suffix;
    if (suffix == "xlsx" || suffix == "pptx") {
        // Calc reads CSV; Impress gets its slide from a drawing made of the same text.
        source = work.filePath(base + ".csv");
        if (suffix == "pptx")
            filter = "pptx:Impress MS PowerPoint 2007 XML";
    }
    QFile text(source);
    if (!text.open(QIODevice::WriteOnly) || text.write("Fennmark page one,12,34\nSecond line,56,78\n") < 0) {
        *why = "could not write the source text";
        return {};
    }
    text.close();
    QByteArray out;
    // With its own profile soffice does not hand the job to an instance already running under the
    // user's profile.
    const QString profile = QUrl::fromLocalFile(work.filePath("profile")).toString(QUrl::FullyEncoded);
    const int rc = fmtest::Run("soffice", {"-env:UserInstallation=" + profile, "--headless", "--norestore",
                                           "--convert-to", filter, "--outdir", work.path(), source}, &out, 120000);
    // soffice names its output after the source: for "a.docx" it reads a.txt and writes a.docx.
    // QFile::rename does not overwrite, so losing the race shows as a failed rename with the
    // target present.
    const QString made = work.filePath(base + "." + suffix);
    // Programs of other test folders may make the same document at the same
    // time: the first one in place is taken.
    if (rc != 0 || !QFile::exists(made) || (!QFile::rename(made, target) && !QFile::exists(target))) {
        *why = "soffice could not make " + name + ": " + QString::fromUtf8(out);
        return {};
    }
    return target;
}

QByteArray PdfFixture(int pages)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // At 72 dpi one painter unit is one point, so the rectangles below are in points.
    writer.setResolution(72);
    QPainter painter(&writer);
    for (int i = 0; i < pages; ++i) {
        // The writer begins with a page already open, so a break is needed only between pages.
        if (i > 0)
            writer.newPage();
        painter.fillRect(QRect(40, 40, 200, 100), Qt::black);
        QFont font = painter.font();
        font.setPointSize(60);
        painter.setFont(font);
        painter.drawText(QRect(40, 200, 400, 200), Qt::AlignLeft, QString::number(i + 1));
    }
    // Ending the painter writes the closing part of the PDF; bytes would be incomplete if returned
    // before it.
    painter.end();
    return bytes;
}

void Pump(int ms)
{
    QElapsedTimer clock;
    clock.start();
    // processEvents returns at once when nothing is pending, so the short sleep keeps the loop
    // from spinning.
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

QString WorkerForDesktopUser(const QString &worker)
{
    return fmtest::RootRunnable(worker, {QStringLiteral("dovrant_kit")});
}

DesktopUserScope::DesktopUserScope()
{
    // Saved before any return, because the destructor restores it on every path.
    m_savedSudo = qgetenv("SUDO_UID");
    if (!fmtest::IsRoot()) {
        m_uid = ::getuid();
        m_shared = QDir::tempPath() + QStringLiteral("/fm-preview-%1").arg(::getpid());
        QDir().mkpath(m_shared);
        m_ok = true;
        return;
    }
    // The account of a killed run is removed by the next (fmtest::TestAccount).
    m_base = QDir::tempPath() + QStringLiteral("/fmtest-prev-%1").arg(::getpid());
    m_account = std::make_unique<fmtest::TestAccount>("prev", m_base + "/home");
    // ok() stays false and SUDO_UID is still untouched here.
    if (!m_account->ok())
        return;
    m_name = m_account->name();
    QDir().mkpath(m_base + "/shared");
    ::chmod(QFile::encodeName(m_base).constData(), 0755);
    m_uid = m_account->uid();
    QDir().mkpath(m_base + "/home");
    m_shared = m_base + "/shared";
    // The folders were made by root, so they are handed to the account before it has to write
    // there.
    fmtest::Run("chown",
                {"-R", QStringLiteral("%1:%2").arg(m_account->uid()).arg(m_account->gid()), m_base + "/home", m_shared});
    m_runtime = QStringLiteral("/run/user/%1").arg(m_uid);
    qputenv("SUDO_UID", QByteArray::number(m_uid));
    m_ok = true;
}

DesktopUserScope::~DesktopUserScope()
{
    // An empty saved value counts as unset, so a variable that was set but empty is gone
    // afterwards.
    if (m_savedSudo.isEmpty())
        qunsetenv("SUDO_UID");
    else
        qputenv("SUDO_UID", m_savedSudo);
    if (m_account) {
        m_account.reset();
        QDir(m_base).removeRecursively();
        if (!m_runtime.isEmpty())
            QDir(m_runtime).removeRecursively();
    } else if (!m_shared.isEmpty()) {
        QDir(m_shared).removeRecursively();
    }
}

QString ProcessUser(qint64 pid)
{
    // The "=" after the column name suppresses the heading, so the output is the bare value. ps
    // exits with an error when no process has the pid.
    QByteArray out;
    if (fmtest::Run("ps", {"-o", "user=", "-p", QString::number(pid)}, &out) != 0)
        return {};
    return QString::fromLocal8Bit(out).trimmed();
}

QString ProcessArguments(qint64 pid)
{
    QByteArray out;
    if (fmtest::Run("ps", {"-o", "args=", "-p", QString::number(pid)}, &out) != 0)
        return {};
    return QString::fromLocal8Bit(out).trimmed();
}

bool ProcessAlive(qint64 pid)
{
    // Signal 0 delivers nothing and only tests whether the pid can be signalled. Zero and negative
    // values are stopped first because kill would take them as process groups.
    if (pid <= 0 || ::kill(pid_t(pid), 0) != 0)
        return false;
    // A zombie is not alive.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    // The program name in parentheses may itself contain spaces or ")", so the last one is
    // searched. In "42 (sh) Z 1" it is at index 6 and the state letter at index 8.
    const int close = text.lastIndexOf(')');
    return close > 0 && text.size() > close + 2 && text[close + 2] != 'Z';
}

} // namespace previewtest
