// The file list's column sort over generated rows: a million rows with equal
// keys, sizes near 2^63, times before 1970 and after 2038, folders and rows
// without a record, sorted by every column both ways on several threads,
// against one single-threaded sort; the comparison checked as a strict weak
// ordering over extreme values; and the cut into slices.
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <thread>
#include <vector>

#include "FileSystemMgr.h"
#include "MFileListSort.h"

namespace {

struct Row {
    QString name;
    quint64 size;
    qint64 created;
    qint64 changed;
};

// Rows are found by id: id i + 1 is rows[i].
std::vector<Row> *g_rows = nullptr;

// Hands the comparator the keys of one row: id 1 reads rows[0]. Call it only for nodes with a
// record, since kNoRecordId has no row. The name is lent as a pointer into the table, so rows must
// not grow or move during a sort. It only reads, so several threads can call it at once.
void tableKeys(const FileNodeFT *node, MRowKeys *out)
{
    const Row &r = (*g_rows)[size_t(node->fileId - 1)];
    out->name = &r.name;
    out->size = r.size;
    out->createTime = r.created;
    out->changeTime = r.changed;
}

struct Table {
    std::vector<Row> rows;
    // Sized once in the constructor and not resized afterwards, because list and shown hold the
    // addresses of its elements.
    std::vector<FileNodeFT> nodes;
    QHash<const FileNodeFT *, QString> shown; // texts of the rows without a record
    QList<FileNodeFT *> list;

    // The same seed gives the same rows on every run, so a failure can be repeated.
    explicit Table(int n, quint32 seed)
        : nodes(size_t(n))
    {
        QRandomGenerator rng(seed);
        rows.reserve(size_t(n));
        // The values around 2^63 would change places if sizes were compared as signed numbers.
        const quint64 sizes[] = {0, 1, 4096, (quint64(1) << 63) - 1, quint64(1) << 63, (quint64(1) << 63) + 1,
                                 std::numeric_limits<quint64>::max()};
        // Includes both sides of the signed 32-bit limit, and 2^32, whose low 32 bits are all 0,
        // so a key cut to 32 bits would sort wrongly.
        const qint64 times[] = {std::numeric_limits<qint64>::min(), -86400LL * 365 * 100, -1, 0,
                                0x7FFFFFFFLL, 0x80000000LL, 0x100000000LL, 4102444800LL,
                                std::numeric_limits<qint64>::max()};
        // Three pairs differ only in case, one of them outside ASCII. Folded, the ten stems become
        // seven, and with 50 numbers each that makes at most 350 name keys, so a million rows hold
        // long runs of ties.
        const char *stems[] = {"IMG", "img", "Report", "report", "zeta", "Äpfel", "äpfel", "", "a", "B"};
        for (int i = 0; i < n; ++i) {
            Row r;
            // Few distinct values, so equal keys are common.
            r.name = QString::fromUtf8(stems[rng.bounded(10)]) + QString::number(rng.bounded(50));
            // The random shift spreads sizes over all magnitudes: a shift of 0 keeps 64 random
            // bits, a shift of 63 leaves only 0 or 1.
            r.size = rng.bounded(4) == 0 ? sizes[rng.bounded(7)] : rng.generate64() >> rng.bounded(64);
            r.created = rng.bounded(3) == 0 ? times[rng.bounded(9)] : qint64(rng.generate64());
            r.changed = times[rng.bounded(9)] + rng.bounded(3);
            rows.push_back(r);
            FileNodeFT &node = nodes[size_t(i)];
            node.fileId = MFileID(i + 1);
            node.isFolder = rng.bounded(20) == 0;
            // About one node in a hundred loses its id, but its entry stays in rows unused, so the
            // nodes after it are still found at id - 1.
            if (rng.bounded(100) == 0) {
                node.fileId = kNoRecordId; // a suffix row listed under a category
                node.isFolder = true;
                shown.insert(&node, QStringLiteral("suffix%1").arg(rng.bounded(30)));
            }
            list.append(&node);
        }
    }
};

// The key of a row in a column, spelled out independently of the comparator.
QString keyText(const FileNodeFT *n, int column, const QHash<const FileNodeFT *, QString> &shown)
{
    // Column 4 gives all rows the same key, so there the million-row test can only check that no
    // row is lost and that the comparator finds the list sorted.
    if (column == 4)
        return QString();
    // The prefix keeps rows without a record apart from the others, so a swap between the two
    // kinds shows up. Returning here also matters because such a node has no entry in rows.
    if (n->fileId == kNoRecordId)
        return "0|" + (column == 0 ? shown.value(n).toCaseFolded() : QString());
    const Row &r = (*g_rows)[size_t(n->fileId - 1)];
    switch (column) {
    case 0: return "1|" + r.name.toCaseFolded();
    // Folders share one key in the size column, whatever size their row holds.
    case 1: return n->isFolder ? "1|folder" : "1|" + QString::number(r.size);
    case 2: return "1|" + QString::number(r.created);
    default: return "1|" + QString::number(r.changed);
    }
}

} // namespace

