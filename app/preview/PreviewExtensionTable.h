// Which file extensions the preview shows, by kind: ten sets of lower-case
// extensions (Office documents, images, text, video, documents, raw photos,
// audio, archives, PDF, shell).
#pragma once

#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>

class PreviewExtensionTable {
public:
    enum Set { Office, Image, Text, Video, Document, Raw, Audio, Archive, Pdf, Shell, SetCount };

    static PreviewExtensionTable &instance();
    // Adds to the set a category name names ("image" ... "shell", any case);
    // the Office set and unknown names are not extended.
    void add(const QString &category, const QStringList &texts);
    QSet<QString> set(Set which) const;
    // Forgets one extension of a set (a drawing type no program can show).
    void remove(Set which, const QString &extension);
    bool contains(Set which, const QString &extension) const;

private:
    PreviewExtensionTable();
    mutable QMutex m_mutex;
    std::array<QSet<QString>, SetCount> m_sets;
};

// The built-in extensions of one set.
QStringList DefaultPreviewExtensions(PreviewExtensionTable::Set which);
