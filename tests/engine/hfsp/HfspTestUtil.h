// Listing helpers shared by the HFS+ tests: the live catalog and fls output
// as path -> {folder, size} maps that can be compared as wholes.
#pragma once

#include <map>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "FmTestSupport.h"
#include "device/hfsp/MHFSP.h"

namespace hfstest {

struct Listed {
    bool folder = false;
    quint64 size = 0;
    bool operator==(const Listed &o) const { return folder == o.folder && size == o.size; }
};
using Listing = std::map<QString, Listed>;

inline std::ostream &operator<<(std::ostream &os, const Listed &l)
{
    return os << (l.folder ? "dir" : "file") << ":" << l.size;
}

// fls shows control characters as '^'.
inline QString FlsName(QString name)
{
    for (QChar &c : name)
        if (c.unicode() < 0x20)
            c = QLatin1Char('^');
    return name;
}

// Every user-visible entry that fls lists (its own metadata entries, ids below 16, left out).
inline bool FlsListing(const QString &image, Listing *out, QString *error)
{
    QByteArray text;
    if (fmtest::Run(QStringLiteral("fls"), {"-r", "-p", "-l", "-f", "hfs", image}, &text) != 0) {
        *error = QString::fromUtf8(text);
        return false;
    }
    for (const QString &line : QString::fromUtf8(text).split('\n', Qt::SkipEmptyParts)) {
        const QStringList cols = line.split('\t');
        if (cols.size() < 7)
            continue;
        const QStringList head = cols[0].split(' ');
        const QString idText = head.value(1);
        const quint64 id = idText.left(idText.indexOf(':')).toULongLong();
        if (id < 16)
            continue;
        Listed l;
        l.folder = head.value(0).startsWith('d');
        l.size = l.folder ? 0 : cols[6].toULongLong();
        (*out)[cols[1]] = l;
    }
    return true;
}

// The live catalog as paths below the root folder (id 2).
inline Listing CatalogListing(const std::vector<MHFSP::CatalogEntry> &entries)
{
    std::map<quint32, const MHFSP::CatalogEntry *> folders;
    for (const auto &e : entries)
        if (e.recordType == MHFSP::kCatalogFolder)
            folders[e.id] = &e;
    Listing out;
    for (const auto &e : entries) {
        if (e.id == 2)
            continue;
        QString path = FlsName(e.name);
        quint32 parent = e.parentId;
        int guard = 0;
        while (parent != 2 && folders.count(parent) && ++guard < 100) {
            path = FlsName(folders[parent]->name) + '/' + path;
            parent = folders[parent]->parentId;
        }
        Listed l;
        l.folder = e.recordType == MHFSP::kCatalogFolder;
        l.size = l.folder ? 0 : e.dataFork.logicalSize;
        out[path] = l;
    }
    return out;
}

} // namespace hfstest
