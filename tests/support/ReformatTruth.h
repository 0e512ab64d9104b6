// What the re-format fixtures (tests/engine/format/make_format_fixtures.sh,
// reformat_truth.py) say of each old file of a volume formatted again: its
// bytes, whether its data lay in pieces, whether its data and the
// directory or record that names it survived the format.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

namespace fmtest {

struct OldFile {
    QString path;
    quint64 size = 0;
    QByteArray sha256;
    bool fragmented = false; // its data lay in pieces: after a format its chain is a guess
    bool data = false;       // every byte of it is still on the image
    bool named = false;      // and the directory or record that names it survived
};

inline QList<OldFile> ReadReformatTruth(const QString &path)
{
    QList<OldFile> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QList<QByteArray> p = line.split('\t');
        if (p.size() == 6)
            out.append({QString::fromUtf8(p[0]), p[1].toULongLong(), p[2], p[3] == "1", p[4] == "1", p[5] == "1"});
    }
    return out;
}

// The name an old file is listed under, for comparing (FAT names ignore case).
inline QString OldFileName(const QString &path) { return path.section(QLatin1Char('/'), -1).toLower(); }

} // namespace fmtest
