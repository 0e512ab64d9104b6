// Dovrant: the picture of a document's first page, made by LibreOffice
// headless. "Dovrant -i <document>" writes a bitmap beside the document named
// like it with its last suffix replaced by ".bmp" (a.docx -> a.bmp), or an
// empty marker with ".enc" in that place when the document is
// password-protected (an OOXML name over a compound-file body; found without
// LibreOffice). Without a trustworthy LibreOffice it ends at once and writes
// nothing.
//
// Every run has its own LibreOffice profile and output folder in a fresh
// temporary folder, so several runs at once never share a lock file. soffice
// is started by argv (never through a shell) in a process group of its own;
// a run that is late is ended by killing that group, never by a process name.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "DovrantRules.h"

extern char **environ;

namespace {

volatile sig_atomic_t g_group = 0;

// A termination request (the worker's watchdog) takes the conversion's group with it.
void onTerminate(int)
{
    if (g_group > 0)
        ::kill(-pid_t(g_group), SIGKILL);
    ::_exit(dovrant::kExitLate);
}

qint64 nowMs()
{
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// Starts soffice in a new process group; returns its pid (the group's id) or -1.
pid_t startConverter(const QString &soffice, const QStringList &arguments)
{
    QList<QByteArray> store;
    store.append(QFile::encodeName(soffice));
    for (const QString &a : arguments)
        store.append(QFile::encodeName(a));
    std::vector<char *> argv;
    for (QByteArray &b : store)
        argv.push_back(b.data());
    argv.push_back(nullptr);

    posix_spawnattr_t attr;
    posix_spawn_file_actions_t actions;
    posix_spawnattr_init(&attr);
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv[0], &actions, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    return rc == 0 ? pid : -1;
}

// Waits for the converter until the deadline; kills its whole group afterwards
// either way (LibreOffice's launcher leaves a child behind when it is killed).
bool waitConverter(pid_t pid, qint64 deadline)
{
    g_group = pid;
    bool ended = false;
    while (true) {
        int status = 0;
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid || (r < 0 && errno != EINTR)) {
            ended = r == pid && WIFEXITED(status);
            break;
        }
        if (nowMs() >= deadline)
            break;
        ::usleep(50 * 1000);
    }
    ::kill(-pid, SIGKILL);
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    g_group = 0;
    return ended;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3 || std::string(argv[1]) != "-i") {
        std::fprintf(stderr, "usage: Dovrant -i <document>\n");
        return dovrant::kExitUsage;
    }
    const qint64 start = nowMs();
    std::signal(SIGTERM, onTerminate);
    const QString document = QFileInfo(QFile::decodeName(argv[2])).absoluteFilePath();
    const QString bitmap = dovrant::OutputPath(document, QStringLiteral(".bmp"));
    const QString marker = dovrant::OutputPath(document, QStringLiteral(".enc"));
    if (bitmap.isEmpty() || !QFileInfo(document).isFile())
        return dovrant::kExitUsage;

    if (dovrant::LooksEncrypted(document)) {
        QFile m(marker);
        return m.open(QIODevice::WriteOnly) ? dovrant::kExitEncrypted : dovrant::kExitNothing;
    }

    const QString soffice = dovrant::FindOffice();
    if (soffice.isEmpty())
        return dovrant::kExitNoOffice;

    QTemporaryDir work(QDir::tempPath() + "/dovrant-XXXXXX");
    if (!work.isValid())
        return dovrant::kExitNothing;
    const QString profile = work.filePath("profile");
    const QString out = work.filePath("out");
    QDir().mkpath(out);
    // The document goes in under a plain name of ours: names from a damaged disk never reach soffice's command line.
    const QString suffix = QFileInfo(document).suffix();
    const QString input = work.filePath("in." + dovrant::PlainSuffix(suffix));
    if (!QFile::copy(document, input))
        return dovrant::kExitNothing;

    const QStringList arguments = {
        "-env:UserInstallation=" + QUrl::fromLocalFile(profile).toString(QUrl::FullyEncoded),
        "--headless", "--norestore", "--nologo", "--nodefault", "--nolockcheck", "--nofirststartwizard",
        "--convert-to", "png", "--outdir", out, input};
    const pid_t pid = startConverter(soffice, arguments);
    if (pid < 0)
        return dovrant::kExitNoOffice;
    const bool ended = waitConverter(pid, start + dovrant::LimitMs());
    const QString png = out + "/in.png";
    QImage page;
    if (!QFileInfo(png).isFile() || !page.load(png, "PNG"))
        return ended ? dovrant::kExitNothing : dovrant::kExitLate;
    const QString part = bitmap + ".part";
    QFile::remove(part);
    if (!page.save(part, "BMP") || ::rename(QFile::encodeName(part).constData(), QFile::encodeName(bitmap).constData()) != 0) {
        QFile::remove(part);
        return dovrant::kExitNothing;
    }
    return dovrant::kExitBitmap;
}
