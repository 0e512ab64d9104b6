// Column sort of the file list. The comparison is a strict weak ordering over
// every value a record can hold (full 64-bit sizes and times, names ignoring
// case); rows without an engine record (id -1: the suffix rows a category
// lists) are never read as records: they come before the record rows and are
// ordered among themselves by the text they show. Lists of 1,000 rows or more
// are cut into one slice per hardware thread, the slices are sorted on
// threads of their own and merged in one pass.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

class FileNodeFT;

// The sort keys of one record row, read in place (the name is not copied).
struct MRowKeys {
    const QString *name = nullptr;
    quint64 size = 0;
    qint64 createTime = 0;
    qint64 changeTime = 0;
    bool nameOnly = false; // listed by name only, no data
    quint32 dataMarks = 0; // MATTR_CHAIN_UNREAD and MATTR_CHAIN_GUESSED of the record
};

// Fills the keys of a row that has a record. Called from the sort threads:
// it must only read.
using MRowKeyReader = void (*)(const FileNodeFT *node, MRowKeys *out);

// Reads the keys from the engine record (readFileInfo).
void MEngineRowKeys(const FileNodeFT *node, MRowKeys *out);

class MRowComparator {
public:
    enum Column { Name = 0, Size = 1, CreateDate = 2, ChangeDate = 3, Path = 4 };

    // `order` 1 ascending, 2 descending. `shownTexts` holds the shown name of
    // each row without a record; rows missing from it count as empty text.
    MRowComparator(int column, int order, MRowKeyReader reader = &MEngineRowKeys,
                   const QHash<const FileNodeFT *, QString> *shownTexts = nullptr);

    // Negative when a goes first, positive when b does, 0 for a tie.
    int compare(const FileNodeFT *a, const FileNodeFT *b) const;
    bool operator()(const FileNodeFT *a, const FileNodeFT *b) const { return compare(a, b) < 0; }

private:
    int ascending(const FileNodeFT *a, const FileNodeFT *b) const;
    const QString &shownText(const FileNodeFT *node) const;

    int m_column;
    int m_order;
    MRowKeyReader m_reader;
    const QHash<const FileNodeFT *, QString> *m_shownTexts;
};

// What one sortRows call did (for tests and the benchmark).
struct MSortReport {
    QList<int> sliceSizes; // empty when the list was sorted on the calling thread
    int threadsStarted = 0;
};

class MFileListSort {
public:
    static constexpr int kParallelFrom = 1000;

    // Sorts `list` in place. `threads` 0 asks the system for its hardware
    // thread count (2 when it reports none); tests and benchmarks pass a
    // count of their own.
    static void sortRows(QList<FileNodeFT *> *list, const MRowComparator &cmp, int threads = 0,
                         MSortReport *report = nullptr);
    // The slice sizes a list of n rows is cut into for k threads: k - 1
    // slices of n / k rows, the last one taking the remainder.
    static QList<int> sliceSizes(int n, int k);
    static int hardwareThreads();
};