TEST(ResultSort, MillionRowsSortAlikeOnSeveralThreadsAndOne)
{
    Table t(1000000, 20261214);
    g_rows = &t.rows;
    struct Case {
        int column;
        int order;
    };
    const Case cases[] = {{0, 1}, {0, 2}, {1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}, {4, 1}, {4, 2}};
    // Together with the equal list length, comparing sets of pointers shows that no row was lost
    // or doubled.
    const QSet<FileNodeFT *> all(t.list.begin(), t.list.end());
    for (const Case &c : cases) {
        const MRowComparator cmp(c.column, c.order, &tableKeys, &t.shown);
        QList<FileNodeFT *> parallel = t.list, single = t.list;
        MSortReport report;
        MFileListSort::sortRows(&parallel, cmp, 4, &report);
        EXPECT_EQ(report.threadsStarted, 4);
        MFileListSort::sortRows(&single, cmp, 1);
        ASSERT_EQ(parallel.size(), t.list.size());
        EXPECT_EQ(QSet<FileNodeFT *>(parallel.begin(), parallel.end()), all) << "every row once";
        int mismatches = 0;
        // Keys are compared instead of pointers, because tied rows may come out in a different
        // order from the two sorts. It stops after five mismatches to keep a failure readable.
        for (int i = 0; i < single.size() && mismatches < 5; ++i)
            if (keyText(parallel[i], c.column, t.shown) != keyText(single[i], c.column, t.shown)) {
                ++mismatches;
                ADD_FAILURE() << "column " << c.column << " order " << c.order << " row " << i;
            }
        EXPECT_TRUE(std::is_sorted(parallel.begin(), parallel.end(), cmp)) << c.column << "/" << c.order;
    }
    g_rows = nullptr;
}

