// The preview of an archive: a card with its name, a type badge, a summary
// (entries, folders, files, total size) and its first entries. Listing uses
// libarchive on the worker's own temporary copy. Entry names come from a
// damaged disk: a ".." anywhere refuses the archive, absolute and
// drive-letter paths are listed relative, and only the rows the card shows are
// kept, so a huge archive cannot exhaust memory.
#pragma once

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QLocale>
#include <QString>

struct ArchiveEntry {
    QString path;
    bool isFolder = false;
    qint64 size = 0;
    QDateTime modified;
};

struct ArchiveListing {
    QList<ArchiveEntry> rows; // the first entries, at most the number asked for
    qint64 entries = 0;
    qint64 folders = 0;
    qint64 files = 0;
    qint64 totalFileBytes = 0;
};

// Lists the archive at path, keeping at most maxRows entries. False with
// *error set when it cannot be read or holds an unsafe entry path.
bool ListArchiveEntries(const QString &path, ArchiveListing *out, QString *error, int maxRows);
// "\\srv\a" -> "srv/a", "C:/x/./y/" -> "x/y/"; a ".." part gives "" and *ok false.
QString NormalizeArchivePath(const QString &path, bool *ok);
// The card's phrases in a language (the system locale's by default; English
// for a language without its own column).
QString TranslateArchivePhrase(const QString &english, QLocale::Language language = QLocale::system().language());
// The number of rows the card shows.
int ArchiveCardRows();

// The words of a card, as drawn.
struct ArchiveCardText {
    struct Row {
        bool isFolder;
        QString tag, name, details;
    };
    QString badge;
    QString title;
    QString summary;
    QList<Row> rows;
    QString emptyText; // "" unless the archive is empty
    QString moreLine;  // "" unless entries were left out
};
ArchiveCardText ArchiveCardWords(const QString &title, const QString &suffix, const ArchiveListing &listing,
                                 QLocale::Language language = QLocale::system().language());
// Draws the card (900 x 368).
QImage DrawArchiveCard(const ArchiveCardText &text);
