// The result filter of a scan window: a keyword and four criteria (file
// state, types, change-date range, size range) that all apply at once. The
// filter-bar popups write the criteria and emit dataChange; the scan window
// re-filters its found files on a worker thread, which takes a copy of the
// criteria (MFilterCriteria) when it starts, so it never reads fields the GUI
// thread is changing.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

struct MFileInfo;

struct MFilterCriteria {
    QString keyword;
    qint32 state = 0;        // 0 all, 1 deleted only, 2 existing only
    QStringList suffixList;  // lower case, no dot; "NoSuffix" first = files without a suffix
    qint64 dateFrom = 0;     // change time bounds, seconds since the epoch, inclusive
    qint64 dateTo = 0;
    quint64 sizeFrom = 0;    // size bounds in bytes, inclusive
    quint64 sizeTo = 0;

    // Whether one found file is shown (type, state, date, size; the keyword
    // is the scan window's search).
    bool passes(const QString &name, quint32 attribute, qint64 changeTime, quint64 size) const;
    bool passes(const MFileInfo &info) const;
    static QString suffixOf(const QString &name);
};

class MFilter : public QObject, public MFilterCriteria {
    Q_OBJECT
public:
    static constexpr const char *kNoSuffix = "NoSuffix";

    explicit MFilter(QObject *parent = nullptr);

    // 0 empties the keyword, 1 the four criteria, 2 both; each then emits
    // dataChange. Other values do nothing.
    void clear(int which);
    // Everything unset, without a signal (a new scan).
    void reset();
    // True when nothing narrows the results (the window then skips filtering).
    bool isEmpty() const;
    // A copy for the re-filter worker.
    MFilterCriteria criteria() const { return *this; }

signals:
    void dataChange();
};
