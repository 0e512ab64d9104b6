// Fixtures shared by the shredder's tests: files with a recognisable secret,
// a freshly made ext4 volume on a loop device, a digest of a whole folder
// tree (the canary that nothing outside the choice changed) and a driver that
// answers the shred page's boxes as a user would.
#pragma once

#include "FmTestSupport.h"
#include "MessageDialog.h"
#include "RecordDataStorage.h"
#include "WindowWatcher.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

#include <sys/stat.h>

namespace shredtest {

// Points the shred history at a file for as long as it lives. At its end the
// records still waiting are saved and the history points nowhere, so that no
// save runs while the file's temporary folder is being removed (a save then
// would leave the folder behind with a new history file in it).
class HistoryFile {
public:
    explicit HistoryFile(const QString &path) { RecordDataStorage::instance()->setFilePath(path); }
    ~HistoryFile()
    {
        RecordDataStorage::instance()->flushAndWait();
        RecordDataStorage::instance()->setFilePath(QString());
    }
    HistoryFile(const HistoryFile &) = delete;
    HistoryFile &operator=(const HistoryFile &) = delete;
};

inline void writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << qPrintable(path);
    ASSERT_EQ(f.write(data), data.size());
}

// "SECRET-" followed by filler, cut to the length asked for.
inline QByteArray secret(qint64 length, const QByteArray &tag = "SECRET-")
{
    QByteArray data = tag;
    while (data.size() < length)
        data += "0123456789abcdef";
    return data.left(static_cast<int>(length));
}

// Every entry below root (links not followed, mounts entered) with what it
// is: a regular file by its content's digest, a link by where it points.
inline QMap<QString, QByteArray> treeDigest(const QString &root)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = QDir(root).relativeFilePath(path);
        struct stat st;
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            continue;
        if (S_ISLNK(st.st_mode))
            out.insert(rel, "link:" + QFile::encodeName(QFile::symLinkTarget(path)));
        else if (S_ISREG(st.st_mode))
            out.insert(rel, "file:" + QByteArray::number(qint64(st.st_size)) + ":" + fmtest::Sha256OfFile(path));
        else if (S_ISDIR(st.st_mode))
            out.insert(rel, "dir");
        else
            out.insert(rel, "node");
    }
    return out;
}

// The entries that differ between two digests (for a readable failure).
inline QStringList treeChanges(const QMap<QString, QByteArray> &before, const QMap<QString, QByteArray> &after)
{
    QStringList changes;
    for (auto it = before.begin(); it != before.end(); ++it)
        if (after.value(it.key()) != it.value())
            changes << it.key();
    for (auto it = after.begin(); it != after.end(); ++it)
        if (!before.contains(it.key()))
            changes << "+" + it.key();
    return changes;
}

// A freshly made, mounted ext4 image (in imageFolder, mounted on mountPoint,
// both in a folder of its own unless given); unmounted and detached at the end.
class Ext4Volume {
public:
    explicit Ext4Volume(const QString &name, const QString &size = "24M", const QString &imageFolder = QString(),
                        const QString &mountPoint = QString())
    {
        image = (imageFolder.isEmpty() ? dir.path() : imageFolder) + "/" + name + ".img";
        mount = mountPoint.isEmpty() ? dir.path() + "/mnt" : mountPoint;
        QDir().mkpath(mount);
        if (fmtest::Run("truncate", {"-s", size, image}) != 0 ||
            fmtest::Run("mkfs.ext4", {"-q", "-F", "-E", "lazy_itable_init=0,lazy_journal_init=0", image}) != 0)
            return;
        loop = std::make_unique<fmtest::LoopDevice>(image);
        if (loop->ok() && fmtest::Run("mount", {loop->node(), mount}) == 0)
            mounted = true;
    }
    ~Ext4Volume()
    {
        unmount();
        loop.reset();
    }
    void unmount()
    {
        if (mounted)
            fmtest::Unmount(mount);
        mounted = false;
    }
    QTemporaryDir dir;
    QString image;
    QString mount;
    std::unique_ptr<fmtest::LoopDevice> loop;
    bool mounted = false;
};

// Unmounts a mount point when the test ends, whatever happened.
struct MountGuard {
    QString point;
    ~MountGuard()
    {
        if (!point.isEmpty())
            fmtest::Unmount(point);
    }
};

// Answers the page's boxes as a user would and notes what they said.
class BoxDriver {
public:
    QStringList titles;
    QStringList texts;
    QStringList details; // the summary's list of what was not shredded ("" when none)
    int progressDialogs = 0;
    bool answerCancel = false;

private:
    void handle(QWidget *w)
    {
        if (auto *box = qobject_cast<MessageDialog *>(w)) {
            titles << box->findChild<QLabel *>("titleLabel")->text();
            texts << box->findChild<QLabel *>("content0")->text();
            const auto *more = box->findChild<QPlainTextEdit *>("details");
            details << (more && more->isVisibleTo(box) ? more->toPlainText() : QString());
            const bool confirmation = titles.last() == "File Shredding" && texts.last().contains("continue");
            const char *button = answerCancel && confirmation ? "subButton" : "mainBtn";
            QTimer::singleShot(0, box->findChild<QPushButton *>(button), &QPushButton::click);
        } else if (w->inherits("FileDestroyDialog")) {
            ++progressDialogs;
        }
    }
    WindowWatcher m_watcher{[this](QWidget *w) { handle(w); }};
};

} // namespace shredtest
