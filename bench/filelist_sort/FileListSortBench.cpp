// File-list sort benchmark.
//
//   bench_filelist_sort [ROWS] [ROUNDS]
//
// Makes ROWS (default 1,000,000) rows as a camera, office and music folder
// would have them (names with repeating stems, sizes from bytes to gigabytes,
// one row in twenty a folder), then sorts them by name and by size in both
// directions with the file list's comparison: once cut into one slice per
// hardware thread and merged, once on the calling thread. Prints the best of
// ROUNDS (default 3) milliseconds of each, side by side, and the speed-up.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "FileSystemMgr.h"
#include "MFileListSort.h"

namespace {

struct Row {
    QString name;
    quint64 size;
};
std::vector<Row> *g_rows = nullptr;

void keys(const FileNodeFT *node, MRowKeys *out)
{
    const Row &r = (*g_rows)[size_t(node->fileId - 1)];
    out->name = &r.name;
    out->size = r.size;
}

double bestMs(QList<FileNodeFT *> source, const MRowComparator &cmp, int threads, int rounds)
{
    double best = 1e18;
    for (int i = 0; i < rounds; ++i) {
        QList<FileNodeFT *> list = source;
        list.detach();
        QElapsedTimer t;
        t.start();
        MFileListSort::sortRows(&list, cmp, threads);
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? QString(argv[1]).toInt() : 1000000;
    const int rounds = argc > 2 ? QString(argv[2]).toInt() : 3;
    const char *stems[] = {"IMG_", "DSC", "Quarterly report ", "Invoice-", "Track ", "notes-", "Screenshot ",
                           "Backup ", "holiday clip ", "Budget "};
    const char *suffixes[] = {".jpg", ".NEF", ".docx", ".pdf", ".mp3", ".txt", ".png", ".zip", ".mp4", ".xlsx"};
    QRandomGenerator rng(42);
    std::vector<Row> rows;
    rows.reserve(size_t(n));
    std::vector<FileNodeFT> nodes(static_cast<size_t>(n));
    QList<FileNodeFT *> list;
    list.reserve(n);
    for (int i = 0; i < n; ++i) {
        const int k = int(rng.bounded(10));
        rows.push_back({QString::fromLatin1(stems[k]) + QString::number(rng.bounded(200000)) + suffixes[k],
                        rng.generate64() >> (24 + rng.bounded(40))});
        nodes[size_t(i)].fileId = MFileID(i + 1);
        nodes[size_t(i)].isFolder = rng.bounded(20) == 0;
        list.append(&nodes[size_t(i)]);
    }
    g_rows = &rows;
    const int threads = MFileListSort::hardwareThreads();
    std::printf("file-list sort of %d rows, best of %d rounds, %d hardware threads\n", n, rounds, threads);
    std::printf("%-18s %14s %14s %9s\n", "column, order", "parallel ms", "1 thread ms", "speed-up");
    const struct {
        const char *what;
        int column;
        int order;
    } cases[] = {{"name ascending", 0, 1}, {"name descending", 0, 2}, {"size ascending", 1, 1}, {"size descending", 1, 2}};
    for (const auto &c : cases) {
        const MRowComparator cmp(c.column, c.order, &keys);
        const double par = bestMs(list, cmp, threads, rounds);
        const double one = bestMs(list, cmp, 1, rounds);
        std::printf("%-18s %14.1f %14.1f %8.2fx\n", c.what, par, one, one / par);
    }
    return 0;
}
