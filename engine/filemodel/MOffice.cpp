/*
 * Turns the converter's list file into records in the device's file tree, on a thread of its own.
 * Start launches the thread, which waits until the list is complete, posts the folders and then
 * one record per accepted entry, and writes an outcome for each entry back into the list. Two
 * atomic flags steer it: m_stop lets the listing finish but makes the wait report progress and
 * heed cancellation, while m_abort ends it early. Reset must run before the object can list
 * another device.
 */
#include "filemodel/MOffice.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QThread>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "filemodel/MFileManager.h"
#include "filemodel/MFileRecord.h"
#include "filemodel/MTime.h"
#include "user/DesktopUser.h"

namespace {
std::atomic<int> g_idleMs{60000};
std::atomic<int> g_totalMs{10 * 60 * 1000};
std::atomic<int> g_pollMs{300};

constexpr quint32 kTopAttr = MATTR_OFFICE_TOP | MATTR_OFFICE_ITEM | MATTR_FOLDER;
constexpr quint32 kTypeAttr = MATTR_OFFICE_ITEM | MATTR_FOLDER;
constexpr quint32 kDocAttr = MATTR_OFFICE_ITEM | MATTR_FILE;

// Keeps only the local calendar date, so the time of day is dropped. An invalid time gives 0.
quint64 MidnightOf(const QDateTime &when)
{
    const QDate date = when.isValid() ? when.toLocalTime().date() : QDate();
    quint64 t = 0;
    if (date.isValid())
        DateToTime(date.year(), date.month(), date.day(), &t);
    return t;
}

MFileRecord *MakeFolder(MFileManager *m, const QString &name, quint32 attr, quint64 parent)
{
    MFileRecord *r = NewFileRecord();
    r->Name = name;
    r->Attribute = attr;
    r->id = m->NextId();
    r->parentId = parent;
    r->ChangeTime = r->CreateTime = quint64(QDateTime::currentSecsSinceEpoch());
    return r;
}
} // namespace

MOffice::MOffice() = default;

// The thread runs on this object, so it has to be joined before the members go away.
MOffice::~MOffice()
{
    m_abort = true;
    Reset();
}

// The limits are shared by all instances and read again at each poll, so a change also reaches a
// wait already under way.
void MOffice::SetWaitLimits(int idleMs, int totalMs, int pollMs)
{
    g_idleMs = idleMs;
    g_totalMs = totalMs;
    g_pollMs = pollMs;
}

// The desktop user's folder that the preview worker (running as that user)
// writes its list into: the same folder whatever user the engine runs as.
QString MOffice::TempFolder() { return fmplat::OfficeTempFolder(false); }

QString MOffice::ListPath() { return TempFolder() + QStringLiteral("/office_temp.ini"); }

