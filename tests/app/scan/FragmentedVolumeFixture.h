// Volumes with a file in two fragments, made by make_fragmented_volume.py
// with the file system's own tools and cached in the fixture folder, and the
// originals of their files (made again from their names, as the script
// makes them); and two small helpers of the cases that scan them.
#pragma once

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <QDirIterator>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

#include "FileSystemMgr.h"
#include "FmTestSupport.h"
#include "MRecoveryDlg.h"
#include "MScanDialog.h"
#include "RecoveryFlowDriver.h"
#include "ScanTestSupport.h"

namespace fragvol {

// The bytes the script writes for a file: SHA-256 in counter mode, or lines
// of text for NOTES.JPG (text under a picture's name).
inline QByteArray Content(const QString &name, int size)
{
    if (name == "NOTES.JPG") {
        const QByteArray line = "These notes were saved under a picture's name.\n";
        return line.repeated(size / line.size() + 1).left(size);
    }
    QByteArray out;
    for (int counter = 0; out.size() < size; ++counter)
        out += QCryptographicHash::hash(QString("%1/%2").arg(name).arg(counter).toUtf8(), QCryptographicHash::Sha256);
    return out.left(size);
}

// Makes `image` (kind "fat32" or "exfat", `bytes` long; "reformat": the bare
// volume made again over its files) unless it is there, and gives the
// originals of its files by name; empty with *why set when that fails.
inline QHash<QString, QByteArray> Make(const QString &kind, const QString &image, quint64 bytes, bool reformat,
                                       QString *why)
{
    if (!QFile::exists(image) || !QFile::exists(image + ".json")) {
        QByteArray out;
        const QString script = QString("python3 '%1/tests/app/scan/make_fragmented_volume.py' %2 '%3' %4 %5")
                                   .arg(FM_SOURCE_DIR, kind, image)
                                   .arg(bytes)
                                   .arg(reformat ? "reformat" : "");
        if (fmtest::Shell(script, &out) != 0) {
            *why = "making the " + kind + " volume: " + QString::fromUtf8(out);
            return {};
        }
    }
    QFile json(image + ".json");
    if (!json.open(QIODevice::ReadOnly)) {
        *why = "no " + json.fileName();
        return {};
    }
    QHash<QString, QByteArray> files;
    const QJsonObject list = QJsonDocument::fromJson(json.readAll()).object().value("files").toObject();
    for (auto it = list.begin(); it != list.end(); ++it)
        files.insert(it.key(), Content(it.key(), it.value().toInt()));
    return files;
}

// The first file node of that name in the manager's tree.
inline FileNodeFT *FindFile(FileSystemMgr *manager, const QString &name)
{
    FileNodeFT *found = nullptr;
    scantest::WalkNodes(manager, [&](FileNodeFT *node, int) {
        if (!found && !node->isFolder && manager->nodeName(node) == name)
            found = node;
    });
    return found;
}

// "Restore Now" of what is checked in the window, into `folder`: what the
// run reports, and what it wrote (by file name).
struct Restored {
    RecoverOutcome outcome;
    QHash<QString, QString> written;
};
inline Restored RestoreChecked(MScanDialog *window, FlowDriver *driver, const QString &folder)
{
    Restored r;
    QObject guard;
    QObject::connect(window, &MScanDialog::recoveryFinished, &guard, [&](const RecoverOutcome &o) { r.outcome = o; });
    MRecoveryDlg::rememberedFolder.clear();
    QTest::mouseClick(window->findChild<QPushButton *>("RecoverButton"), Qt::LeftButton);
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        r.written.insert(QFileInfo(path).fileName(), path);
    }
    return r;
}

inline QByteArray FileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace fragvol
