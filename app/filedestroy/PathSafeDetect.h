// Decides whether a path may go onto the shred list. The path is made
// canonical first (absolute, "." and ".." and links resolved), so a link or a
// detour never hides a protected folder. Refused: the file system root, the
// system's own folders and everything below them, /home, each home folder
// in it and the user's own home wherever it lies, every mount root, the Recycle Bin and volume-information folders of
// mounted volumes, the desktop folder itself, the program folder with
// everything inside it and every folder that holds it, and device nodes,
// pipes and sockets.
//
// The check works on the place the path resolves to, recorded component by
// component (ShredPath): what was checked is what the shredder will reach,
// and a target whose place changed afterwards is refused at shred time.
#pragma once

#include "ShredPath.h"

#include <QObject>
#include <QString>
#include <QStringList>

class PathSafeDetect : public QObject {
    Q_OBJECT
public:
    explicit PathSafeDetect(QObject *parent = nullptr);

    // The refusal message, or an empty string when the path may be shredded.
    QString detect(const QString &path);
    // The same, also handing back the place that was checked (the target
    // keeps it, so the shredder goes exactly there).
    QString detect(const QString &path, shredfs::ShredPath *location);

    // The path the checks compare: absolute, cleaned, links resolved as far
    // as the path exists, no trailing '/'.
    static QString canonical(const QString &path);

    // What the checks compare against; filled from the machine on first use.
    struct Places {
        QString programFolder;
        QString desktopFolder;
        QString homeRoot = QStringLiteral("/home");
        QStringList userHomes; // the desktop user's and this process's home folders
        QStringList mountRoots; // every mount point of the machine
    };
    static Places machinePlaces();
    // Tests: compare against these places instead of the machine's.
    static void setPlacesForTest(const Places *places);

private:
    QString checkCanonical(const QString &path, quint32 type);
};
