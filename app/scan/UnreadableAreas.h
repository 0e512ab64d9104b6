// What a scan could not read, counted once however often it was met: a
// failing disk gives the same bad sectors to every pass and every read that
// crosses them, and the window names how much of the disk that is.
#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>

#include <map>

class IMDevice;

class UnreadableAreas {
public:
    // The name of the medium whose offsets a device's unreadable areas
    // (event 11) count on: a disk's or an image file's own path, a
    // volume's disk ("\\.\PhysicalDriveN").
    static QString mediumOf(IMDevice *device);
    // An area of `length` bytes at `offset` of one medium (a disk's node or
    // an image file, named by `medium`).
    void add(const QString &medium, quint64 offset, quint64 length);
    // Bytes of every medium in at least one area.
    quint64 total() const { return m_total; }
    bool isEmpty() const { return m_total == 0; }
    void clear();

private:
    // Per medium: start -> end of areas that neither overlap nor touch.
    QHash<QString, std::map<quint64, quint64>> m_areas;
    quint64 m_total = 0;
};