TEST(ResultSort, ComparisonIsAStrictWeakOrderingOverExtremeValues)
{
    std::vector<Row> rows;
    const quint64 sizes[] = {0, 1, (quint64(1) << 63) - 1, quint64(1) << 63, std::numeric_limits<quint64>::max()};
    const qint64 times[] = {std::numeric_limits<qint64>::min(), -1, 0, 0x7FFFFFFFLL, 0x80000000LL,
                            0x100000000LL, std::numeric_limits<qint64>::max()};
    const char *names[] = {"", "a", "A", "b", "Ä", "ä", "a0"};
    // Sizes repeat after five, so the files at index 1 and 6 tie at size 1. The changed times run
    // opposite to the created ones, so mixing up the two columns would show.
    for (int i = 0; i < 7; ++i)
        rows.push_back({QString::fromUtf8(names[i]), sizes[i % 5], times[i], times[6 - i]});
    // The three extra nodes have no record. Their texts are "jpg", "JPG" and "JPG", which differ
    // at most in case.
    std::vector<FileNodeFT> nodes(rows.size() + 3);
    QHash<const FileNodeFT *, QString> shown;
    QList<FileNodeFT *> all;
    for (size_t i = 0; i < nodes.size(); ++i) {
        nodes[i].fileId = i < rows.size() ? MFileID(i + 1) : kNoRecordId;
        nodes[i].isFolder = i == 2 || i == 5 || i >= rows.size();
        if (nodes[i].fileId == kNoRecordId)
            shown.insert(&nodes[i], i == rows.size() ? "jpg" : "JPG");
        all << &nodes[i];
    }
    g_rows = &rows;
    for (int column = 0; column < 5; ++column)
        for (int order : {1, 2}) {
            const MRowComparator cmp(column, order, &tableKeys, &shown);
            // Two rows are equivalent when neither comes before the other.
            auto equiv = [&](FileNodeFT *a, FileNodeFT *b) { return !cmp(a, b) && !cmp(b, a); };
            for (FileNodeFT *a : all) {
                EXPECT_FALSE(cmp(a, a)) << "irreflexive, column " << column;
                for (FileNodeFT *b : all) {
                    EXPECT_EQ(cmp.compare(a, b), -cmp.compare(b, a)) << "antisymmetric, column " << column;
                    for (FileNodeFT *c : all) {
                        // Standard sorting algorithms require this and the transitive equivalence
                        // below; a comparison that breaks either has undefined results.
                        if (cmp(a, b) && cmp(b, c)) {
                            EXPECT_TRUE(cmp(a, c)) << "transitive, column " << column;
                        }
                        if (equiv(a, b) && equiv(b, c)) {
                            EXPECT_TRUE(equiv(a, c)) << "equivalence transitive, column " << column;
                        }
                    }
                }
            }
        }
    // Values a 32-bit difference orders wrongly.
    const MRowComparator byCreated(2, 1, &tableKeys, &shown);
    EXPECT_TRUE(byCreated(&nodes[2], &nodes[4])) << "0 before 2^31";
    // A 64-bit difference fails here: the smallest value minus the largest wraps round to 1, which
    // would put the smallest last.
    EXPECT_TRUE(byCreated(&nodes[0], &nodes[6])) << "the smallest time before the largest";
    const MRowComparator bySize(1, 1, &tableKeys, &shown);
    EXPECT_TRUE(bySize(&nodes[0], &nodes[3])) << "0 before 2^63 - 1 (files)";
    // Index 7 is the first node without a record. It comes before a file of size 0, so the kind of
    // row is decided before the size.
    EXPECT_TRUE(bySize(&nodes[7], &nodes[0])) << "a suffix row before files";
    g_rows = nullptr;
}

TEST(ResultSort, ListsAreCutIntoOneSliceAThreadFromAThousandRows)
{
    struct Case {
        int rows;
        int threads;
        QList<int> slices; // empty: sorted on the calling thread
    };
    // 999 and 1000 lie on either side of the limit. 1001 rows on 3 threads give 1001 / 3 = 333
    // each, and the last slice takes the remaining two, 335.
    const Case cases[] = {{999, 3, {}},
                          {1000, 8, {125, 125, 125, 125, 125, 125, 125, 125}},
                          {1001, 3, {333, 333, 335}},
                          {0, 4, {}}};
    for (const Case &c : cases) {
        Table t(c.rows, 7);
        g_rows = &t.rows;
        MSortReport report;
        MFileListSort::sortRows(&t.list, MRowComparator(1, 1, &tableKeys, &t.shown), c.threads, &report);
        EXPECT_EQ(report.sliceSizes, c.slices) << c.rows;
        // No slices means no threads were started, so a short or empty list must report 0 however
        // many threads were asked for.
        EXPECT_EQ(report.threadsStarted, c.slices.size()) << c.rows;
        EXPECT_TRUE(std::is_sorted(t.list.begin(), t.list.end(), MRowComparator(1, 1, &tableKeys, &t.shown)));
        g_rows = nullptr;
    }
    EXPECT_GE(MFileListSort::hardwareThreads(), 1);
}
