/*
 * Orders file rows by one column, using a three-way comparison and a sort that can spread over
 * threads. The comparison settles rows without a record, and folders in the size column, before it
 * calls the key reader, so the reader only meets nodes that have a record. Long lists are copied
 * into slices, sorted one thread per slice, and merged back into the caller's list once the
 * threads have ended. Those threads share one comparator and only read it.
 */
#include "MFileListSort.h"

#include <algorithm>
#include <queue>
#include <thread>
#include <vector>

#include "FileSystemMgr.h"
#include "MKrintoSDK.h"

// A null field of the record counts as 0 or false. The name stays a pointer and may be null, which
// nameCompare accepts.
void MEngineRowKeys(const FileNodeFT *node, MRowKeys *out)
{
    MFileInfo info;
    readFileInfo(&info, node->fileId);
    out->name = info.name;
    out->size = info.size ? *info.size : 0;
    out->createTime = info.createTime ? *info.createTime : 0;
    out->changeTime = info.changeTime ? *info.changeTime : 0;
    out->nameOnly = info.attribute && (*info.attribute & MATTR_NO_DATA);
    out->dataMarks = info.attribute ? *info.attribute & (MATTR_CHAIN_UNREAD | MATTR_CHAIN_GUESSED) : 0;
}

MRowComparator::MRowComparator(int column, int order, MRowKeyReader reader,
                               const QHash<const FileNodeFT *, QString> *shownTexts)
    : m_column(column), m_order(order), m_reader(reader ? reader : &MEngineRowKeys), m_shownTexts(shownTexts)
{
}

const QString &MRowComparator::shownText(const FileNodeFT *node) const
{
    // Static because the function returns a reference, which must outlive the call.
    static const QString empty;
    if (!m_shownTexts)
        return empty;
    auto it = m_shownTexts->constFind(node);
    return it == m_shownTexts->constEnd() ? empty : it.value();
}

namespace {
// Compares instead of subtracting: sizes 4 GiB apart differ by 2^32, which cut to an int would
// read as a tie.
template <typename T>
int threeWay(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}
// Reduces the result to -1, 0 or 1, and takes a null name as empty text.
int nameCompare(const QString *a, const QString *b)
{
    static const QString empty;
    const int r = QString::compare(a ? *a : empty, b ? *b : empty, Qt::CaseInsensitive);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}
} // namespace

int MRowComparator::ascending(const FileNodeFT *a, const FileNodeFT *b) const
{
    if (m_column == Path || m_column < 0 || m_column > Path)
        return 0; // the path has no sort key
    const bool aNone = a->fileId == kNoRecordId;
    const bool bNone = b->fileId == kNoRecordId;
    if (aNone || bNone) {
        if (aNone != bNone)
            return aNone ? -1 : 1; // rows without a record first
        // Only the name column shows a text of its own for them ("-" elsewhere).
        return m_column == Name ? nameCompare(&shownText(a), &shownText(b)) : 0;
    }
    // Under Size, folders go first and tie with one another, whatever size their records hold.
    if (m_column == Size && (a->isFolder || b->isFolder)) {
        if (a->isFolder != b->isFolder)
            return a->isFolder ? -1 : 1;
        return 0;
    }
    MRowKeys ka, kb;
    m_reader(a, &ka);
    m_reader(b, &kb);
    switch (m_column) {
    case Name:
        return nameCompare(ka.name, kb.name);
    case Size:
        return threeWay(ka.size, kb.size);
    case CreateDate:
        return threeWay(ka.createTime, kb.createTime);
    default:
        return threeWay(ka.changeTime, kb.changeTime);
    }
}

// Order 2 negates the whole result, so in descending order folders and rows without a record move
// to the end.
int MRowComparator::compare(const FileNodeFT *a, const FileNodeFT *b) const
{
    const int r = ascending(a, b);
    return m_order == 2 ? -r : r;
}

int MFileListSort::hardwareThreads()
{
    const unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 2 : int(n);
}

// For n = 1003 and k = 4 this gives 250, 250, 250 and 253. With k above n the leading slices are
// empty.
QList<int> MFileListSort::sliceSizes(int n, int k)
{
    QList<int> sizes;
    if (k < 1)
        k = 1;
    const int each = n / k;
    for (int i = 0; i < k - 1; ++i)
        sizes << each;
    sizes << n - each * (k - 1);
    return sizes;
}

void MFileListSort::sortRows(QList<FileNodeFT *> *list, const MRowComparator &cmp, int threads,
                             MSortReport *report)
{
    if (report)
        *report = MSortReport();
    if (!list)
        return;
    const int k = threads > 0 ? threads : hardwareThreads();
    if (list->size() < kParallelFrom || k == 1) {
        std::sort(list->begin(), list->end(), cmp);
        return;
    }
    const QList<int> sizes = sliceSizes(list->size(), k);
    std::vector<std::vector<FileNodeFT *>> slices(size_t(sizes.size()));
    int start = 0;
    for (int i = 0; i < sizes.size(); ++i) {
        // The slices hold copies of the pointers, so the merge can overwrite the list while
        // reading them.
        slices[size_t(i)].assign(list->begin() + start, list->begin() + start + sizes[i]);
        start += sizes[i];
    }
    {
        std::vector<std::thread> workers;
        workers.reserve(slices.size());
        for (auto &slice : slices)
            workers.emplace_back([&slice, &cmp] { std::sort(slice.begin(), slice.end(), cmp); });
        // The merge reads every slice, so all sorts must be finished first.
        for (std::thread &t : workers)
            t.join();
    }
    if (report) {
        report->sliceSizes = sizes;
        report->threadsStarted = int(slices.size());
    }
    // k-way merge: the queue's top is the node that goes first.
    struct Head {
        FileNodeFT *node;
        size_t slice;
        size_t next;
    };
    // A priority_queue keeps its greatest element on top, so "greater" here means "goes later". On
    // a tie the lower slice wins.
    auto later = [&cmp](const Head &x, const Head &y) {
        const int r = cmp.compare(x.node, y.node);
        return r > 0 || (r == 0 && x.slice > y.slice);
    };
    std::priority_queue<Head, std::vector<Head>, decltype(later)> queue(later);
    // Each slice has at most one head in the queue; taking it out pushes the slice's next node.
    for (size_t i = 0; i < slices.size(); ++i)
        if (!slices[i].empty())
            queue.push({slices[i][0], i, 1});
    int out = 0;
    while (!queue.empty()) {
        Head h = queue.top();
        queue.pop();
        (*list)[out++] = h.node;
        const std::vector<FileNodeFT *> &s = slices[h.slice];
        if (h.next < s.size())
            queue.push({s[h.next], h.slice, h.next + 1});
    }
}