int MOffice::OpenAllowedPath(const QString &path)
{
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return -1;
    // Resolves links in the folder's own path; the result is empty when the folder does not exist.
    const QString folder = QFileInfo(TempFolder()).canonicalFilePath();
    if (folder.isEmpty())
        return -1;
    // The list is outside input, and the folder belongs to the desktop user:
    // a name with ".." must not leave it, and a file swapped for a link
    // between a check and the open must not make the engine read another
    // file. So the path is walked from the folder's own descriptor one name
    // at a time, following no link, and what was opened is what is checked.
    const QString cleaned = QDir::cleanPath(path);
    // The path may spell the folder as configured or with its links resolved. The added slash
    // keeps out siblings: with folder "/t/a", "/t/ab/x.doc" does not match.
    const QString cleanedFolder = QDir::cleanPath(TempFolder());
    QString relative;
    if (cleaned.startsWith(cleanedFolder + QLatin1Char('/')))
        relative = cleaned.mid(cleanedFolder.size() + 1);
    else if (cleaned.startsWith(folder + QLatin1Char('/')))
        relative = cleaned.mid(folder.size() + 1);
    else
        return -1;
    const QStringList names = relative.split(QLatin1Char('/'));
    for (const QString &name : names)
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
            return -1;
    int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // Opens all names but the last: for "a/b/c.doc" it steps through a and b and leaves c.doc to
    // the final open. A failed step makes dir -1, which ends the loop.
    for (int i = 0; dir >= 0 && i + 1 < names.size(); ++i) {
        const int next = ::openat(dir, QFile::encodeName(names[i]).constData(),
                                  O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(dir);
        dir = next;
    }
    if (dir < 0)
        return -1;
    // Non-blocking, so a FIFO put in the file's place cannot hold the open.
    const int fd = ::openat(dir, QFile::encodeName(names.last()).constData(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    ::close(dir);
    if (fd < 0)
        return -1;
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The answer holds only for this moment, so code that needs the data has to open the path through
// OpenAllowedPath again.
bool MOffice::IsAllowedPath(const QString &path)
{
    const int fd = OpenAllowedPath(path);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

int MOfficeOpenAllowedPath(const QString &path) { return MOffice::OpenAllowedPath(path); }

// Takes the suffix without its dot, in either case. The names returned must match the folders List
// creates, or its lookup of the parent id would yield 0.
QString MOffice::FolderForSuffix(const QString &suffix)
{
    const QString s = suffix.toLower();
    if (s == QLatin1String("doc") || s == QLatin1String("docx") || s == QLatin1String("wps"))
        return QStringLiteral("Word");
    if (s == QLatin1String("xls") || s == QLatin1String("xlsx") || s == QLatin1String("et"))
        return QStringLiteral("Excel");
    if (s == QLatin1String("ppt") || s == QLatin1String("pptx"))
        return QStringLiteral("PPT");
    return {};
}

bool MOffice::Start(IMDevice *device, IMCallback *cb)
{
    if (!device)
        return false;
    const qint32 fs = device->GetFileSystemType();
    if (device->IsImage() || fs == MFS_Unknown || fs == MFS_ZERO || fs == MFS_FreeSpace)
        return false;
    // A second call during a listing succeeds without starting another. After a finished listing
    // the old device is still set, so nothing new starts until Reset.
    if (m_thread && m_thread->isRunning())
        return true;
    if (!m_device && !m_cb) {
        // Set before the thread starts, because Run reads them at once.
        m_device = device;
        m_cb = cb;
        m_stop = false;
        m_abort = false;
        m_thread = std::make_unique<MThread<MOffice>>(this, &MOffice::Run);
        m_thread->start();
        m_thread->waitStarted();
    }
    return m_thread != nullptr;
}

void MOffice::Stop()
{
    if (!m_thread)
        return;
    // Read before the wait, so the pause at the end applies only if the listing was still running
    // when Stop was called.
    const bool running = m_thread->isRunning();
    if (running) {
        // This does not cut the listing short: wait() blocks until the list is complete, a time
        // limit passes, the client cancels or no list file exists.
        m_stop = true;
        m_thread->wait();
    }
    // A listing that ended on its own may have started a builder round with
    // its last records that nobody waits for: it is waited for here.
    if (auto *m = m_device ? static_cast<MFileManager *>(m_device->GetFileManager()) : nullptr)
        m->FinishTree();
    if (running)
        QThread::msleep(1000);
}

void MOffice::Reset()
{
    if (m_thread) {
        // A listing still waiting for a converter that never writes is ended
        // here, so a new scan never hangs on it.
        m_abort = true;
        m_thread->wait();
        m_thread.reset();
    }
    // Cleared only after the join, as the thread uses these pointers and must still see m_abort
    // set.
    m_device = nullptr;
    m_cb = nullptr;
    m_stop = false;
    m_abort = false;
}

void MOffice::Run() { List(); }

// Returns true when the list may be read: it is marked as done, it has not changed for the idle
// limit, or the total limit passed and the file exists.
bool MOffice::WaitForConverter(const QString &path)
{
    QElapsedTimer total;
    total.start();
    for (;;) {
        if (m_abort)
            return false;
        // The client is asked about cancellation only once Stop has been called.
        if (m_stop && m_cb && m_cb->IsCancelled())
            return false;
        if (total.elapsed() > g_totalMs.load())
            return QFileInfo::exists(path);
        QFileInfo info(path);
        if (info.exists()) {
            // Opened anew on each poll to pick up what the converter has written since.
            QSettings ini(path, QSettings::IniFormat);
            ini.setIniCodec("UTF-8");
            if (ini.value(QStringLiteral("Scaned")).toInt() == 1)
                return true;
            // With the default 60000, a list last written 61 seconds ago counts as finished even
            // without its done mark.
            if (info.lastModified().msecsTo(QDateTime::currentDateTime()) > g_idleMs.load())
                return true;
            if (m_stop && m_cb) {
                MCallbackProgress progress{};
                progress.done = ini.value(QStringLiteral("CurrentIndex")).toULongLong();
                progress.total = ini.value(QStringLiteral("FileCount")).toULongLong();
                progress.stage = MStage_Office;
                m_cb->OnEvent(m_device, MEvent_ScanProgress, &progress);
            }
        } else if (m_stop) {
            // Before Stop a missing list may still appear, so the loop keeps polling; afterwards
            // it gives up.
            return false;
        }
        QThread::msleep(quint32(g_pollMs.load()));
    }
}

bool MOffice::List()
{
    const QString path = ListPath();
    if (!WaitForConverter(path))
        return false;
    auto *m = m_device ? static_cast<MFileManager *>(m_device->GetFileManager()) : nullptr;
    if (!m)
        return false;
    QSettings ini(path, QSettings::IniFormat);
    ini.setIniCodec("UTF-8");

    MFileRecord *top = MakeFolder(m, QStringLiteral("NoSavedFile"), kTopAttr, m->GetRootId());
    // Ids are read before posting, and a record is not touched once posted. Parents are posted
    // ahead of their children, even when the list turns out empty.
    const quint64 topId = top->id;
    m->PostRecord(top, MPost_OfficeItem);
    std::map<QString, quint64> folderIds;
    for (const char *name : {"Word", "Excel", "PPT"}) {
        MFileRecord *f = MakeFolder(m, QString::fromLatin1(name), kTypeAttr, topId);
        folderIds[f->Name] = f->id;
        m->PostRecord(f, MPost_OfficeItem);
    }

    const int count = ini.value(QStringLiteral("FileCount")).toInt();
    // A missing FileCount reads as 0, which leaves just the empty folders.
    for (int i = 0; i < count && !m_abort; ++i) {
        const QString key = QStringLiteral("File_%1/").arg(i);
        auto outcome = [&](const char *text) { ini.setValue(key + QStringLiteral("scan"), QString::fromLatin1(text)); };
        const QByteArray otmp = ini.value(key + QStringLiteral("otmp")).toByteArray();
        const QByteArray nameHex = ini.value(key + QStringLiteral("name")).toByteArray();
        if (otmp.isEmpty() || nameHex.isEmpty()) {
            outcome("Error [The file path or file name data is incorrect.]");
            continue;
        }
        // Both values are UTF-8 text in hex: 612E646F63 gives "a.doc".
        const QString docPath = QString::fromUtf8(QByteArray::fromHex(otmp));
        const QString name = QString::fromUtf8(QByteArray::fromHex(nameHex));
        // Checked again after decoding, because fromHex skips characters that are not hex digits
        // and may leave nothing.
        if (docPath.isEmpty() || name.isEmpty()) {
            outcome("Error [The file path or file name text is incorrect.]");
            continue;
        }
        // The type comes from the listed name, not from the path: "a.b.docx" gives "docx", and a
        // name without a dot is refused.
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        const QString folder = FolderForSuffix(dot >= 0 ? name.mid(dot + 1) : QString());
        if (folder.isEmpty()) {
            outcome("Error [Incorrect file extension.]");
            continue;
        }
        if (!QFileInfo::exists(docPath)) {
            outcome("Error [The file does not exist.]");
            continue;
        }
        if (!IsAllowedPath(docPath)) {
            outcome("Error [The file is outside the conversion folder.]");
            continue;
        }
        const QFileInfo info(docPath);
        MFileRecord *doc = NewFileRecord();
        doc->Name = name;
        doc->Size = quint64(info.size());
        doc->Attribute = kDocAttr;
        // Some file systems record no creation time; the modification time then stands in.
        doc->CreateTime = MidnightOf(info.birthTime().isValid() ? info.birthTime() : info.lastModified());
        doc->ChangeTime = MidnightOf(info.lastModified());
        doc->extents = NewPathNode(docPath);
        doc->id = m->NextId();
        doc->parentId = folderIds[folder];
        m->PostRecord(doc, MPost_OfficeItem);
        outcome("Ok");
    }
    // Writes the collected outcomes to the list file.
    ini.sync();
    return true;
}
